#pragma once
// AnimatorController: an animation state machine built in code, shared by every Animator that runs it. It holds
// the parameters (triggers and bools), and one or more layers of states (a clip length, a loop flag, clip events)
// joined by transitions. Build it once, parameters first, then states, then transitions:
//
//   auto controller = std::make_shared<AnimatorController>("Mob");
//   controller->AddTrigger("Attack");
//   controller->AddBool("Run");
//   AnimatorLayer& base = controller->baseLayer();
//   base.AddState("Idle", 1.0f, true);
//   base.AddState("Run", 0.8f, true);
//   base.AddState("Attack", 1.2f, false).AddEvent(0.4f, "OnAttackHit");
//   base.AddTransition("Idle", "Run").When("Run", true);
//   base.AddTransition("Run", "Idle").When("Run", false);
//   base.AddAnyStateTransition("Attack").OnTrigger("Attack");
//   base.AddTransition("Attack", "Idle").AtClipEnd();

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// Value of a bool when an animator starts running the controller; triggers start cleared.
    bool defaultValue = false;
};

/// A moment of a clip that calls the operation named `operation` on the components of the animator's object.
struct AnimationEvent {
    /// Fraction of the clip, in [0, 1].
    float normalizedTime = 0.0f;
    std::string operation;
};

/// What a transition asks of one parameter: a pending trigger, or a bool equal to `value`.
struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    bool value = true;   // always true for a trigger
};

class AnimatorTransition {
public:
    static constexpr int kAnyState = -1;

    /// Adds the condition "trigger `name` is pending"; firing the transition consumes the trigger.
    AnimatorTransition& OnTrigger(std::string_view name);
    /// Adds the condition "bool `name` equals `value`".
    AnimatorTransition& When(std::string_view name, bool value);
    /// Fires only when the source clip reaches its end (each cycle's end for a looping state; from the end on for
    /// a one-shot state, which holds its last pose until its conditions hold).
    AnimatorTransition& AtClipEnd();
    /// Any-state transitions only: whether a trigger may restart the state that is already playing (on by default).
    /// Without a trigger among its conditions an any-state transition never re-enters the playing state.
    AnimatorTransition& CanTransitionToSelf(bool allowed);

    int from() const { return m_from; }
    int to() const { return m_to; }
    const std::vector<AnimatorCondition>& conditions() const { return m_conditions; }
    bool atClipEnd() const { return m_atClipEnd; }
    bool canTransitionToSelf() const { return m_canTransitionToSelf; }
    /// True when one of the conditions is a trigger.
    bool hasTrigger() const { return m_hasTrigger; }

private:
    friend class AnimatorLayer;
    AnimatorTransition(const AnimatorController& controller, int from, int to)
        : m_controller(&controller), m_from(from), m_to(to) {}

    const AnimatorController* m_controller;
    int m_from;
    int m_to;
    std::vector<AnimatorCondition> m_conditions;
    bool m_atClipEnd = false;
    bool m_canTransitionToSelf = true;
    bool m_hasTrigger = false;
};

class AnimatorState {
public:
    /// Adds a clip event at `normalizedTime` of the clip. [Limit: 0 <= normalizedTime <= 1]
    AnimatorState& AddEvent(float normalizedTime, std::string operation);

    const std::string& name() const { return m_name; }
    /// Seconds of one play of the clip. [Limit: > 0]
    float length() const { return m_length; }
    bool loop() const { return m_loop; }
    /// Sorted by time; events at the same time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    /// This state's own transitions, in the order they were added (the first whose conditions hold fires).
    const std::deque<AnimatorTransition>& transitions() const { return m_transitions; }

private:
    friend class AnimatorLayer;
    AnimatorState(std::string name, float length, bool loop);

    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<AnimationEvent> m_events;
    std::deque<AnimatorTransition> m_transitions;  // a deque, so references handed out stay valid
};

/// One state machine of a controller. Every layer plays one state at a time; all layers share the parameters,
/// so a hit reaction can play on its own layer without cutting the base layer's attack short.
class AnimatorLayer {
public:
    /// Adds a state; the first one added is the default (where an animator starts). Names are unique in a layer.
    AnimatorState& AddState(std::string name, float length, bool loop);
    /// A transition from state `from` to state `to` (both added before).
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    /// A transition into `to` checked whatever state is playing, before that state's own transitions.
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    /// Makes `name` the state an animator starts in.
    void SetDefaultState(std::string_view name);

    const std::string& name() const { return m_name; }
    /// Index of the state called `name`, or -1.
    int FindState(std::string_view name) const;
    const AnimatorState& state(int index) const { return m_states.at(size_t(index)); }
    int stateCount() const { return int(m_states.size()); }
    int defaultState() const { return m_defaultState; }
    const std::deque<AnimatorTransition>& anyStateTransitions() const { return m_anyState; }

private:
    friend class AnimatorController;
    AnimatorLayer(const AnimatorController& controller, std::string name)
        : m_controller(&controller), m_name(std::move(name)) {}
    int RequireState(std::string_view name) const;

    const AnimatorController* m_controller;
    std::string m_name;
    std::deque<AnimatorState> m_states;
    std::deque<AnimatorTransition> m_anyState;
    int m_defaultState = 0;
};

class AnimatorController {
public:
    /// A controller with an empty base layer.
    explicit AnimatorController(std::string name = "");
    // Transitions and layers point back at their controller, so it stays where it was made.
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    /// Adds a trigger: set by SetTrigger, pending until a transition consumes it or ResetTrigger clears it.
    void AddTrigger(std::string name);
    /// Adds a bool parameter with the value animators start with.
    void AddBool(std::string name, bool defaultValue = false);
    /// Adds a layer after the others; layers advance in the order they were added.
    AnimatorLayer& AddLayer(std::string name);

    const std::string& name() const { return m_name; }
    AnimatorLayer& baseLayer() { return m_layers.front(); }
    const AnimatorLayer& layer(int index) const { return m_layers.at(size_t(index)); }
    int layerCount() const { return int(m_layers.size()); }
    /// Index of the parameter called `name`, or -1.
    int FindParameter(std::string_view name) const;
    const AnimatorParameter& parameter(int index) const { return m_parameters.at(size_t(index)); }
    int parameterCount() const { return int(m_parameters.size()); }

private:
    void AddParameter(AnimatorParameter parameter);

    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::map<std::string, int, std::less<>> m_parameterIndex;
    std::deque<AnimatorLayer> m_layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
