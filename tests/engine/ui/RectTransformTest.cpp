// Rectangles on the 540 x 960 portrait screen: anchored, pivoted, stretched, nested, scaled and turned elements,
// checked against rectangles worked out by hand; layout that follows a resized screen and the safe area; widgets
// placed at a projected screen point; a Transform moved by hand.
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

// Builds elements under a canvas with Make, then compares the rectangle or pivot they report with
// numbers worked out from anchors, pivot, offset and size. Rectangles are x, y, width and height
// in pixels from the bottom-left corner of the screen, with y upwards. The RectFixture tests read
// the layout straight after a change, without running a frame; the UiFrames tests step the engine
// and read the plain Transform, to check what the frame itself wrote there. The two helpers allow
// a difference of 0.001.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

void ExpectVec(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The cases fill this by position, as in {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}}, so the
// order of the fields is part of the tests. Anchors are fractions of the parent; where they
// coincide sizeDelta is the size itself, where they differ it is added to the span between them.
struct RectSettings {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

RectTransform& Make(const char* name, Transform& parent, const RectSettings& s) {
    RectTransform& r = *CreateUIObject(name, &parent).GetComponent<RectTransform>();
    r.SetAnchors(s.anchorMin, s.anchorMax);
    r.SetPivot(s.pivot);
    r.SetSizeDelta(s.sizeDelta);
    r.SetAnchoredPosition(s.anchoredPosition);
    return r;
}

struct RectFixture : ::testing::Test {
    test::Harness harness;
    GameObject& canvas = CreateCanvas("Canvas");
    Transform& root = canvas.transform();
};

TEST_F(RectFixture, ScreenRectanglesMatchHandWorkedLayouts) {
    struct Case {
        const char* what;
        std::function<RectTransform&(Transform&)> build;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"defaults: 100 x 100 at the centre",
         [](Transform& c) -> RectTransform& { return Make("A", c, {}); },
         {220, 430, 100, 100}},
        {"bottom-left anchor, bottom-left pivot, offset (10, 20)",
         [](Transform& c) -> RectTransform& {
             return Make("B", c, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}});
         },
         {10, 20, 50, 30}},
        {"top-right anchor, top-right pivot, 10 in from both edges",
         [](Transform& c) -> RectTransform& {
             // The pivot lands at (540 - 10, 960 - 10) = (530, 950), and the rectangle reaches 100
             // left and 40 down from it.
             return Make("C", c, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}});
         },
         {430, 910, 100, 40}},
        {"stretched over the screen with a 10 and 20 pixel margin",
         [](Transform& c) -> RectTransform& {
             // A negative sizeDelta shrinks the span: 540 - 20 = 520 wide and 960 - 40 = 920 high,
             // with the margin shared evenly between both sides by the centred pivot.
             return Make("D", c, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}});
         },
         {10, 20, 520, 920}},
        {"stretched along the bottom edge, 80 high, 5 up",
         [](Transform& c) -> RectTransform& {
             return Make("E", c, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}});
         },
         {0, 5, 540, 80}},
        {"pinned to the top-left corner of a moved panel",
         [](Transform& c) -> RectTransform& {
             // The panel covers x 220 to 420 and y 430 to 530; 5 in from its top-left corner puts
             // the child's top-left at (225, 525), so its bottom is at 515.
             RectTransform& panel = Make("Panel", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {200, 100}});
             return Make("F", panel.transform(), {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}});
         },
         {225, 515, 20, 10}},
        {"right half of a panel pivoted at its bottom-left",
         [](Transform& c) -> RectTransform& {
             RectTransform& panel = Make("Panel", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}});
             // The panel reaches from (270, 480) to (470, 580), and the anchors take its right
             // half, x 370 to 470, over the full height.
             return Make("G", panel.transform(), {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
         },
         {370, 480, 100, 100}},
        {"inset 10 inside a panel scaled 2: the inset doubles too",
         [](Transform& c) -> RectTransform& {
             RectTransform& panel = Make("Panel", c, {});
             // Scaling happens about the pivot: the panel becomes 200 x 200 from (170, 380), and
             // the child, 80 x 80 in panel units, shows as 160 x 160, 20 pixels in.
             panel.transform().SetLocalScale({2, 2, 1});
             return Make("H", panel.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
         },
         {190, 400, 160, 160}},
        {"a 200 x 100 panel turned a quarter turn stands 100 x 200",
         [](Transform& c) -> RectTransform& {
             RectTransform& panel = Make("I", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
             // screenRect gives the upright rectangle around the turned shape, which stays centred
             // on (270, 480).
             panel.SetRotationZ(90.0f);
             return panel;
         },
         {220, 380, 100, 200}},
    };
    // The elements pile up under one canvas, since nothing is removed between cases; a new case
    // must not depend on being alone there.
    for (const Case& k : cases) ExpectRect(k.build(root).screenRect(), k.expected, k.what);
}

