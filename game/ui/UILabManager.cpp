/*
 * Carries the lab from the centred outfit item to the run. Each confirmation writes the item's
 * theme to the hero and asks the selection handler for the next row. The handler's end event
 * starts the camera move, and the camera's end event shows the splash; Start makes both
 * subscriptions, so the chain depends on it.
 */
#include "game/ui/UILabManager.h"

#include "game/camera/CameraManager.h"
#include "game/lab/ClothSelectionHandler.h"
#include "game/lab/ClothSelectionItem.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIManager.h"

using ClothType = Constants::ClothType;

void UILabManager::Start() {
    if (ClothSelectionHandler) ClothSelectionHandler->onEndSelection.Add(this, &UILabManager::EndSelection);
    if (auto camera = CameraManager::Instance())
        camera->onCameraEndAnimation.Add(this, &UILabManager::EndCameraAnimationForward);
}

void UILabManager::ValidateCloth() {
    if (!ClothSelectionHandler) return;
    auto item = ClothSelectionHandler->GetCurrentClothSelectionItem();
    auto player = PlayerManager::Instance();
    if (!item || !player) return;
    switch (item->ClothType) {
        case ClothType::HEAD: player->SetHeadAnim(item->AnimeType); break;
        case ClothType::SHIRT: player->SetBodyAnim(item->AnimeType); break;
        case ClothType::PANT: player->SetPantsAnim(item->AnimeType); break;
    }
}

void UILabManager::MoveToNextStep() {
    if (!ClothSelectionHandler) return;
    auto item = ClothSelectionHandler->GetCurrentClothSelectionItem();
    // Only the item is required: without a player the slot is not written, but the buttons and the
    // row still change.
    if (!item) return;
    auto player = PlayerManager::Instance();
    // Written for a locked item too: the row then stays (the controller refuses it) and the next centring
    // writes the slot again.
    switch (item->ClothType) {
        case ClothType::PANT:
            if (player) player->SetPantsAnim(item->AnimeType);
            SetFightButtonActive(false);
            SetValidateButtonActive(false);
            break;
        case ClothType::SHIRT:
            // SHIRT trades the confirm button for the fight button, while PANT hides both and HEAD
            // leaves both as they are.
            SetValidateButtonActive(false);
            SetFightButtonActive(true);
            if (player) player->SetBodyAnim(item->AnimeType);
            break;
        case ClothType::HEAD:
            if (player) player->SetHeadAnim(item->AnimeType);
            break;
    }
    // Called last, so a change the handler makes to the buttons through this component is not
    // overwritten by the switch above.
    ClothSelectionHandler->NextClothType();
}

void UILabManager::HideValidateBtn() { SetValidateButtonActive(false); }

void UILabManager::SetValidateButtonActive(bool _active) {
    if (buttonValidateCloth) buttonValidateCloth->SetActive(_active);
}

void UILabManager::SetFightButtonActive(bool _active) {
    if (buttonFightCloth) buttonFightCloth->SetActive(_active);
}

void UILabManager::EndSelection() {
    if (auto camera = CameraManager::Instance()) camera->CameraLabAnimationForward();
}

void UILabManager::EndCameraAnimationForward() {
    if (auto ui = UIManager::Instance()) ui->SplashTransition();
}
