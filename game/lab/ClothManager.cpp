/*
 * Answers outfit queries from a list gathered once in Awake and shows or hides pieces through
 * their renderers. The list queries share Filter, which skips empty references and keeps catalogue
 * order; the single-piece queries compare identifiers. Without a CharacterTransform the catalogue
 * stays empty, so queries find nothing and the show and hide calls do nothing.
 */
#include "game/lab/ClothManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ClothManager::Awake() {
    m_listCloths.clear();
    if (!CharacterTransform) {
        engine::Log::Error("ClothManager: {0} has no CharacterTransform; its outfit catalogue is empty",
                           gameObject().name);
        return;
    }
    for (ClothData* cloth : CharacterTransform->gameObject().GetComponentsInChildren<ClothData>())
        m_listCloths.emplace_back(cloth);
}

template <class Keep>
ClothManager::ClothList ClothManager::Filter(Keep keep) const {
    ClothList out;
    for (const engine::Ref<ClothData>& cloth : m_listCloths)
        if (cloth && keep(*cloth)) out.push_back(cloth);
    return out;
}

ClothManager::ClothList ClothManager::GetAllClothesByClothType(ClothType _clothType) const {
    return Filter([&](const ClothData& c) { return c.ClothType == _clothType; });
}

ClothManager::ClothList ClothManager::GetAllClothesByAnimeType(AnimeType _animeType) const {
    return Filter([&](const ClothData& c) { return c.AnimeType == _animeType; });
}

engine::Ref<ClothData> ClothManager::GetClothById(std::string_view id) const {
    for (const engine::Ref<ClothData>& cloth : m_listCloths)
        if (cloth && cloth->idCloth == id) return cloth;
    return {};
}

// Matches on idCloth, which a piece builds in its own Awake; until that has run the piece cannot
// be found here.
engine::Ref<ClothData> ClothManager::GetClothByClothAndAnimeType(ClothType _clothType, AnimeType _animeType) const {
    return GetClothById(ClothData::MakeId(_clothType, _animeType));
}

void ClothManager::EnableClothByClothAndAnimeType(ClothType _clothType, AnimeType _animeType,
                                                  ClothType _clothSelectionHandler) {
    // Hiding comes first: in the reverse order, a wanted piece that belongs to the cleared slot
    // would be hidden again.
    ClearAllClothes(_clothSelectionHandler);
    if (engine::Ref<ClothData> cloth = GetClothByClothAndAnimeType(_clothType, _animeType))
        cloth->DetectAndActiveRenderer(true);
}

void ClothManager::ClearAllClothes(ClothType _clothType) {
    for (const engine::Ref<ClothData>& cloth : GetAllClothesByClothType(_clothType))
        cloth->DetectAndActiveRenderer(false);
}
