// The progress bar and circle (value clamped, text formats, the latch and its single completion), the dots (made
// from their template, completion on the last step, before it is drawn) and the demo driver.
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "utility/widgets/ProgressBar.h"
#include "utility/widgets/ProgressCircle.h"
#include "utility/widgets/ProgressDots.h"
#include "utility/widgets/WidgetsDemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// A bar or a circle as a scene holds one: the fill image a level down, the value text beside it.
struct FillWidget {
    // The pointers refer to components that belong to the scene. The slider stays null for a
    // circle, and that is how the two kinds are told apart.
    ProgressFill* widget = nullptr;
    Image* fill = nullptr;
    Text* units = nullptr;
    Slider* slider = nullptr;
    int updates = 0;
    int completes = 0;

    // A bar shows its value through the slider and a circle through the fill amount of its image.
    // Reading either one here lets the same tests run on both.
    float display() const { return slider ? slider->value() : fill->fillAmount(); }
};

FillWidget MakeFillWidget(bool bar, bool percentMode = false, bool displayUnits = true) {
    FillWidget w;
    GameObject& root = CreateUIObject(bar ? "Bar" : "Circle", nullptr);
    GameObject& area = CreateUIObject("Fill Area", &root.transform());
    w.fill = &CreateUIObject("FillBackground", &area.transform()).AddComponent<Image>();
    w.units = &CreateUIObject("Units", &root.transform()).AddComponent<Text>();
    // Held through the common base, so the settings below are written once for either kind.
    ProgressFill* widget = nullptr;
    if (bar) {
        w.slider = &root.AddComponent<Slider>();
        widget = &root.AddComponent<ProgressBar>();
    } else {
        widget = &root.AddComponent<ProgressCircle>();
    }
    // The settings are made after the component is added but before a frame has run, so they are
    // in place when the widget starts and applies them.
    widget->mainColor = Color{0, 1, 0, 1};
    widget->unitsColor = Color{1, 1, 0, 1};
    widget->percentMode = percentMode;
    widget->displayUnits = displayUnits;
    w.widget = widget;
    return w;
}

// The parameter chooses the kind of widget, true for a bar and false for a circle, so each test of
// this suite runs once for either.
class FillWidgetTest : public ::testing::TestWithParam<bool> {
protected:
    test::Harness harness;
};

