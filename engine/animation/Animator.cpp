#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {

void Animator::OnEnable() { s_enabled.emplace_back(this); }

void Animator::OnDisable() {
    std::erase_if(s_enabled, [this](const Ref<Animator>& a) { return !a || a.get() == this; });
}

void Animator::Bind() const {
    if (m_bound == controller.get() && m_keepAlive == controller) return;
    // Holding the controller keeps its address from being reused by another one while this state refers to it.
    m_keepAlive = controller;
    m_bound = controller.get();
    m_values.clear();
    m_layers.clear();
    if (!m_bound) return;
    for (int i = 0; i < m_bound->parameterCount(); ++i) {
        const AnimatorParameter& p = m_bound->parameter(i);
        m_values.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
    }
    for (int i = 0; i < m_bound->layerCount(); ++i) {
        const AnimatorLayer& layer = m_bound->layer(i);
        LayerState state;
        if (layer.stateCount() > 0) Enter(state, layer.defaultState());
        m_layers.push_back(state);
    }
}

int Animator::Parameter(std::string_view name, const char* operation) const {
    Bind();
    const int index = m_bound ? m_bound->FindParameter(name) : -1;
    if (index < 0) Log::Warning("Animator on '{0}': {1} names no parameter {2}", gameObject().name, operation, name);
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    const int index = Parameter(name, "SetTrigger");
    if (index < 0) return;
    if (m_bound->parameter(index).type != AnimatorParameterType::Trigger) {
        Log::Warning("Animator on '{0}': {1} is a bool, not a trigger", gameObject().name, name);
        return;
    }
    m_values[size_t(index)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = Parameter(name, "ResetTrigger");
    if (index < 0) return;
    if (m_bound->parameter(index).type != AnimatorParameterType::Trigger) {
        Log::Warning("Animator on '{0}': {1} is a bool, not a trigger", gameObject().name, name);
        return;
    }
    m_values[size_t(index)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = Parameter(name, "SetBool");
    if (index < 0) return;
    if (m_bound->parameter(index).type != AnimatorParameterType::Bool) {
        Log::Warning("Animator on '{0}': {1} is a trigger, not a bool", gameObject().name, name);
        return;
    }
    m_values[size_t(index)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, "GetBool");
    return index >= 0 && m_values[size_t(index)];
}

bool Animator::HasParameter(std::string_view name) const {
    Bind();
    return m_bound && m_bound->FindParameter(name) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    Bind();
    AnimatorStateInfo info;
    if (!m_bound) return info;
    HERO_ASSERT(layer >= 0 && layer < m_bound->layerCount(), "GetCurrentStateInfo: no layer of that index");
    const LayerState& now = m_layers[size_t(layer)];
    if (now.state < 0) return info;
    const AnimatorState& state = m_bound->layer(layer).state(now.state);
    const double length = state.length();
    info.state = &state;
    info.time = float(now.cycles * length + now.time);
    info.normalizedTime = float(now.cycles + now.time / length);
    info.clipPosition = float(std::min(now.time / length, 1.0));
    return info;
}

void Animator::Enter(LayerState& layer, int state) const {
    layer.state = state;
    layer.time = 0.0;
    layer.cycles = 0;
    layer.fresh = true;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions())
        if (m_values[size_t(c.parameter)] != c.value) return false;
    return true;
}

const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer, const LayerState& now) const {
    for (const AnimatorTransition& t : layer.anyStateTransitions()) {
        // Only a trigger may restart the playing state: a bool that stays true would restart it every frame.
        if (t.to() == now.state && !(t.canTransitionToSelf() && t.hasTrigger())) continue;
        if (ConditionsHold(t)) return &t;
    }
    const AnimatorState& state = layer.state(now.state);
    const bool ended = !state.loop() && now.time >= state.length();
    for (const AnimatorTransition& t : state.transitions()) {
        if (t.atClipEnd() && !ended) continue;
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

const AnimatorTransition* Animator::FindClipEndTransition(const AnimatorState& state) const {
    for (const AnimatorTransition& t : state.transitions())
        if (t.atClipEnd() && ConditionsHold(t)) return &t;
    return nullptr;
}

void Animator::Advance(float deltaTime) {
    Bind();
    if (!m_bound) return;
    const AnimatorController& bound = *m_bound;

    // Transitions on conditions first, every layer reading the parameters as they stood when the frame's
    // advance began; the triggers they used are consumed afterwards, so one trigger may move several layers.
    m_consumed.clear();
    for (int i = 0; i < bound.layerCount(); ++i) {
        LayerState& now = m_layers[size_t(i)];
        if (now.state < 0) continue;
        const AnimatorTransition* taken = FindTransition(bound.layer(i), now);
        if (!taken) continue;
        for (const AnimatorCondition& c : taken->conditions())
            if (bound.parameter(c.parameter).type == AnimatorParameterType::Trigger) m_consumed.push_back(c.parameter);
        Enter(now, taken->to());
    }
    for (int p : m_consumed) m_values[size_t(p)] = false;

    // Then the frame's time, layer by layer; events may switch the animator off, which ends the frame for it.
    for (int i = 0; i < bound.layerCount(); ++i)
        if (!Play(i, deltaTime)) return;
}

bool Animator::Play(int layerIndex, double deltaTime) {
    const AnimatorController* bound = m_bound;
    const AnimatorLayer& layer = bound->layer(layerIndex);
    double remaining = std::max(deltaTime, 0.0);
    if (m_layers[size_t(layerIndex)].state < 0) return true;

    for (;;) {
        // Re-read after every event: a true return means nothing rebound, so the layer state is where it was.
        LayerState* now = &m_layers[size_t(layerIndex)];
        const AnimatorState& state = layer.state(now->state);
        const double length = state.length();
        double start = now->time;
        double end = start + remaining;
        bool inclusive = now->fresh;
        now->fresh = false;
        const AnimatorTransition* exit = nullptr;

        // One pass per cycle of the clip that this frame touches (only one for a one-shot state).
        for (;;) {
            double stoppedAt = 0.0;
            if (!FireEvents(state, start, std::min(end, length), inclusive, stoppedAt)) {
                // Switched off by an event: it resumes after that event's moment when it runs again.
                if (m_bound == bound) m_layers[size_t(layerIndex)].time = stoppedAt;
                return false;
            }
            now = &m_layers[size_t(layerIndex)];
            if (start < length && end >= length) {
                exit = FindClipEndTransition(state);
                if (exit) break;
                if (state.loop()) {
                    ++now->cycles;
                    start = 0.0;
                    end -= length;
                    inclusive = true;  // the next cycle's events at 0
                    continue;
                }
            }
            break;
        }

        if (!exit) {
            now->time = end;
            return true;
        }
        // The clip ended inside this frame: the next state plays what is left of it.
        for (const AnimatorCondition& c : exit->conditions())
            if (bound->parameter(c.parameter).type == AnimatorParameterType::Trigger)
                m_values[size_t(c.parameter)] = false;
        remaining = end - length;
        Enter(*now, exit->to());
    }
}

bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool inclusive, double& stoppedAt) {
    const AnimatorController* bound = m_bound;
    const double length = state.length();
    for (const AnimationEvent& e : state.events()) {
        const double at = double(e.normalizedTime) * length;
        if (at > to) break;  // sorted by time
        if (at < from || (at == from && !inclusive)) continue;
        FireEvent(state, e.operation);
        if (!StillRunning(bound)) {
            stoppedAt = at;
            return false;
        }
    }
    return true;
}

void Animator::FireEvent(const AnimatorState& state, const std::string& operation) {
    bool answered = false;
    // GetComponents returns a list of its own, so operations may add or destroy components while it is walked.
    for (Component* component : gameObject().GetComponents<Component>()) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
        if (!receiver || !receiver->AnswersAnimationEvent(operation)) continue;
        answered = true;
        try {
            receiver->ReceiveAnimationEvent(operation);
        } catch (const std::exception& e) {
            Scene::LogHookException(*component, operation.c_str(), e.what());
        } catch (...) {
            Scene::LogHookException(*component, operation.c_str(), "unknown exception");
        }
    }
    if (!answered && std::find(m_warnedEvents.begin(), m_warnedEvents.end(), operation) == m_warnedEvents.end()) {
        // Once per name: a looping clip would otherwise repeat it every cycle.
        m_warnedEvents.push_back(operation);
        Log::Warning("Animator on '{0}': no component answers the event {1} of state {2}", gameObject().name, operation,
                     state.name());
    }
}

bool Animator::StillRunning(const AnimatorController* bound) const {
    return isActiveAndEnabled() && controller.get() == bound && m_bound == bound;
}

}  // namespace engine
