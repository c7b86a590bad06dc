// The pilot's decisions, frame by frame, from views set by hand, acted out by the real hands on a real stick: it
// runs towards the goal (along the way the view shows), presses a shown button (or the key asked for) first, chases far
// mobs and stands and taps by near ones, tries each side in turn when running gets it no nearer, and lets go once the
// run is over, pressing the result panel's button when it shows. In the lab it buys the upgrades the hero card panel
// allows, then swipes the strip to an unlocked item, waits for the hero to wear it and confirms.
#include "app/autopilot/Pilot.h"

#include "engine/core/Time.h"
#include "tests/app/autopilot/FakeView.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using app::autopilot::Goal;
using app::autopilot::Hands;
using app::autopilot::Pilot;
using app::autopilot::PilotAction;
using app::autopilot::RunState;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct Piloting : test::UiFixture {
    Hands hands;
    Pilot pilot;
    test::FakeView view;
    VirtualJoystick* stick = CreateVirtualJoystick(canvas.transform()).GetComponent<VirtualJoystick>();
    int taps = 0;  // frames in which the pointer went down outside the stick

    Piloting() {
        input.SetSource(&hands);
        view.stick = stick;
        view.hero = Vector3(0.0f);
    }
    /// Runs `frames` frames, the pilot thinking before each, as the autopilot does.
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot.Think(view, hands, Time::time);
            harness.Step(1);
            if (Input::GetMouseButtonDown(0) && !stick->isHeld()) ++taps;
        }
    }
};

TEST_F(Piloting, RunsTowardsTheGoalAndPressesAShownButtonFirst) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Walk);
    ExpectNear(stick->Direction(), {1.0f, 0.0f}, "towards the goal on the right");

    int clicks = 0;
    MakeButton("Continue", {270.0f, 800.0f}, {200.0f, 80.0f}, clicks);
    view.button = Vector2(270.0f, 800.0f);
    Fly(1);
    EXPECT_EQ(pilot.lastAction(), PilotAction::PressButton);
    view.button.reset();  // the panel closes when its button is pressed
    Fly(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->isHeld()) << "and runs on";
}

TEST_F(Piloting, FollowsTheWayTheViewShowsCornerByCorner) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};
    view.way = {{0.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 0.0f}};  // round a wall between
    const struct {
        Vector3 hero;
        Vector2 direction;
        const char* leg;
    } legs[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f}, "up to the first corner, not at the goal on the right"},
        {{0.3f, 0.0f, 5.0f}, {1.0f, 0.0f}, "near the first corner: on to the second"},
        {{10.0f, 0.0f, 5.4f}, {0.0f, -1.0f}, "and down to the goal"},
    };
    for (const auto& leg : legs) {
        view.hero = leg.hero;
        Fly(3);
        EXPECT_EQ(pilot.lastAction(), PilotAction::Walk) << leg.leg;
        ExpectNear(stick->Direction(), leg.direction, leg.leg);
    }
}

TEST_F(Piloting, PressesTheKeyAskedForOnceASecondWithTheFingerOffTheStick) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};
    Fly(3);
    view.key = Key::C;  // a panel that only a key leaves
    int presses = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Fly(1);
        presses += Input::GetKeyDown(Key::C);
    }
    EXPECT_EQ(pilot.lastAction(), PilotAction::PressKey);
    EXPECT_EQ(presses, 3);  // at 0, 1 and 2 seconds
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(Piloting, ChasesAFarMobAndStandsAndTapsByANearOne) {
    view.goal = Goal{Goal::Kind::Detector, {0.0f, 0.0f, 10.0f}};
    view.mobs = {{-8.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Chase);
    ExpectNear(stick->Direction(), {-1.0f, 0.0f}, "the nearest mob, not the goal");

    view.mobs = {{2.0f, 0.0f, 0.0f}};
    Fly(120);  // two seconds
    EXPECT_EQ(pilot.lastAction(), PilotAction::Fight);
    EXPECT_FALSE(stick->isHeld()) << "stands to fight";
    EXPECT_GE(taps, 4);
    EXPECT_LE(taps, 6);  // one every 0.4 s
}

TEST_F(Piloting, TriesOneSideThenTheOtherWhenRunningGetsItNoNearer) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};  // the hero never moves: a wall is in the way
    Fly(30);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Walk);
    Fly(40);  // past a second without getting nearer
    EXPECT_EQ(pilot.lastAction(), PilotAction::Detour);
    const Vector2 first = stick->Direction();
    EXPECT_NEAR(std::abs(first.y), 1.0f, 1e-3f) << "sideways";
    Fly(40);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Walk) << "the straight way again after the detour";
    Fly(70);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Detour);
    EXPECT_NEAR(stick->Direction().y, -first.y, 1e-3f) << "the other side";

    view.hero = Vector3(2.0f, 0.0f, 0.0f);  // the detour worked: nearer by more than a step
    Fly(2);
    view.goal = Goal{Goal::Kind::Crate, {2.0f, 0.0f, 10.0f}};  // a new goal starts afresh
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Walk);
    ExpectNear(stick->Direction(), {0.0f, 1.0f}, "straight to the new goal");
}

