// The frame-rate label: deprecation notice, the measured rate, "Pause" off normal speed, and where the label sits.
#include "utility/diagnostics/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"
#include "utility/diagnostics/Overlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Attaches a frame-rate counter to an object, steps a headless engine and reads back the text and
// rectangle it produces. The first step starts the counter, which logs its warning and has no rate
// to show yet; later steps supply the time it measures over. Results are read from the counter
// itself and from the overlay, a list shared by everything that draws labels, so the test that
// counts labels empties it first. Settings are made before the first step because the drawn label
// is read right after it.
TEST(FpsCounter, WarnsThatItIsDeprecatedThenShowsTheRateOnTheOverlay) {
    test::Harness harness(1.0f / 50.0f);
    Overlay::Clear();
    FpsCounter& counter = GameObject::Create("FPS").AddComponent<FpsCounter>();
    harness.Step(1);
    const auto warnings = harness.log.messages(LogLevel::Warning);
    // Asserted rather than expected, because warnings[0] is read next.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("FPS (FpsCounter) : ")) << warnings[0];
    EXPECT_NE(warnings[0].find("obsolète"), std::string::npos);
    EXPECT_EQ(counter.label(), "");
    harness.Step(5);  // 0.1 s after it started
    // The harness runs at 0.02 s a frame, and 1 / 0.02 gives 50.
    EXPECT_EQ(counter.label(), "FPS: 50");
    EXPECT_FLOAT_EQ(counter.count(), 50.0f);
    ASSERT_EQ(Overlay::labels().size(), 1u);
    EXPECT_EQ(Overlay::labels()[0].text, "FPS: 50");
}

TEST(FpsCounter, ShowsPauseWhenTheGameDoesNotRunAtNormalSpeed) {
    test::Harness harness;
    FpsCounter& counter = GameObject::Create("FPS").AddComponent<FpsCounter>();
    Time::timeScale = 0.5f;
    harness.Step(2);
    EXPECT_EQ(counter.label(), "Pause");
    // The time scale is static and not part of the harness object, so it is put back to normal
    // speed here. A failed EXPECT does not leave the test, so this line is still reached.
    Time::timeScale = 1.0f;
}

struct PlacementCase {
    ScreenPosition corner;
    FpsSize size;
    float x, y, width, height;
};

TEST(FpsCounter, PlacesItsLabelInItsCornerWithTheCornerWorkedOutForTheSmallSize) {
    test::Harness harness;
    // The corners follow from this size, a margin of 5 and the small label of 50 by 20: x = 540 -
    // 50 - 5 = 485 and y = 960 - 20 - 5 = 935. Larger labels keep the same origin.
    Screen::SetSize(540, 960);
    const PlacementCase cases[] = {
        {ScreenPosition::topLeft, FpsSize::small, 5, 5, 50, 20},
        {ScreenPosition::topRight, FpsSize::normal, 485, 5, 150, 60},
        {ScreenPosition::bottomLeft, FpsSize::small, 5, 935, 50, 20},
        {ScreenPosition::bottomRight, FpsSize::big, 485, 935, 300, 120},  // partly off screen
    };
    for (const PlacementCase& c : cases) {
        // Counters from earlier cases stay in the scene, so the checks read this counter's own
        // label and not the overlay's list.
        FpsCounter& counter = GameObject::Create("FPS").AddComponent<FpsCounter>();
        counter.screenPosition = c.corner;
        counter.fpsSize = c.size;
        counter.labelColor = Color{1, 0, 0, 1};
        counter.backgroundColor = Color{0, 0, 0, 0.5f};
        harness.Step(1);
        const OverlayLabel& label = counter.drawnLabel();
        EXPECT_EQ(label.x, c.x);
        EXPECT_EQ(label.y, c.y);
        EXPECT_EQ(label.width, c.width);
        EXPECT_EQ(label.height, c.height);
        // The enum's numeric value doubles as the font size.
        EXPECT_EQ(label.fontSize, static_cast<int>(c.size));
        EXPECT_EQ(label.depth, 2);
        EXPECT_EQ(label.textColor, (Color{1, 0, 0, 1}));
        ASSERT_NE(label.background, nullptr);
        // The background is a single RGBA pixel; an alpha of 0.5 becomes 0.5 * 255 = 127.5,
        // rounded to 128.
        EXPECT_EQ(label.background->rgba, (std::vector<uint8_t>{0, 0, 0, 128}));
    }
}

}  // namespace
