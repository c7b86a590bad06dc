// The safe-area fitter: one helper watches the screen for all, phones by orientation and safe area, desktops by
// resolution; a safe-area change re-anchors every "SafeArea" child; nothing is applied before a change.
#include "utility/helpers/CanvasHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using PlovanLibrary::Helpers::CanvasHelper;

struct CanvasHelperFixture : ::testing::Test {
    test::Harness harness;
    int orientationChanges = 0;
    int resolutionChanges = 0;
    // The events are static while the callbacks write to this fixture, so the connections are held
    // as members. Declared after the counters, they are also destroyed before them.
    Event<>::Connection onOrientation = CanvasHelper::onOrientationChange.Connect([this] { ++orientationChanges; });
    Event<>::Connection onResolution = CanvasHelper::onResolutionChange.Connect([this] { ++resolutionChanges; });

    // The last screen state seen is shared by the helpers and not tied to one test, so it is reset
    // before a test makes its first canvas.
    CanvasHelperFixture() { CanvasHelper::ResetScreenRecord(); }
    // The platform flag is static. The desktop test does not set it and relies on finding it
    // false.
    ~CanvasHelperFixture() override { Application::isMobilePlatform = false; }

    /// A canvas with a helper and, when asked, a "SafeArea" child anchored over the whole canvas.
    static RectTransform* MakeCanvas(const char* name, bool withSafeArea) {
        // The "SafeArea" child is made before the helper is added, so it is already there when the
        // helper starts. Without one the result is null.
        GameObject& canvas = CreateCanvas(name);
        RectTransform* safeArea = nullptr;
        if (withSafeArea) {
            safeArea = CreateUIObject("SafeArea", &canvas.transform()).GetComponent<RectTransform>();
            // Anchors on opposite corners with a size delta of zero make the child exactly as
            // large as the canvas, so from here on the anchors alone decide its rectangle.
            safeArea->SetAnchors({0, 0}, {1, 1});
            safeArea->SetSizeDelta({0, 0});
        }
        canvas.AddComponent<CanvasHelper>();
        return safeArea;
    }
};

TEST_F(CanvasHelperFixture, ASafeAreaThatNeverChangesKeepsTheAnchorsSetInTheScene) {
    Application::isMobilePlatform = true;
    Screen::safeArea = {0, 40, 540, 880};  // already notched when the helper wakes
    RectTransform* safeArea = MakeCanvas("Canvas", true);
    harness.Step(5);
    // Fitting this safe area to a height of 960 would have moved the lower anchor to 40 / 960,
    // about 0.042. It stays at 0 because a first reading does not count as a change.
    EXPECT_EQ(safeArea->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(safeArea->anchorMax(), Vector2(1, 1));
}

TEST_F(CanvasHelperFixture, OnAPhoneASafeAreaChangeReanchorsEveryHelpersSafeArea) {
    Application::isMobilePlatform = true;
    RectTransform* first = MakeCanvas("First", true);
    // A canvas without a safe area stands between the two others, so the pass over the helpers has
    // to get past it to reach the second.
    MakeCanvas("Plain", false);
    RectTransform* second = MakeCanvas("Second", true);
    // A frame runs with the starting safe area, so that the next one sees a change and not a first
    // value.
    harness.Step(1);
    Screen::safeArea = {0, 48, 540, 864};
    harness.Step(1);
    for (RectTransform* safeArea : {first, second}) {
        // The anchors are the safe rectangle as fractions of the 540 by 960 screen: the lower edge
        // is 48 / 960 = 0.05 and the upper one (48 + 864) / 960 = 0.95.
        EXPECT_EQ(safeArea->anchorMin(), Vector2(0, 0.05f));
        EXPECT_EQ(safeArea->anchorMax(), Vector2(1, 0.95f));
    }
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().x, 540.0f, 1e-3f);
    // This agrees with the new anchors, which span 0.95 - 0.05 = 0.9 of the canvas height of 960.
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 864.0f, 1e-3f);
    EXPECT_EQ(orientationChanges + resolutionChanges, 0);
}

TEST_F(CanvasHelperFixture, OnAPhoneTurningRaisesTheOrientationEventButAResizeAloneRaisesNothing) {
    Application::isMobilePlatform = true;
    MakeCanvas("Canvas", false);
    harness.Step(1);
    Screen::width = 600;  // the size alone, as a split-screen resize would
    harness.Step(2);
    EXPECT_EQ(orientationChanges + resolutionChanges, 0);
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    harness.Step(2);
    // Two frames have passed since the turn but only one event was raised: it marks the change,
    // not the state.
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(CanvasHelperFixture, OnADesktopAResizeRaisesTheResolutionEventButASafeAreaChangeAloneRaisesNothing) {
    RectTransform* safeArea = MakeCanvas("Canvas", true);
    harness.Step(1);
    Screen::safeArea = {0, 48, 540, 864};
    Screen::orientation = ScreenOrientation::LandscapeRight;
    harness.Step(2);
    EXPECT_EQ(orientationChanges + resolutionChanges, 0);
    // The safe area did change, but with the mobile flag off it is not watched, so the scene's
    // anchors remain.
    EXPECT_EQ(safeArea->anchorMin(), Vector2(0, 0));
    Screen::SetSize(1280, 720);
    harness.Step(2);
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    // The orientation was changed as well, further up, and its event still stays silent on a
    // desktop.
    EXPECT_EQ(orientationChanges, 0);
}

TEST_F(CanvasHelperFixture, OnlyTheFirstLiveHelperWatchesAndSizesComeFromTheCanvasWithoutASafeArea) {
    MakeCanvas("Plain", false);
    EXPECT_EQ(CanvasHelper::helpers().size(), 1u);
    // With no "SafeArea" child to measure, the size falls back to that of the whole canvas.
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Vector2(540, 960));
    Destroy(CanvasHelper::helpers().front()->gameObject());
    // Destruction is given a frame to take effect before the helper list is expected to be empty.
    harness.Step(1);
    EXPECT_TRUE(CanvasHelper::helpers().empty());
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vector2(540, 960)) << "no helper: the screen";
}

}  // namespace
