#include "app/autopilot/Hands.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace app::autopilot {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

Vector2 ScreenDirection(const engine::Camera* camera, const Vector3& from, const Vector3& to) {
    Vector3 step = to - from;
    step.y = 0.0f;
    const float length = glm::length(step);
    if (length < 1e-4f) return Vector2(0.0f);
    step /= length;
    const Vector2 ground(step.x, step.z);
    if (!camera) return ground;
    const Vector3 a = camera->WorldToScreenPoint(from);
    const Vector3 b = camera->WorldToScreenPoint(from + step);
    if (a.z <= camera->nearClipPlane || b.z <= camera->nearClipPlane) return ground;
    const Vector2 seen(b.x - a.x, b.y - a.y);
    // Looking straight down the step shows it as a point: no direction to read.
    if (glm::length(seen) < 1e-3f) return ground;
    return glm::normalize(seen);
}

std::optional<Vector2> StickPressPoint(const engine::VirtualJoystick& stick) {
    if (!stick.enabled() || !stick.gameObject().activeInHierarchy()) return std::nullopt;
    const engine::RectTransform* rect = stick.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::ScreenRect area = rect->screenRect();
    auto free = [&stick](Vector2 point) {
        const engine::PointerHit hit = engine::UISystem::Raycast(point);
        return hit.joystick == &stick && !hit.button;
    };
    const Vector2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
    if (free(centre)) return centre;
    constexpr int kGrid = 8;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const Vector2 point(area.x + area.width * (column + 0.5f) / kGrid,
                                area.y + area.height * (row + 0.5f) / kGrid);
            if (free(point)) return point;
        }
    return std::nullopt;
}

void Hands::Steer(engine::VirtualJoystick& stick, Vector2 direction) {
    m_stick = stick;
    const float length = glm::length(direction);
    m_direction = length > 1.0f ? direction / length : direction;
}

void Hands::LetGo() { m_stick.Reset(); }

void Hands::Tap(Vector2 screenPoint) { m_tap = screenPoint; }

void Hands::PressKey(engine::Key key) { m_key = key; }

void Hands::Swipe(Vector2 from, Vector2 to, int frames) {
    frames = std::max(frames, 1);
    m_stroke.clear();
    m_stroke.push_back(InputEvent::PointerDown(from));
    for (int step = 1; step <= frames; ++step)
        m_stroke.push_back(InputEvent::PointerMove(from + (to - from) * (float(step) / float(frames))));
    m_stroke.push_back(InputEvent::PointerMove(to));  // the still frame: the lift that follows carries no speed
    m_stroke.push_back(InputEvent::PointerUp(to));
}

void Hands::Collect(int /*frame*/, std::vector<InputEvent>& events) {
    // Keys first: a key pressed last frame comes up before one asked for now goes down.
    if (m_keyDown != engine::Key::None) {
        events.push_back(InputEvent::KeyUp(m_keyDown));
        m_keyDown = engine::Key::None;
    }
    if (m_key != engine::Key::None) {
        events.push_back(InputEvent::KeyDown(m_key));
        m_keyDown = m_key;
        m_key = engine::Key::None;
    }
    CollectFinger(events);
}

void Hands::Lift(std::vector<InputEvent>& events) {
    events.push_back(InputEvent::PointerUp(m_finger));
    m_bOnStick = false;
    m_heldStick.Reset();
}

void Hands::CollectFinger(std::vector<InputEvent>& events) {
    // One finger, one thing a frame: finish a tap, or lift off the stick before tapping, or work the stick.
    if (m_tapDown) {
        events.push_back(InputEvent::PointerUp(*m_tapDown));
        m_tapDown.reset();
        return;
    }
    if (!m_stroke.empty()) {
        if (m_bOnStick) {
            Lift(events);
            return;
        }
        events.push_back(m_stroke.front());
        m_finger = m_stroke.front().position;
        m_stroke.pop_front();
        return;
    }
    if (m_tap) {
        if (m_bOnStick) {
            Lift(events);
            return;
        }
        events.push_back(InputEvent::PointerDown(*m_tap));
        m_finger = *m_tap;
        m_tapDown = m_tap;
        m_tap.reset();
        return;
    }
    engine::VirtualJoystick* wished = m_stick.get();
    // A finger on a stick that is gone (the scene was loaded again) or not wished for any more comes up: the
    // interface still counts it as down, and would take the next press for a move.
    if (m_bOnStick && (!wished || m_heldStick.get() != wished)) {
        Lift(events);
        return;
    }
    if (!wished) return;
    if (!m_bOnStick) {
        const std::optional<Vector2> press = StickPressPoint(*wished);
        if (!press) return;
        events.push_back(InputEvent::PointerDown(*press));
        m_bOnStick = true;
        m_heldStick = wished;
        m_pressPoint = *press;
        m_finger = *press;
        return;
    }
    const Vector2 target = m_pressPoint + m_direction * std::max(wished->radius, 1.0f);
    if (glm::length(target - m_finger) < 0.5f) return;  // the finger stays where it is
    events.push_back(InputEvent::PointerMove(target));
    m_finger = target;
}

}  // namespace app::autopilot
