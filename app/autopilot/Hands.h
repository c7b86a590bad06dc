#pragma once
// Hands: the autopilot's finger and keyboard. They turn what the pilot wants this frame ("run this way", "tap
// there", "press C") into the pointer and key events a person's finger and keyboard would make, and are the input
// system's source. Nothing else reaches the game: the joystick and the buttons react to these events exactly as
// they react to a real finger.
//
//   Hands hands;                         // input.SetSource(&hands)
//   hands.Steer(*stick, {1, 0});         // press in the stick's touch area, then drag to the right
//   hands.Tap(buttonCentre);             // lets go of the stick first: there is one finger
//   hands.Swipe({480, 300}, {120, 300}, 12);   // a slow drag across the lab's strip
//
// A wish lasts until another replaces it (Steer, LetGo); a tap, a swipe or a key press is made once. A press on
// the stick and the drag that follows take one frame each, a tap two (down, then up), a swipe its frames plus
// three (down, the moves, a still frame, up), like a real finger.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/ui/VirtualJoystick.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {
class Camera;
}

namespace app::autopilot {

/// The screen direction (unit length, pixels) in which the ground direction from `from` to `to` (world points,
/// height ignored) appears through `camera`: where a person drags to send the hero there. A one-unit step from
/// `from` is projected, so that a far goal behind the camera still gives its direction. Without a camera, or
/// when the step cannot be seen, the ground direction (x, z) itself. (0, 0) when the points are one above the other.
engine::Vector2 ScreenDirection(const engine::Camera* camera, const engine::Vector3& from, const engine::Vector3& to);

/// A point of the stick's touch area where a press reaches the stick and no button: the area's centre, else the
/// first free point of a grid over it. nullopt when the whole area is covered or the stick is off.
std::optional<engine::Vector2> StickPressPoint(const engine::VirtualJoystick& stick);

class Hands final : public engine::InputSource {
public:
    /// Holds `stick` deflected along `direction` (screen pixels; its length, up to 1, is the deflection asked for;
    /// a direction of length 0 keeps the finger on the stick, at rest). The first call presses in its touch area;
    /// later calls only move the finger.
    void Steer(engine::VirtualJoystick& stick, engine::Vector2 direction);
    /// Lifts the finger off the stick, if it is on it.
    void LetGo();
    /// Presses at `screenPoint` (pixels from the bottom-left) and releases there the frame after; a finger on the
    /// stick comes up a frame before. The stick is pressed again afterwards if it is still wished for.
    void Tap(engine::Vector2 screenPoint);
    /// Presses at `from`, drags in a straight line to `to` in `frames` equal moves, one a frame, rests there a frame
    /// and lifts: the finger leaves no speed behind. A finger on the stick comes up first. [Limit: frames >= 1]
    void Swipe(engine::Vector2 from, engine::Vector2 to, int frames);
    /// Presses `key` next frame and releases it the frame after.
    void PressKey(engine::Key key);

    /// A tap or a key press has been asked for and is not over yet.
    bool busy() const {
        return m_tap || m_tapDown || !m_stroke.empty() || m_key != engine::Key::None || m_keyDown != engine::Key::None;
    }
    /// The finger is down on a stick.
    bool holdingStick() const { return m_bOnStick; }

    void Collect(int frame, std::vector<engine::InputEvent>& events) override;

private:
    void CollectFinger(std::vector<engine::InputEvent>& events);
    void Lift(std::vector<engine::InputEvent>& events);

    engine::Ref<engine::VirtualJoystick> m_stick;  // the stick wished for; empty: keep off every stick
    engine::Vector2 m_direction{0.0f};
    bool m_bOnStick = false;  // the finger is down on m_heldStick (which may be gone)
    engine::Ref<engine::VirtualJoystick> m_heldStick;
    engine::Vector2 m_pressPoint{0.0f};
    engine::Vector2 m_finger{0.0f};             // where the finger is while it is down
    std::optional<engine::Vector2> m_tap;       // asked for, not pressed yet
    std::optional<engine::Vector2> m_tapDown;   // pressed last frame, to release now
    std::deque<engine::InputEvent> m_stroke;    // a swipe's events still to come, one a frame
    engine::Key m_key = engine::Key::None;      // asked for, not pressed yet
    engine::Key m_keyDown = engine::Key::None;  // pressed last frame, to release now
};

}  // namespace app::autopilot
