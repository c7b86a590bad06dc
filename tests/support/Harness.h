#pragma once
// A headless engine for tests: fixed frame time, log captured, nothing drawn. Tests build small scenes in it and
// step frames, then check: `harness.Step(30); EXPECT_FALSE(gate.activeSelf());`

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace test {

class Harness {
public:
    explicit Harness(float frameTime = engine::Engine::kDefaultFrameTime);
    ~Harness();

    /// Runs `frames` frames of the harness's frame time.
    void Step(int frames = 1) { engine.Step(frames, frameTime); }
    engine::Scene& scene() { return engine.scene(); }

    float frameTime;
    engine::LogCapture log;
    engine::Engine engine;
};

}  // namespace test
