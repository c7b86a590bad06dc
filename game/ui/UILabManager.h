#pragma once
// UILabManager: the lab's buttons. The confirm button writes the centred outfit item into the hero's slot and
// moves the strip to the next row; after the last row the lab camera moves forward and, when it arrives, the
// splash into the run plays. The strip's controller shows and hides the two buttons through this component.
//
//   uiLabManager->SetValidateButtonActive(item.isUnlocked);   // a locked item cannot be confirmed

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ClothSelectionHandler;

class UILabManager : public engine::Component {
public:
    /// The confirm button.
    engine::Ref<engine::GameObject> buttonValidateCloth;
    /// The fight button, shown on the last row.
    engine::Ref<engine::GameObject> buttonFightCloth;
    /// The strip's selection controller.
    engine::Ref<::ClothSelectionHandler> ClothSelectionHandler;

    /// Wires the end of the selection to the camera's forward move, and the move's end to the splash.
    void Start() override;

    /// Writes the centred item's theme into the hero's slot of that item.
    void ValidateCloth();
    /// The confirm (and fight) button: writes the centred item into its slot, hides the buttons the row calls
    /// for, and confirms the row (a locked item keeps the row).
    void MoveToNextStep();
    void HideValidateBtn();
    void SetValidateButtonActive(bool _active);
    void SetFightButtonActive(bool _active);
    /// The three rows are chosen: the lab camera moves forward.
    void EndSelection();
    /// The camera's forward move ended: the splash into the run.
    void EndCameraAnimationForward();
};
