// Pointer hit-testing of buttons through real frames: which of overlapping buttons a tap clicks, what blocks a
// press, presses and releases on different buttons, and taps on buttons that still reach the input state.
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine;
using test::UiFixture;

// Two 200 x 100 buttons; the second, later in the hierarchy and so drawn on top, overlaps the right half of the
// first: x 100..300 and 200..400, both y 400..500.
struct OverlappingButtons : UiFixture {
    int lowerClicks = 0;
    int upperClicks = 0;
    Button& lower = MakeButton("Lower", {200.0f, 450.0f}, {200.0f, 100.0f}, lowerClicks);
    Button& upper = MakeButton("Upper", {300.0f, 450.0f}, {200.0f, 100.0f}, upperClicks);
};

TEST_F(OverlappingButtons, TheTopMostButtonTakesATapAndANonInteractableOneLetsNothingThrough) {
    struct Case {
        const char* what;
        bool upperInteractable;
        Vector2 at;
        int lowerClicks;
        int upperClicks;
    };
    const Case cases[] = {
        {"overlap, both interactable: the upper one", true, {250, 450}, 0, 1},
        {"overlap, upper not interactable: nothing", false, {250, 450}, 0, 0},
        {"uncovered part of the lower one", false, {150, 450}, 1, 0},
        {"next to both", true, {50, 450}, 0, 0},
    };
    int frame = 1;
    for (const Case& k : cases) {
        lowerClicks = upperClicks = 0;
        upper.interactable = k.upperInteractable;
        script.TapAt(frame + 1, k.at);
        harness.Step(3);
        frame += 3;
        EXPECT_EQ(lowerClicks, k.lowerClicks) << k.what;
        EXPECT_EQ(upperClicks, k.upperClicks) << k.what;
    }
}

TEST_F(OverlappingButtons, EveryClickIsAnnouncedClassWideJustBeforeItsOwnHandlers) {
    std::vector<std::string> announced;
    const EventToken token = Button::OnAnyClick.Add([&](Button& button) {
        announced.push_back(button.gameObject().name + (upperClicks == 0 && lowerClicks == 0 ? " first" : " late"));
    });
    script.TapAt(2, {250.0f, 450.0f});
    script.TapAt(6, {50.0f, 450.0f});  // no button: nothing announced
    harness.Step(8);
    Button::OnAnyClick.Remove(token);
    EXPECT_EQ(announced, (std::vector<std::string>{"Upper first"}));
}

TEST_F(OverlappingButtons, APressOnOneButtonAndAReleaseOnAnotherClicksNeither) {
    script.DragAt(2, {150.0f, 450.0f}, {350.0f, 450.0f}, 4);  // from the lower button onto the upper one
    script.DragAt(10, {50.0f, 450.0f}, {150.0f, 450.0f}, 2);  // from nothing onto the lower button
    harness.Step(14);
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(upperClicks, 0);
}

TEST_F(OverlappingButtons, AButtonMadeNonInteractableWhileHeldDoesNotClick) {
    script.TapAt(2, {350.0f, 450.0f}, 2);
    harness.Step(2);
    EXPECT_TRUE(upper.isPressed());
    EXPECT_EQ(ui.pressedButton(), &upper);
    upper.interactable = false;
    harness.Step(3);
    EXPECT_EQ(upperClicks, 0);
    EXPECT_FALSE(upper.isPressed());
}

// Notes, in order, the clicks and what Update reads of the pointer, to show that the click comes first and the
// tap still reaches game code.
struct TapWatcher : Component {
    std::vector<std::string>* seen = nullptr;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) seen->push_back("update: down " + std::to_string(Time::frameCount));
        if (Input::GetMouseButtonUp(0)) seen->push_back("update: up " + std::to_string(Time::frameCount));
    }
};

TEST_F(UiFixture, ATapOnAButtonClicksItBeforeUpdatesAndStillCountsAsATap) {
    std::vector<std::string> seen;
    int clicks = 0;
    Button& button = MakeButton("Vibration", {270.0f, 480.0f}, {100.0f, 100.0f}, clicks);
    button.onClick.Add([&] { seen.push_back("click " + std::to_string(Time::frameCount)); });
    GameObject::Create("Watcher").AddComponent<TapWatcher>().seen = &seen;

    script.TapAt(2, {270.0f, 480.0f});     // down in frame 2, up in frame 3
    script.TapAt(6, {280.0f, 470.0f}, 0);  // down and up inside frame 6
    harness.Step(8);

    EXPECT_EQ(seen, (std::vector<std::string>{"update: down 2", "click 3", "update: up 3", "click 6", "update: down 6",
                                              "update: up 6"}));
}

TEST_F(UiFixture, WhatLiesOnTopDecidesWhereAPressLands) {
    int cardClicks = 0;
    int hudClicks = 0;
    Button& card = MakeButton("Card", {270.0f, 480.0f}, {200.0f, 200.0f}, cardClicks);
    GameObject& label = CreateUIObject("Level", &card.transform());
    Place(label, {50.0f, 50.0f}, {40.0f, 40.0f});  // a text at the card's bottom-left corner
    label.AddComponent<Text>().text = "3";
    GameObject& badge = CreateUIObject("Badge", &canvas.transform());
    Place(badge, {350.0f, 560.0f}, {40.0f, 40.0f});  // a sibling image over the card's top-right corner
    Image& badgeImage = badge.AddComponent<Image>();
    GameObject& hud = CreateCanvas("Hud", 1);  // drawn over the first canvas
    Button& hudButton = MakeButton("Pause", {270.0f, 380.0f}, {100.0f, 40.0f}, hudClicks, &hud.transform());

    struct Case {
        const char* what;
        Vector2 at;
        GameObject* object;
        Button* button;
    };
    const Case cases[] = {
        {"the card's own image", {270, 480}, &card.gameObject(), &card},
        {"its label belongs to it", {220, 430}, &label, &card},
        {"a badge over it takes the press", {350, 560}, &badge, nullptr},
        {"the canvas drawn later lies on top", {270, 385}, &hudButton.gameObject(), &hudButton},
        {"nothing there", {20, 20}, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        const PointerHit hit = UISystem::Raycast(k.at);
        EXPECT_EQ(hit.object, k.object) << k.what;
        EXPECT_EQ(hit.button, k.button) << k.what;
    }

    badgeImage.raycastTarget = false;  // decoration only: the card gets the press again
    EXPECT_EQ(UISystem::Raycast({350.0f, 560.0f}).button, &card);
    hud.SetActive(false);  // a hidden canvas takes nothing
    EXPECT_EQ(UISystem::Raycast({270.0f, 385.0f}).button, &card);
}

TEST_F(UiFixture, AClickHandlerThatFailsIsReportedAndTheFrameGoesOn) {
    int clicks = 0;
    Button& button = MakeButton("Broken", {270.0f, 480.0f}, {100.0f, 100.0f}, clicks);
    button.onClick.Add([] { throw std::runtime_error("no panel"); });
    int updates = 0;
    struct Counter : Component {
        int* updates = nullptr;
        void Update() override { ++*updates; }
    };
    GameObject::Create("Counter").AddComponent<Counter>().updates = &updates;

    script.TapAt(2, {270.0f, 480.0f}, 0);
    harness.Step(2);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error, "UISystem: a click handler of button 'Broken' failed: no panel"));
}

}  // namespace
