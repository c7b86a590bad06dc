#pragma once
// Pilot: decides, frame by frame, what a player would do with what the screen shows. In the lab it first opens the
// hero card panel and buys the upgrades its button allows, then dresses the hero row by row: it picks one of the
// unlocked items shown (at random, from its seed), swipes the strip slowly until that item is centred, waits for
// the strip to settle and the hero to wear it, and confirms. In a run it presses the button (or the key) that lets
// the run go on, fights the mobs that are out (runs up to the nearest, then stands and taps to add attacks; the
// hero targets and strikes by itself), and otherwise runs to the next goal the view shows. When running gets it no
// nearer for a while (a wall, a gate post), it tries sideways for a moment, one side then the other. It runs along
// the way the view shows (round walls, across bridges), where the view knows one. Once the run is over it presses
// the result panel's button.
//
//   Pilot pilot;
//   pilot.Think(view, hands, Time::unscaledTime);  // before every frame; the hands make the frame's events

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
    /// Seconds spent going sideways on the first two detours towards a goal; later ones last longer.
    float detourSeconds = 0.6f;
    /// Seconds between two looks at the way to the goal.
    float wayRefreshSeconds = 0.5f;
    /// Nearer than this to a corner of the way, world units, the hero runs on to the next corner.
    float cornerReach = 0.6f;
    /// Seconds between presses of a key the view asks for.
    float keyInterval = 1.0f;
    /// Seeds the lab's choices: the same seed picks the same outfits.
    uint64_t seed = 0;
    /// Frames one swipe of the strip takes; slow enough that the strip does not glide.
    int swipeFrames = 12;
    /// Longest swipe, as a share of the screen's width.
    float swipeReach = 0.8f;
    /// Swipes tried on a row before taking the unlocked item the strip rests on.
    int swipesPerRow = 8;
    /// Upgrades bought at most per visit of the lab.
    int upgradesPerLab = 10;
    /// Seconds the player looks at the hero in a new piece before confirming it, as a person would.
    float lookSeconds = 0.8f;
};

/// What the pilot did last, for tests and the log.
enum class PilotAction { Wait, PressButton, PressKey, Fight, Chase, Walk, Detour, Swipe, Confirm, Upgrade };

class Pilot {
public:
    Pilot() = default;
    explicit Pilot(const PilotSettings& settings) : m_settings(settings), m_random(settings.seed) {}

    /// Reads `view` and gives `hands` this frame's wish. `now`: seconds, any clock that moves with the frames.
    void Think(const GameView& view, Hands& hands, float now);
    /// Forgets the goal, the fight and the lab's choices (a new run starts); the seeded picks go on.
    void Reset();

    PilotAction lastAction() const { return m_lastAction; }
    /// What it confirmed in the lab this run: slot name and theme name, in slot order.
    const std::vector<std::pair<std::string, std::string>>& confirmed() const { return m_confirmed; }

private:
    float DetourAngle(int detour) const;
    float DetourSeconds(int detour) const;
    void ThinkInLab(const LabView& lab, Hands& hands, float now);
    /// The card panel first; true while it takes the finger.
    bool VisitCardPanel(const LabView& lab, Hands& hands);
    /// One of the unlocked items shown, at random; -1 when none shows yet.
    int PickItem(const LabView& lab);
    void SwipeTowards(const LabView& lab, Hands& hands, int target);

    void WalkTo(const GameView& view, Hands& hands, engine::VirtualJoystick& stick, const engine::Vector3& hero,
                const engine::Vector3& goal, float now);

    PilotSettings m_settings;
    PilotAction m_lastAction = PilotAction::Wait;
    float m_lastTap = -1e9f;
    float m_lastKey = -1e9f;
    // Progress towards the goal being walked to.
    std::optional<engine::Vector3> m_goal;
    std::vector<engine::Vector3> m_way;        // the corners still ahead, the next first
    std::optional<engine::Vector3> m_wayGoal;  // what m_way leads to
    float m_wayTime = 0.0f;
    float m_bestDistance = 0.0f;
    float m_bestTime = 0.0f;
    float m_detourUntil = -1.0f;
    int m_detours = 0;  // sides alternate: even right, odd left
    // The lab.
    std::mt19937_64 m_random{0};
    int m_labRow = -1;
    int m_labTarget = -1;
    int m_labSwipes = 0;
    /// When the hero was first seen wearing the piece about to be confirmed, or below 0.
    float m_wornSince = -1.0f;
    bool m_bCardsVisited = false;
    bool m_bCardPanelAsked = false;
    int m_upgrades = 0;
    std::vector<std::pair<std::string, std::string>> m_confirmed;
};

/// A screen point (pixels) where a tap reaches no button and no joystick: the upper middle of the screen, else
/// the first such point of a grid over the upper half. nullopt when there is none.
std::optional<engine::Vector2> FreeTapPoint();

}  // namespace app::autopilot