TEST_P(FillWidgetTest, StartingColoursTheWidgetAndShowsAnEmptyDisplay) {
    FillWidget w = MakeFillWidget(GetParam(), false, /*displayUnits=*/false);
    // Attached before the first frame, so that the update raised by starting is counted. The
    // handler refers to the local w, which therefore has to outlive the frames run here.
    w.widget->OnUpdate.Add([&] { ++w.updates; });
    harness.Step(1);
    EXPECT_EQ(w.fill->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(w.units->color, (Color{1, 1, 0, 1}));
    EXPECT_FALSE(w.units->gameObject().activeSelf());
    EXPECT_EQ(w.display(), 0.0f);
    // The text is written even though its object is hidden, so switching the units on later would
    // show a current value.
    EXPECT_EQ(w.units->text, "0.00");
    EXPECT_EQ(w.updates, 1);
}

// One write and what it should lead to: the value given, the text format, the value kept after
// clamping to 0 to 1, and the text shown.
struct WriteCase {
    float written;
    bool percentMode;
    float stored;
    const char* text;
};

TEST_P(FillWidgetTest, WritesAreClampedAndShownAsAFractionOrAPercentage) {
    // clang-format off
    const std::vector<WriteCase> cases{
        {1.7f, false, 1.0f, "1.00"},  {-0.2f, false, 0.0f, "0.00"}, {0.426f, true, 0.426f, "43%"},
        {0.426f, false, 0.426f, "0.43"}, {0.125f, false, 0.125f, "0.13"}, {0.005f, true, 0.005f, "1%"},
    };
    // clang-format on
    for (const WriteCase& c : cases) {
        // A new widget is made for each case because a full one latches: after the first case, 1.7
        // clamped to 1, the same widget would no longer show later writes.
        FillWidget w = MakeFillWidget(GetParam(), c.percentMode);
        harness.Step(1);
        w.widget->SetFillValue(c.written);
        EXPECT_FLOAT_EQ(w.widget->fillValue(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(w.display(), c.stored) << c.written;
        // Halves round up. 0.125 shows as "0.13", where plain two-digit formatting of that exact
        // half would commonly give "0.12", and 0.005 is 0.5 percent and shows as "1%".
        EXPECT_EQ(w.units->text, c.text) << c.written;
    }
}

TEST_P(FillWidgetTest, OnceFullTheDisplayLatchesAndTheNextWriteCompletesOnce) {
    FillWidget w = MakeFillWidget(GetParam());
    harness.Step(1);
    // Attached after the first frame, so the update raised by starting is not part of the count.
    w.widget->OnUpdate.Add([&] { ++w.updates; });
    w.widget->OnComplete.Add([&] { ++w.completes; });
    w.widget->SetFillValue(1.0f);
    EXPECT_EQ(w.updates, 1);
    EXPECT_EQ(w.completes, 0) << "full, but the completion waits for the next write";
    // The value written does not matter any more. The widget is latched, so this call leaves the
    // display at 1 and raises the completion that was still due.
    w.widget->SetFillValue(0.5f);
    EXPECT_EQ(w.display(), 1.0f);
    EXPECT_EQ(w.units->text, "1.00");
    EXPECT_EQ(w.completes, 1);
    w.widget->SetFillValue(0.0f);
    EXPECT_EQ(w.display(), 1.0f);
    EXPECT_EQ(w.completes, 1);
    // Only the write that filled the widget raised an update. The two after the latch raised none.
    EXPECT_EQ(w.updates, 1);
}

// The name generator makes the test names end in Bar or Circle and not in a bare index.
INSTANTIATE_TEST_SUITE_P(BarAndCircle, FillWidgetTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Bar" : "Circle"; });

// The dot template: its child 0 is the fill image.
Template DotTemplate() {
    // The fill image has to be child 0, because that is where it is looked up in each finished
    // dot.
    return Template("DotInstanciate",
                    [](GameObject& d) { GameObject::Create("Fill", &d.transform()).AddComponent<Image>(); });
}

struct DotsFixture : ::testing::Test {
    test::Harness harness;
    ProgressDots* dots = nullptr;
    GameObject* root = nullptr;
    int updates = 0;
    int completes = 0;

    DotsFixture() {
        Template dot = DotTemplate();
        // The builder captures this so that it can hand the new component back through the dots
        // member, which the rest of the constructor uses.
        Template widget("Dots", [this, dot](GameObject& r) {
            // The pattern dot is built under the root as an ordinary child, for the widget to make
            // its own dots from.
            dot.BuildChild(r);
            dots = &r.AddComponent<ProgressDots>();
            dots->numberDot = 5;
            dots->dotColor = Color{1, 0, 1, 1};
        });
        root = &Instantiate(widget);
        // The dots are made during this frame. The counters are attached after it, so they start
        // from zero with the widget ready.
        harness.Step(1);
        dots->OnUpdate.Add([this] { ++updates; });
        dots->OnComplete.Add([this] { ++completes; });
    }

    std::vector<bool> Filled() const {
        std::vector<bool> out;
        for (const auto& d : dots->dots()) out.push_back(d->isEnable);
        return out;
    }
};

TEST_F(DotsFixture, DotsAreMadeFromTheTemplateWhichIsThenDropped) {
    std::vector<std::string> names;
    for (Transform* child : root->transform().children()) names.push_back(child->gameObject().name);
    // Five names follow from numberDot = 5, and "DotInstanciate" is not among them, so the pattern
    // has left the hierarchy and is not left over as a sixth dot.
    EXPECT_EQ(names, (std::vector<std::string>{"dot_0", "dot_1", "dot_2", "dot_3", "dot_4"}));
    const ProgressDots::Dot& first = *dots->dots().front();
    const GameObject& fill = first.transform().GetChild(0).gameObject();
    // An unfilled dot hides its fill object, but the colour has been applied already, so filling a
    // dot only has to show it.
    EXPECT_FALSE(fill.activeSelf());
    EXPECT_EQ(fill.GetComponent<Image>()->color, (Color{1, 0, 1, 1}));
}

TEST_F(DotsFixture, TheFifthStepCompletesOnceBeforeTheLastDotIsShownAndASixthOnlyUpdates) {
    std::vector<bool> filledAtCompletion;
    // Takes a copy of the flags while the completion is being raised, the only moment at which the
    // order of raising and drawing can be seen.
    dots->OnComplete.Add([&] { filledAtCompletion = Filled(); });
    for (int i = 0; i < 4; ++i) dots->NextStep();
    EXPECT_EQ(completes, 0);
    dots->NextStep();
    EXPECT_EQ(completes, 1);
    // A handler that reads the dots during completion therefore finds the fifth still empty. It is
    // filled by the time NextStep returns.
    EXPECT_EQ(filledAtCompletion, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(Filled(), (std::vector<bool>(5, true)));
    dots->NextStep();
    EXPECT_EQ(dots->currentDot(), 5);
    EXPECT_EQ(completes, 1);
    // Six calls gave six updates, including the last one, which could not move the step beyond 5.
    EXPECT_EQ(updates, 6);
}

TEST_F(DotsFixture, PreviousStepAtZeroStaysAtZeroAndResetReArmsTheCompletionWithoutAnUpdate) {
    dots->PreviousStep();
    EXPECT_EQ(dots->currentDot(), 0);
    // The update is raised although the step stayed at 0, so it reports the call and not a change.
    EXPECT_EQ(updates, 1);
    for (int i = 0; i < 5; ++i) dots->NextStep();
    // Goes from 5 to 4 and back to 5, reaching the last step a second time without a second
    // completion.
    dots->PreviousStep();
    dots->NextStep();
    EXPECT_EQ(completes, 1) << "going back does not re-arm it";
    const int before = updates;
    dots->Reset();
    EXPECT_EQ(updates, before);
    EXPECT_EQ(Filled(), (std::vector<bool>(5, false)));
    for (int i = 0; i < 5; ++i) dots->NextStep();
    // One completion from before the reset and one from the five steps after it.
    EXPECT_EQ(completes, 2);
}

TEST(WidgetsDemo, FillsTheBarAndCircleEachFrameAndStepsTheDotsWithTheArrowKeys) {
    test::Harness harness;
    ScriptedInputSource script;
    InputSystem input(&script);
    harness.engine.SetInput(&input);
    Input::Use(&input);

    FillWidget bar = MakeFillWidget(true);
    FillWidget circle = MakeFillWidget(false);
    Template dot = DotTemplate();
    ProgressDots* dots = nullptr;
    // The builder may capture locals by reference because it runs inside this statement, and dots
    // is set by the time it is used below.
    Instantiate(Template("Dots", [&](GameObject& r) {
        dot.BuildChild(r);
        dots = &r.AddComponent<ProgressDots>();
        dots->numberDot = 3;
    }));
    WidgetsDemo& demo = GameObject::Create("Demo").AddComponent<WidgetsDemo>();
    // The helper returns the common base, so the cast restores the exact type. It would give null
    // if a bar and a circle were mixed up.
    demo.progressBar = dynamic_cast<ProgressBar*>(bar.widget);
    demo.progressCircle = dynamic_cast<ProgressCircle*>(circle.widget);
    demo.progressDots = dots;

    // The presses fall on separate frames within the ten that are run and take the step from 0 to
    // 1, to 2 and back to 1. With three dots the end is not reached.
    script.KeyPressAt(2, Key::Right);
    script.KeyPressAt(4, Key::Right);
    script.KeyPressAt(6, Key::Left);
    harness.Step(10);
    // Ten frames at 0.001 each add up to 0.010. The tolerance absorbs the rounding of repeated
    // float additions.
    EXPECT_NEAR(bar.widget->fillValue(), 0.010f, 1e-5f);
    EXPECT_NEAR(circle.display(), 0.010f, 1e-5f);
    EXPECT_EQ(dots->currentDot(), 1);
}

}  // namespace
