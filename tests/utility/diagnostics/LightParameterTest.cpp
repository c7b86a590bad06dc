// The light cycling: fades between entries over the set time, loops, takes the light's own value first when asked,
// and reports lists too short to cycle.
#include "utility/diagnostics/LightParameter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Runs a component that cycles a light's colour, intensity and range through lists of values, and
// compares the light with values worked out by hand. A test switches a property on, fills its list
// and sets its fade time before the first step; from then on the component writes to the light as
// frames pass. At 0.25 s a frame a fade of 2 s spans 8 frames, and one more frame passes before
// the next fade begins. Lists with fewer than two values to cycle between give one error and leave
// the light as it was.
struct LightFixture : ::testing::Test {
    // Members are initialised in declaration order: the engine has to exist before the object, and
    // the object before its components.
    test::Harness harness{0.25f};
    GameObject& lamp = GameObject::Create("Lamp");
    Light& light = lamp.AddComponent<Light>();
    LightParameter& cycling = lamp.AddComponent<LightParameter>();
};

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(LightFixture, ThreeColoursOfTwoSecondsComeBackToTheFirstAfterSixSecondsAndAFramePerStep) {
    cycling.modifyColor = true;
    cycling.colors = {kRed, kGreen, kBlue};
    cycling.timeColor = 2.0f;
    harness.Step(1);
    EXPECT_EQ(light.color, kRed);
    harness.Step(4);
    // Four frames after the start, 1 s of the 2 s has passed, so red and green are mixed half and
    // half.
    EXPECT_EQ(light.color, (Color{0.5f, 0.5f, 0, 1})) << "halfway to green after a second";
    harness.Step(4);
    EXPECT_EQ(light.color, kGreen) << "a fade of 2 s plus the frame of its step";
    // The fades end on frames 9, 18 and 27, each taking 8 frames plus the one between fades, so
    // frame 27 is back at red.
    harness.Step(18);
    EXPECT_EQ(Time::frameCount, 27);
    EXPECT_EQ(light.color, kRed);
}

TEST_F(LightFixture, WithSelectedIsFirstOneColourFadesBetweenTheLightsOwnAndIt) {
    light.color = kBlue;
    // Puts the light's own blue ahead of the list, so a single listed colour is enough to cycle.
    // Red is reached on frame 5 and blue again on frame 10.
    cycling.selectedIsFirst = true;
    cycling.modifyColor = true;
    cycling.colors = {kRed};
    cycling.timeColor = 1.0f;
    harness.Step(1);
    EXPECT_EQ(light.color, kBlue);
    harness.Step(4);
    EXPECT_EQ(light.color, kRed);
    harness.Step(5);
    EXPECT_EQ(light.color, kBlue);
}

TEST_F(LightFixture, IntensityAndRangeRunOnTheirOwnClocks) {
    cycling.modifyIntensity = true;
    cycling.intensities = {0.0f, 2.0f};
    cycling.timeIntensity = 1.0f;
    cycling.modifyRange = true;
    cycling.ranges = {10.0f, 20.0f};
    cycling.timeRange = 2.0f;
    // By frame 3, 0.5 s has passed since the start. Intensity is halfway from 0 to 2, giving 1,
    // while range is a quarter of the way from 10 to 20, giving 12.5.
    harness.Step(3);
    EXPECT_FLOAT_EQ(light.intensity, 1.0f);
    EXPECT_FLOAT_EQ(light.range, 12.5f);
}

struct ShortList {
    bool selectedIsFirst;
    int property;  // 0 colour, 1 intensity, 2 range
    // Length of the list alone; the light's own value is not included.
    size_t entries;
    const char* message;
};

TEST(LightParameter, ListsTooShortToCycleAreReportedAndLeftAlone) {
    // With selectedIsFirst the light's own value counts as an entry, so an empty list is reported
    // as having one value instead of none.
    const ShortList cases[] = {
        {false, 0, 1, "Lampe (Lamp) : Une seule couleur est sélectionnée"},
        {false, 0, 0, "Lampe (Lamp) : Aucune couleur sélectionnée"},
        {true, 0, 0, "Lampe (Lamp) : Une seule couleur est sélectionnée"},
        {false, 1, 1, "Lampe (Lamp) : Une seule intensité est sélectionnée"},
        {false, 1, 0, "Lampe (Lamp) : Aucune intensité sélectionnée"},
        {false, 2, 1, "Lampe (Lamp) : Une seule range est sélectionnée"},
        {true, 2, 0, "Lampe (Lamp) : Une seule range est sélectionnée"},
        {false, 2, 0, "Lampe (Lamp) : Aucune range sélectionnée"},
    };
    for (const ShortList& c : cases) {
        // A new harness for each case, so that the log compared below holds only this case's
        // messages.
        test::Harness harness;
        GameObject& lamp = GameObject::Create("Lamp");
        Light& light = lamp.AddComponent<Light>();
        // These values differ from the red and 1.0 put in the lists, so any write to the light
        // would show.
        light.color = kBlue;
        light.intensity = 3.0f;
        light.range = 7.0f;
        LightParameter& cycling = lamp.AddComponent<LightParameter>();
        cycling.selectedIsFirst = c.selectedIsFirst;
        if (c.property == 0) {
            cycling.modifyColor = true;
            cycling.colors.assign(c.entries, kRed);
        } else if (c.property == 1) {
            cycling.modifyIntensity = true;
            cycling.intensities.assign(c.entries, 1.0f);
        } else {
            cycling.modifyRange = true;
            cycling.ranges.assign(c.entries, 1.0f);
        }
        harness.Step(3);
        // Three frames but one message: the error is reported once, not on every frame.
        EXPECT_EQ(harness.log.messages(LogLevel::Error), (std::vector<std::string>{c.message})) << c.message;
        EXPECT_EQ(light.color, kBlue);
        EXPECT_FLOAT_EQ(light.intensity, 3.0f);
        EXPECT_FLOAT_EQ(light.range, 7.0f);
    }
}

}  // namespace
