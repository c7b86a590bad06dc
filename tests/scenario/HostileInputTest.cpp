// The game as a careless or hostile hand meets it: random pointer and keyboard input through the input layer,
// in an order no finger makes (presses without releases, releases without presses, jumps across and off the
// screen, every key, held keys), for 100,000 frames over the lab and many runs at several player levels. The game must
// never crash, never leave the hero off its navigation surface, and never keep the controls frozen for good: a crate's
// hold ends when its continue key comes, as it does by chance here.
#include "engine/core/Screen.h"
#include "game/arena/Arena.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "tests/scenario/HeadlessGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>

namespace {

using engine::Key;
using engine::Vector2;
using engine::Vector3;

// A hand with no plan: each frame it may press, drag, jump, release, or press and release keys, drawn from its
// own generator. Half of its drags lean the way `lean` says (towards the goal of the run, in screen terms), so
// that the runs reach arenas and fights and not only the start zone.
class HostileHand final : public engine::InputSource {
public:
    explicit HostileHand(uint32_t seed) : m_random(seed) {}
    std::function<std::optional<Vector2>()> lean;
    /// A point that takes the game on where the stick cannot (the lab's confirm button); pressed now and then.
    std::function<std::optional<Vector2>()> button;

    void Collect(int, std::vector<engine::InputEvent>& events) override {
        const float w = float(engine::Screen::width), h = float(engine::Screen::height);
        auto anywhere = [&] { return Vector2(Uniform(-40.0f, w + 40.0f), Uniform(-40.0f, h + 40.0f)); };
        if (Chance(0.003)) events.push_back(engine::InputEvent::PointerUp(anywhere()));  // released, never pressed
        if (!m_bDown) {
            if (const std::optional<Vector2> at = button && Chance(0.05) ? button() : std::nullopt) {
                events.push_back(engine::InputEvent::PointerDown(*at));
                events.push_back(engine::InputEvent::PointerUp(*at));
            } else if (Chance(0.08)) {
                m_bDown = true;
                m_press = Chance(0.7) ? Vector2(Uniform(0.0f, w), Uniform(0.0f, h * 0.5f)) : anywhere();
                m_at = m_press;
                m_bLeaning = Chance(0.5);
                events.push_back(engine::InputEvent::PointerDown(m_at));
            }
        } else {
            const std::optional<Vector2> towards = m_bLeaning && lean ? lean() : std::nullopt;
            if (towards) {
                m_at = m_press + *towards * 100.0f;
            } else if (Chance(0.05)) {
                m_at = anywhere();
            } else {
                m_at += Vector2(Uniform(-30.0f, 30.0f), Uniform(-30.0f, 30.0f));
            }
            events.push_back(engine::InputEvent::PointerMove(m_at));
            if (Chance(0.003)) events.push_back(engine::InputEvent::PointerDown(anywhere()));  // a second press
            if (Chance(towards ? 0.005 : 0.04)) {
                m_bDown = false;
                events.push_back(engine::InputEvent::PointerUp(m_at));
            }
        }
        // Keys: the game's own (the crate's C, the debug arrows, confirm and back) often, any key now and then.
        if (Chance(0.03)) {
            static constexpr Key kGameKeys[] = {Key::C, Key::Up, Key::Down, Key::Space, Key::Return, Key::Escape};
            const Key key = Chance(0.5) ? kGameKeys[m_random() % std::size(kGameKeys)]
                                        : Key(1 + int(m_random() % (engine::kKeyCount - 1)));
            events.push_back(engine::InputEvent::KeyDown(key));
            if (Chance(0.7)) events.push_back(engine::InputEvent::KeyUp(key));
            else m_held.insert(key);
        }
        if (!m_held.empty() && Chance(0.05)) {
            events.push_back(engine::InputEvent::KeyUp(*m_held.begin()));
            m_held.erase(m_held.begin());
        }
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(m_random); }

