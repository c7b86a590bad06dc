/*
 * Builds the state machine that Animator later plays. Names are turned into integer indices while
 * the controller is being built: conditions hold parameter indices and transitions hold state
 * indices, so playback compares numbers instead of strings. Parameters and states must therefore
 * exist before a transition mentions them. Builder calls return references into deques that only
 * grow at the back, so a chain or a kept reference stays usable as more is added.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Assert.h"

#include <algorithm>

namespace engine {

// Controllers are built by code, so a wrong name is a programmer error: it fails at once where it was written.

AnimatorTransition& AnimatorTransition::OnTrigger(std::string_view name) {
    const int index = m_controller->FindParameter(name);
    HERO_ASSERT(index >= 0, "OnTrigger names no parameter of the controller; add the trigger before the transition");
    HERO_ASSERT(m_controller->parameter(index).type == AnimatorParameterType::Trigger,
                "OnTrigger names a bool; use When(name, value) for bools");
    // Parameters are only ever appended, so the stored index keeps naming the same one. Repeated
    // calls add up, and the transition needs all its conditions to hold at once.
    m_conditions.push_back({index, true});
    m_hasTrigger = true;
    return *this;
}

AnimatorTransition& AnimatorTransition::When(std::string_view name, bool value) {
    const int index = m_controller->FindParameter(name);
    HERO_ASSERT(index >= 0, "When names no parameter of the controller; add the bool before the transition");
    HERO_ASSERT(m_controller->parameter(index).type == AnimatorParameterType::Bool,
                "When names a trigger; use OnTrigger(name) for triggers");
    m_conditions.push_back({index, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtClipEnd() {
    HERO_ASSERT(m_from != kAnyState, "an any-state transition has no clip to wait for; give it a condition");
    m_atClipEnd = true;
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool allowed) {
    m_canTransitionToSelf = allowed;
    return *this;
}

AnimatorState::AnimatorState(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length), m_loop(loop) {}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string operation) {
    HERO_ASSERT(normalizedTime >= 0.0f && normalizedTime <= 1.0f,
                "a clip event's time is a fraction of the clip, in [0, 1]");
    // The insertion point is after any event of equal time, which keeps ties in the order they
    // were added: with events at 0.2 and 0.4, another 0.4 goes last. Animator::FireEvents stops at
    // the first event past its range, so it relies on this sorting.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), normalizedTime,
                               [](float time, const AnimationEvent& e) { return time < e.normalizedTime; });
    m_events.insert(at, AnimationEvent{normalizedTime, std::move(operation)});
    return *this;
}

AnimatorState& AnimatorLayer::AddState(std::string name, float length, bool loop) {
    // Animator divides by the length and, for a loop, subtracts it once per cycle; at 0 that loop
    // would never finish.
    HERO_ASSERT(length > 0.0f, "a state's clip length is in seconds and must be above 0");
    HERO_ASSERT(FindState(name) < 0, "two states of one layer share a name");
    m_states.push_back(AnimatorState(std::move(name), length, loop));
    return m_states.back();
}

int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].m_name == name) return int(i);
    return -1;
}

int AnimatorLayer::RequireState(std::string_view name) const {
    const int index = FindState(name);
    HERO_ASSERT(index >= 0, "the transition names no state of this layer; add states before their transitions");
    return index;
}

// With neither a condition nor AtClipEnd added to the result, the transition fires on the next
// advance that finds `from` playing, since an empty condition list counts as holding.
AnimatorTransition& AnimatorLayer::AddTransition(std::string_view from, std::string_view to) {
    const int source = RequireState(from);
    const int target = RequireState(to);
    std::deque<AnimatorTransition>& list = m_states[size_t(source)].m_transitions;
    list.push_back(AnimatorTransition(*m_controller, source, target));
    return list.back();
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string_view to) {
    m_anyState.push_back(AnimatorTransition(*m_controller, AnimatorTransition::kAnyState, RequireState(to)));
    return m_anyState.back();
}

void AnimatorLayer::SetDefaultState(std::string_view name) { m_defaultState = RequireState(name); }

AnimatorController::AnimatorController(std::string name) : m_name(std::move(name)) {
    // Created first, the base layer is layer 0 and baseLayer() always has an element to return.
    m_layers.push_back(AnimatorLayer(*this, "Base Layer"));
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    HERO_ASSERT(FindParameter(parameter.name) < 0, "two parameters of one controller share a name");
    // The index is the size before the push, so the third parameter gets 2. The name is copied
    // here because the next line moves it away.
    m_parameterIndex.emplace(parameter.name, int(m_parameters.size()));
    m_parameters.push_back(std::move(parameter));
}

void AnimatorController::AddTrigger(std::string name) {
    AddParameter({std::move(name), AnimatorParameterType::Trigger, false});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AddParameter({std::move(name), AnimatorParameterType::Bool, defaultValue});
}

AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    m_layers.push_back(AnimatorLayer(*this, std::move(name)));
    return m_layers.back();
}

int AnimatorController::FindParameter(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    auto found = m_parameterIndex.find(name);
    return found == m_parameterIndex.end() ? -1 : found->second;
}

}  // namespace engine
