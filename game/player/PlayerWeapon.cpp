#include "game/player/PlayerWeapon.h"

void PlayerWeapon::EnableWeapon(Constants::AnimeType animeType) {
    for (const Weapon& weapon : ListWeapons) {
        if (weapon.AnimeType != animeType) continue;
        if (weapon.leftWeaponObject) weapon.leftWeaponObject->SetActive(true);
        if (weapon.rightWeaponObject) weapon.rightWeaponObject->SetActive(true);
        return;
    }
}