TEST_F(Piloting, InTheLabUpgradesWhatItCanThenSwipesToAnUnlockedItemAndConfirmsItOnceWorn) {
    app::autopilot::LabView lab;
    lab.themes = {"DRAGONBALL", "NARUTO", "BLEACH"};
    lab.unlocked = {false, false, true};  // the only choice is two items along
    lab.settled = true;
    lab.dressed = "DRAGONBALL";
    lab.pixelsPerItem = -180.0f;
    lab.confirmButton = Vector2(270.0f, 100.0f);
    lab.openCardPanel = Vector2(60.0f, 900.0f);
    view.lab = lab;
    Fly(1);
    EXPECT_EQ(pilot.lastAction(), PilotAction::PressButton) << "the hero card panel first";
    view.lab->cardPanelOpen = true;
    view.lab->upgradeButton = Vector2(270.0f, 300.0f);
    view.lab->closeCardPanel = Vector2(500.0f, 900.0f);
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Upgrade);
    view.lab->upgradeButton.reset();  // no more coins
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::PressButton) << "closes the panel";
    view.lab->cardPanelOpen = false;
    Fly(1);  // the close button's tap comes up
    pilot.Think(view, hands, Time::time);
    ASSERT_EQ(pilot.lastAction(), PilotAction::Swipe);

    // The swipe: a press, moves one a frame, a still frame, the lift two items' worth to the left.
    std::vector<Vector2> finger;
    bool down = false;
    for (int frame = 0; frame < 20; ++frame) {
        harness.Step(1);
        down |= Input::GetMouseButtonDown(0);
        if (down) finger.push_back(Input::state().pointerPosition());
        if (Input::GetMouseButtonUp(0)) break;
    }
    ASSERT_GE(finger.size(), 3u);
    EXPECT_NEAR(finger.back().x - finger.front().x, -360.0f, 1e-3f);
    EXPECT_EQ(finger.back(), finger[finger.size() - 2]) << "no speed left at the lift";

    view.lab->centred = 2;
    view.lab->settled = false;  // snapping
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Wait);
    view.lab->settled = true;
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Wait) << "not worn yet: a confirm would take the last piece";
    view.lab->dressed = "BLEACH";
    int looked = 0;  // frames until the confirm: a look at the hero in the new piece first
    for (; pilot.lastAction() != PilotAction::Confirm && looked < 120; ++looked) Fly(1);
    EXPECT_NEAR(looked, app::autopilot::PilotSettings{}.lookSeconds * 60.0f, 2.0f);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Confirm);
    const std::vector<std::pair<std::string, std::string>> confirmed = {{"HEAD", "BLEACH"}};
    EXPECT_EQ(pilot.confirmed(), confirmed);
}

TEST_F(Piloting, StuckInAPocketItsDetoursGrowLongerAndTurnPartlyBack) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};  // boxes against a wall: nothing gets it nearer
    std::vector<int> lengths;                                     // frames of each detour
    std::vector<float> aheads;  // how far each detour heads towards the goal (1 straight at it, -1 away)
    int length = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Fly(1);
        if (pilot.lastAction() == PilotAction::Detour) {
            if (length++ == 0) aheads.push_back(stick->Direction().x);
        } else if (length > 0) {
            lengths.push_back(length);
            length = 0;
        }
    }
    ASSERT_GE(lengths.size(), 4u);
    const float shortOne = app::autopilot::PilotSettings{}.detourSeconds * 60.0f;
    EXPECT_NEAR(lengths[0], shortOne, 2.0f);
    EXPECT_NEAR(lengths[1], shortOne, 2.0f);
    EXPECT_NEAR(lengths[2], 2.0f * shortOne, 2.0f) << "the third lasts longer";
    EXPECT_NEAR(aheads[0], 0.0f, 1e-3f) << "the first two go sideways";
    EXPECT_NEAR(aheads[1], 0.0f, 1e-3f);
    EXPECT_NEAR(aheads[2], -0.7071f, 1e-3f) << "later ones turn partly back, out of the pocket";
    EXPECT_NEAR(aheads[3], -0.7071f, 1e-3f);
}

TEST_F(Piloting, PressesTheResultPanelsButtonOnceItShows) {
    view.state = RunState::Lost;
    Fly(3);
    EXPECT_EQ(pilot.lastAction(), PilotAction::Wait);
    int clicks = 0;
    MakeButton("Retry", {270.0f, 400.0f}, {300.0f, 90.0f}, clicks);
    view.button = Vector2(270.0f, 400.0f);
    Fly(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Piloting, LetsGoWhenTheRunIsOverOrThereIsNoHero) {
    view.goal = Goal{Goal::Kind::Detector, {10.0f, 0.0f, 0.0f}};
    Fly(3);
    ASSERT_TRUE(stick->isHeld());
    view.state = RunState::Won;
    Fly(2);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(pilot.lastAction(), PilotAction::Wait);

    view.state = RunState::Playing;
    view.hero.reset();
    Fly(2);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(pilot.lastAction(), PilotAction::Wait);
}

}  // namespace
