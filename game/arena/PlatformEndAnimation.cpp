/*
 * Ends the game first, then starts a delayed move of the platform by 5 units against its own up
 * axis.
 */
#include "game/arena/PlatformEndAnimation.h"

#include "game/flow/GameManager.h"
#include "utility/core/PlovanTools.h"

void PlatformEndAnimation::GoUp() {
    if (auto gameManager = GameManager::Instance()) gameManager->OnGameEnd();
    PlovanLibrary::Core::PlovanTools::PositionAdd(transform(), -kTravel * transform().up(), kTravelDuration,
                                                  kTravelDelay);
}
