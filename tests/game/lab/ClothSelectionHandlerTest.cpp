// The outfit strip: it starts on the head row with its surplus hidden and its first item raised and worn; a
// release glides at the pointer's last move over 150 pixels (a fast flick at half a unit), slowing by a hundredth a
// frame, within [last shown item, first item], then snaps half to even; a drag lowers the raised item; a locked item
// wears the lock and cannot be confirmed though its slot is still written; confirming shows the next row, announces
// the theme and bursts its effect, and the pants end the selection.
#include "tests/game/lab/LabFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace labtest;
using engine::GameObject;
using engine::Vector2;

// Tests drive the strip from outside: they script pointer events for coming frames, step the
// harness through them, then read the handler, the two characters and the buttons. BuildLab has to
// come first in each test that uses the strip, and the strip needs one frame after it before its
// rows, limits and selection can be read. Flick ends on the release frame, so a glide is still
// running when it returns, while Settle runs the glide, the snap and the dressing to their end.
struct Strip : LabFixture {
    /// Press, then release `lastPixels` farther along x one frame later: the release frame's move alone.
    void Flick(float lastPixels, Vector2 from = {270.0f, 300.0f}) {
        // Events are booked from the next frame on, because the current frame has already been
        // played. The two steps then run exactly the press and the release.
        const int frame = engine::Time::frameCount + 1;
        script.PressAt(frame, from);
        script.ReleaseAt(frame + 1, from + Vector2(lastPixels, 0.0f));
        harness.Step(2);
    }
    // Counts the exact Info lines the handler logs when it changes a piece. A test compares two
    // counts to prove that nothing was selected in between.
    int ChangeClotheLines() const {
        int count = 0;
        for (const std::string& line : harness.log.messages(engine::LogLevel::Info)) count += line == "ChangeClothe";
        return count;
    }
};

// The halves tell this rounding from the usual ones: rounding away from zero would turn -2.5 into
// -3, and adding a half and flooring would turn -1.5 into -1.
TEST(StripRounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{-1.5f, -2}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.4f, 0}, {-0.6f, -1}, {3.49f, 3}};
    for (const auto& c : cases) EXPECT_EQ(ClothSelectionHandler::RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST_F(Strip, StartsOnTheHeadRowWithItsSurplusHiddenAndItsFirstItemRaisedThenWorn) {
    // Six items with four shown leave 6 - 4 = 2 hidden. The handler stores that difference back
    // into the field that held the shown count, so the field means something else after the first
    // frame.
    BuildLab(6, 4);
    harness.Step(1);
    const engine::Transform& row = *handler->Row(ClothType::HEAD);
    EXPECT_EQ(handler->nbClothesToDisplay, 2) << "from now on the items hidden per row";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row.GetChild(i).gameObject().activeSelf(), i < 4) << i;
    // The limit comes from the shown items, not from all six: (4 - 1) * 2 = 6 units to the left.
    EXPECT_FLOAT_EQ(handler->sizeMax(), -3.0f * kOffset) << "the fourth item centred";
    EXPECT_EQ(handler->itemIndexSelected(), 0);
    EXPECT_TRUE(row.GetChild(0).gameObject().GetComponent<ClothSelectionAnimation>()->isUp);
    EXPECT_EQ(handler->clothSelectionItems().size(), 18u) << "every row's items, hidden ones too";
    EXPECT_FALSE(Wears(*display, ClothType::HEAD, AnimeType::DRAGONBALL)) << "dressed 0.1 s later";

    // The first frame only selects the item. These frames carry the strip past the dressing delay,
    // so both characters, the player state and the button change together.
    harness.Step(6);
    EXPECT_TRUE(Wears(*display, ClothType::HEAD, AnimeType::DRAGONBALL));
    EXPECT_TRUE(Wears(*rawImage, ClothType::HEAD, AnimeType::DRAGONBALL));
    EXPECT_EQ(player->GetHeadAnim(), AnimeType::DRAGONBALL);
    EXPECT_TRUE(validate->activeSelf());
    EXPECT_FALSE(fight->activeSelf()) << "only the pants row shows it";
    harness.Step(5);
    EXPECT_NEAR(row.GetChild(0).localPosition().y, 1.0f, 1e-4f) << "raised by one unit in 0.2 s";
}

