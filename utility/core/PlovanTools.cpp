/*
 * Turns one-line animation requests into operation objects and starts them on the shared routine
 * runner. A call resolves what it needs from the target, builds the matching operation, sets an
 * explicit start value if one was given, and passes it to Start, which returns the handle. Values
 * derived from the target, such as multiplied scales or faded colours, are computed during the
 * call, before any delay. Calls that look up a missing interface or colour component here log an
 * error and return an empty handle. GradientMaterialCreator is the exception: it starts no routine
 * and returns a material.
 */
#include "utility/core/PlovanTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "utility/core/Actions/Bounce.h"
#include "utility/core/Actions/ColorImageUI.h"
#include "utility/core/Actions/ColorMaterial.h"
#include "utility/core/Actions/FillImageUI.h"
#include "utility/core/Actions/Interpolation.h"
#include "utility/core/Actions/LocalPosition.h"
#include "utility/core/Actions/LocalRotation.h"
#include "utility/core/Actions/Position.h"
#include "utility/core/Actions/PositionUI.h"
#include "utility/core/Actions/Rotation.h"
#include "utility/core/Actions/RotationUI.h"
#include "utility/core/Actions/Scale.h"
#include "utility/core/Actions/Shaking.h"
#include "utility/core/Actions/ShakingUI.h"
#include "utility/core/RoutineRunner.h"

namespace PlovanLibrary::Core {
namespace {

using engine::RoutineHandle;
using engine::Transform;
using engine::Vector3;

// Logged by RectOf when the target has no RectTransform.
constexpr const char* kNotUI = "Le composant n'est pas un élément d'UI";
// Shared by the fill, colour and gradient calls, so it also appears when a target has neither an
// image nor the other components those calls accept.
constexpr const char* kNotImage = "Le composant n'est pas une image";
// End scale of ScaleTo0. An exact zero would make the object's matrix impossible to invert.
const Vector3 kAlmostZero(0.001f, 0.001f, 0.001f);
// Rotation axis for the explicit start angle of EulerUI.
const Vector3 kScreenAxis(0.0f, 0.0f, 1.0f);

// The operation's routine runs inside this one, whose frame holds the operation until the routine ends or is
// stopped.
engine::Routine Keep(std::shared_ptr<IPlovanOperation> operation) { co_await operation->Execute(); }

// Returns null after logging, so callers only have to stop. The pointer is borrowed from the
// object and must not be deleted.
engine::RectTransform* RectOf(Transform& target) {
    engine::RectTransform* rect = target.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) engine::Log::Error(kNotUI);
    return rect;
}

// Same contract as RectOf. Only the fill calls use it; the colour and gradient calls do their own
// lookup because they accept other components too.
engine::Image* ImageOf(Transform& target) {
    engine::Image* image = target.gameObject().GetComponent<engine::Image>();
    if (!image) engine::Log::Error(kNotImage);
    return image;
}

// Works on its own copy of the colour, so the component or material it was read from keeps its
// alpha.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The colour operation on the first of image, sprite renderer and text label on `target`; `endOf` turns that
// component's colour into the end colour. Nothing (after the error line) when there is none of them.
template <class EndOf>
std::shared_ptr<Actions::ColorImageUI> ColorOperation(Transform& target, EndOf endOf, float duration, float delay,
                                                      PlovanOperation::EaseMethod ease,
                                                      PlovanTools::Callback onComplete) {
    // The order of the tests decides which component is animated when an object carries several:
    // an image hides a sprite renderer, which hides a text label. Ease and onComplete are moved
    // inside the branches, and each branch returns, so they are never used after being moved.
    // endOf runs at once, so the end colour depends on the component's colour at the time of the
    // call, not after the delay.
    engine::GameObject& object = target.gameObject();
    if (auto* image = object.GetComponent<engine::Image>())
        return std::make_shared<Actions::ColorImageUI>(*image, endOf(image->color), duration, delay, std::move(ease),
                                                       std::move(onComplete));
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        return std::make_shared<Actions::ColorImageUI>(*sprite, endOf(sprite->color), duration, delay, std::move(ease),
                                                       std::move(onComplete));
    if (auto* text = object.GetComponent<engine::Text>())
        return std::make_shared<Actions::ColorImageUI>(*text, endOf(text->color), duration, delay, std::move(ease),
                                                       std::move(onComplete));
    // Callers must test the result before using it; onComplete is dropped without being called.
    engine::Log::Error(kNotImage);
    return nullptr;
}

}  // namespace

