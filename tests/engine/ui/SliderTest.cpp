// Values of sliders and image fills: clamped to [0, 1] with a value that is not a number read as 0, the slider's
// fill spanning its value, and change notices only for real changes.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace engine;

// Sets up a 200 pixel wide bar with a slider on it, whose fill is a child rectangle, and records
// each value the slider announces. The tests set values and compare the value read back, the width
// of the fill and the list of announcements. Members are built top to bottom, so the canvas comes
// before the bar and the bar before its fill and slider.
struct SliderFixture : ::testing::Test {
    test::Harness harness;
    GameObject& canvas = CreateCanvas("Canvas");
    GameObject& bar = CreateUIObject("LifeBar", &canvas.transform());
    GameObject& fill = CreateUIObject("Fill", &bar.transform());
    Slider& slider = bar.AddComponent<Slider>();
    Image& fillImage = fill.AddComponent<Image>();
    std::vector<float> changes;

    SliderFixture() {
        bar.GetComponent<RectTransform>()->SetSizeDelta({200.0f, 20.0f});
        RectTransform& fillRect = *fill.GetComponent<RectTransform>();
        // With no size of its own the fill is as wide as the span it is given, so 0.25 shows as 50
        // pixels.
        fillRect.SetSizeDelta({0.0f, 0.0f});
        slider.fillRect = fillRect;
        slider.onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderFixture, ValuesAreClampedAndTheFillSpansThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float set;
        float expected;
    };
    // After clamping, each value differs from the one before it, so five settings give five
    // announcements.
    const Case cases[] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {nan, 0.0f}};
    for (const Case& k : cases) {
        slider.SetValue(k.set);
        EXPECT_EQ(slider.value(), k.expected) << "slider set to " << k.set;
        EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->screenRect().width, 200.0f * k.expected)
            << "fill for " << k.set;

        fillImage.SetFillAmount(k.set);
        EXPECT_EQ(fillImage.fillAmount(), k.expected) << "fill amount set to " << k.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.25f, 0.0f}));
}

TEST_F(SliderFixture, SettingTheSameValueAgainRaisesNothing) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(0.0f);
    slider.SetValue(-3.0f);  // clamps to the value it already has
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.0f}));
}

}  // namespace
