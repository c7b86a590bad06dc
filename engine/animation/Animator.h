#pragma once
// Animator: the component that runs an AnimatorController on its object. It keeps the parameter values and, for
// each layer, the state playing and how far into it. The animation system advances every enabled animator once
// per frame after the routines; clip events then call the named operations on the object's components.

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where one layer of an animator stands; what the renderer reads to pose the object.
struct AnimatorStateInfo {
    /// The state playing; nullptr without a controller (or for a layer without states).
    const AnimatorState* state = nullptr;
    /// Seconds since the state was entered.
    float time = 0.0f;
    /// time / clip length: for a looping state the whole part counts the cycles played.
    float normalizedTime = 0.0f;
    /// Where the pose stands in the clip, in [0, 1]: the fraction of this cycle for a looping state, the part
    /// played for a one-shot state (1 once it has ended: it holds its last pose).
    float clipPosition = 0.0f;

    bool IsName(std::string_view name) const { return state && state->name() == name; }
    std::string_view name() const { return state ? std::string_view(state->name()) : std::string_view(); }
};

class Animator : public Component {
public:
    /// The state machine to run (a scene setting); assigning another one starts it afresh on next use.
    AnimatorControllerPtr controller;

    /// Makes the trigger `name` pending until a transition consumes it; setting it again meanwhile changes nothing.
    void SetTrigger(std::string_view name);
    /// Clears the trigger `name` if it is pending.
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// A bool's value, or for a trigger whether it is pending. False (and a warning) for an unknown name.
    bool GetBool(std::string_view name) const;
    /// True when the controller has a parameter called `name`.
    bool HasParameter(std::string_view name) const;

    /// Where `layer` stands now. [Limit: 0 <= layer < controller->layerCount()]
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Shorthand: the base layer (or `layer`) is playing the state called `name`.
    bool IsInState(std::string_view name, int layer = 0) const { return GetCurrentStateInfo(layer).IsName(name); }

    /// Takes transitions whose conditions hold, then plays `deltaTime` seconds: clip events fire as their time
    /// is passed, and transitions at the clip's end fire there. Called by AnimationSystem; tests may call it.
    void Advance(float deltaTime);

    /// The animators enabled now, in the order they were enabled (what AnimationSystem walks).
    static const std::vector<Ref<Animator>>& enabledAnimators() { return s_enabled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        int state = -1;
        double time = 0.0;   // seconds into the current cycle (past the clip's length once a one-shot has ended)
        int cycles = 0;      // cycles a looping state has completed
        bool fresh = false;  // the state's first moment (its events at 0) is still to be played
    };

    /// Matches the runtime state to `controller`: parameters to their defaults and layers to their default
    /// states whenever the controller changed.
    void Bind() const;
    int Parameter(std::string_view name, const char* operation) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    /// The transition `now` takes on its conditions alone (any-state ones first), or nullptr.
    const AnimatorTransition* FindTransition(const AnimatorLayer& layer, const LayerState& now) const;
    /// The first of `state`'s clip-end transitions whose conditions hold, or nullptr.
    const AnimatorTransition* FindClipEndTransition(const AnimatorState& state) const;
    void Enter(LayerState& layer, int state) const;
    /// Plays `deltaTime` seconds of one layer; false when an event switched the animator off.
    bool Play(int layer, double deltaTime);
    /// Fires the events of `state` that lie in (from, to] seconds of the clip, or [from, to] when `inclusive`;
    /// false when an event switched the animator off, with `stoppedAt` the moment of that event.
    bool FireEvents(const AnimatorState& state, double from, double to, bool inclusive, double& stoppedAt);
    /// Calls `operation` on every component of the object that answers it (disabled ones too: it is a call).
    void FireEvent(const AnimatorState& state, const std::string& operation);
    bool StillRunning(const AnimatorController* bound) const;

    mutable const AnimatorController* m_bound = nullptr;
    mutable AnimatorControllerPtr m_keepAlive;  // the controller the runtime state belongs to
    mutable std::vector<bool> m_values;         // one per parameter: a bool's value, or a trigger pending
    mutable std::vector<LayerState> m_layers;
    std::vector<int> m_consumed;              // triggers taken by this frame's transitions (kept to reuse)
    std::vector<std::string> m_warnedEvents;  // events already reported as having no receiver

    static inline std::vector<Ref<Animator>> s_enabled;
};

}  // namespace engine
