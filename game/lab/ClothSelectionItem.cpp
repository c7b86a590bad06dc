/*
 * Tests the theme's card at start and whenever asked again, then either saves and repaints the
 * item's meshes or restores what was saved.
 */
#include "game/lab/ClothSelectionItem.h"

#include "engine/core/Transform.h"
#include "game/lab/ClothData.h"
#include "game/progress/DataPlayerManager.h"

void ClothSelectionItem::Start() {
    InitId();
    TestIfObjectIsUnlocked();
}

void ClothSelectionItem::InitId() { id = ClothData::MakeId(ClothType, AnimeType); }

void ClothSelectionItem::TestIfObjectIsUnlocked() {
    const engine::Ref<DataPlayerManager> data = DataPlayerManager::Instance();
    // Without player data the item counts as locked.
    if (!data || !data->IsCardUnlock(AnimeType)) {
        LockItem();
        return;
    }
    isUnlocked = true;
    UnlockItem();
}

void ClothSelectionItem::LockItem() {
    if (lockedChain) lockedChain->SetActive(true);
    // The item object is this component's parent: its meshes, the chain's included, lie under it.
    engine::Transform* item = transform().parent();
    engine::GameObject& holder = item ? item->gameObject() : gameObject();
    // Only the renderer list restarts; the material arrays pile up behind those of the first lock.
    // Three meshes locked twice leave 3 renderers and 6 arrays, and unlocking reads arrays 0 to 2,
    // the original ones, as long as the search returns the same meshes in the same order.
    _listMeshRendererSave.clear();
    for (engine::MeshRenderer* renderer : holder.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        _listMeshRendererSave.emplace_back(renderer);
        _listMaterialsSave.push_back(renderer->sharedMaterials);
        renderer->sharedMaterials.assign(renderer->sharedMaterials.size(), lockMaterial);
    }
    hasBeenLocked = true;
}

void ClothSelectionItem::UnlockItem() {
    if (!hasBeenLocked) return;
    if (lockedChain) lockedChain->SetActive(false);
    for (size_t j = 0; j < _listMeshRendererSave.size() && j < _listMaterialsSave.size(); ++j)
        if (const engine::Ref<engine::MeshRenderer>& renderer = _listMeshRendererSave[j])
            renderer->sharedMaterials = _listMaterialsSave[j];
}
