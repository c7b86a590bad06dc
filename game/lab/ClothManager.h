#pragma once
// ClothManager: the outfit catalogue of a character. Every piece of every slot and theme is on the character at
// once; the manager hides a whole slot and shows one piece of it. The catalogue is fixed when the manager is
// created: the ClothData found then under CharacterTransform on active objects, in hierarchy order.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/flow/Constants.h"
#include "game/lab/ClothData.h"

#include <string_view>
#include <vector>

class ClothManager : public engine::Component {
public:
    using ClothType = Constants::ClothType;
    using AnimeType = Constants::AnimeType;
    using ClothList = std::vector<engine::Ref<ClothData>>;

    /// Root of the character under which pieces are searched (a scene setting).
    engine::Ref<engine::Transform> CharacterTransform;
    /// A scene setting nothing reads.
    ClothList listAdded;

    /// Collects the catalogue.
    void Awake() override;

    /// A copy of the catalogue, in catalogue order.
    ClothList GetAllClothes() const { return m_listCloths; }
    ClothList GetAllClothesByClothType(ClothType _clothType) const;
    ClothList GetAllClothesByAnimeType(AnimeType _animeType) const;
    /// The first piece whose identifier is `id`; empty when none.
    engine::Ref<ClothData> GetClothById(std::string_view id) const;
    /// The first piece whose identifier is that of the slot and theme; empty when none.
    engine::Ref<ClothData> GetClothByClothAndAnimeType(ClothType _clothType, AnimeType _animeType) const;
    /// Hides every piece of slot `_clothSelectionHandler`, then shows the first piece of `_clothType` and
    /// `_animeType` (nothing more when there is none, as for EMPTY).
    void EnableClothByClothAndAnimeType(ClothType _clothType, AnimeType _animeType, ClothType _clothSelectionHandler);
    /// Hides every piece of the slot.
    void ClearAllClothes(ClothType _clothType);

private:
    template <class Keep>
    ClothList Filter(Keep keep) const;

    ClothList m_listCloths;
};
