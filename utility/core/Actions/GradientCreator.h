#pragma once
// GradientCreator: builds a gradient material from a gradient's colour keys at once, for whoever puts it on a
// renderer. Not eased: it is an operation only in shape.

#include "engine/core/Gradient.h"
#include "engine/core/Material.h"
#include "engine/render/Shader.h"
#include "utility/core/PlovanOperation.h"

#include <array>

namespace PlovanLibrary::Core::Actions {

class GradientCreator : public IPlovanOperation {
public:
    enum class GradientType { LinearAlpha = 0, Linear = 1, RadialAlpha = 2 };

    /// Looks the shader up now, as GradientUI does.
    GradientCreator(engine::Gradient _gradient, GradientType gradientType);

    const engine::Gradient& gradient() const { return m_gradient; }
    /// nullptr for a type outside the three.
    const engine::Shader* shader() const { return m_shader; }
    /// 0, 0.3, 0.5, 0.7, 1.
    const std::array<float, 5>& alphaAnchors() const { return m_alphaAnchors; }
    /// 1, 1, 1, 1, 1.
    const std::array<float, 5>& alphas() const { return m_alphas; }

    /// A new material with every colour key (anchors spread evenly over [0, 1]) and the six parameters set.
    engine::MaterialPtr ExecuteReturn() const;
    /// Only waits one frame; the material comes from ExecuteReturn.
    engine::Routine Execute() override;

private:
    engine::Gradient m_gradient;
    const engine::Shader* m_shader;
    std::array<float, 5> m_alphaAnchors;
    std::array<float, 5> m_alphas;
};

}  // namespace PlovanLibrary::Core::Actions
