#pragma once
// PlayerWeapon: the weapons the hero can hold, one entry per theme; the shirt's theme decides which one is shown.
// Every weapon object starts inactive on the hero's template, and nothing hides one once shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/Constants.h"

#include <vector>

/// One theme's weapon objects in the hero's hands; either may be empty.
struct Weapon {
    Constants::AnimeType AnimeType = Constants::AnimeType::EMPTY;
    engine::Ref<engine::GameObject> rightWeaponObject;
    engine::Ref<engine::GameObject> leftWeaponObject;
};

class PlayerWeapon : public engine::Component {
public:
    /// The weapons of the template (a scene setting).
    std::vector<Weapon> ListWeapons;

    /// Activates the left, then the right object of the first weapon of `animeType`; nothing when there is none.
    void EnableWeapon(Constants::AnimeType animeType);
};
