/*
 * Looks shaders up by exact name in a fixed table built on the first call; its static storage
 * keeps the returned pointers valid between calls.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine {

const Shader* Shader::Find(std::string_view name) {
    static const std::array<Shader, 7> catalogue{
        Shader(kStandard),
        Shader(kUnlit),
        Shader(kSkyboxGradient),
        Shader(kParticles),
        Shader(kLinearAlphaGradient),
        Shader(kLinearGradient),
        Shader(kRadialAlphaGradient),
    };
    for (const Shader& shader : catalogue)
        if (shader.m_name == name) return &shader;
    return nullptr;
}

}  // namespace engine