TEST_F(Strip, AStillTapSnapsToTheNearestItemHalvesToEven) {
    BuildLab();
    harness.Step(1);
    // Positions are item widths to the left of the first item. At -1.5 widths the strip lies
    // between items 1 and 2 and goes to 2; at -2.5 it lies between 2 and 3 and also goes to 2, the
    // even one.
    const struct {
        float from;
        float to;
    } cases[] = {{-1.5f * kOffset, -2.0f * kOffset},
                 {-2.5f * kOffset, -2.0f * kOffset},
                 {-0.5f * kOffset, 0.0f},
                 {-3.1f * kOffset, -3.0f * kOffset}};
    for (const auto& c : cases) {
        // Moving the transform directly leaves the handler's selection as it was; the tap that
        // follows is what makes it snap and select again.
        PutStripAt(c.from);
        Tap();
        EXPECT_EQ(handler->velocity(), 0.0f) << "no movement, no glide";
        Settle();
        EXPECT_NEAR(StripX(), c.to, ClothSelectionHandler::kSnapDistance) << c.from;
        // The half is added so that the cast cannot cut a quotient just below a whole number: 4 /
        // 2 + 0.5 = 2.5 gives item 2.
        EXPECT_EQ(handler->itemIndexSelected(), int(-c.to / kOffset + 0.5f)) << c.from;
    }
}

TEST_F(Strip, AReleaseGlidesAtThePointersLastMoveOver150PixelsAndAFastFlickAtHalfAUnit) {
    BuildLab();
    harness.Step(1);
    // Below 150 pixels the speed is pixels / 150, so -135 gives -0.9. From a full unit on it drops
    // to a half with the sign kept, so -150 glides slower than -135.
    const struct {
        float pixels;
        float speed;
    } cases[] = {{0.0f, 0.0f}, {-75.0f, -0.5f}, {-135.0f, -0.9f}, {-150.0f, -0.5f}, {-400.0f, -0.5f}, {60.0f, 0.4f}};
    for (const auto& c : cases) {
        PutStripAt(-4.0f);
        Flick(c.pixels);
        // As a drag, 75 pixels would move the strip 75 * 10 / 540 = 1.39 units. The expected 0.5
        // shows that the release frame applies the glide and not the drag.
        EXPECT_NEAR(StripX() + 4.0f, c.speed, 1e-5f) << c.pixels << " px: the release frame's glide";
        // Lets the glide and snap run out, so the next case does not start with speed left from
        // this one.
        Settle();
    }
}

TEST_F(Strip, AGlideSlowsByAHundredthAFrameAndStopsAtEitherEndOfTheShownItems) {
    BuildLab();
    harness.Step(1);
    Flick(-400.0f);
    // The release frame moves the strip by the full 0.5 and then takes off the first hundredth, so
    // 0.49 is left for the next frame.
    EXPECT_NEAR(handler->velocity(), -0.49f, 1e-5f);
    harness.Step(10);
    EXPECT_NEAR(handler->velocity(), -0.39f, 1e-4f);
    // After 11 slowings 0.39 is left, which is gone within 39 frames. The 45 steps pass that
    // point, so the speed has to stop at zero and not turn round.
    harness.Step(45);
    EXPECT_EQ(handler->velocity(), 0.0f);
    Settle();
    // The glide adds up to 0.5 + 0.49 + ... + 0.01 = 12.75 units, but five shown items end at -(5
    // - 1) * 2 = -8.
    EXPECT_FLOAT_EQ(StripX(), handler->sizeMax()) << "the glide of 12.75 units stops at the last shown item";
    EXPECT_EQ(handler->itemIndexSelected(), 4);

    PutStripAt(0.0f);
    Flick(400.0f);
    EXPECT_FLOAT_EQ(StripX(), 0.0f) << "nothing before the first item";
}

