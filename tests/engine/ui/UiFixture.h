#pragma once
// A headless engine whose input stage is the UI system around a scripted input system, and a portrait canvas to
// build on: `script.TapAt(2, {270, 480}); harness.Step(3);`.

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

struct UiFixture : ::testing::Test {
    Harness harness;
    engine::ScriptedInputSource script;
    engine::InputSystem input{&script};
    engine::UISystem ui{&input};
    engine::GameObject& canvas = engine::CreateCanvas("Canvas");

    UiFixture() {
        harness.engine.SetInput(&ui);
        engine::Input::Use(&input);
    }

    /// A rectangle under `parent` centred on `centre` (pixels, the parent being the full-screen canvas) with `size`.
    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 centre, engine::Vector2 size) {
        engine::RectTransform& rect = *object.GetComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    /// An image-backed button under `parent` (the canvas unless given); `clicks` counts its onClick.
    engine::Button& MakeButton(const std::string& name, engine::Vector2 centre, engine::Vector2 size, int& clicks,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::CreateUIObject(name, parent ? parent : &canvas.transform());
        Place(object, centre, size);
        engine::Image& image = object.AddComponent<engine::Image>();
        engine::Button& button = object.AddComponent<engine::Button>();
        button.targetGraphic = image;
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
};

}  // namespace test
