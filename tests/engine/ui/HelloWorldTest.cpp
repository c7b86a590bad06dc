// The smallest use of the interface: a canvas with a button, the UI system as the input stage, a scripted tap.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(UiHelloWorld, TappingAButtonClicksIt) {
    test::Harness harness;
    ScriptedInputSource script;
    InputSystem input(&script);
    UISystem ui(&input);  // samples the input, then hit-tests the frame's presses and releases
    harness.engine.SetInput(&ui);
    Input::Use(&input);

    GameObject& canvas = CreateCanvas("Canvas");  // covers the 540 x 960 screen
    GameObject& play = CreateUIObject("Play", &canvas.transform());
    RectTransform& rect = *play.GetComponent<RectTransform>();
    rect.SetSizeDelta({200.0f, 80.0f});  // centred on the screen
    play.AddComponent<Image>();
    Button& button = play.AddComponent<Button>();
    GameObject& label = CreateUIObject("Label", &play.transform());
    label.AddComponent<Text>().text = "PLAY";
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    script.TapAt(2, {300.0f, 490.0f});  // on the label, which belongs to the button
    harness.Step(4);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rect.screenRect(), (ScreenRect{170.0f, 440.0f, 200.0f, 80.0f}));
}

}  // namespace
