#pragma once
// Shader: a way of drawing that materials name. The engine knows a fixed catalogue by name (what the GL backend
// draws); code finds one with Shader::Find, and a name outside the catalogue finds nothing, headless or not.

#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    /// Flat-shaded lit meshes: the directional light, the ambient intensity and fog. New materials use it.
    static constexpr std::string_view kStandard = "Standard";
    /// A flat colour, no lighting.
    static constexpr std::string_view kUnlit = "Unlit";
    /// The sky gradient drawn behind everything, from a skybox material's colours; the same material gives the fog.
    /// Its parameters follow. Each colour is multiplied by the material's main colour.
    static constexpr std::string_view kSkyboxGradient = "Skybox/Gradient";
    static constexpr std::string_view kSkyTopColor = "_TopColor";
    static constexpr std::string_view kSkyHorizonColor = "_HorizonColor";
    static constexpr std::string_view kSkyBottomColor = "_BottomColor";
    /// Sharpness of the blend away from the horizon (1: linear in the sine of the elevation; below 1: wider bands).
    static constexpr std::string_view kSkyExponent = "_Exponent";
    /// World units from the camera where fog begins and where it hides everything; an end not past the start: no
    /// fog.
    static constexpr std::string_view kFogStart = "_FogStart";
    static constexpr std::string_view kFogEnd = "_FogEnd";
    /// Colour things fade into (the horizon colour unless set).
    static constexpr std::string_view kFogColor = "_FogColor";
    /// Camera-facing particle billboards.
    static constexpr std::string_view kParticles = "Particles/Billboard";
    /// Gradients for interface images: "_Colors", "_ColorAnchors", "_Alphas", "_AlphaAnchors", "_ColorCount",
    /// "_AlphaCount".
    static constexpr std::string_view kLinearAlphaGradient = "Velmo/Sprites/LinearAlphaGradient";
    static constexpr std::string_view kLinearGradient = "Velmo/Sprites/LinearGradient";
    static constexpr std::string_view kRadialAlphaGradient = "Velmo/Sprites/RadialAlphaGradient";

    /// The shader called `name` (exact, case-sensitive), or nullptr when the catalogue has none.
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return m_name; }

private:
    explicit Shader(std::string_view name) : m_name(name) {}
    std::string m_name;
};

}  // namespace engine
