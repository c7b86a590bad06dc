#pragma once
// PlayerController: the switch that freezes and unfreezes the hero's movement and tap attacks together (the crate
// and the end zone use it). The auto-target and the combat queue keep running while frozen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerCombatController;
class PlayerMovement;

class PlayerController : public engine::Component {
public:
    /// Finds the tap input and the movement on its own object.
    void Awake() override;

    /// Logs "Freeze Player !!", then freezes tap input and movement.
    void FreezePlayer();
    /// Logs "UnFreeze Player !!", then frees both.
    void UnfreezePlayer();

private:
    void SetFreezed(bool freezed);

    engine::Ref<PlayerCombatController> m_playerCombatController;
    engine::Ref<PlayerMovement> m_playerMovement;
};
