/*
 * Keeps one integer flag per outfit piece in Prefs and saves after each write.
 */
#include "game/progress/KeyStoreManager.h"

#include "engine/storage/Prefs.h"

using engine::Prefs;

void KeyStoreManager::Start() {
    SetClothById("PANT_DRAGONBALL");
    SetClothById("SHIRT_DRAGONBALL");
    SetClothById("HEAD_DRAGONBALL");
}

void KeyStoreManager::SetClothById(std::string_view id) {
    Prefs::SetInt(id, 1);
    Prefs::Save();
}

int KeyStoreManager::GetClothById(std::string_view id) const { return Prefs::GetInt(id, -1); }

void KeyStoreManager::SetClothByIdDefault(std::string_view id) {
    Prefs::SetInt(id, 0);
    Prefs::Save();
}

void KeyStoreManager::InitAllClothesDefault(std::span<const std::string> idCloths) {
    // A key that exists is left alone whatever its value, so a piece stored as 1 is not reset to
    // 0.
    for (const std::string& id : idCloths)
        if (!Prefs::HasKey(id)) SetClothByIdDefault(id);
}
