#include "engine/animation/AnimationEventReceiver.h"

namespace engine {

bool AnimationEventReceiver::AnswersAnimationEvent(std::string_view operation) const {
    for (const auto& [name, call] : m_answers)
        if (name == operation) return true;
    return false;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view operation) {
    for (const auto& [name, call] : m_answers) {
        if (name != operation) continue;
        // A copy, so that an operation which re-registers its own name does not pull the call from under itself.
        std::function<void()> answer = call;
        answer();
        return true;
    }
    return false;
}

void AnimationEventReceiver::AnswerAnimationEvent(std::string operation, std::function<void()> call) {
    for (auto& [name, existing] : m_answers) {
        if (name == operation) {
            existing = std::move(call);
            return;
        }
    }
    m_answers.emplace_back(std::move(operation), std::move(call));
}

}  // namespace engine
