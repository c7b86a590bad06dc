/*
 * Per-frame motion and click handling for the showcase. Spinner and EffectReplayer add up frame
 * time, while Bobber and ValueWave compute their state from the total game time and so cannot
 * drift. The click handlers subscribe to the Button on their own object while enabled, and do
 * nothing on click if there is none.
 */
#include "content/showcase/ShowcaseBehaviours.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace content {
namespace {
constexpr float kTwoPi = 6.2831853f;
}

void Spinner::Update() {
    if (spinning) transform().Rotate(degreesPerSecond * engine::Time::deltaTime);
}

void Bobber::Start() { m_start = transform().localPosition(); }

void Bobber::Update() {
    // The lower bound keeps a period of 0 from dividing by zero.
    const float phase = kTwoPi * engine::Time::time / std::max(period, 1e-3f);
    transform().SetLocalPosition(m_start + engine::Vector3(0.0f, amplitude * std::sin(phase), 0.0f));
}

void ValueWave::Update() {
    // Starts at 0, reaches 1 at half the period and returns: with 6 seconds, 0.5 at 1.5 s and 1 at
    // 3 s.
    const float value = 0.5f - 0.5f * std::cos(kTwoPi * engine::Time::time / std::max(period, 1e-3f));
    if (slider) slider->SetValue(value);
    if (radialFill) radialFill->SetFillAmount(value);
    // The label changes only when the shown number does, so its text is not drawn anew every frame.
    const int percent = int(std::lround(value * 100.0f));
    if (label && percent != m_shownPercent) {
        m_shownPercent = percent;
        label->text = std::to_string(percent) + "%";
    }
}

void TapCounter::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Add(this, &TapCounter::Clicked);
}

// Must mirror OnEnable; a handler left behind would count each click twice after the next enable.
void TapCounter::OnDisable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Remove(this, &TapCounter::Clicked);
}

void TapCounter::Clicked() {
    ++m_taps;
    if (label) label->text = prefix + std::to_string(m_taps);
}

void EffectReplayer::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Add(this, &EffectReplayer::Replay);
}

void EffectReplayer::OnDisable() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Remove(this, &EffectReplayer::Replay);
}

void EffectReplayer::Update() {
    if (interval <= 0.0f) return;
    m_fWaited += engine::Time::deltaTime;
    if (m_fWaited >= interval) Replay();
}

void EffectReplayer::Replay() {
    // Reset on clicks too, so a click puts off the next automatic replay by a full interval.
    m_fWaited = 0.0f;
    if (!effect) return;
    effect->Stop();
    effect->Play();
}

void SpinToggle::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Add(this, &SpinToggle::Clicked);
}

void SpinToggle::OnDisable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Remove(this, &SpinToggle::Clicked);
}

// Spinners are looked up on each click and all set to this object's state, so ones added later are
// included.
void SpinToggle::Clicked() {
    m_bSpinning = !m_bSpinning;
    if (root)
        for (Spinner* spinner : root->gameObject().GetComponentsInChildren<Spinner>(true))
            spinner->spinning = m_bSpinning;
    if (label) label->text = m_bSpinning ? "Pause" : "Spin";
}

}  // namespace content
