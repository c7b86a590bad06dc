#include "app/autopilot/Pilot.h"

#include "engine/core/Screen.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/Constants.h"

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
    m_way.clear();
    m_wayGoal.reset();
    m_detourUntil = -1.0f;
    m_detours = 0;
    m_labRow = -1;
    m_labTarget = -1;
    m_labSwipes = 0;
    m_wornSince = -1.0f;
    m_bCardsVisited = false;
    m_bCardPanelAsked = false;
    m_upgrades = 0;
    m_confirmed.clear();
}

bool Pilot::VisitCardPanel(const LabView& lab, Hands& hands) {
    if (lab.cardPanelOpen) {
        if (lab.upgradeButton && m_upgrades < m_settings.upgradesPerLab) {
            hands.Tap(*lab.upgradeButton);
            ++m_upgrades;
            m_lastAction = PilotAction::Upgrade;
            return true;
        }
        m_bCardsVisited = true;
        if (lab.closeCardPanel) {
            hands.Tap(*lab.closeCardPanel);
            m_lastAction = PilotAction::PressButton;
            return true;
        }
        return false;
    }
    if (m_bCardsVisited || !lab.openCardPanel) return false;
    if (m_bCardPanelAsked) {  // it was pressed and no panel came: go on without it
        m_bCardsVisited = true;
        return false;
    }
    hands.Tap(*lab.openCardPanel);
    m_bCardPanelAsked = true;
    m_lastAction = PilotAction::PressButton;
    return true;
}

int Pilot::PickItem(const LabView& lab) {
    std::vector<int> open;
    for (size_t i = 0; i < lab.unlocked.size(); ++i)
        if (lab.unlocked[i]) open.push_back(int(i));
    if (open.empty()) return -1;
    return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(m_random)];
}

void Pilot::SwipeTowards(const LabView& lab, Hands& hands, int target) {
    const float width = float(engine::Screen::width);
    const float reach = width * m_settings.swipeReach;
    const float pixels = std::clamp(float(target - lab.centred) * lab.pixelsPerItem, -reach, reach);
    // From the side the finger moves away from, at a height where neither end is on a button.
    const float startX = pixels < 0.0f ? width * 0.5f + reach * 0.5f : width * 0.5f - reach * 0.5f;
    float y = float(engine::Screen::height) * 0.35f;
    for (float share : {0.35f, 0.45f, 0.25f, 0.55f, 0.65f}) {
        const float at = float(engine::Screen::height) * share;
        if (!engine::UISystem::Raycast({startX, at}).button &&
            !engine::UISystem::Raycast({startX + pixels, at}).button) {
            y = at;
            break;
        }
    }
    hands.Swipe({startX, y}, {startX + pixels, y}, m_settings.swipeFrames);
    ++m_labSwipes;
    m_lastAction = PilotAction::Swipe;
}

void Pilot::ThinkInLab(const LabView& lab, Hands& hands, float now) {
    hands.LetGo();
    m_lastAction = PilotAction::Wait;
    if (VisitCardPanel(lab, hands)) return;
    if (lab.row != m_labRow) {
        m_labRow = lab.row;
        m_labTarget = PickItem(lab);
        m_labSwipes = 0;
        m_wornSince = -1.0f;
    }
    const int shown = int(lab.unlocked.size());
    if (m_labTarget < 0 || m_labTarget >= shown || !lab.unlocked[size_t(m_labTarget)]) m_labTarget = PickItem(lab);
    if (m_labTarget < 0 || !lab.settled) return;  // items test their locks as they start; the strip comes to rest
    if (lab.centred != m_labTarget) {
        // A strip that will not get there (a clamp, a swipe eaten by a panel) must not hold the player: the item it
        // rests on does, if it can be confirmed.
        if (m_labSwipes >= m_settings.swipesPerRow && lab.centred >= 0 && lab.centred < shown &&
            lab.unlocked[size_t(lab.centred)]) {
            m_labTarget = lab.centred;
        } else {
            SwipeTowards(lab, hands, m_labTarget);
            return;
        }
    }
    // Confirm once the hero has worn the item for a look (the lab dresses it a moment after the strip settles).
    if (lab.dressed != lab.themes[size_t(m_labTarget)]) {
        m_wornSince = -1.0f;
        return;
    }
    if (m_wornSince < 0.0f) m_wornSince = now;
    if (lab.confirmButton && now - m_wornSince >= m_settings.lookSeconds) {
        hands.Tap(*lab.confirmButton);
        // A confirm the lab did not take (tapped again on the same row) replaces the one before it.
        m_confirmed.resize(std::min(m_confirmed.size(), size_t(std::max(lab.row, 0))));
        m_confirmed.emplace_back(Constants::ToString(Constants::ClothType(lab.row)), lab.dressed);
        m_lastAction = PilotAction::Confirm;
    }
}

