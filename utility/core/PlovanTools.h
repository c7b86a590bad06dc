#pragma once
// PlovanTools: one call starts a timed animation. Each operation builds the matching operation object (Actions/),
// starts its routine on the routine runner and returns the handle, which the caller may keep to stop it early:
//
//   m_coMove = PlovanTools::LocalPosition(item, raised, 0.2f);
//   RoutineRunner::StopOne(m_coMove);
//
// The routine's first step runs inside the call when there is no delay, so the target has already moved when it
// returns. Common rules: Euler angles in degrees, durations and delays in seconds, `delay` 0, no easing
// (Easing::EaseLinear), no curve and no completion unless given. Interface operations take the element's transform
// and refuse one without the component they need: they log "Le composant n'est pas un élément d'UI" or
// "Le composant n'est pas une image" as an error and return an empty handle.
//
// Overloads that take the same types in the same places are told apart by how many arguments are written: with
// exactly four arguments EulerUI, and with exactly five BounceMultiply and BounceMultiplyFrom0, would fit both of
// their forms, so the compiler refuses the call; write the delay to reach the longer form.

#include "engine/core/Gradient.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "utility/core/Actions/GradientCreator.h"
#include "utility/core/Actions/GradientUI.h"
#include "utility/core/MathTools/BezierCurve.h"
#include "utility/core/PlovanOperation.h"

#include <functional>
#include <memory>
#include <optional>

namespace PlovanLibrary::Core {

class PlovanTools {
public:
    using EaseMethod = PlovanOperation::EaseMethod;
    using Callback = std::function<void()>;
    using Curve = std::optional<MathTools::BezierCurve>;

    PlovanTools() = delete;

    // Positions (a curve bends the path; its points are offsets from the start).

