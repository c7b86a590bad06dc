#include "engine/core/Engine.h"

#include "engine/core/Assert.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

Engine::Engine() : m_scene(m_routines) {
    HERO_ASSERT(!s_current, "only one Engine may run at a time");
    s_current = this;
    Time::Reset();
    Screen::Reset();
}

Engine::~Engine() {
    m_scene.DestroyAll();
    m_routines.Clear();
    s_current = nullptr;
}

Engine& Engine::Current() {
    HERO_ASSERT(s_current, "no Engine is running");
    return *s_current;
}

void Engine::RunFrame(float deltaTime) {
    // A frame time that is not a number would pass the clamp and make every time after it NaN: it counts as none.
    const float frameTime = std::isnan(deltaTime) ? 0.0f : std::clamp(deltaTime, 0.0f, kMaxFrameTime);
    const double scaled = double(frameTime) * double(std::max(Time::timeScale, 0.0f));
    m_time += scaled;
    m_unscaledTime += frameTime;
    ++Time::frameCount;
    Time::unscaledDeltaTime = frameTime;
    Time::unscaledTime = float(m_unscaledTime);
    m_frameDelta = float(scaled);
    Time::deltaTime = m_frameDelta;
    Time::time = float(m_time);
    Time::timeAsDouble = m_time;

    if (m_input) m_input->Sample();  // taps and keys of this frame, before anyone reads them
    m_scene.RunPendingStarts();      // components created last frame start before their first update
    RunPhysicsSteps();               // FixedUpdate, simulate, then trigger and collision callbacks
    m_scene.DispatchUpdate();
    m_routines.ResumeDue();  // waits that ended this frame, in the order they were started
    if (m_animation) m_animation->Advance(Time::deltaTime);  // clip events may start routines; they run next frame
    m_scene.DispatchLateUpdate();
    if (m_renderer) m_renderer->Draw(m_scene);
    m_scene.FlushDestroyed();  // last, so everything above saw the objects it expected
    m_scenes.ApplyPendingLoad(m_scene);
}

void Engine::RunPhysicsSteps() {
    const double step = Time::fixedDeltaTime;
    if (step <= 0.0) return;
    // Steps happen at fixed game times; the frame's time is restored after them.
    while (m_fixedTime + step <= m_time + 1e-9) {
        m_fixedTime += step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = float(step);
        Time::time = float(m_fixedTime);
        Time::timeAsDouble = m_fixedTime;
        m_scene.DispatchFixedUpdate();
        if (m_physics) {
            m_physics->Simulate(float(step));
            m_physics->DispatchContacts();
        }
    }
    Time::inFixedTimeStep = false;
    Time::deltaTime = m_frameDelta;
    Time::time = float(m_time);
    Time::timeAsDouble = m_time;
}

void Engine::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) RunFrame(deltaTime);
}

}  // namespace engine
