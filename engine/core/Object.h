#pragma once
// Everything a scene owns (scene objects, transforms, components) is an Object with a generational id,
// so that a Ref<T> held anywhere can tell whether its target still exists.

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Index into the registry plus the generation the slot had when the object was made. {0, 0} is null.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    auto operator<=>(const ObjectId&) const = default;
};

class ObjectRegistry {
public:
    static ObjectId Register();
    static void Unregister(ObjectId id);
    static bool IsAlive(ObjectId id) {
        return id.index != 0 && id.index < s_generations.size() && s_generations[id.index] == id.generation;
    }
    /// Objects alive now (tests use it to find leaks).
    static size_t liveCount() { return s_liveCount; }

private:
    // Slot 0 is never handed out so that a zero id reads as null.
    static inline std::vector<uint32_t> s_generations{0};
    static inline std::vector<uint32_t> s_free;
    static inline size_t s_liveCount = 0;
};

class Object {
public:
    Object() : m_id(ObjectRegistry::Register()) {}
    virtual ~Object() { ObjectRegistry::Unregister(m_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return m_id; }

private:
    ObjectId m_id;
};

/// Readable name of a C++ type, with "." between namespaces ("PlovanLibrary.Core.RoutineRunner").
std::string TypeName(const std::type_info& type);

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.generation) << 32u) | id.index);
    }
};
