/*
 * Runs a horizontally dragged strip of outfit items, one child row per slot, and dresses the
 * characters with the centred item. Update takes the strip from drag to glide, clamp and snap; the
 * end of a snap selects the centred item, which raises it and, after a delay, dresses the
 * characters and calls ValidateCloth. NextClothType confirms an unlocked item and opens the next
 * row, until the slot passes PANT and onEndSelection is raised. The strip's local x is the shared
 * state: the centred index is computed from it.
 */
#include "game/lab/ClothSelectionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "game/lab/LabManager.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"
#include "utility/extensions/DelayedCallExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using engine::Input;
using engine::Vector3;

namespace {

// The dressing step names what it missed, and the caller logs it and still writes the player state.
template <class T>
T& Require(const engine::Ref<T>& ref, const char* what) {
    if (!ref) throw std::runtime_error(std::string("ClothSelectionHandler: no ") + what);
    return *ref;
}

}  // namespace

// Ties go to the even neighbour on both sides of zero: 1.5 gives 2 and -1.5 gives -2. SnapItems
// rounds a negative x and CalculateIndex its absolute value, so both settle on the same item.
int ClothSelectionHandler::RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    if (rest < 0.5f) return int(down);
    if (rest > 0.5f) return int(down) + 1;
    return int(down) % 2 == 0 ? int(down) : int(down) + 1;
}

// The slot's enum value is the child index, so the rows must stand in the hierarchy in enum order.
engine::Transform* ClothSelectionHandler::Row(ClothType slot) const {
    const int index = int(slot);
    if (index < 0 || index >= transform().childCount()) return nullptr;
    return &transform().GetChild(index);
}

ClothSelectionItem* ClothSelectionHandler::ItemAt(ClothType slot, int index) const {
    engine::Transform* row = Row(slot);
    if (!row || index < 0 || index >= row->childCount()) return nullptr;
    // The item component is looked for on the direct children of the row's entry, while
    // DoAnimationSelection expects the animation on the entry itself.
    for (const engine::Transform* child : row->GetChild(index).children())
        if (auto* item = child->gameObject().GetComponent<ClothSelectionItem>()) return item;
    return nullptr;
}

void ClothSelectionHandler::Start() {
    m_currentClothType = ClothType::HEAD;
    const engine::Transform* first = Row(ClothType::HEAD);
    const int rowItems = first ? first->childCount() : 0;
    nbClothesToDisplay = rowItems - nbClothesToDisplay;  // from now on: the items hidden per row
    // No real index equals -1, so the first selection cannot be mistaken for an unchanged one.
    m_itemIndexSelected = -1;
    // The leftmost x, measured on the HEAD row and kept for the later rows. With 8 items and 5 to
    // show, 3 are hidden and the limit is 3 - 7 = -4 offsets, which centres index 4, the last item
    // shown.
    m_sizeMax = offsetX * float(nbClothesToDisplay) - offsetX * float(rowItems - 1);
    m_canHandler = true;
    SelectCurrentItem();
    InitClothesNumber();
    m_listClothSelectionItem.clear();
    for (ClothSelectionItem* item : gameObject().GetComponentsInChildren<ClothSelectionItem>(true))
        m_listClothSelectionItem.emplace_back(item);
}

