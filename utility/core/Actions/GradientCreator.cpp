/*
 * Turns a gradient's colour keys into a new material in one call, using the same helpers as the
 * animated gradient operation. The shader is resolved at construction, while the material is built
 * only on request and handed to the caller.
 */
#include "utility/core/Actions/GradientCreator.h"

#include "utility/core/Actions/GradientMaterial.h"

namespace PlovanLibrary::Core::Actions {

GradientCreator::GradientCreator(engine::Gradient _gradient, GradientType gradientType)
    : m_gradient(std::move(_gradient)),
      m_shader(engine::Shader::Find(detail::GradientShaderName(int(gradientType)))),
      m_alphaAnchors(detail::kGradientAlphaAnchors),
      m_alphas(detail::kGradientAlphas) {}

engine::MaterialPtr GradientCreator::ExecuteReturn() const {
    const std::vector<engine::GradientColorKey>& keys = m_gradient.colorKeys();
    std::vector<engine::Color> colors;
    std::vector<float> anchors;
    for (size_t i = 0; i < keys.size(); ++i) {
        colors.push_back(keys[i].color);
        // Anchors follow the key's index, not its time: three keys give 0, 0.5 and 1.
        anchors.push_back(detail::GradientColorAnchor(i, keys.size()));
    }
    // The shader travels by name and is looked up again there; a null one becomes an empty name.
    return detail::MakeGradientMaterial(m_shader ? std::string_view(m_shader->name()) : std::string_view(),
                                        std::move(colors), std::move(anchors), m_alphas, m_alphaAnchors);
}

engine::Routine GradientCreator::Execute() { co_await engine::NextFrame(); }

}  // namespace PlovanLibrary::Core::Actions
