// UIManager on the game's own screens: the top bar, the win card, the crate reward, the hero card and its
// upgrade, the debug key, the splash into a run and the result panels' button.
#include "content/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/UILabManager.h"
#include "tests/game/ui/UIScene.h"

#include <string>

namespace {

using AnimeType = Constants::AnimeType;
using engine::GameObject;
using engine::HapticKind;

// Adds nothing to UIScene. The tests reach parts of a screen by child index, so {4, 0, 0, 2} means
// child 4, its child 0, and so on. Reordering the children of a panel breaks these paths even if
// it looks the same.
class UIManagerTest : public uitest::UIScene {};

TEST_F(UIManagerTest, TheTopBarFillIsTheExperienceOverTheLevelsGoal) {
    struct Case {
        const char* name;
        int level;
        int xp;
        float fill;
    };
    Build();
    // The goal is 200 at level 2 and 300 at level 4, so the same 150 fills 0.75 of the bar and
    // then 0.5.
    for (const Case& c : {Case{"150 at level 2", 2, 150, 0.75f}, Case{"150 at level 4", 4, 150, 0.5f},
                          Case{"none at level 1", 1, 0, 0.0f}}) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, c.level);
        engine::Prefs::SetInt(Constants::KEY_PLAYER_XP, c.xp);
        // The values went straight into the store, so the bar has to be told to read them again.
        ui->RefreshLevel();
        EXPECT_FLOAT_EQ(ui->LevelFill->fillAmount(), c.fill);
        EXPECT_EQ(ui->Level->text, std::to_string(c.level));
    }
}

TEST_F(UIManagerTest, TheWinCardIsANewHeroOrAnUpgradeByWhetherItsCardWasUnlocked) {
    struct Case {
        const char* name;
        int level, counter;  // every theme's card before the win, so whichever is drawn reads the same
        const char* badge;
        const char* title;
        const char* levelText;
        const char* progress;
        bool firstFrame;
    };
    // A locked card goes from level 0 to level 1 with its count at 0, while an unlocked one keeps
    // its level and gains one: 1 becomes 2 of 3. The goal shown is the card's level plus one.
    for (const Case& c : {Case{"a locked theme", 0, 0, "NEW", "NEW HERO", "1", "0/2", true},
                          Case{"an unlocked theme at level 2 with 1", 2, 1, "+1", "NEW UPGRADE", "2", "2/3", false}}) {
        SCOPED_TRACE(c.name);
        Build();
        SetAllCards(c.level, c.counter);
        data->AddCoins(7);
        // Cleared after the setup, so the list compared below holds just what the win itself
        // plays.
        haptics.Clear();
        ui->OnGameFinish();

        GameObject& win = *ui->WinUI;
        EXPECT_TRUE(win.activeSelf());
        EXPECT_TRUE(ActiveAt(win, {4, 0, 0, 2}));
        EXPECT_EQ(TextAt(win, {4, 0, 0, 2, 0}), c.badge);
        EXPECT_EQ(ui->NewHero->text, c.title);
        EXPECT_EQ(ImageAt(win, {4, 0, 0})->sprite, c.firstFrame ? ui->FirstUnlock : ui->NormalUnlock);
        EXPECT_EQ(TextAt(win, {4, 0, 2, 1}), c.levelText);
        EXPECT_EQ(TextAt(win, {4, 0, 1, 0, 1}), c.progress);
        EXPECT_EQ(ImageAt(win, {4, 0, 0, 1, 0})->sprite, ui->heroSelected.image);
        EXPECT_EQ(TextAt(win, {5, 1}), "7") << "the coins of this level";
        // The drawn theme's card is the one that moved.
        EXPECT_EQ(data->GetLevelCard(ui->heroSelected.animeType), std::stoi(c.levelText));
        EXPECT_EQ(haptics.played, (std::vector<HapticKind>{HapticKind::Warning}));
        // Each row builds the screens anew, so the old ones have to go first; otherwise two
        // UIManagers would share the scene.
        harness.scene().DestroyAll();
        harness.Step(1);
    }
}

