#pragma once
// Pilot: decides, frame by frame, what a player would do with what the screen shows. It presses the button (or
// the key) that lets the run go on, fights the mobs that are out (runs up to the nearest, then stands and taps to add
// attacks; the hero targets and strikes by itself), and otherwise runs to the next goal the view shows. When running
// gets it no nearer for a while (a wall, a gate post), it tries sideways for a moment, one side then the other.
//
//   Pilot pilot;
//   pilot.Think(view, hands, Time::unscaledTime);  // before every frame; the hands make the frame's events

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"

#include <optional>

namespace app::autopilot {

struct PilotSettings {
    /// Closer than this to the nearest mob the hero stops and fights, world units. The auto-target reaches
    /// farther, so the hero strikes from here.
    float fightDistance = 3.0f;
    /// Seconds between taps while fighting.
    float tapInterval = 0.4f;
    /// Seconds without getting `progressStep` nearer to the goal before trying sideways.
    float stuckSeconds = 1.0f;
    /// World units.
    float progressStep = 0.5f;
    /// Seconds spent going sideways.
    float detourSeconds = 0.6f;
    /// Seconds between presses of a key the view asks for.
    float keyInterval = 1.0f;
};

/// What the pilot did last, for tests and the log.
enum class PilotAction { Wait, PressButton, PressKey, Fight, Chase, Walk, Detour };

class Pilot {
public:
    Pilot() = default;
    explicit Pilot(const PilotSettings& settings) : m_settings(settings) {}

    /// Reads `view` and gives `hands` this frame's wish. `now`: seconds, any clock that moves with the frames.
    void Think(const GameView& view, Hands& hands, float now);
    /// Forgets the goal and the fight (a new run starts).
    void Reset();

    PilotAction lastAction() const { return m_lastAction; }

private:
    void WalkTo(const GameView& view, Hands& hands, engine::VirtualJoystick& stick, const engine::Vector3& hero,
                const engine::Vector3& goal, float now);

    PilotSettings m_settings;
    PilotAction m_lastAction = PilotAction::Wait;
    float m_lastTap = -1e9f;
    float m_lastKey = -1e9f;
    // Progress towards the goal being walked to.
    std::optional<engine::Vector3> m_goal;
    float m_bestDistance = 0.0f;
    float m_bestTime = 0.0f;
    float m_detourUntil = -1.0f;
    int m_detours = 0;  // sides alternate: even right, odd left
};

/// A screen point (pixels) where a tap reaches no button and no joystick: the upper middle of the screen, else
/// the first such point of a grid over the upper half. nullopt when there is none.
std::optional<engine::Vector2> FreeTapPoint();

}  // namespace app::autopilot
