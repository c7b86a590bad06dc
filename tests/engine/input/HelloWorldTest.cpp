// The smallest use of input: a component that counts taps, fed by a scripted source through real frames.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class TapCounter : public Component {
public:
    int taps = 0;
    void Update() override {
        if (Input::GetMouseButtonUp(0)) ++taps;
    }
};

TEST(InputHelloWorld, ComponentCountsScriptedTaps) {
    test::Harness harness;
    ScriptedInputSource script;
    script.TapAt(2, {270.0f, 480.0f});     // down in frame 2, up in frame 3
    script.TapAt(10, {100.0f, 50.0f}, 0);  // down and up inside frame 10
    InputSystem input(&script);
    harness.engine.SetInput(&input);  // sampled first in every frame
    Input::Use(&input);               // what game code reads
    TapCounter& counter = GameObject::Create("Counter").AddComponent<TapCounter>();

    harness.Step(20);

    EXPECT_EQ(counter.taps, 2);
    EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 50.0f, 0.0f));
}

}  // namespace
