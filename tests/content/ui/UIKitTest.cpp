// The interface kit places elements where a screen designer expects them on the 540 x 960 portrait screen, and
// only what is told to takes the pointer.
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
namespace ui = content::ui;

// Builds elements under a canvas with the kit and compares the screen rectangles they end up with.
// Rectangles are measured from the bottom-left of the screen with y upwards, within a thousandth
// of a unit. The four checks do not stop the test, so one wrong placement reports every side that
// is off, each marked with the caller's text. No test steps a frame: the rectangles have to be
// right as soon as the elements are made.
void ExpectRect(const GameObject& object, const ScreenRect& expected, const char* what) {
    const ScreenRect actual = object.GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct UIKit : ::testing::Test {
    test::Harness harness;
    // Initialised after the harness, as members are built in declared order.
    Transform& canvas = CreateCanvas("Canvas").transform();
};

TEST_F(UIKit, ElementsSitAtTheirAnchorOffsetAndStretchedOnesKeepTheirInset) {
    // The anchor is also the element's own pivot: 0.5 x 540 - 50 = 220 and 0.5 x 960 - 50 = 430.
    // For the corner it is the top-right point, so x = 540 - 10 - 100 = 430.
    GameObject& centre = ui::Element("Centre", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    GameObject& corner = ui::Element("Corner", canvas, {1.0f, 1.0f}, {-10.0f, -20.0f}, {100.0f, 50.0f});
    GameObject& inPanel = ui::Element("In Panel", corner.transform(), {0.0f, 0.0f}, {5.0f, 5.0f}, {20.0f, 10.0f});
    GameObject& lowerHalf = ui::Element("Lower Half", canvas, {0.5f, 0.5f}, {40.0f, 40.0f}, {1.0f, 1.0f});
    // The offset and size given above must be overwritten: the lower half is 540 x 480, and 10 off
    // each side leaves 520 x 460.
    ui::Stretch(lowerHalf, {0.0f, 0.0f}, {1.0f, 0.5f}, 10.0f);
    ExpectRect(centre, {220, 430, 100, 100}, "centred");
    ExpectRect(corner, {430, 890, 100, 50}, "top-right corner, 10 and 20 in");
    ExpectRect(inPanel, {435, 895, 20, 10}, "bottom-left of the corner panel, 5 in");
    ExpectRect(lowerHalf, {10, 10, 520, 460}, "stretched over the lower half, 10 in, whatever it was before");
}

TEST_F(UIKit, ALabelCoversItsParentAndOnlyImagesToldToTakeThePointer) {
    GameObject& panel = ui::Element("Panel", canvas, {0.0f, 0.0f}, {30.0f, 40.0f}, {200.0f, 60.0f});
    const Image& face = ui::AddImage(panel, nullptr, {1, 0, 0, 1}, true);
    Text& text = ui::Label("Caption", panel.transform(), "Play", 28, {1, 1, 1, 1}, TextAlignment::Left);
    GameObject& icon = ui::Element("Icon", panel.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {20.0f, 20.0f});
    // Leaves out the last argument, so this checks that an image ignores the pointer by default.
    const Image& mark = ui::AddImage(icon, nullptr, {1, 1, 1, 1});

    ExpectRect(text.gameObject(), {30, 40, 200, 60}, "the label covers its parent");
    EXPECT_EQ(text.text, "Play");
    EXPECT_EQ(text.fontSize, 28);
    EXPECT_EQ(text.alignment, TextAlignment::Left);
    EXPECT_FALSE(text.raycastTarget);
    EXPECT_TRUE(face.raycastTarget);
    EXPECT_FALSE(mark.raycastTarget);
    EXPECT_EQ(face.color, (Color{1, 0, 0, 1}));
}

}  // namespace
