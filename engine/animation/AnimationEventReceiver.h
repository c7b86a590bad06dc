#pragma once
// AnimationEventReceiver: mixed into a component that answers clip events by name. A clip event calls the
// operation registered under its name on every component of the animator's object that answers it:
//
//   class PlayerAnimatorController : public Component, public AnimationEventReceiver {
//       void Awake() override { AnswerAnimationEvent("OnAnimationCombatEnd", [this] { OnAnimationCombatEnd(); }); }
//   };

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    /// True when this component answers clip events called `operation`.
    bool AnswersAnimationEvent(std::string_view operation) const;
    /// Calls the operation registered under `operation`; false when there is none.
    bool ReceiveAnimationEvent(std::string_view operation);

protected:
    /// Answers clip events called `operation` with `call`; registering a name again replaces its call.
    void AnswerAnimationEvent(std::string operation, std::function<void()> call);

private:
    std::vector<std::pair<std::string, std::function<void()>>> m_answers;  // few names each: a list is enough
};

}  // namespace engine
