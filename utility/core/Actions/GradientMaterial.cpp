#include "utility/core/Actions/GradientMaterial.h"

#include "engine/render/Shader.h"

#include <string>

namespace PlovanLibrary::Core::Actions::detail {

std::string_view GradientShaderName(int gradientType) {
    switch (gradientType) {
        case 0: return engine::Shader::kLinearAlphaGradient;
        case 1: return engine::Shader::kLinearGradient;
        case 2: return engine::Shader::kRadialAlphaGradient;
        default: return {};
    }
}

float GradientColorAnchor(size_t index, size_t count) {
    // One key would divide 0 by 0; a NaN anchor reaching the shader helps nobody, so it sits at the start.
    if (count < 2) return 0.0f;
    return float(index) / float(count - 1);
}

engine::MaterialPtr MakeGradientMaterial(std::string_view shaderName, std::vector<engine::Color> colors,
                                         std::vector<float> anchors, const std::array<float, 5>& alphas,
                                         const std::array<float, 5>& alphaAnchors) {
    // A name outside the catalogue finds no shader; the material is then made without one.
    const engine::Shader* shader = engine::Shader::Find(shaderName);
    engine::MaterialPtr material = engine::Material::Create("Gradient", shader ? shader->name() : std::string());
    const float colorCount = float(colors.size());
    material->SetColorArray("_Colors", std::move(colors));
    material->SetFloatArray("_ColorAnchors", std::move(anchors));
    material->SetFloatArray("_Alphas", std::vector<float>(alphas.begin(), alphas.end()));
    material->SetFloatArray("_AlphaAnchors", std::vector<float>(alphaAnchors.begin(), alphaAnchors.end()));
    material->SetFloat("_ColorCount", colorCount);
    material->SetFloat("_AlphaCount", float(alphas.size()));
    return material;
}

}  // namespace PlovanLibrary::Core::Actions::detail
