/*
 * Passes the splash clip's midpoint event on to UIManager, which starts the run.
 */
#include "game/ui/SplashEvent.h"

#include "game/ui/UIManager.h"

void SplashEvent::Awake() {
    AnswerAnimationEvent(kMidAnim, [this] { MidAnim(); });
}

void SplashEvent::MidAnim() {
    if (auto ui = UIManager::Instance()) ui->SplashTransitionEvent();
}