TEST_F(UIManagerTest, ACrateClaimGrantsOneRewardAndTheSlotsCloseASecondLater) {
    Build();
    int continued = 0;
    // Counts how often the panel hands control back, which must be once per claim and not once per
    // slot.
    ui->OnContinueButton.Add([&] { ++continued; });
    int coinClaims = 0, cardClaims = 0;
    // Enough claims to see both kinds; each coin reward lies in 30 … 150 and is stored at once.
    for (int claim = 0; claim < 24; ++claim) {
        SCOPED_TRACE(claim);
        ui->OnCrateOpen.Raise();
        ASSERT_TRUE(ui->crateUI->activeSelf());
        // The remainder walks through the three slots in turn, so 24 claims use each one eight
        // times. The slot itself is the parent of its claim button.
        GameObject& slot = ui->ClaimCrate[size_t(claim % 3)]->transform().parent()->gameObject();
        // Read from the store and not from the label, so the check below proves that the reward
        // was saved and not just displayed.
        const int before = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
        Click(slot, {1});

        EXPECT_FALSE(ActiveAt(slot, {0, 0})) << "the closed crate opened";
        EXPECT_FALSE(ActiveAt(slot, {1})) << "its claim button went";
        EXPECT_TRUE(ActiveAt(slot, {2}));
        for (const auto& other : ui->ClaimCrate)
            EXPECT_FALSE(other->GetComponent<engine::Button>()->interactable) << "one claim per crate";
        const int after = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
        // The kind of reward is random, so the test learns it from the part that was switched on:
        // {0, 2} for coins, {0, 1} for a card.
        if (ActiveAt(slot, {0, 2})) {
            ++coinClaims;
            EXPECT_FALSE(ActiveAt(slot, {0, 1}));
            const int amount = std::stoi(TextAt(slot, {0, 2, 1}));
            EXPECT_GE(amount, 30);
            EXPECT_LE(amount, 150);
            EXPECT_EQ(after - before, amount);
            EXPECT_EQ(ui->Coins->text, std::to_string(after));
        } else {
            ++cardClaims;
            EXPECT_TRUE(ActiveAt(slot, {0, 1}));
            // A card reward must leave the coins untouched.
            EXPECT_EQ(after, before);
            EXPECT_TRUE(ActiveAt(slot, {0, 1, 2}));
            EXPECT_EQ(ImageAt(slot, {0, 1, 1, 0})->sprite, ui->heroSelected.image);
        }

        // One second at 0.02 per frame is about 50 frames. The panel is checked two frames before
        // that and again four frames later, which brackets the closing moment without depending on
        // the exact frame.
        harness.Step(int(UIManager::kCrateShowTime / 0.02f) - 2);
        EXPECT_TRUE(ui->crateUI->activeSelf()) << "the reward shows for a second";
        harness.Step(4);
        EXPECT_FALSE(ui->crateUI->activeSelf());
        // The total equals the number of claims so far, so a missed or doubled call shows in the
        // round where it happens.
        EXPECT_EQ(continued, claim + 1);
        for (const auto& claimButton : ui->ClaimCrate) {
            GameObject& s = claimButton->transform().parent()->gameObject();
            // The slots have to be back in their closed state, claim button included, because the
            // next round opens the same objects again.
            EXPECT_TRUE(ActiveAt(s, {0, 0}) && !ActiveAt(s, {0, 1}) && !ActiveAt(s, {0, 2}) && ActiveAt(s, {1}) &&
                        !ActiveAt(s, {2}));
            EXPECT_TRUE(claimButton->GetComponent<engine::Button>()->interactable);
        }
    }
    // The kinds are drawn, so these two counts make sure that both branches above were really
    // taken.
    EXPECT_GT(coinClaims, 0);
    EXPECT_GT(cardClaims, 0);
}

