#pragma once
// Engine: the scene, the routine scheduler, the scene registry and the frame loop that drives them together
// with the world services plugged in through FrameStages.h. One engine runs at a time.

#include "engine/core/FrameStages.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine {
public:
    /// Starts with a fresh clock (Time::Reset), the default screen and an empty scene; becomes Engine::Current().
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent() { return s_current != nullptr; }

    Scene& scene() { return m_scene; }
    RoutineScheduler& routines() { return m_routines; }
    SceneRegistry& scenes() { return m_scenes; }

    // World services; each may be absent (its stage is then skipped). Not owned.
    void SetInput(InputStage* input) { m_input = input; }
    void SetPhysics(PhysicsStage* physics) { m_physics = physics; }
    void SetAnimation(AnimationStage* animation) { m_animation = animation; }
    void SetRenderer(RenderStage* renderer) { m_renderer = renderer; }

    /// Runs one frame that took `deltaTime` seconds of real time (clamped to kMaxFrameTime).
    void RunFrame(float deltaTime);
    /// Runs `frames` frames of `deltaTime` seconds each.
    void Step(int frames, float deltaTime = kDefaultFrameTime);

    /// Asks the runner to stop after this frame.
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
    /// A longer frame (a hitch, a debugger stop) counts as this long, so physics does not spiral.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

private:
    void RunPhysicsSteps();

    RoutineScheduler m_routines;  // before the scene: the scene stops routines while it empties
    Scene m_scene;
    SceneRegistry m_scenes;
    InputStage* m_input = nullptr;
    PhysicsStage* m_physics = nullptr;
    AnimationStage* m_animation = nullptr;
    RenderStage* m_renderer = nullptr;
    double m_time = 0.0;       // scaled game time of this frame
    double m_fixedTime = 0.0;  // time of the last physics step
    double m_unscaledTime = 0.0;
    float m_frameDelta = 0.0f;  // scaled time of this frame, restored after the physics steps
    bool m_quitRequested = false;
    static inline Engine* s_current = nullptr;
};

}  // namespace engine
