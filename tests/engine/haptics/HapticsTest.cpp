// Haptics: the global flag in front of every backend, the log backend's lines, and installing backends.
#include "engine/haptics/Haptics.h"
#include "engine/haptics/LogHaptics.h"
#include "engine/haptics/RecordingHaptics.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Every test starts and ends with haptics switched on and feedback going to the log.
struct HapticsFixture : ::testing::Test {
    // Built before the constructor body and destroyed after the destructor body, so both calls to
    // Reset run while the harness is alive.
    test::Harness harness;
    HapticsFixture() { Reset(); }
    // The switch and the backend are reached through static calls and outlast a test, so a test
    // that ends with haptics off must not pass that on to the next.
    ~HapticsFixture() override { Reset(); }
    static void Reset() {
        Haptics::SetEnabled(true);
        Haptics::Use(nullptr);
    }
};

using HelloHaptics = HapticsFixture;

TEST_F(HelloHaptics, FeedbackGoesToTheLogUnlessSwitchedOff) {
    Haptics::HeavyImpact();      // a gate closes
    Haptics::SetEnabled(false);  // the player turned vibration off
    Haptics::Success();
    // Comparing the whole list also proves that the Success played after switching off left no
    // line.
    EXPECT_EQ(harness.log.messages(), (std::vector<std::string>{"Haptics: HeavyImpact"}));
}

using HapticsTest = HapticsFixture;

TEST_F(HapticsTest, LogBackendWritesOneInfoLineNamingEachKind) {
    const std::pair<HapticKind, const char*> kinds[] = {
        {HapticKind::MediumImpact, "Haptics: MediumImpact"}, {HapticKind::HeavyImpact, "Haptics: HeavyImpact"},
        {HapticKind::Success, "Haptics: Success"},           {HapticKind::Warning, "Haptics: Warning"},
        {HapticKind::Failure, "Haptics: Failure"},
    };
    std::vector<LogLine> expected;
    for (const auto& [kind, line] : kinds) {
        Haptics::Play(kind);
        expected.push_back({LogLevel::Info, line});
    }
    // Compares level and text together, so a line at another level or an extra line would fail.
    EXPECT_EQ(harness.log.lines(), expected);
}

TEST_F(HapticsTest, FlagOffKeepsEveryKindFromTheBackend) {
    // Constructing the spy is enough to install it as the backend, so no call to Use is needed.
    RecordingHaptics spy;
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::enabled());
    Haptics::MediumImpact();
    Haptics::HeavyImpact();
    Haptics::Success();
    Haptics::Warning();
    Haptics::Failure();
    // Play is tried directly as well, so the flag must hold for it and not only for the named
    // shortcuts.
    for (HapticKind kind : {HapticKind::MediumImpact, HapticKind::HeavyImpact, HapticKind::Success, HapticKind::Warning,
                            HapticKind::Failure}) {
        Haptics::Play(kind);
    }
    EXPECT_TRUE(spy.played.empty());

    Haptics::SetEnabled(true);
    Haptics::Warning();  // the sample played when vibration is switched back on
    // Exactly one entry: what was played while the flag was off is dropped, not held back and
    // delivered later.
    EXPECT_EQ(spy.played, (std::vector<HapticKind>{HapticKind::Warning}));
    // An installed backend replaces the log backend, so the Warning must not appear in both.
    EXPECT_TRUE(harness.log.messages().empty());
}

TEST_F(HapticsTest, SpyKeepsTheOrderAndTheLogTakesOverWhenItIsGone) {
    {
        // The inner block ends the spy's life, which uninstalls it; from then on no backend is
        // installed and feedback goes to the log again.
        RecordingHaptics spy;
        EXPECT_EQ(Haptics::installed(), &spy);
        Haptics::MediumImpact();
        Haptics::Failure();
        Haptics::MediumImpact();
        EXPECT_EQ(spy.played,
                  (std::vector<HapticKind>{HapticKind::MediumImpact, HapticKind::Failure, HapticKind::MediumImpact}));
    }
    EXPECT_EQ(Haptics::installed(), nullptr);
    Haptics::Failure();
    EXPECT_EQ(harness.log.messages(), (std::vector<std::string>{"Haptics: Failure"}));
}

}  // namespace