TEST_F(RectFixture, TheCanvasCoversTheScreenAndItsChildrenReadInPixels) {
    RectTransform& centred = Make("Centred", root, {});
    ExpectRect(canvas.GetComponent<RectTransform>()->screenRect(), {0, 0, 540, 960}, "canvas");
    ExpectVec(centred.position(), {270, 480, 0}, "pivot in pixels");
    ExpectVec(centred.transform().position(), {270, 480, 0}, "the Transform reads the same pixels");
}

TEST_F(RectFixture, AnchoredElementsFollowAResizedScreen) {
    RectTransform& corner = Make("Corner", root, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}});
    RectTransform& bar = Make("Bar", root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}});
    ExpectRect(corner.screenRect(), {430, 910, 100, 40}, "corner before");

    Screen::SetSize(1080, 1920);

    ExpectRect(corner.screenRect(), {970, 1870, 100, 40}, "corner after");
    ExpectRect(bar.screenRect(), {0, 5, 1080, 80}, "bar after");
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectFixture, AWidgetPutAtAProjectedPointCentresThereAndKeepsItsAnchorOffset) {
    RectTransform& lifeBar = Make("LifeBar", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 12}});

    lifeBar.SetPosition({100.0f, 200.0f, 15.0f});  // a point 15 units in front of the camera

    ExpectVec(lifeBar.position(), {100, 200, 15}, "pivot at the point, depth kept");
    ExpectRect(lifeBar.screenRect(), {60, 194, 80, 12}, "centred on the point");
    // Measured from the centre anchor at (270, 480): 100 - 270 = -170 and 200 - 480 = -280.
    EXPECT_EQ(lifeBar.anchoredPosition(), Vector2(-170, -280));
    EXPECT_TRUE(lifeBar.Contains({100.0f, 200.0f}));  // the pointer meets it at its depth
    EXPECT_FALSE(lifeBar.Contains({100.0f, 210.0f}));
}

TEST_F(RectFixture, ATransformMovedByHandIsTakenOverByTheAnchoredPosition) {
    RectTransform& cursor = Make("Cursor", root, {});
    cursor.transform().SetPosition({300.0f, 300.0f, 0.0f});  // as game code moves a pointer image

    // The offset is worked back from the pixels: (300 - 270, 300 - 480).
    EXPECT_EQ(cursor.anchoredPosition(), Vector2(30, -180));
    Screen::SetSize(1080, 1920);  // the offset from the centre anchor stays
    ExpectVec(cursor.position(), {570, 780, 0}, "after the resize");
}