    /// Local position to `endValue`.
    static engine::RoutineHandle LocalPosition(engine::Transform& target, const engine::Vector3& endValue,
                                               float duration, float delay = 0.0f, Curve _bezierCurve = std::nullopt,
                                               EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Local position from `startValue` to `endValue`.
    static engine::RoutineHandle LocalPosition(engine::Transform& target, const engine::Vector3& startValue,
                                               const engine::Vector3& endValue, float duration, float delay = 0.0f,
                                               Curve _bezierCurve = std::nullopt, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    /// Local position to its current value + `endValue`.
    static engine::RoutineHandle LocalPositionAdd(engine::Transform& target, const engine::Vector3& endValue,
                                                  float duration, float delay = 0.0f, Curve _bezierCurve = std::nullopt,
                                                  EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// World position to `endValue` (the eased fraction is not capped: a curve may overshoot the end).
    static engine::RoutineHandle Position(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                          float delay = 0.0f, Curve _bezierCurve = std::nullopt,
                                          EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// World position from `startValue` to `endValue`.
    static engine::RoutineHandle Position(engine::Transform& target, const engine::Vector3& startValue,
                                          const engine::Vector3& endValue, float duration, float delay = 0.0f,
                                          Curve _bezierCurve = std::nullopt, EaseMethod _easeMethod = {},
                                          Callback onComplete = {});
    /// World position to its current value + `endValue`.
    static engine::RoutineHandle PositionAdd(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                             float delay = 0.0f, Curve _bezierCurve = std::nullopt,
                                             EaseMethod _easeMethod = {}, Callback onComplete = {});

    // Rotations (Euler angles in degrees).

    /// Local rotation to the rotation of `endValue`.
    static engine::RoutineHandle LocalEuler(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                            float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Local rotation from the rotation of `startValue` to that of `endValue`.
    static engine::RoutineHandle LocalEuler(engine::Transform& target, const engine::Vector3& startValue,
                                            const engine::Vector3& endValue, float duration, float delay = 0.0f,
                                            EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Local rotation to the rotation of `endValue` × the current local rotation.
    static engine::RoutineHandle LocalEulerAdd(engine::Transform& target, const engine::Vector3& endValue,
                                               float duration, float delay = 0.0f, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    /// World rotation to the rotation of `endValue`.
    static engine::RoutineHandle Euler(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                       float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// World rotation from the rotation of `startValue` to that of `endValue`.
    static engine::RoutineHandle Euler(engine::Transform& target, const engine::Vector3& startValue,
                                       const engine::Vector3& endValue, float duration, float delay = 0.0f,
                                       EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// World rotation to the rotation of `endValue` × the current world rotation.
    static engine::RoutineHandle EulerAdd(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                          float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});

    // Scales.

    /// Local scale to `endValue`.
    static engine::RoutineHandle Scale(engine::Transform& target, const engine::Vector3& endValue, float duration,
                                       float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Local scale from `startValue` to `endValue`.
    static engine::RoutineHandle Scale(engine::Transform& target, const engine::Vector3& startValue,
                                       const engine::Vector3& endValue, float duration, float delay = 0.0f,
                                       EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Local scale to the current one × `multiplier`.
    static engine::RoutineHandle ScaleMultiply(engine::Transform& target, float multiplier, float duration,
                                               float delay = 0.0f, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    /// Local scale to 0.001 on every axis (not zero). With `disableObject` the completion runs `onComplete`, then
    /// deactivates the target's object.
    static engine::RoutineHandle ScaleTo0(engine::Transform& target, float duration, float delay = 0.0f,
                                          bool disableObject = true, EaseMethod _easeMethod = {},
                                          Callback onComplete = {});

    // Bounces: a scale to value1, then on to value2.

    /// From the current scale to `value1`, then back to the current scale.
    static engine::RoutineHandle Bounce(engine::Transform& target, const engine::Vector3& value1, float duration1,
                                        float duration2, float delay = 0.0f, EaseMethod _easeMethod = {},
                                        Callback onComplete = {});
    /// From the current scale to `value1`, then to `value2`.
    static engine::RoutineHandle Bounce(engine::Transform& target, const engine::Vector3& value1,
                                        const engine::Vector3& value2, float duration1, float duration2,
                                        float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// From zero to `value1`, then to the current scale; activates the target's object if it is inactive.
    static engine::RoutineHandle BounceFrom0(engine::Transform& target, const engine::Vector3& value1, float duration1,
                                             float duration2, float delay = 0.0f, EaseMethod _easeMethod = {},
                                             Callback onComplete = {});
    /// From zero to `value1`, then to `value2`; activates the target's object if it is inactive.
    static engine::RoutineHandle BounceFrom0(engine::Transform& target, const engine::Vector3& value1,
                                             const engine::Vector3& value2, float duration1, float duration2,
                                             float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// From the current scale to it × `multiplier1`, then back.
    static engine::RoutineHandle BounceMultiply(engine::Transform& target, float multiplier1, float duration1,
                                                float duration2, float delay = 0.0f, EaseMethod _easeMethod = {},
                                                Callback onComplete = {});
    /// From the current scale to it × `multiplier1`, then to it × `multiplier2`.
    static engine::RoutineHandle BounceMultiply(engine::Transform& target, float multiplier1, float multiplier2,
                                                float duration1, float duration2, float delay = 0.0f,
                                                EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// From zero to the current scale × `multiplier1`, then to the current scale; leaves the object inactive if
    /// it is.
    static engine::RoutineHandle BounceMultiplyFrom0(engine::Transform& target, float multiplier1, float duration1,
                                                     float duration2, float delay = 0.0f, EaseMethod _easeMethod = {},
                                                     Callback onComplete = {});
    /// From zero to the current scale × `multiplier1`, then to it × `multiplier2`; leaves the object inactive if
    /// it is.
    static engine::RoutineHandle BounceMultiplyFrom0(engine::Transform& target, float multiplier1, float multiplier2,
                                                     float duration1, float duration2, float delay = 0.0f,
                                                     EaseMethod _easeMethod = {}, Callback onComplete = {});

    // Shakes: swings of the local rotation, `nbrOfShake` of them over `totalDuration`. [Limit: nbrOfShake >= 1]

    /// Swing of `axes` × `intensity` degrees on every axis.
    static engine::RoutineHandle Shaking(engine::Transform& target, const engine::Vector3& axes, float intensity,
                                         int nbrOfShake, float totalDuration, float delay = 0.0f,
                                         EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Swing of `axes` × `intensity`, component by component, in degrees.
    static engine::RoutineHandle Shaking(engine::Transform& target, const engine::Vector3& axes,
                                         const engine::Vector3& intensity, int nbrOfShake, float totalDuration,
                                         float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Swing of `intensity` degrees about the screen's axis (no component check).
    static engine::RoutineHandle ShakingUI(engine::Transform& target, float intensity, int nbrOfShake,
                                           float totalDuration, float delay = 0.0f, EaseMethod _easeMethod = {},
                                           Callback onComplete = {});

    // Interface elements (the target must carry a UI rectangle).

    /// Anchored position to `endValue` (pixels).
    static engine::RoutineHandle PositionUI(engine::Transform& target, const engine::Vector2& endValue, float duration,
                                            float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Anchored position from `startValue` to `endValue` (pixels).
    static engine::RoutineHandle PositionUI(engine::Transform& target, const engine::Vector2& startValue,
                                            const engine::Vector2& endValue, float duration, float delay = 0.0f,
                                            EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Anchored position to its current value + (x, y) of `endValue`; z is ignored.
    static engine::RoutineHandle PositionAddUI(engine::Transform& target, const engine::Vector3& endValue,
                                               float duration, float delay = 0.0f, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    /// Turn about the screen's axis to `endValue` degrees.
    static engine::RoutineHandle EulerUI(engine::Transform& target, float endValue, float duration, float delay = 0.0f,
                                         EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Turn about the screen's axis from `startValue` to `endValue` degrees.
    static engine::RoutineHandle EulerUI(engine::Transform& target, float startValue, float endValue, float duration,
                                         float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Turn to `endValue` degrees about the screen's axis × the current local rotation.
    static engine::RoutineHandle EulerAddUI(engine::Transform& target, float endValue, float duration,
                                            float delay = 0.0f, EaseMethod _easeMethod = {}, Callback onComplete = {});

    // Colours. Materials: the mesh renderer's own copy (no check). Images: the first of image, sprite renderer and
    // text label on the target.

    /// Material colour to its current value with alpha = `opacity`.
    static engine::RoutineHandle OpacityMaterial(engine::Transform& target, float opacity, float duration,
                                                 float delay = 0.0f, EaseMethod _easeMethod = {},
                                                 Callback onComplete = {});
    /// Material colour to `endValue`.
    static engine::RoutineHandle ColorMaterial(engine::Transform& target, const engine::Color& endValue, float duration,
                                               float delay = 0.0f, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    /// Material colour from `startValue` to `endValue`.
    static engine::RoutineHandle ColorMaterial(engine::Transform& target, const engine::Color& startValue,
                                               const engine::Color& endValue, float totalDuration, float delay = 0.0f,
                                               EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Colour of the image (else sprite renderer, else text) to its current value with alpha = `opacity`.
    static engine::RoutineHandle OpacityImageUI(engine::Transform& target, float opacity, float duration,
                                                float delay = 0.0f, EaseMethod _easeMethod = {},
                                                Callback onComplete = {});
    /// Colour of the image (else sprite renderer, else text) to `endValue`.
    static engine::RoutineHandle ColorImageUI(engine::Transform& target, const engine::Color& endValue, float duration,
                                              float delay = 0.0f, EaseMethod _easeMethod = {},
                                              Callback onComplete = {});
    /// Colour of the image (else sprite renderer, else text) from `startValue` to `endValue`.
    static engine::RoutineHandle ColorImageUI(engine::Transform& target, const engine::Color& startValue,
                                              const engine::Color& endValue, float duration, float delay = 0.0f,
                                              EaseMethod _easeMethod = {}, Callback onComplete = {});

    // Gradients and fills.

    /// Puts a gradient material on the image, else the sprite renderer, on the target; no easing, no duration.
    static engine::RoutineHandle GradientImageUI(
        engine::Transform& target, engine::Gradient gradient, float delay = 0.0f, Callback onComplete = {},
        Actions::GradientUI::GradientType gradientType = Actions::GradientUI::GradientType::LinearAlpha);
    /// The gradient material at once; starts no routine.
    static engine::MaterialPtr GradientMaterialCreator(
        engine::Gradient gradient,
        Actions::GradientCreator::GradientType gradientType = Actions::GradientCreator::GradientType::LinearAlpha);
    /// Fill amount of the image from 0 to 1.
    static engine::RoutineHandle FillImageUI(engine::Transform& target, float duration, float delay = 0.0f,
                                             EaseMethod _easeMethod = {}, Callback onComplete = {});
    /// Fill amount of the image from `startValue` to `endValue`.
    static engine::RoutineHandle FillImageUI(engine::Transform& target, float startValue, float endValue,
                                             float duration, float delay = 0.0f, EaseMethod _easeMethod = {},
                                             Callback onComplete = {});

    /// A float from `startValue` to `endValue` handed to `callBack` once per frame; no target.
    static engine::RoutineHandle Interp(std::function<void(float)> callBack, float startValue, float endValue,
                                        float duration, float delay = 0.0f, EaseMethod _easeMethod = {},
                                        Callback onComplete = {});

private:
    /// Starts `operation`'s routine on the runner, keeping the operation alive for as long as the routine runs.
    static engine::RoutineHandle Start(std::shared_ptr<IPlovanOperation> operation);
};

}  // namespace PlovanLibrary::Core
