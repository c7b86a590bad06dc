#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

ObjectId ObjectRegistry::Register() {
    ++s_liveCount;
    if (!s_free.empty()) {
        uint32_t index = s_free.back();
        s_free.pop_back();
        return {index, s_generations[index]};
    }
    s_generations.push_back(1);
    return {static_cast<uint32_t>(s_generations.size() - 1), 1};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (!IsAlive(id)) return;
    --s_liveCount;
    // A new generation makes every Ref to the old one read empty; 0 is skipped so it never matches null.
    uint32_t& generation = s_generations[id.index];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    s_free.push_back(id.index);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Types local to a source file read as their plain name.
    static constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (size_t at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous))
        name.erase(at, kAnonymous.size());
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace engine
