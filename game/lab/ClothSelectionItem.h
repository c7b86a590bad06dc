#pragma once
// ClothSelectionItem: one selectable item of the outfit strip (one slot, one theme) and its lock. An item whose
// theme card the player has not unlocked wears the lock material on every mesh of the item and shows a chain; it
// cannot be confirmed. Unlocking puts back the meshes' own materials, those saved by the first lock.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/Constants.h"

#include <string>
#include <vector>

class ClothSelectionItem : public engine::Component {
public:
    /// Slot and theme of the item (scene settings).
    Constants::ClothType ClothType = Constants::ClothType::HEAD;
    Constants::AnimeType AnimeType = Constants::AnimeType::EMPTY;
    /// "<slot>_<theme>", as an outfit piece's identifier.
    std::string id;
    /// Put on every mesh of a locked item (a scene setting).
    engine::MaterialPtr lockMaterial;
    /// Shown over a locked item (a scene setting).
    engine::Ref<engine::GameObject> lockedChain;
    /// The item may be confirmed; false until the test finds its card unlocked.
    bool isUnlocked = false;
    /// Never raised.
    engine::Event<> OnDisplayEvent;
    /// The renderers the lock repainted, and the material arrays they had, appended lock after lock (never
    /// cleared, so entry j is always what renderer j wore before the first lock).
    std::vector<engine::Ref<engine::MeshRenderer>> _listMeshRendererSave;
    std::vector<std::vector<engine::MaterialPtr>> _listMaterialsSave;
    /// The lock look was applied at least once.
    bool hasBeenLocked = false;

    /// Builds the identifier, then tests the lock.
    void Start() override;
    void InitId();
    /// Locks the item when its theme's card is locked (stored level 0), else unlocks it. The three items of a
    /// theme lock and unlock together.
    void TestIfObjectIsUnlocked();
    /// Shows the chain and paints every mesh under the item object with the lock material; isUnlocked unchanged.
    void LockItem();
    /// After a lock: hides the chain and gives each repainted mesh back its own materials.
    void UnlockItem();
};