TEST_F(UIManagerTest, AnUpgradeCostsThreeHundredCoinsAndIsRefusedWithFewer) {
    struct Case {
        int coins;
        int coinsAfter;
        int levelAfter;
        int counterAfter;
    };
    // One coin below the price and exactly the price: the limit itself must be enough to pay.
    for (const Case& c : {Case{299, 299, 1, 2}, Case{300, 0, 2, 0}}) {
        SCOPED_TRACE(c.coins);
        // Without this the 299 coins that the refused row leaves would add to the next row's 300,
        // and its coins would end at 299 instead of 0.
        engine::Prefs::DeleteAll();
        Build();
        data->SetLevelCard(AnimeType::NARUTO, 1);
        data->SetLevelCounterCard(AnimeType::NARUTO, 2);  // ready: 2 of 2
        data->AddCoins(c.coins);
        ui->OpenSelectionMenu("NARUTO");
        GameObject& details = ui->SelectionMenu->transform().ChildAt({0, 1})->gameObject();
        const bool canPay = c.coins >= UIManager::kUpgradePrice;
        // The price alone decides here, since the card is ready to upgrade in both rows.
        EXPECT_EQ(details.transform().ComponentAt<engine::Button>({5})->interactable, canPay);
        EXPECT_EQ(ActiveAt(details, {4, 0, 1}), canPay);
        EXPECT_EQ(TextAt(details, {5, 1}), "300");

        ui->UpgradeCard();  // the button is not interactable with 299; the call itself refuses too
        EXPECT_EQ(data->GetCoins(), c.coinsAfter);
        EXPECT_EQ(data->GetLevelCard(AnimeType::NARUTO), c.levelAfter);
        // A paid upgrade uses up the two collected cards, while a refused one leaves count, level
        // and coins as they were.
        EXPECT_EQ(data->GetLevelCounterCard(AnimeType::NARUTO), c.counterAfter);
        EXPECT_EQ(ui->Coins->text, std::to_string(c.coinsAfter));
        EXPECT_EQ(TextAt(details, {4, 1, 1}), std::to_string(c.levelAfter));
        harness.scene().DestroyAll();
        harness.Step(1);
    }
}

// A level 3 card asks for 4, so a count of 1 reads "1/4" and fills a quarter of the bar.
TEST_F(UIManagerTest, TheHeroCardShowsTheBonusOfItsLevelAndFallsBackToTheFirstPortrait) {
    Build();
    data->SetLevelCard(AnimeType::BLEACH, 3);
    data->SetLevelCounterCard(AnimeType::BLEACH, 1);
    ui->OpenSelectionMenu("BLEACH");
    GameObject& menu = *ui->SelectionMenu;
    GameObject& details = menu.transform().ChildAt({0, 1})->gameObject();
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_EQ(TextAt(details, {0}), "BLEACH");
    EXPECT_EQ(TextAt(details, {2, 1}), "+15%");
    EXPECT_EQ(TextAt(details, {3, 1}), "+15%");
    EXPECT_EQ(TextAt(details, {4, 0, 0, 1}), "1/4");
    EXPECT_FLOAT_EQ(ImageAt(details, {4, 0, 0, 0})->fillAmount(), 0.25f);
    EXPECT_EQ(ImageAt(menu, {0, 0, 0})->sprite, ImageAt(details, {1, 1, 0})->sprite);
    // BLEACH must not share the first portrait, or the fallback below could not be told from a
    // proper match.
    EXPECT_NE(ImageAt(menu, {0, 0, 0})->sprite, ui->heroSprites.front().image);

    // The lower-case name shows that matching respects case. BLEACH was open just before, so
    // seeing DRAGONBALL proves that an unknown name replaces the shown hero and does not leave the
    // old one standing.
    for (const char* unknown : {"bleach", "NOBODY", ""}) {
        SCOPED_TRACE(unknown);
        ui->OpenSelectionMenu(unknown);
        EXPECT_EQ(ImageAt(menu, {0, 0, 0})->sprite, ui->heroSprites.front().image);
        EXPECT_EQ(TextAt(details, {0}), "DRAGONBALL");
    }
}

