/*
 * Simulates particles in world space, one Simulate call per frame. Each call carries local
 * particles along with the object, ages, moves and bounces them, removes the dead, recomputes
 * colour and size, and only then emits new ones. Play and Stop just switch the flags that Simulate
 * acts on. Random values come from one generator per system, so changing the number or order of
 * draws changes every particle after them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;  // world units per second², downwards
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void ParticleSystem::Awake() {
    // Seeded from the object when not told: the same scene built the same way gives the same particles.
    m_random = randomSeed != 0 ? randomSeed : (id().index * 2654435761u) ^ 0x9E3779B9u;
    if (m_random == 0) m_random = 1;  // xorshift stays at zero forever
}

void ParticleSystem::OnEnable() {
    // Only this system is started; a child with playOnAwake set starts from its own OnEnable.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // A one-shot that has finished emitting still counts as playing while particles live, so Play
    // does nothing until the last one dies. After Stop it restarts at once and keeps the particles
    // still alive.
    if (m_playing) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // Live particles are left in place; Simulate keeps moving them until none remain.
        system->m_playing = false;
        system->m_emitting = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->m_particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    m_random ^= m_random << 13u;
    m_random ^= m_random >> 17u;
    m_random ^= m_random << 5u;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to 16777215/16777216 and
    // never reaches 1.
    return float(m_random >> 8u) * (1.0f / 16777216.0f);
}

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::max(deltaTime, 0.0f);
    if (!m_playing && m_particles.empty()) {
        // Forgetting the matrix while idle keeps motion made in the meantime out of the next run.
        m_hasLastToWorld = false;
        return;
    }
    const Matrix4 toWorld = transform().localToWorldMatrix();
    if (simulationSpace == ParticleSpace::Local && m_hasLastToWorld && toWorld != m_lastToWorld) {
        // Particles are kept in world space; a local system carries them along by its object's motion.
        const Matrix4 carry = toWorld * glm::inverse(m_lastToWorld);
        for (Particle& p : m_particles) {
            // The fourth component, 1 for a position and 0 for a velocity, decides whether
            // translation applies. If the object moves 2 along x, positions shift by 2 and
            // velocities stay the same.
            p.position = Vector3(carry * Vector4(p.position, 1.0f));
            p.velocity = Vector3(carry * Vector4(p.velocity, 0.0f));
        }
    }
    m_lastToWorld = toWorld;
    m_hasLastToWorld = true;

    // Age and move the live particles before emitting, so that newborns start at the emitter.
    const float fall = kGravity * gravityModifier * dt;
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step. From
        // rest with gravityModifier 1 and dt 0.1, y speed becomes -0.981 and the particle drops
        // 0.0981.
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        // Only falling particles bounce; one below the plane but moving up is left alone. With
        // bounce 0.5 a y speed of -4 becomes 2, and a lifetimeLoss of 0.25 adds 0.5 s of age to a
        // 2 s particle.
        if (groundPlane.enabled && p.position.y < groundPlane.height && p.velocity.y < 0.0f) {
            p.position.y = groundPlane.height;
            p.velocity.y = -p.velocity.y * groundPlane.bounce;
            p.age += groundPlane.lifetimeLoss * p.lifetime;
        }
    }
    // Removing the dead first keeps t below 1 in the loop that follows.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    const Color fadeTo{startColor.r * endColor.r, startColor.g * endColor.g, startColor.b * endColor.b,
                       startColor.a * endColor.a};
    for (Particle& p : m_particles) {
        const float t = p.age / p.lifetime;
        p.color = math::Lerp(startColor, fadeTo, t);
        // Worked out from startSize rather than the last size, so the change does not compound. A
        // start size of 0.5 with endSize 0 gives 0.25 at half its life.
        p.size = p.startSize * math::LerpUnclamped(1.0f, endSize, t);
    }

    if (m_emitting) {
        float from = m_time;
        float to = m_time + dt;
        // One pass per emission cycle the frame touches.
        for (;;) {
            // With duration 1, m_time 0.9 and dt 0.3, a looping system emits for [0.9, 1), then
            // for [0, 0.2), and m_time ends at 0.2.
            EmitOverCycle(from, std::min(to, duration), toWorld);
            if (to < duration) {
                m_time = to;
                break;
            }
            // A cycle without length also ends here, since subtracting it from the remaining time
            // would loop forever.
            if (!loop || duration <= 0.0f) {
                m_time = duration;
                m_emitting = false;
                break;
            }
            from = 0.0f;
            to -= duration;
        }
    }
    // Tested after emission, so that particles born in the last emitting frame keep a one-shot
    // playing until they die.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::EmitOverCycle(float from, float to, const Matrix4& toWorld) {
    // The half-open range makes a burst on the border between two frames fire once, in the later
    // one.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count, toWorld);
    // Fractions carry over between frames. At 10 particles per second, frames of 0.016 s add 0.16
    // each; the seventh brings the debt to 1.12, emits one particle and keeps 0.12.
    m_emitDebt += rateOverTime * std::max(to - from, 0.0f);
    const int owed = int(m_emitDebt);
    m_emitDebt -= float(owed);
    Emit(owed, toWorld);
}

void ParticleSystem::Emit(int count, const Matrix4& toWorld) {
    const Quaternion rotation = transform().rotation();
    // Once the system is full the rest of the count is dropped, not owed for later, and draws no
    // random numbers.
    for (int i = 0; i < count && int(m_particles.size()) < maxParticles; ++i) {
        Vector3 direction;
        Vector3 start;
        const float spin = kTwoPi * Random01();
        if (shape == ParticleShape::Sphere) {
            // An even height z with an even angle spreads directions evenly over the sphere,
            // without crowding at the poles.
            const float z = 2.0f * Random01() - 1.0f;
            const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
            direction = Vector3(ring * std::cos(spin), ring * std::sin(spin), z);
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius.
            start = direction * (shapeRadius * std::cbrt(Random01()));
        } else {
            // Uniform over the cap of directions within coneAngle of forward (+z).
            const float cosAngle = std::cos(coneAngle * math::kDegToRad);
            // Drawing the cosine evenly, not the angle, avoids crowding around the axis. For a
            // coneAngle of 60, a draw of 0.5 gives 0.75, about 41 degrees.
            const float cosTheta = 1.0f - Random01() * (1.0f - cosAngle);
            const float sinTheta = std::sqrt(std::max(1.0f - cosTheta * cosTheta, 0.0f));
            direction = Vector3(sinTheta * std::cos(spin), sinTheta * std::sin(spin), cosTheta);
            // The square root fills the disc evenly: a draw of 0.25 lands at half the radius.
            const float r = shapeRadius * std::sqrt(Random01());
            const float around = kTwoPi * Random01();
            start = Vector3(r * std::cos(around), r * std::sin(around), 0.0f);
        }
        Particle p;
        p.position = Vector3(toWorld * Vector4(start, 1.0f));
        // Only the rotation is applied, so the object's scale widens the start area but does not
        // change the speed.
        p.velocity = rotation * direction * Pick(startSpeed);
        // The small floor keeps the division of age by lifetime finite.
        p.lifetime = std::max(Pick(startLifetime), 1e-4f);
        p.startSize = Pick(startSize);
        p.size = p.startSize;
        p.color = startColor;
        m_particles.push_back(p);
    }
}

}  // namespace engine