void ClothSelectionHandler::Update() {
    if (!m_canHandler) return;
    engine::Transform& strip = transform();
    const Vector3 pointer = Input::mousePosition();

    if (Input::GetMouseButtonDown(0)) {
        // A new press stops any glide still running, so that it does not add to the drag.
        m_velocity = 0.0f;
        m_initMousePosX = pointer.x;
        m_initPos = strip.localPosition();
        if (fxSelection) {
            fxSelection->gameObject().SetActive(false);
            fxSelection->Stop();
        }
        engine::Haptics::MediumImpact();
    }
    if (Input::GetMouseButton(0)) {
        // The drag is measured from the press point as a share of the screen width: 270 pixels on
        // a 1080-pixel screen move the strip by a quarter of sensitivity. The lower bound of 1
        // prevents a division by zero.
        m_delta = sensitivity * ((pointer.x - m_initMousePosX) / float(std::max(engine::Screen::width, 1)));
        strip.SetLocalPosition(m_initPos + Vector3(1.0f, 0.0f, 0.0f) * m_delta);
        // Past the threshold the raised item sinks and the index is forgotten; otherwise a strip
        // that snaps back to the same item would count as unchanged and leave it lowered.
        if (!isDragging && (m_delta > kDragLowerThreshold || m_delta < -kDragLowerThreshold) &&
            m_itemIndexSelected >= 0) {
            isDragging = true;
            if (m_currentAnimationItemSelected) m_currentAnimationItemSelected->DownAnimation();
            m_currentAnimationItemSelected.Reset();
            m_itemIndexSelected = -1;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        m_needToSnap = true;
        m_initPosVelocity = strip.localPosition();
        CalculVelocity();
        if (fxSelection) {
            fxSelection->gameObject().SetActive(true);
            fxSelection->Play();
        }
        isDragging = false;
        isRearm = false;
    }
    ManageVelocity();
    // Saved after the release step, because CalculVelocity needs the previous frame's pointer;
    // saved earlier, the release speed would come out as 0.
    m_lastMousePos = pointer;
    // Clamping follows both drag and glide, so the snap starts from a position within the range.
    ClampPositionSelection();
    if (m_velocity == 0.0f && m_needToSnap) SnapItems();

    if (const engine::Ref<UIManager> ui = UIManager::Instance()) {
        ui->UpdateAttack();
        ui->UpdateDefense();
    }
}

void ClothSelectionHandler::CalculVelocity() {
    // The speed comes from the last frame's pointer movement alone. Half of kReleasePixelsPerSpeed
    // gives 0.5; the full distance or more gives the fixed flick speed in that direction.
    const float v = (Input::mousePosition().x - m_lastMousePos.x) / kReleasePixelsPerSpeed;
    if (v > -1.0f && v < 1.0f) m_velocity = v;
    else m_velocity = v > 0.0f ? kFlickSpeed : -kFlickSpeed;
}

void ClothSelectionHandler::ManageVelocity() {
    if (m_velocity > 0.0f) {
        transform().SetLocalPosition(transform().localPosition() + Vector3(m_velocity, 0.0f, 0.0f));
        // Stopping at 0 keeps the drag from reversing the glide and yields the exact zero that
        // Update tests before snapping.
        m_velocity = std::max(m_velocity - kGlideDrag, 0.0f);
    } else if (m_velocity < 0.0f) {
        transform().SetLocalPosition(transform().localPosition() + Vector3(m_velocity, 0.0f, 0.0f));
        m_velocity = std::min(m_velocity + kGlideDrag, 0.0f);
    }
}

void ClothSelectionHandler::ClampPositionSelection() {
    Vector3 position = transform().localPosition();
    // std::clamp needs a lower bound no greater than the upper one; should m_sizeMax be positive,
    // the strip is held at 0.
    position.x = std::clamp(position.x, std::min(m_sizeMax, 0.0f), 0.0f);
    transform().SetLocalPosition(position);
}

void ClothSelectionHandler::SnapItems() {
    const Vector3 position = transform().localPosition();
    // With offsetX 2 and x at -5.2, the ratio -2.6 rounds to -3 and the target is -6.
    const Vector3 target(float(RoundHalfToEven(position.x / offsetX)) * offsetX, position.y, position.z);
    // The factor is capped at 1 so that a long frame lands on the target instead of overshooting
    // it.
    const float factor = std::clamp(engine::Time::deltaTime * snapSpeed, 0.0f, 1.0f);
    const Vector3 moved = position + (target - position) * factor;
    transform().SetLocalPosition(moved);
    if (glm::length(target - moved) <= kSnapDistance) {
        m_needToSnap = false;
        engine::Haptics::MediumImpact();
        SelectCurrentItem();
    }
}

int ClothSelectionHandler::CalculateIndex() const {
    // The strip moves left to reach later items, hence the absolute value: x at -6 with offsetX 2
    // gives index 3.
    return RoundHalfToEven(std::abs(transform().localPosition().x) / offsetX);
}

void ClothSelectionHandler::SelectCurrentItem() {
    // NextClothType also calls this after the last slot, when there is nothing left to select.
    if (int(m_currentClothType) > int(ClothType::PANT)) return;
    DoAnimationSelection();
    ChangeCharacterClothes();
}

void ClothSelectionHandler::DoAnimationSelection() {
    const int i = CalculateIndex();
    if (i == m_itemIndexSelected) return;
    m_itemIndexSelected = i;
    if (m_currentAnimationItemSelected && m_currentAnimationItemSelected->isUp)
        m_currentAnimationItemSelected->DownAnimation();
    engine::Transform* row = Row(m_currentClothType);
    m_currentAnimationItemSelected.Reset();
    if (!row || i >= row->childCount()) return;
    if (auto* animation = row->GetChild(i).gameObject().GetComponent<ClothSelectionAnimation>()) {
        m_currentAnimationItemSelected = animation;
        if (!animation->isUp) animation->UpAnimation();
    }
}

void ClothSelectionHandler::ChangeCharacterClothes() {
    engine::Log::Info("ChangeClothe");
    // The item is captured now, so a strip that moves during the delay does not change which piece
    // this call puts on.
    const engine::Ref<ClothSelectionItem> item = ItemAt(m_currentClothType, CalculateIndex());
    DelayedCallExtensions::Invoke(
        *this,
        [this, item] {
            try {
                DressWith(item);
            } catch (const std::exception& e) {
                engine::Log::Error("{0}", e.what());
            }
            if (labManager) labManager->ValidateCloth();
            else engine::Log::Error("ClothSelectionHandler: no labManager; the centred item is not written");
        },
        kDressDelay);
}

void ClothSelectionHandler::DressWith(const engine::Ref<ClothSelectionItem>& item) {
    if (item && item->isUnlocked) {
        const engine::Ref<LabManager> lab = LabManager::Instance();
        Require(Require(lab, "LabManager").ClothManager, "display character")
            .EnableClothByClothAndAnimeType(item->ClothType, item->AnimeType, m_currentClothType);
        Require(clothManagerRawImage, "clothManagerRawImage")
            .EnableClothByClothAndAnimeType(item->ClothType, item->AnimeType, m_currentClothType);
    }
    // A locked item becomes current too, without being worn; that turns the validate button off
    // and makes NextClothType refuse it.
    if (item) m_currentClothSelectionItem = item;

    const engine::Ref<UIManager> ui = UIManager::Instance();
    UILabManager& buttons = Require(Require(ui, "UIManager").uiLabManager, "uiLabManager");
    const bool unlocked = m_currentClothSelectionItem && m_currentClothSelectionItem->isUnlocked;
    buttons.SetValidateButtonActive(unlocked);
    if (m_currentClothType == ClothType::PANT) buttons.SetFightButtonActive(unlocked);
}

void ClothSelectionHandler::NextClothType() {
    const engine::Ref<ClothSelectionItem> item = m_currentClothSelectionItem;
    if (!item || !item->isUnlocked) return;
    // A confirm that comes before the new row's first dressing (a second tap within 0.1 s) would confirm this row
    // with the last row's piece and leave this slot unchosen: only the current row's item confirms it.
    if (item->ClothType != m_currentClothType) return;

    Vector3 position = transform().localPosition();
    position.x = 0.0f;
    transform().SetLocalPosition(position);

    // The old row is hidden before the slot advances, since Row looks it up by the current slot.
    if (engine::Transform* row = Row(m_currentClothType)) row->gameObject().SetActive(false);
    m_currentClothType = ClothType(int(m_currentClothType) + 1);
    if (engine::Transform* row = Row(m_currentClothType); row && int(m_currentClothType) <= int(ClothType::PANT))
        row->gameObject().SetActive(true);

    if (const engine::Ref<LabManager> lab = LabManager::Instance()) {
        lab->eventSelectionCloth.Raise(Constants::ToString(item->AnimeType));
        if (lab->FxLabManager) lab->FxLabManager->PlayFxByAnimeType(item->AnimeType);
    }
    InitClothesNumber();
    SelectCurrentItem();
    engine::Haptics::MediumImpact();
}

void ClothSelectionHandler::InitClothesNumber() {
    if (int(m_currentClothType) <= int(ClothType::PANT)) {
        engine::Transform* row = Row(m_currentClothType);
        if (!row) return;
        const int count = row->childCount();
        // Hides from the end of the row: with 8 items and 3 to hide, indexes 7, 6 and 5. The test
        // against 0 covers rows shorter than the hidden count.
        for (int index = count - 1; index >= count - nbClothesToDisplay && index >= 0; --index)
            row->GetChild(index).gameObject().SetActive(false);
        return;
    }
    // Past PANT the strip stops reacting, as Update returns at once, and listeners are told last.
    m_canHandler = false;
    DisableCircleSelection();
    onEndSelection.Raise();
}

void ClothSelectionHandler::DisableCircleSelection() {
    if (objectCircleSelection) objectCircleSelection->SetActive(false);
}

void ClothSelectionHandler::RefreshSliderItem() {
    // Covers the items gathered in Start; one added to the strip later is not retested.
    for (const engine::Ref<ClothSelectionItem>& item : m_listClothSelectionItem)
        if (item) item->TestIfObjectIsUnlocked();
}