TEST_F(UIManagerTest, TheCollectionShowsLockedCardsLockedAndMarksTheOnesReadyToUpgrade) {
    Build();
    SetAllCards(0, 0);
    // One card is lifted out of a fully locked collection, with 3 of the 3 it needs, so both looks
    // and the ready mark appear in one pass.
    data->SetLevelCard(AnimeType::ONE_PIECE, 2);
    data->SetLevelCounterCard(AnimeType::ONE_PIECE, 3);
    ui->CheckCollectionMenu();
    GameObject& cards = *ui->CollectionCard;
    ASSERT_EQ(cards.transform().childCount(), 10) << "one card per theme";
    for (engine::Transform* card : cards.transform().children()) {
        const bool onePiece = card->gameObject().name == "ONE_PIECE";
        // Child 0 of a card is its unlocked face and child 1 its locked one; exactly one of them
        // may show.
        EXPECT_EQ(ActiveAt(card->gameObject(), {0}), onePiece);
        EXPECT_EQ(ActiveAt(card->gameObject(), {1}), !onePiece);
    }
    GameObject& onePiece = cards.transform().Find("ONE_PIECE")->gameObject();
    EXPECT_TRUE(ActiveAt(onePiece, {0, 3}));
    EXPECT_EQ(TextAt(onePiece, {0, 1, 0, 1}), "3/3");
    EXPECT_EQ(TextAt(onePiece, {0, 2, 1}), "2");
    // The lab's button opens the collection; a tap on a card opens its hero card.
    Click(*GameObject::Find("OpenCollection"), {});
    EXPECT_TRUE(ui->CollectionMenu->activeSelf());
    Click(onePiece, {});
    EXPECT_TRUE(ui->SelectionMenu->activeSelf());
    // The tap has to carry the identity of the card with it, not just open the menu.
    EXPECT_EQ(ui->heroSelected.animeType, AnimeType::ONE_PIECE);
}

TEST_F(UIManagerTest, TheDebugKeyLeavesAnOpenCratePanelAndDoesNothingWithoutOne) {
    Build();
    int continued = 0;
    ui->OnContinueButton.Add([&] { ++continued; });
    haptics.Clear();
    script.KeyPressAt(NextFrame(), engine::Key::C);
    // Three frames give the scheduled key time to arrive; with no crate panel open it must pass
    // without a trace.
    harness.Step(3);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(haptics.played.empty()) << "nothing to leave, nothing felt";

    ui->OnCrateOpen.Raise();
    script.KeyPressAt(NextFrame(), engine::Key::C);
    harness.Step(3);
    // No crate was claimed and three frames are far less than the reward's second, so it is the
    // key that closed the panel.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ui->crateUI->activeSelf());
}

TEST_F(UIManagerTest, TheSplashStartsTheRunBehindItsMidpointAndThenClearsAway) {
    Build();
    // Sets the state of the lab, its own canvas on and the game's off, so that the swap at the
    // midpoint can be seen.
    ui->EnableCanvasLab();
    ui->DisableCanvasGame();
    ui->SplashTransition();
    ASSERT_TRUE(ui->SplashTransi->activeSelf());
    int frames = 0;
    // Waits for the run to start and not for a fixed frame; the cap of 120 keeps a splash that
    // does nothing from hanging the test.
    while (!LevelManager::Instance()->startArena() && frames < 120) {
        harness.Step(1);
        ++frames;
    }
    ASSERT_LT(frames, 120) << "the run never started";
    EXPECT_GT(frames, 10) << "not before the splash covers the screen";
    // The loop stops as the run starts, and the splash must still cover the screen while the
    // canvases behind it are exchanged.
    EXPECT_TRUE(ui->SplashTransi->activeSelf());
    EXPECT_FALSE(ui->canvasLab->gameObject().activeSelf());
    EXPECT_TRUE(ui->canvasGame->gameObject().activeSelf());
    EXPECT_TRUE(ui->canvasInGame->gameObject().activeSelf());
    harness.Step(60);
    EXPECT_FALSE(ui->SplashTransi->activeSelf()) << "gone once it has played";
}

TEST_F(UIManagerTest, TheLabCamerasForwardMoveEndsInTheSplashWhoseMidpointStartsTheRun) {
    Build(false, true);
    EXPECT_TRUE(ui->canvasLab->gameObject().activeSelf());
    EXPECT_FALSE(ui->canvasGame->gameObject().activeSelf()) << "the lab shows its own screen only";
    EXPECT_FALSE(ui->canvasInGame->gameObject().activeSelf());
    ui->uiLabManager->EndSelection();  // what the strip raises after its last row
    // Stops two frames short of the camera's arrival; the four frames after it step past that
    // moment.
    harness.Step(int(CameraManager::kLabForwardDuration / 0.02f) - 2);
    EXPECT_FALSE(ui->SplashTransi->activeSelf()) << "not before the camera has arrived";
    harness.Step(4);
    EXPECT_TRUE(ui->SplashTransi->activeSelf());
    // The splash has just begun, so the run must not exist yet. Its midpoint falls within the next
    // 30 frames.
    EXPECT_FALSE(LevelManager::Instance()->startArena());
    harness.Step(30);
    EXPECT_TRUE(LevelManager::Instance()->startArena()) << "the run was built behind the splash";
    EXPECT_TRUE(ui->canvasGame->gameObject().activeSelf());
    EXPECT_FALSE(ui->canvasLab->gameObject().activeSelf());
}

