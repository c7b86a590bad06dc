#pragma once
// ClothSelectionHandler: the lab's outfit strip, one slot at a time (head, shirt, pants). The strip's child 0, 1
// and 2 are the rows of the slots (child index = ClothType), each row's children the items, item i placed at
// i × offsetX along the strip's local x, so the strip at x = -i × offsetX centres item i. The player swipes the
// strip; on release it glides, slows, and snaps half to even onto an item, which rises, dresses the two lab
// characters 0.1 s later and is written into the player state (a locked item too, though it cannot be
// confirmed). Confirming moves to the next row; after the pants the strip stops listening and onEndSelection is
// raised.
//
//   handler.NextClothType();   // the lab interface's confirm action

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/Constants.h"
#include "game/lab/ClothManager.h"
#include "game/lab/ClothSelectionAnimation.h"
#include "game/lab/ClothSelectionItem.h"

#include <vector>

class UILabManager;

class ClothSelectionHandler : public engine::Component {
public:
    using ClothType = Constants::ClothType;

    /// Raised once, when the three slots are chosen.
    engine::Event<> onEndSelection;
    /// The second lab character, shown inside an interface image (a scene setting).
    engine::Ref<ClothManager> clothManagerRawImage;
    /// The selection circle under the centred item (a scene setting).
    engine::Ref<engine::GameObject> objectCircleSelection;
    /// Shown while the strip is not held (a scene setting).
    engine::Ref<engine::ParticleSystem> fxSelection;
    /// Scene settings nothing reads.
    engine::Ref<engine::Transform> tsfmHead;
    engine::Ref<engine::Transform> tsfmShirt;
    engine::Ref<engine::Transform> tsfmPant;
    /// Strip units per screen width of drag.
    float sensitivity = 10.0f;
    /// Spacing of the items along the strip, strip units. [Limit: > 0]
    float offsetX = 2.0f;
    /// Share of the way to the snap target covered per second (times the frame time, at most all of it).
    float snapSpeed = 10.0f;
    /// The lab interface, which writes the centred item into the player state (a scene setting).
    engine::Ref<::UILabManager> labManager;
    /// Items shown per row (D, a scene setting); from the start on, the items hidden per row (N0 - D).
    int nbClothesToDisplay = 5;
    /// The raised item was lowered by the current drag.
    bool isDragging = false;
    /// Cleared at release; nothing else reads it.
    bool isRearm = false;
    /// Not used.
    int saveIndex = 0;

    /// A drag beyond this many strip units lowers the raised item.
    static constexpr float kDragLowerThreshold = 0.5f;
    /// Pointer pixels in the last frame before release per strip unit per frame of glide.
    static constexpr float kReleasePixelsPerSpeed = 150.0f;
    /// The glide of a flick too fast to follow, strip units per frame.
    static constexpr float kFlickSpeed = 0.5f;
    /// Glide lost per frame.
    static constexpr float kGlideDrag = 0.01f;
    /// A snap ends this close to its target, strip units.
    static constexpr float kSnapDistance = 0.1f;
    /// Seconds between centring an item and dressing the characters with it.
    static constexpr float kDressDelay = 0.1f;

    /// The first row, its surplus items hidden, and its first item raised.
    void Start() override;
    /// Press, hold, release, glide, clamp and snap, then the lab's attack and defence numbers.
    void Update() override;

    /// Raises the centred item and dresses the characters with it; nothing once every row is chosen.
    void SelectCurrentItem();
    /// Confirms the centred item and shows the next row; nothing when it is missing, locked, or of another row.
    void NextClothType();
    /// Hides the surplus items of the current row, or ends the selection after the last row.
    void InitClothesNumber();
    void DisableCircleSelection();
    /// Tests the lock of every item again (after card levels changed).
    void RefreshSliderItem();
    engine::Ref<ClothSelectionItem> GetCurrentClothSelectionItem() const { return m_currentClothSelectionItem; }
    /// Does nothing.
    void MoveToNextStep() {}

    // Steps of the frame's handling.
    void CalculVelocity();
    void ManageVelocity();
    void ClampPositionSelection();
    void SnapItems();
    /// |strip x| / offsetX, rounded half to even.
    int CalculateIndex() const;
    void DoAnimationSelection();
    void ChangeCharacterClothes();

    // State, for the interface and tests.
    /// The row being chosen; 3 once all are chosen.
    ClothType currentClothType() const { return m_currentClothType; }
    /// Index of the raised item; -1 for none.
    int itemIndexSelected() const { return m_itemIndexSelected; }
    /// Glide speed, strip units per frame.
    float velocity() const { return m_velocity; }
    bool needToSnap() const { return m_needToSnap; }
    /// Input is handled (false once every row is chosen).
    bool canHandler() const { return m_canHandler; }
    /// Leftmost strip x allowed.
    float sizeMax() const { return m_sizeMax; }
    const std::vector<engine::Ref<ClothSelectionItem>>& clothSelectionItems() const { return m_listClothSelectionItem; }
    /// The row object of `slot`; nullptr past the last row or when the strip has no such child.
    engine::Transform* Row(ClothType slot) const;
    /// The selectable item of the row's item `index` (the first child carrying one); nullptr when none.
    ClothSelectionItem* ItemAt(ClothType slot, int index) const;

    /// `value` rounded to the nearest integer, halves to the even one (-1.5 to -2, -2.5 to -2).
    static int RoundHalfToEven(float value);

private:
    /// Steps a to c of a dressing, 0.1 s after the centring: characters, current item, buttons.
    void DressWith(const engine::Ref<ClothSelectionItem>& item);

    ClothType m_currentClothType = ClothType::HEAD;
    int m_itemIndexSelected = -1;
    float m_delta = 0.0f;
    float m_velocity = 0.0f;
    [[maybe_unused]] float m_velocityCpt = 0.0f;  // not used
    engine::Vector3 m_initPos{0.0f};
    engine::Vector3 m_initPosVelocity{0.0f};  // not read
    float m_initMousePosX = 0.0f;
    engine::Vector3 m_lastMousePos{0.0f};
    float m_sizeMax = 0.0f;
    bool m_needToSnap = false;
    engine::Ref<ClothSelectionAnimation> m_currentAnimationItemSelected;
    engine::Ref<ClothSelectionItem> m_currentClothSelectionItem;
    bool m_canHandler = false;
    std::vector<engine::Ref<ClothSelectionItem>> m_listClothSelectionItem;
};