TEST_F(Strip, ADragOfMoreThanHalfAUnitLowersTheRaisedItem) {
    BuildLab();
    harness.Step(1);
    ClothSelectionAnimation& first =
        *handler->Row(ClothType::HEAD)->GetChild(0).gameObject().GetComponent<ClothSelectionAnimation>();
    // A unit of drag is 540 / 10 = 54 pixels. The first two steps play the press and the 20-pixel
    // move, and the third brings the total to 30 pixels, past half a unit. No release is scripted,
    // so the drag is still on at the end.
    const int frame = engine::Time::frameCount + 1;
    script.PressAt(frame, {270.0f, 300.0f});
    script.MoveAt(frame + 1, {250.0f, 300.0f});  // 0.37 units
    script.MoveAt(frame + 2, {240.0f, 300.0f});  // 0.56 units
    harness.Step(2);
    EXPECT_TRUE(first.isUp);
    EXPECT_EQ(handler->itemIndexSelected(), 0);
    harness.Step(1);
    EXPECT_FALSE(first.isUp);
    EXPECT_TRUE(handler->isDragging);
    EXPECT_EQ(handler->itemIndexSelected(), -1);
    EXPECT_NEAR(StripX(), -10.0f * 30.0f / 540.0f, 1e-4f) << "the strip follows the finger";
}

TEST_F(Strip, ALockedItemWearsTheLockAndTwoLocksThenAnUnlockGiveBackItsOwnMaterials) {
    BuildLab();
    harness.Step(1);
    ClothSelectionItem& locked = *handler->ItemAt(ClothType::HEAD, 2);  // ONE_PIECE
    ClothSelectionItem& free = *handler->ItemAt(ClothType::HEAD, 1);    // NARUTO
    // The selectable item sits on the child "Item", so its mesh is found through the parent, as
    // the sibling named "Mesh".
    auto meshOf = [](ClothSelectionItem& item) {
        return item.transform().parent()->Find("Mesh")->gameObject().GetComponent<engine::MeshRenderer>();
    };
    EXPECT_EQ(locked.id, "HEAD_ONE_PIECE");
    EXPECT_FALSE(locked.isUnlocked);
    EXPECT_TRUE(locked.lockedChain->activeSelf());
    // Both material slots take the lock, so the mesh keeps as many materials as it had before.
    EXPECT_EQ(meshOf(locked)->sharedMaterials, (std::vector<engine::MaterialPtr>{lockMaterial, lockMaterial}));
    EXPECT_TRUE(free.isUnlocked);
    EXPECT_FALSE(free.lockedChain->activeSelf());
    EXPECT_EQ(meshOf(free)->sharedMaterials[0]->name, "Own A");

    // The item is locked already, so this call finds the lock material on the mesh. If it saved
    // that as the item's own, the unlock below would give the lock back instead of "Own A" and
    // "Own B".
    locked.LockItem();
    locked.UnlockItem();
    EXPECT_FALSE(locked.lockedChain->activeSelf());
    EXPECT_EQ(meshOf(locked)->sharedMaterials[0]->name, "Own A");
    EXPECT_EQ(meshOf(locked)->sharedMaterials[1]->name, "Own B");
    EXPECT_EQ(locked.lockedChain->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name, "Chain");
}