void Pilot::Think(const GameView& view, Hands& hands, float now) {
    if (hands.busy()) return;  // a tap, a swipe or a key press is under way: the finger is taken
    if (view.State() != RunState::Playing) {
        // Over: the result panel's button leads on, once it shows.
        hands.LetGo();
        m_lastAction = PilotAction::Wait;
        if (const std::optional<Vector2> button = view.ButtonToPress()) {
            hands.Tap(*button);
            m_lastAction = PilotAction::PressButton;
        }
        return;
    }
    if (const std::optional<LabView> lab = view.Lab()) {
        ThinkInLab(*lab, hands, now);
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

// Detours alternate sides. A pocket (boxes against a wall) defeats short sideways steps, so from the third pair on
// each detour lasts longer and turns partly back, the way a person backs out and goes round.
float Pilot::DetourAngle(int detour) const {
    const float side = detour % 2 == 1 ? -1.0f : 1.0f;
    return side * (detour <= 2 ? 90.0f : 135.0f);
}

float Pilot::DetourSeconds(int detour) const {
    const int pair = (detour - 1) / 2;  // 0 for the first two
    return m_settings.detourSeconds * float(1 + std::min(pair, 5));
}

void Pilot::WalkTo(const GameView& view, Hands& hands, engine::VirtualJoystick& stick, const Vector3& hero,
                   const Vector3& goal, float now) {
    // The way round walls and through the open gates, as the player sees it, followed corner by corner; it is
    // looked at again every wayRefreshSeconds (the goal may be a mob on the move). Without one the hero runs
    // straight at the goal.
    if (!m_wayGoal || GroundDistance(*m_wayGoal, goal) > m_settings.progressStep ||
        now - m_wayTime >= m_settings.wayRefreshSeconds) {
        m_way = view.WayTo(hero, goal);
        if (!m_way.empty()) m_way.erase(m_way.begin());  // where the hero stands
        m_wayGoal = goal;
        m_wayTime = now;
    }
    while (m_way.size() > 1 && GroundDistance(hero, m_way.front()) < m_settings.cornerReach) m_way.erase(m_way.begin());
    const Vector3 aim = m_way.empty() ? goal : m_way.front();
    // Progress is counted along the way: round a wall the goal itself gets farther before it gets nearer.
    float distance = GroundDistance(hero, aim);
    for (size_t i = 0; i + 1 < m_way.size(); ++i) distance += GroundDistance(m_way[i], m_way[i + 1]);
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
    Vector2 direction = ScreenDirection(view.ViewCamera(), hero, aim);
    if (now < m_detourUntil) {
        direction = Rotated(direction, DetourAngle(m_detours));
        m_lastAction = PilotAction::Detour;
    } else if (now - m_bestTime > m_settings.stuckSeconds) {
        ++m_detours;
        m_detourUntil = now + DetourSeconds(m_detours);
        m_bestTime = m_detourUntil;  // give the straight way another try after the detour
        direction = Rotated(direction, DetourAngle(m_detours));
        m_lastAction = PilotAction::Detour;
    } else {
        m_lastAction = PilotAction::Walk;
    }
    hands.Steer(stick, direction);
}

}  // namespace app::autopilot
