#pragma once
// The world services the frame loop drives at fixed points of each frame. Core defines the interfaces; the
// input, physics, animation and render folders implement them and plug themselves into the Engine.

namespace engine {

class Scene;

/// Stage 1: taps and keys of this frame, before anyone reads them.
class InputStage {
public:
    virtual ~InputStage() = default;
    virtual void Sample() = 0;
};

/// Stage 3, once per physics step after every FixedUpdate: simulate, then trigger and collision callbacks.
class PhysicsStage {
public:
    virtual ~PhysicsStage() = default;
    /// Advances the simulation by `step` seconds.
    virtual void Simulate(float step) = 0;
    /// Delivers the enter, stay and exit reports of the step just simulated.
    virtual void DispatchContacts() = 0;
};

/// Stage 6: animation controllers advance by `deltaTime` seconds and fire their clip events.
class AnimationStage {
public:
    virtual ~AnimationStage() = default;
    virtual void Advance(float deltaTime) = 0;
};

/// Stage 8: draws the scene.
class RenderStage {
public:
    virtual ~RenderStage() = default;
    virtual void Draw(Scene& scene) = 0;
};

}  // namespace engine
