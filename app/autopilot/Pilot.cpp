#include "app/autopilot/Pilot.h"

#include "engine/core/Screen.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Rotated(Vector2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

std::optional<Vector2> FreeTapPoint() {
    auto free = [](Vector2 point) {
        const engine::PointerHit hit = engine::UISystem::Raycast(point);
        return !hit.button && !hit.joystick;
    };
    const float width = float(engine::Screen::width);
    const float height = float(engine::Screen::height);
    const Vector2 preferred(width * 0.5f, height * 0.7f);
    if (free(preferred)) return preferred;
    constexpr int kGrid = 8;
    for (int row = kGrid - 1; row >= 0; --row)
        for (int column = 0; column < kGrid; ++column) {
            const Vector2 point(width * (column + 0.5f) / kGrid, height * (0.5f + 0.5f * (row + 0.5f) / kGrid));
            if (free(point)) return point;
        }
    return std::nullopt;
}

void Pilot::Reset() {
    m_lastAction = PilotAction::Wait;
    m_lastTap = -1e9f;
    m_lastKey = -1e9f;
    m_goal.reset();
    m_detourUntil = -1.0f;
    m_detours = 0;
}

void Pilot::Think(const GameView& view, Hands& hands, float now) {
    if (hands.busy()) return;  // a tap or a key press is under way: the finger is taken
    if (view.State() != RunState::Playing) {
        hands.LetGo();
        m_lastAction = PilotAction::Wait;
        return;
    }
    if (const std::optional<Vector2> button = view.ButtonToPress()) {
        hands.Tap(*button);
        m_lastAction = PilotAction::PressButton;
        return;
    }
    if (const std::optional<engine::Key> key = view.KeyToPress()) {
        // Once a second: the game may take a moment to react, and a key held down is not pressed again.
        hands.LetGo();
        if (now - m_lastKey >= m_settings.keyInterval) {
            hands.PressKey(*key);
            m_lastKey = now;
        }
        m_lastAction = PilotAction::PressKey;
        return;
    }
    const std::optional<Vector3> hero = view.HeroPosition();
    engine::VirtualJoystick* stick = view.Joystick();
    if (!hero || !stick) {
        hands.LetGo();
        m_lastAction = PilotAction::Wait;
        return;
    }

    const std::vector<Vector3> mobs = view.Mobs();
    if (!mobs.empty()) {
        const Vector3* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Vector3& mob : mobs)
            if (const float d = GroundDistance(*hero, mob); d < nearestDistance) {
                nearestDistance = d;
                nearest = &mob;
            }
        if (nearestDistance > m_settings.fightDistance) {
            WalkTo(view, hands, *stick, *hero, *nearest, now);
            m_lastAction = m_lastAction == PilotAction::Detour ? PilotAction::Detour : PilotAction::Chase;
            return;
        }
        hands.LetGo();
        m_lastAction = PilotAction::Fight;
        if (now - m_lastTap >= m_settings.tapInterval) {
            if (const std::optional<Vector2> point = FreeTapPoint()) hands.Tap(*point);
            m_lastTap = now;
        }
        return;
    }

    if (const std::optional<Goal> goal = view.NextGoal()) {
        WalkTo(view, hands, *stick, *hero, goal->position, now);
        return;
    }
    hands.LetGo();
    m_lastAction = PilotAction::Wait;
}

void Pilot::WalkTo(const GameView& view, Hands& hands, engine::VirtualJoystick& stick, const Vector3& hero,
                   const Vector3& goal, float now) {
    const float distance = GroundDistance(hero, goal);
    // A new goal (or a chased mob that moved away) starts the progress count again.
    if (!m_goal || GroundDistance(*m_goal, goal) > m_settings.progressStep) {
        m_goal = goal;
        m_bestDistance = distance;
        m_bestTime = now;
        m_detourUntil = -1.0f;
        m_detours = 0;
    } else if (distance < m_bestDistance - m_settings.progressStep) {
        m_bestDistance = distance;
        m_bestTime = now;
    }
    Vector2 direction = ScreenDirection(view.ViewCamera(), hero, goal);
    if (now < m_detourUntil) {
        direction = Rotated(direction, m_detours % 2 == 1 ? -90.0f : 90.0f);
        m_lastAction = PilotAction::Detour;
    } else if (now - m_bestTime > m_settings.stuckSeconds) {
        ++m_detours;
        m_detourUntil = now + m_settings.detourSeconds;
        m_bestTime = m_detourUntil;  // give the straight way another try after the detour
        direction = Rotated(direction, m_detours % 2 == 1 ? -90.0f : 90.0f);
        m_lastAction = PilotAction::Detour;
    } else {
        m_lastAction = PilotAction::Walk;
    }
    hands.Steer(stick, direction);
}

}  // namespace app::autopilot