TEST_F(UIManagerTest, TheWinAndFailPanelsButtonsLoadTheGameAgain) {
    content::GameSettings settings;
    settings.flow.isDebugMode = true;
    settings.flow.isStartGame = false;
    // The scene goes through the scene manager instead of Build, because the panels' buttons load
    // it again and need it registered.
    content::RegisterScenes(harness.engine.scenes(), settings);
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
        harness.Step(2);
        UIManager& shown = *UIManager::Instance();
        // The reload destroys the manager that `shown` refers to, so `shown` must not be used
        // after the click. The Ref can still be asked, and reads as empty once its target is gone.
        const engine::Ref<UIManager> before = shown;
        won ? shown.OnGameFinish() : shown.OnGameOver();
        GameObject& panel = won ? *shown.WinUI : *shown.FailUI;
        ASSERT_TRUE(panel.activeSelf());
        // The button is child 3 on the win panel and child 1 on the fail panel.
        Click(panel, {won ? 3 : 1});
        harness.Step(2);
        EXPECT_FALSE(before) << "the scene was loaded again";
        ASSERT_TRUE(UIManager::Instance());
        EXPECT_FALSE(UIManager::Instance()->WinUI->activeSelf());
    }
}

}  // namespace

namespace {

TEST_F(UIManagerTest, TheScreensStayClearOfANotch) {
    // The area is given as x, y, width and height with y counted from the bottom, so its upper
    // edge is 30 + 880 = 910. It is set before Build so that the screens are laid out inside it.
    engine::Screen::safeArea = {0.0f, 30.0f, 540.0f, 880.0f};  // 50 pixels of notch at the top, 30 at the bottom
    Build();
    for (const char* name : {"TopBar", "OpenCollection", "Vibration", "Confirm"}) {
        SCOPED_TRACE(name);
        GameObject* element = GameObject::Find(name);
        if (!element) {
            // Records the failure and moves on, so one missing element does not keep the other
            // names from being checked.
            ADD_FAILURE() << "no such element";
            continue;
        }
        const engine::ScreenRect r = element->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_LE(r.y + r.height, 910.0f + 0.01f);
        EXPECT_GE(r.y, 30.0f - 0.01f);
    }
    // The screen is static and outlives the test, so its changed area would otherwise carry over
    // into the next one.
    engine::Screen::Reset();
}

}  // namespace

namespace {

TEST_F(UIManagerTest, OnALargerPhoneTheScreensScaleToItAndStayPressable) {
    engine::Screen::SetSize(1080, 2340);  // a tall phone, twice as wide as the reference screen
    Build();
    GameObject& bar = *GameObject::Find("TopBar");
    const engine::ScreenRect r = bar.GetComponent<engine::RectTransform>()->screenRect();
    // The scale is 1080 / 540 = 2, so the bar of 516 becomes 1032 wide. Scaling by height would
    // give another factor, and this width would not match.
    EXPECT_NEAR(r.width, 2.0f * 516.0f, 0.5f) << "scaled with the width";
    // The gap of 12 below the upper edge doubles as well: 2340 - 24 = 2316.
    EXPECT_NEAR(r.y + r.height, 2340.0f - 2.0f * 12.0f, 0.5f) << "and still at the top";
    GameObject& confirm = *GameObject::Find("Confirm");
    const engine::ScreenRect c = confirm.GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_NEAR(c.y, 2.0f * 60.0f, 0.5f) << "the bottom button on the bottom";
    const engine::Vector2 centre{c.x + c.width * 0.5f, c.y + c.height * 0.5f};
    // The centre is in real screen pixels, so a hit proves that input is mapped with the same
    // scale as the drawing.
    EXPECT_EQ(engine::UISystem::Raycast(centre).button, confirm.GetComponent<engine::Button>());
    engine::Screen::Reset();
}

}  // namespace