    std::mt19937 m_random;
    bool m_bDown = false;
    bool m_bLeaning = false;
    Vector2 m_press{0.0f}, m_at{0.0f};
    std::set<Key> m_held;
};

// The hostile hand as the game's only input, from the boot scene on.
struct HostileInput : ::testing::TestWithParam<uint32_t> {
    HostileHand hand{GetParam()};
    scenario::HeadlessGame game{&hand, GetParam()};
    test::Harness& harness = game.harness;

    HostileInput() {
        hand.lean = []() -> std::optional<Vector2> {
            const engine::GameObject* hero = scenario::HeadlessGame::Hero();
            const ZoneDetector* goal = scenario::HeadlessGame::ActiveDetector();
            if (!hero || !goal) return std::nullopt;
            return scenario::HeadlessGame::GroundDirection(*hero, goal->transform().position());
        };
        hand.button = []() -> std::optional<Vector2> {
            const engine::GameObject* button = scenario::HeadlessGame::LabButton();
            if (!button) return std::nullopt;
            return scenario::HeadlessGame::Centre(*button);
        };
    }
    static engine::GameObject* Hero() { return scenario::HeadlessGame::Hero(); }
    static bool Won(const engine::GameObject& hero) { return hero.GetComponentInParent<PlatformEndAnimation>(); }
};

std::string Describe(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// 8 × 12,500 frames: 100,000 frames in all, each eighth its own test (and process) with its own seed, so that
// each keeps within its time limit in the sanitizer build.
constexpr int kFrames = 12500;
// A run is left after this many frames (the hand wanders; most runs would never end) and the next one started,
// one player level up (1 to 5, then again).
constexpr int kFramesPerRun = 3000;
// Longer than any hold of the game itself (a crate panel waits for its key, which comes by chance within
// seconds): past this, the controls are frozen for good.
constexpr int kLongestFreeze = 60 * 60;

TEST_P(HostileInput, RandomPointerAndKeysNeverCrashOrStrandTheHeroOrFreezeTheControlsForGood) {
    game.Boot();
    int runFrames = 0, runs = 0, frozenFrames = 0, offSurface = 0, fights = 0;
    bool fought = false;
    for (int frame = 0; frame < kFrames; ++frame) {
        harness.Step(1);
        ++runFrames;
        engine::GameObject* hero = Hero();
        const PlayerManager* player = scenario::HeadlessGame::Find<PlayerManager>();
        const bool over = hero && (Won(*hero) || (player && player->GetLife() <= 0.0f && runFrames > 10));
        if (hero && !over) {
            const auto* agent = hero->GetComponent<engine::NavigationAgent>();
            if (agent && agent->enabled() && !scenario::HeadlessGame::OnHeroSurface(*hero) && ++offSurface <= 3)
                ADD_FAILURE() << "the hero is off its surface at " << Describe(hero->transform().position()) << " (run "
                              << runs << ", frame " << runFrames << ")";
            const auto* movement = hero->GetComponent<PlayerMovement>();
            frozenFrames = movement && movement->controlsAreFreezed ? frozenFrames + 1 : 0;
            ASSERT_LT(frozenFrames, kLongestFreeze) << "the controls stayed frozen (run " << runs << ")";
        }
        if (const LevelManager* level = scenario::HeadlessGame::Find<LevelManager>())
            fought = fought || (level->currentArena && !level->currentArena->mobs.empty());
        if (over || runFrames >= kFramesPerRun) {
            fights += fought;
            fought = false;
            ++runs;
            runFrames = 0;
            frozenFrames = 0;
            engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, 1 + runs % 5);
            ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
        }
    }
    EXPECT_GE(runs, kFrames / kFramesPerRun);
    EXPECT_GT(fights, 0) << "the hand never got into a fight";
    RecordProperty("runs", runs);
    RecordProperty("fights", fights);
    for (const std::string& line : harness.log.messages(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(EightHands, HostileInput, ::testing::Values(11u, 23u, 37u, 53u, 71u, 89u, 97u, 113u));

}  // namespace
