#pragma once
// Ref<T>: a weak, generational handle to a scene object, transform or component. It reads as empty once its
// target is destroyed, so every "if it still exists" check of the game is `if (ref)`.

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_id(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// The target, or nullptr once it has been destroyed.
    T* get() const { return ObjectRegistry::IsAlive(m_id) ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        HERO_ASSERT(target, "Ref used after its target was destroyed; check it with `if (ref)` first");
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type, or empty when the target is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() { *this = Ref(); }
    ObjectId id() const { return m_id; }

    /// Two Refs are equal when they were made from the same target; a Ref to something gone equals nullptr.
    bool operator==(const Ref& other) const { return m_id == other.m_id; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator<(const Ref& other) const { return m_id < other.m_id; }

private:
    T* m_target = nullptr;
    ObjectId m_id{};
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<engine::ObjectId>()(ref.id()); }
};
