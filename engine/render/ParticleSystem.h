#pragma once
// ParticleSystem: a simple emitter of particles that the renderer draws as camera-facing billboards. It emits by
// rate and by bursts over a duration (once, or looping), moves its particles with gravity, fades their colour and
// size over their life, and may bounce them off a ground plane. The simulation runs headless too, on a random
// generator of its own (it never draws from the engine's), so runs stay deterministic.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A value picked uniformly in [min, max] for each particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

enum class ParticleShape {
    /// Particles start inside a sphere of `shapeRadius` and fly out in every direction.
    Sphere,
    /// Particles start on a disc of `shapeRadius` facing the object's forward and fly within `coneAngle` of it.
    Cone,
};

enum class ParticleSpace {
    /// Live particles move along with the object.
    Local,
    /// Live particles stay where they were emitted when the object moves.
    World,
};

struct ParticleBurst {
    /// Seconds into each cycle. [Limit: 0 <= time < duration]
    float time = 0.0f;
    int count = 10;
};

/// A horizontal plane particles bounce off, at world height `height`.
struct ParticleGroundPlane {
    bool enabled = false;
    float height = 0.0f;
    /// Share of the downward speed kept, upwards, at a bounce. [Limit: >= 0]
    float bounce = 0.5f;
    /// Share of its lifetime a particle loses at each bounce (1: it dies on touching). [Limit: 0 to 1]
    float lifetimeLoss = 0.0f;
};

/// One live particle, in world space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};  // world units per second
    Color color;
    float size = 1.0f;  // world units
    float startSize = 1.0f;
    float age = 0.0f;       // seconds
    float lifetime = 1.0f;  // seconds
};

class ParticleSystem : public Component {
public:
    // Emitter settings (scene settings).
    /// Seconds of one emission cycle. [Limit: > 0]
    float duration = 1.0f;
    bool loop = false;
    /// Plays by itself each time it is enabled.
    bool playOnAwake = false;
    /// Seconds each particle lives.
    ParticleRange startLifetime{1.0f, 1.0f};
    /// World units per second.
    ParticleRange startSpeed{5.0f, 5.0f};
    /// World units.
    ParticleRange startSize{0.5f, 0.5f};
    Color startColor;
    /// Multiplies startColor by the end of a particle's life (white: no change; alpha 0: fades out).
    Color endColor;
    /// Multiplies a particle's size by the end of its life.
    float endSize = 1.0f;
    /// Multiplies gravity (9.81 world units per second², downwards); 0: none.
    float gravityModifier = 0.0f;
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    /// Live particles at most; emission beyond it is dropped. [Limit: >= 0]
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    /// World units (in the object's own space).
    float shapeRadius = 0.0f;
    /// Degrees from the forward axis. [Limit: 0 to 90]
    float coneAngle = 25.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleGroundPlane groundPlane;
    /// Seed of the system's own random generator; 0: one derived from the object.
    uint32_t randomSeed = 0;

    /// Starts emitting from the beginning of a cycle; nothing when it is playing already. With children, plays
    /// every particle system below this object too (inactive ones included).
    void Play(bool withChildren = true);
    /// Stops emitting at once; particles alive finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);

    /// From Play until Stop; a one-shot system also stops by itself once its duration is over and its last
    /// particle has died.
    bool isPlaying() const { return m_playing; }
    /// Playing and still inside its emission (a one-shot stops emitting at the end of its duration).
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return int(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Seconds into the current emission cycle.
    float time() const { return m_time; }

    /// Advances the simulation by `deltaTime` seconds (Update does it with the frame's time).
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void Emit(int count, const Matrix4& toWorld);
    /// Emits what the bursts and the rate owe for the part [from, to) of the cycle, in seconds.
    void EmitOverCycle(float from, float to, const Matrix4& toWorld);
    float Random01();
    float Pick(const ParticleRange& range) { return range.min + (range.max - range.min) * Random01(); }

    std::vector<Particle> m_particles;
    Matrix4 m_lastToWorld{1.0f};
    uint32_t m_random = 1;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;  // fraction of a particle owed by the rate
    bool m_playing = false;
    bool m_emitting = false;
    bool m_hasLastToWorld = false;
};

}  // namespace engine