TEST_F(RectFixture, APanelFittedToTheSafeAreaKeepsItsCornersInsideIt) {
    // The area ends at x = 520 and y = 900, so a widget in its top-right corner starts at 520 -
    // 100 = 420 and 900 - 40 = 860.
    Screen::safeArea = {20.0f, 60.0f, 500.0f, 840.0f};  // notch at the top, rounded corners at the bottom
    RectTransform& safe = Make("SafeArea", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    FitToSafeArea(safe);
    RectTransform& topRight = Make("Coins", safe.transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 40}});

    ExpectRect(safe.screenRect(), {20, 60, 500, 840}, "safe area");
    ExpectRect(topRight.screenRect(), {420, 860, 100, 40}, "top-right widget");
}

// Game code that reads a widget's Transform straight away (to put a 3D object where an interface element is)
// must find pixels, also for a template attached under a panel and after the screen was resized.
using UiFrames = test::UiFixture;

TEST_F(UiFrames, TransformsReadCurrentPixelsAfterEachFrameStarts) {
    RectTransform& panel = Make("Panel", canvas.transform(), {{0, 0}, {0, 0}, {0, 0}, {40, 40}, {200, 100}});
    const Template marker("Marker", [](GameObject& root) {
        RectTransform& r = root.AddComponent<RectTransform>();
        // Pivot and offset keep their defaults, so the marker's centre sits right on the parent's
        // top-right corner.
        r.SetAnchors({1, 1}, {1, 1});
        r.SetSizeDelta({10, 10});
    });
    GameObject& placed = Instantiate(marker, &panel.transform());

    harness.Step(1);
    ExpectVec(placed.transform().position(), {240, 140, 0}, "at the panel's top-right corner");

    Screen::SetSize(1080, 1920);
    // The panel's left edge moves to 540 + 40 = 580 and its right edge to 780, while its top stays
    // at 140.
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    harness.Step(1);
    ExpectVec(placed.transform().position(), {780, 140, 0}, "after the resize and the new anchors");
}

// The frame's pass walks the canvas once and hands each rectangle down: nested stretched elements, an element
// under an object without a rectangle (it lays out in the screen) and a branch hidden during a resize must all
// land where each element's own layout puts it.
TEST_F(UiFrames, TheFramePassPlacesEveryElementAsItsOwnLayoutWould) {
    // At 1080 x 1920 the panel covers (20, 20) to (1060, 1900), which the expected points below
    // build on.
    RectTransform& panel = Make("Panel", canvas.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    // Its anchors then span x 540 to 1060; the offset of 10 and the size reduced by 20 leave (550,
    // 30) to (1050, 1890).
    RectTransform& inner = Make("Inner", panel.transform(), {{0.5f, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}});
    RectTransform& leaf = Make("Leaf", inner.transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}});
    GameObject& group = GameObject::Create("Group", &panel.transform());
    RectTransform& loose = Make("Loose", group.transform(), {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {20, 20}});
    RectTransform& hidden = Make("Hidden", panel.transform(), {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-25, -25}, {10, 10}});
    // Switched off before the first step, so no frame has run with it active when the screen
    // changes size.
    hidden.gameObject().SetActive(false);
    harness.Step(1);

    Screen::SetSize(1080, 1920);  // moves every element without a setter being called
    harness.Step(1);
    ExpectVec(inner.transform().position(), {550, 30, 0}, "stretched in a stretched panel");
    ExpectVec(leaf.transform().position(), {1050, 1890, 0}, "at the inner element's top-right corner");

    hidden.gameObject().SetActive(true);
    harness.Step(1);
    ExpectVec(hidden.transform().position(), {1035, 1875, 0}, "shown again after the resize");

    struct Case {
        const char* what;
        RectTransform* element;
    };
    for (const Case& c : {Case{"inner", &inner}, Case{"leaf", &leaf}, Case{"loose", &loose}, Case{"hidden", &hidden}}) {
        // Taken before position() is called: that call may lay the element out itself, and reading
        // the Transform afterwards would then compare the layout with its own result.
        const Vector3 laidOut = c.element->transform().position();
        ExpectVec(c.element->position(), laidOut, c.what);  // its own layout walk moves nothing
    }
}

}  // namespace