TEST_F(Strip, ALockedCentredItemHidesConfirmKeepsTheWornPieceAndStillWritesItsSlot) {
    BuildLab();
    harness.Step(1);
    // From 0 this drags (-2 - 0) * 540 / 10 = -108 pixels in ten equal moves and releases without
    // moving, so no glide carries the strip past item 1.
    Centre(1);
    EXPECT_TRUE(Wears(*display, ClothType::HEAD, AnimeType::NARUTO));
    Centre(2);
    EXPECT_EQ(handler->GetCurrentClothSelectionItem()->AnimeType, AnimeType::ONE_PIECE);
    EXPECT_FALSE(validate->activeSelf());
    EXPECT_TRUE(Wears(*display, ClothType::HEAD, AnimeType::NARUTO));
    EXPECT_TRUE(Wears(*rawImage, ClothType::HEAD, AnimeType::NARUTO));
    // Wears is also false for a piece that does not exist, but the characters do own a ONE_PIECE
    // head, so here it means the piece stays hidden.
    EXPECT_FALSE(Wears(*display, ClothType::HEAD, AnimeType::ONE_PIECE));
    EXPECT_EQ(player->GetHeadAnim(), AnimeType::ONE_PIECE) << "the player state follows the centred item";

    handler->NextClothType();
    EXPECT_EQ(handler->currentClothType(), ClothType::HEAD) << "a locked item cannot be confirmed";
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(Strip, ConfirmingAnnouncesTheThemeBurstsItsEffectShowsTheNextRowAndThePantsEndTheSelection) {
    BuildLab();
    // Only NARUTO has an effect, so the burst found below can only come from confirming the head
    // row.
    fx->FxItems.push_back({AnimeType::NARUTO, engine::Template("NarutoFx", [](GameObject& root) {
                               root.AddComponent<engine::ParticleSystem>();
                           })});
    harness.Step(1);
    Centre(1);
    handler->NextClothType();
    // No frame is stepped after the confirm: the row change, the strip's return to 0, the
    // announcement and the burst all have to happen inside the call.
    EXPECT_EQ(handler->currentClothType(), ClothType::SHIRT);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FALSE(handler->Row(ClothType::HEAD)->gameObject().activeSelf());
    EXPECT_TRUE(handler->Row(ClothType::SHIRT)->gameObject().activeSelf());
    EXPECT_FALSE(handler->Row(ClothType::SHIRT)->GetChild(5).gameObject().activeSelf()) << "its surplus hidden";
    EXPECT_EQ(confirmed, std::vector<std::string>{"NARUTO"});
    GameObject* burst = GameObject::Find("NarutoFx");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform().position(), engine::Vector3(3.0f, 0.0f, 1.0f));

    Settle();
    EXPECT_TRUE(Wears(*display, ClothType::SHIRT, AnimeType::DRAGONBALL));
    EXPECT_TRUE(Wears(*display, ClothType::HEAD, AnimeType::NARUTO)) << "the head stays on";
    handler->NextClothType();
    Settle();
    EXPECT_EQ(handler->currentClothType(), ClothType::PANT);
    EXPECT_TRUE(fight->activeSelf()) << "the pants row shows the fight button for an unlocked item";
    Centre(2);
    EXPECT_FALSE(fight->activeSelf()) << "and hides it for a locked one";
    Centre(1);
    EXPECT_EQ(endSelections, 0);

    handler->NextClothType();
    // The slots run from 0 to 2, so the finished selection stands at 3, which names no row; hence
    // the cast to int.
    EXPECT_EQ(int(handler->currentClothType()), 3);
    EXPECT_FALSE(handler->canHandler());
    EXPECT_FALSE(circle->activeSelf());
    EXPECT_EQ(endSelections, 1);
    EXPECT_EQ(confirmed, (std::vector<std::string>{"NARUTO", "DRAGONBALL", "NARUTO"}));
    // The count is taken after the last confirm. A direct selection and a flick that would
    // otherwise glide at half a unit then must not add a line.
    const int lines = ChangeClotheLines();
    handler->SelectCurrentItem();
    Flick(-300.0f);
    harness.Step(10);
    EXPECT_EQ(ChangeClotheLines(), lines) << "nothing is selected any more";
    EXPECT_FLOAT_EQ(StripX(), 0.0f) << "input is ignored";
    EXPECT_EQ(endSelections, 1);
}

TEST_F(Strip, AConfirmBeforeTheNewRowsFirstDressingDoesNotConfirmThatRow) {
    BuildLab();
    harness.Step(1);
    // The head row's item has to be known before the first confirm can pass. After it, no frame
    // runs before the second call, so the shirt row has no current item yet.
    Settle();
    handler->NextClothType();
    handler->NextClothType();  // a second tap in the same moment: the shirt row's item is not known yet
    EXPECT_EQ(handler->currentClothType(), ClothType::SHIRT);
    EXPECT_EQ(confirmed.size(), 1u);
    Settle();
    handler->NextClothType();
    EXPECT_EQ(handler->currentClothType(), ClothType::PANT);
}

TEST_F(Strip, ADressingThatFailsIsLoggedAndTheSlotIsStillWritten) {
    BuildLab();
    // The reference is dropped before the strip's first frame, so the first dressing already fails
    // at the buttons. The checks below fix the order: characters first, and the slot written in
    // spite of the error.
    UIManager::Instance()->uiLabManager.Reset();  // the buttons cannot be reached
    harness.Step(8);
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Error, "ClothSelectionHandler: no uiLabManager"));
    EXPECT_TRUE(Wears(*display, ClothType::HEAD, AnimeType::DRAGONBALL)) << "the characters came first";
    EXPECT_EQ(player->GetHeadAnim(), AnimeType::DRAGONBALL);
}

}  // namespace
