#pragma once
// The small behaviours that keep the showcase moving: spinning and bobbing objects, a wave that drives the slider
// and the radial fill, a tap counter, and an effect replayed now and then. All run on game time, so a screenshot
// at a given frame is the same picture every time.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace content {

/// Turns its object about its own axes.
class Spinner final : public engine::Component {
public:
    /// Degrees per second about x, y and z.
    engine::Vector3 degreesPerSecond{0.0f, 45.0f, 0.0f};
    bool spinning = true;
    void Update() override;
};

/// Moves its object up and down about where it started.
class Bobber final : public engine::Component {
public:
    /// World units.
    float amplitude = 0.25f;
    /// Seconds of one cycle.
    float period = 2.0f;
    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_start{0.0f};
};

/// Sweeps the slider and the radial fill between 0 and 1 and writes the value into the label.
class ValueWave final : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> radialFill;
    engine::Ref<engine::Text> label;
    /// Seconds of one sweep up and down.
    float period = 6.0f;
    void Update() override;

private:
    int m_shownPercent = -1;
};

/// Counts the clicks of the button beside it into a label.
class TapCounter final : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    std::string prefix = "Taps: ";
    int taps() const { return m_taps; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    int m_taps = 0;
};

/// Plays a one-shot effect again every `interval` seconds, and when the button beside it is clicked.
class EffectReplayer final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> effect;
    /// Seconds; 0: only on clicks.
    float interval = 2.5f;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Replay();
    float m_fWaited = 0.0f;
};

/// Switches the spinners under `root` on and off with each click of the button beside it.
class SpinToggle final : public engine::Component {
public:
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Text> label;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    bool m_bSpinning = true;
};

}  // namespace content