// Moves the pointer into Keep's parameter, which lives in the coroutine frame. That frame is what
// keeps the operation alive once the caller's pointer is gone, so starting operation->Execute()
// directly would leave the routine running on a destroyed object.
RoutineHandle PlovanTools::Start(std::shared_ptr<IPlovanOperation> operation) {
    return RoutineRunner::Instance().StartRoutine(Keep(std::move(operation)));
}

// Positions.

RoutineHandle PlovanTools::LocalPosition(Transform& target, const Vector3& endValue, float duration, float delay,
                                         Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // Gives the operation no start value; the overload with startValue sets one explicitly.
    return Start(std::make_shared<Actions::LocalPosition>(target, endValue, duration, delay, std::move(_bezierCurve),
                                                          std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::LocalPosition(Transform& target, const Vector3& startValue, const Vector3& endValue,
                                         float duration, float delay, Curve _bezierCurve, EaseMethod _easeMethod,
                                         Callback onComplete) {
    auto operation = std::make_shared<Actions::LocalPosition>(
        target, endValue, duration, delay, std::move(_bezierCurve), std::move(_easeMethod), std::move(onComplete));
    // Must come before Start: the pointer is moved away there, and the routine should find its
    // start value already set.
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::LocalPositionAdd(Transform& target, const Vector3& endValue, float duration, float delay,
                                            Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // The same operation as LocalPosition with a trailing true. endValue is passed on unchanged,
    // so no sum is computed here and the target's position is not read by this call.
    return Start(std::make_shared<Actions::LocalPosition>(target, endValue, duration, delay, std::move(_bezierCurve),
                                                          std::move(_easeMethod), std::move(onComplete), true));
}

RoutineHandle PlovanTools::Position(Transform& target, const Vector3& endValue, float duration, float delay,
                                    Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // World-space counterpart of LocalPosition: the arguments are the same and only the operation
    // type differs, so a change to one family usually belongs in the other.
    return Start(std::make_shared<Actions::Position>(target, endValue, duration, delay, std::move(_bezierCurve),
                                                     std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::Position(Transform& target, const Vector3& startValue, const Vector3& endValue,
                                    float duration, float delay, Curve _bezierCurve, EaseMethod _easeMethod,
                                    Callback onComplete) {
    auto operation = std::make_shared<Actions::Position>(target, endValue, duration, delay, std::move(_bezierCurve),
                                                         std::move(_easeMethod), std::move(onComplete));
    // The start is set on the concrete type, since the IPlovanOperation interface that Start takes
    // offers only Execute.
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::PositionAdd(Transform& target, const Vector3& endValue, float duration, float delay,
                                       Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // As in LocalPositionAdd, the trailing true is the only difference from the plain call.
    return Start(std::make_shared<Actions::Position>(target, endValue, duration, delay, std::move(_bezierCurve),
                                                     std::move(_easeMethod), std::move(onComplete), true));
}

// Rotations.

RoutineHandle PlovanTools::LocalEuler(Transform& target, const Vector3& endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    // The angles become a rotation before the operation sees them. An angle and the same angle
    // plus a full turn name the same orientation, so endValue cannot be used to ask for several
    // turns.
    return Start(std::make_shared<Actions::LocalRotation>(target, engine::math::Euler(endValue), duration, delay,
                                                          std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::LocalEuler(Transform& target, const Vector3& startValue, const Vector3& endValue,
                                      float duration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    auto operation = std::make_shared<Actions::LocalRotation>(target, engine::math::Euler(endValue), duration, delay,
                                                              std::move(_easeMethod), std::move(onComplete));
    // Converted the same way as the end, so both ends reach the operation in one representation.
    operation->SetStartValue(engine::math::Euler(startValue));
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::LocalEulerAdd(Transform& target, const Vector3& endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // The added angles are converted as one rotation and flagged with the trailing true; they are
    // not added to the target's current angles here.
    return Start(std::make_shared<Actions::LocalRotation>(target, engine::math::Euler(endValue), duration, delay,
                                                          std::move(_easeMethod), std::move(onComplete), true));
}

RoutineHandle PlovanTools::Euler(Transform& target, const Vector3& endValue, float duration, float delay,
                                 EaseMethod _easeMethod, Callback onComplete) {
    // Same conversion as LocalEuler, handed to the Rotation operation instead of LocalRotation.
    return Start(std::make_shared<Actions::Rotation>(target, engine::math::Euler(endValue), duration, delay,
                                                     std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::Euler(Transform& target, const Vector3& startValue, const Vector3& endValue, float duration,
                                 float delay, EaseMethod _easeMethod, Callback onComplete) {
    auto operation = std::make_shared<Actions::Rotation>(target, engine::math::Euler(endValue), duration, delay,
                                                         std::move(_easeMethod), std::move(onComplete));
    // Start and end are converted separately, so only the two orientations are kept and not the
    // angular distance between them.
    operation->SetStartValue(engine::math::Euler(startValue));
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::EulerAdd(Transform& target, const Vector3& endValue, float duration, float delay,
                                    EaseMethod _easeMethod, Callback onComplete) {
    // endValue is the rotation to add, marked by the trailing true, and not a final orientation.
    return Start(std::make_shared<Actions::Rotation>(target, engine::math::Euler(endValue), duration, delay,
                                                     std::move(_easeMethod), std::move(onComplete), true));
}

// Scales.

RoutineHandle PlovanTools::Scale(Transform& target, const Vector3& endValue, float duration, float delay,
                                 EaseMethod _easeMethod, Callback onComplete) {
    // endValue is a full scale per axis, not a factor; ScaleMultiply is the call for factors.
    return Start(std::make_shared<Actions::Scale>(target, endValue, duration, delay, std::move(_easeMethod),
                                                  std::move(onComplete)));
}

RoutineHandle PlovanTools::Scale(Transform& target, const Vector3& startValue, const Vector3& endValue, float duration,
                                 float delay, EaseMethod _easeMethod, Callback onComplete) {
    auto operation = std::make_shared<Actions::Scale>(target, endValue, duration, delay, std::move(_easeMethod),
                                                      std::move(onComplete));
    // The start is handed over as given, without reading or changing the target's scale in this
    // call.
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::ScaleMultiply(Transform& target, float multiplier, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // The product is an ordinary end scale, so no flag is needed. It is fixed now: a scale of 2
    // with a multiplier of 1.5 ends at 3, even if something rescales the object during the delay.
    // Called in the middle of another scale animation, it multiplies the scale of that moment.
    return Start(std::make_shared<Actions::Scale>(target, target.localScale() * multiplier, duration, delay,
                                                  std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::ScaleTo0(Transform& target, float duration, float delay, bool disableObject,
                                    EaseMethod _easeMethod, Callback onComplete) {
    // Stays the caller's callback, possibly empty, when the object is not to be disabled.
    Callback completion = std::move(onComplete);
    if (disableObject) {
        // The caller's callback first, then the object goes (if it is still there).
        const engine::Ref<engine::GameObject> object(target.gameObject());
        // The capture takes the old callback out of completion before the new lambda is assigned
        // to it, so the lambda wraps the caller's callback and not itself. Holding the Ref rather
        // than a plain reference lets the check below work after the object is gone.
        completion = [onComplete = std::move(completion), object] {
            // onComplete may be empty, and calling an empty std::function throws.
            if (onComplete) onComplete();
            // Tested after the callback has run, because the callback itself may destroy the
            // object.
            if (object) object->SetActive(false);
        };
    }
    // Without disableObject the object stays active at this tiny scale.
    return Start(std::make_shared<Actions::Scale>(target, kAlmostZero, duration, delay, std::move(_easeMethod),
                                                  std::move(completion)));
}

// Bounces.

RoutineHandle PlovanTools::Bounce(Transform& target, const Vector3& value1, float duration1, float duration2,
                                  float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The second value defaults to the scale the target has now, so the bounce settles back where
    // it was. With a scale of 1 and value1 of 1.2, it goes to 1.2 and then to 1. Called during
    // another scale animation, it would settle at the passing scale instead.
    return Bounce(target, value1, target.localScale(), duration1, duration2, delay, std::move(_easeMethod),
                  std::move(onComplete));
}

RoutineHandle PlovanTools::Bounce(Transform& target, const Vector3& value1, const Vector3& value2, float duration1,
                                  float duration2, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // duration1 belongs to the move to value1 and duration2 to the move to value2; the single
    // delay and easing function are shared by the whole operation.
    return Start(std::make_shared<Actions::Bounce>(target, value1, value2, duration1, duration2, delay,
                                                   std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::BounceFrom0(Transform& target, const Vector3& value1, float duration1, float duration2,
                                       float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The resting scale is read before the operation is built, so nothing the from-zero start does
    // to the target can alter it.
    return BounceFrom0(target, value1, target.localScale(), duration1, duration2, delay, std::move(_easeMethod),
                       std::move(onComplete));
}

RoutineHandle PlovanTools::BounceFrom0(Transform& target, const Vector3& value1, const Vector3& value2, float duration1,
                                       float duration2, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The trailing true is what sets this apart from Bounce; the values and timings are passed in
    // the same order.
    auto operation = std::make_shared<Actions::Bounce>(target, value1, value2, duration1, duration2, delay,
                                                       std::move(_easeMethod), std::move(onComplete), true);
    // Lets a hidden object be shown by its own bounce. It is activated after the operation is
    // built and before the routine starts, during this call rather than after the delay. Only the
    // object's own flag is tested, so an inactive parent still hides it.
    if (!target.gameObject().activeSelf()) target.gameObject().SetActive(true);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::BounceMultiply(Transform& target, float multiplier1, float duration1, float duration2,
                                          float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Read once and used for both the peak and the rest, so the two agree: a scale of 2 with a
    // multiplier of 1.2 goes to 2.4 and returns to 2.
    const Vector3 scale = target.localScale();
    return Start(std::make_shared<Actions::Bounce>(target, scale * multiplier1, scale, duration1, duration2, delay,
                                                   std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::BounceMultiply(Transform& target, float multiplier1, float multiplier2, float duration1,
                                          float duration2, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Both multipliers apply to the original scale and are not chained: a scale of 2 with 1.5 and
    // 0.5 goes to 3 and then to 1, not to 1.5.
    const Vector3 scale = target.localScale();
    return Start(std::make_shared<Actions::Bounce>(target, scale * multiplier1, scale * multiplier2, duration1,
                                                   duration2, delay, std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::BounceMultiplyFrom0(Transform& target, float multiplier1, float duration1, float duration2,
                                               float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The scale is copied before the operation exists, so it is still the real resting scale when
    // the bounce is set to begin from zero.
    const Vector3 scale = target.localScale();
    return Start(std::make_shared<Actions::Bounce>(target, scale * multiplier1, scale, duration1, duration2, delay,
                                                   std::move(_easeMethod), std::move(onComplete), true));
}

RoutineHandle PlovanTools::BounceMultiplyFrom0(Transform& target, float multiplier1, float multiplier2, float duration1,
                                               float duration2, float delay, EaseMethod _easeMethod,
                                               Callback onComplete) {
    // Same rule as BounceMultiply: both targets are multiples of this one copy. A target whose
    // scale is already zero gives zero for both, whatever the multipliers.
    const Vector3 scale = target.localScale();
    return Start(std::make_shared<Actions::Bounce>(target, scale * multiplier1, scale * multiplier2, duration1,
                                                   duration2, delay, std::move(_easeMethod), std::move(onComplete),
                                                   true));
}

// Shakes.

RoutineHandle PlovanTools::Shaking(Transform& target, const Vector3& axes, float intensity, int nbrOfShake,
                                   float totalDuration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Spreads the single intensity over the three components; axes is passed on separately, so the
    // two are not multiplied together here.
    return Shaking(target, axes, Vector3(intensity), nbrOfShake, totalDuration, delay, std::move(_easeMethod),
                   std::move(onComplete));
}

RoutineHandle PlovanTools::Shaking(Transform& target, const Vector3& axes, const Vector3& intensity, int nbrOfShake,
                                   float totalDuration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // totalDuration covers the whole series of shakes and not a single one, so raising nbrOfShake
    // alone makes each shake shorter.
    return Start(std::make_shared<Actions::Shaking>(target, axes, intensity, nbrOfShake, totalDuration, delay,
                                                    std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::ShakingUI(Transform& target, float intensity, int nbrOfShake, float totalDuration,
                                     float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Takes one intensity and no axes, unlike the scene version.
    return Start(std::make_shared<Actions::ShakingUI>(target, intensity, nbrOfShake, totalDuration, delay,
                                                      std::move(_easeMethod), std::move(onComplete)));
}

// Interface elements.

RoutineHandle PlovanTools::PositionUI(Transform& target, const engine::Vector2& endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = RectOf(target);
    // No operation has been built at this point, so onComplete is never called. Callers that chain
    // work on completion have to look at the returned handle.
    if (!rect) return {};
    return Start(std::make_shared<Actions::PositionUI>(*rect, endValue, duration, delay, std::move(_easeMethod),
                                                       std::move(onComplete)));
}

RoutineHandle PlovanTools::PositionUI(Transform& target, const engine::Vector2& startValue,
                                      const engine::Vector2& endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = RectOf(target);
    if (!rect) return {};
    auto operation = std::make_shared<Actions::PositionUI>(*rect, endValue, duration, delay, std::move(_easeMethod),
                                                           std::move(onComplete));
    // The check above has to come first, since the operation is built from a reference to the
    // rect.
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::PositionAddUI(Transform& target, const Vector3& endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = RectOf(target);
    if (!rect) return {};
    // Only x and y are used: (5, 3, 9) adds (5, 3). The trailing true marks the value as an
    // addition.
    return Start(std::make_shared<Actions::PositionUI>(*rect, engine::Vector2(endValue.x, endValue.y), duration, delay,
                                                       std::move(_easeMethod), std::move(onComplete), true));
}

RoutineHandle PlovanTools::EulerUI(Transform& target, float endValue, float duration, float delay,
                                   EaseMethod _easeMethod, Callback onComplete) {
    // The rect serves only as a check that the target is an interface element; the operation
    // itself works on the Transform.
    if (!RectOf(target)) return {};
    return Start(std::make_shared<Actions::RotationUI>(target, endValue, duration, delay, std::move(_easeMethod),
                                                       std::move(onComplete)));
}

RoutineHandle PlovanTools::EulerUI(Transform& target, float startValue, float endValue, float duration, float delay,
                                   EaseMethod _easeMethod, Callback onComplete) {
    if (!RectOf(target)) return {};
    auto operation = std::make_shared<Actions::RotationUI>(target, endValue, duration, delay, std::move(_easeMethod),
                                                           std::move(onComplete));
    // The start has to be a full rotation about the screen axis, whereas the end is passed to the
    // constructor as a plain angle.
    operation->SetStartValue(engine::math::AngleAxis(startValue, kScreenAxis));
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::EulerAddUI(Transform& target, float endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    // As in EulerUI, the lookup is only a test, and a failure has already been logged.
    if (!RectOf(target)) return {};
    return Start(std::make_shared<Actions::RotationUI>(target, endValue, duration, delay, std::move(_easeMethod),
                                                       std::move(onComplete), true));
}

// Colours.

RoutineHandle PlovanTools::OpacityMaterial(Transform& target, float opacity, float duration, float delay,
                                           EaseMethod _easeMethod, Callback onComplete) {
    // The end is the material's own colour faded; ColorMaterial reports a target without a material.
    engine::Color current;
    // The colour is read during this call and only its alpha is replaced: (0.2, 0.4, 0.6, 1) with
    // opacity 0.5 ends at (0.2, 0.4, 0.6, 0.5). Without a renderer or material, current keeps its
    // default, and the operation is still built so that it can report the problem.
    if (auto* renderer = target.gameObject().GetComponent<engine::MeshRenderer>())
        if (engine::MaterialPtr material = renderer->material()) current = material->color;
    return Start(std::make_shared<Actions::ColorMaterial>(target, WithAlpha(current, opacity), duration, delay,
                                                          std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::ColorMaterial(Transform& target, const engine::Color& endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // The end colour replaces all four channels, alpha included; OpacityMaterial is the call that
    // keeps the material's own red, green and blue.
    return Start(std::make_shared<Actions::ColorMaterial>(target, endValue, duration, delay, std::move(_easeMethod),
                                                          std::move(onComplete)));
}

RoutineHandle PlovanTools::ColorMaterial(Transform& target, const engine::Color& startValue,
                                         const engine::Color& endValue, float totalDuration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    auto operation = std::make_shared<Actions::ColorMaterial>(target, endValue, totalDuration, delay,
                                                              std::move(_easeMethod), std::move(onComplete));
    // Includes the start alpha, so a fade in from transparent needs a startValue with alpha 0.
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::OpacityImageUI(Transform& target, float opacity, float duration, float delay,
                                          EaseMethod _easeMethod, Callback onComplete) {
    // Keeps the red, green and blue the component has at the time of the call and changes only
    // alpha. opacity is captured by value.
    auto operation = ColorOperation(
        target, [opacity](const engine::Color& current) { return WithAlpha(current, opacity); }, duration, delay,
        std::move(_easeMethod), std::move(onComplete));
    // The error is already logged; starting a null operation would dereference it inside Keep.
    if (!operation) return {};
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::ColorImageUI(Transform& target, const engine::Color& endValue, float duration, float delay,
                                        EaseMethod _easeMethod, Callback onComplete) {
    // The component's current colour is ignored. Capturing endValue by reference is sound because
    // ColorOperation calls the lambda before it returns and does not store it; a lambda kept for
    // later would need a copy.
    auto operation = ColorOperation(
        target, [&endValue](const engine::Color&) { return endValue; }, duration, delay, std::move(_easeMethod),
        std::move(onComplete));
    if (!operation) return {};
    return Start(std::move(operation));
}

RoutineHandle PlovanTools::ColorImageUI(Transform& target, const engine::Color& startValue,
                                        const engine::Color& endValue, float duration, float delay,
                                        EaseMethod _easeMethod, Callback onComplete) {
    auto operation = ColorOperation(
        target, [&endValue](const engine::Color&) { return endValue; }, duration, delay, std::move(_easeMethod),
        std::move(onComplete));
    // Must precede SetStartValue, which dereferences the operation.
    if (!operation) return {};
    operation->SetStartValue(startValue);
    return Start(std::move(operation));
}

// Gradients and fills.

RoutineHandle PlovanTools::GradientImageUI(Transform& target, engine::Gradient gradient, float delay,
                                           Callback onComplete, Actions::GradientUI::GradientType gradientType) {
    // Image before sprite renderer, as in the colour calls, but text labels are not accepted.
    // There is no duration or easing parameter: the gradient, its type and the delay are all that
    // is passed on. The gradient is moved only in the branch that returns.
    engine::GameObject& object = target.gameObject();
    if (auto* image = object.GetComponent<engine::Image>())
        return Start(std::make_shared<Actions::GradientUI>(*image, std::move(gradient), gradientType, delay,
                                                           std::move(onComplete)));
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        return Start(std::make_shared<Actions::GradientUI>(*sprite, std::move(gradient), gradientType, delay,
                                                           std::move(onComplete)));
    engine::Log::Error(kNotImage);
    return {};
}

engine::MaterialPtr PlovanTools::GradientMaterialCreator(engine::Gradient gradient,
                                                         Actions::GradientCreator::GradientType gradientType) {
    // Runs to the end within the call, on a temporary creator, so there is no delay, handle or
    // completion callback. The caller receives the material and decides what to put it on.
    return Actions::GradientCreator(std::move(gradient), gradientType).ExecuteReturn();
}

RoutineHandle PlovanTools::FillImageUI(Transform& target, float duration, float delay, EaseMethod _easeMethod,
                                       Callback onComplete) {
    // Fills from empty to full whatever the image's current fill; use the other overload to begin
    // elsewhere.
    return FillImageUI(target, 0.0f, 1.0f, duration, delay, std::move(_easeMethod), std::move(onComplete));
}

RoutineHandle PlovanTools::FillImageUI(Transform& target, float startValue, float endValue, float duration, float delay,
                                       EaseMethod _easeMethod, Callback onComplete) {
    // Sprites and text are refused here, since only an image is looked up.
    engine::Image* image = ImageOf(target);
    if (!image) return {};
    return Start(std::make_shared<Actions::FillImageUI>(*image, startValue, endValue, duration, delay,
                                                        std::move(_easeMethod), std::move(onComplete)));
}

RoutineHandle PlovanTools::Interp(std::function<void(float)> callBack, float startValue, float endValue, float duration,
                                  float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Needs no target, so nothing here ties the routine to an object's life. callBack is stored in
    // the operation and used after this call returns, so whatever it captures by reference must
    // last until the routine ends or is stopped through the handle. The constructor takes the
    // values and timings first and the callback after them, unlike this function.
    return Start(std::make_shared<Actions::Interpolation>(startValue, endValue, duration, delay, std::move(callBack),
                                                          std::move(_easeMethod), std::move(onComplete)));
}

}  // namespace PlovanLibrary::Core
