/*
 * Builds the game scene's screens under one safe area: the top bar and the win, fail and crate
 * panels. Objects that change during play are stored in the UIManager passed in, while parts
 * deeper down are identified by child index, as the numbered comments state. The order of creation
 * is therefore part of the contract, and a child inserted in the middle shifts every index after
 * it. Button handlers look up the GameManager or UIManager at the moment of the press and do
 * nothing when there is none.
 */
#include "content/ui/HeroArt.h"
#include "content/ui/ScreenKit.h"
#include "content/ui/Screens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace content::ui {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kCardSize{180.0f, 250.0f};

// Shared by the win panel's continue button and the fail panel's retry button, so both outcomes
// leave through the same reload.
void ReloadGame() {
    if (auto game = GameManager::Instance()) game->ReloadGame();
}

engine::SpritePtr CoinSprite(int size) { return engine::MakeCircleSprite(size); }

// Level badge on the left, the experience bar across, the coin count on the right.
void BuildTopBar(UIManager& manager, Transform& area) {
    GameObject& bar = Box("TopBar", area, kTop, {0.0f, -12.0f}, {516.0f, 84.0f}, kPanelColor);
    GameObject& badge = Element("LevelBadge", bar.transform(), {0.0f, 0.5f}, {10.0f, 0.0f}, {68.0f, 68.0f});
    AddImage(badge, engine::MakeCircleSprite(68), kAccentColor);
    manager.Level = Label("Level", badge.transform(), "1", 34, kInkColor);

    GameObject& track = Box("LevelTrack", bar.transform(), {0.0f, 0.5f}, {92.0f, 0.0f}, {260.0f, 24.0f}, kTrackColor);
    GameObject& fill = engine::CreateUIObject("LevelFill", &track.transform());
    // An inset of 3 on each side turns the 260 by 24 track into 254 by 18, the size the fill
    // sprite is made at, so its rounded ends are not distorted. Change the three together.
    Stretch(fill, {0.0f, 0.0f}, {1.0f, 1.0f}, 3.0f);
    engine::Image& fillImage = AddImage(fill, engine::MakeRoundedRectSprite(254, 18, 9.0f), kGoColor);
    fillImage.type = engine::ImageType::Filled;
    fillImage.SetFillAmount(0.0f);
    manager.LevelFill = fillImage;

    GameObject& coin = Element("CoinIcon", bar.transform(), {1.0f, 0.5f}, {-12.0f, 0.0f}, {40.0f, 40.0f});
    AddImage(coin, CoinSprite(40), kGoldColor);
    // The count ends 60 units from the bar's right end, 8 clear of the icon (12 + 40 = 52). Right
    // alignment makes longer numbers grow leftwards, away from the icon.
    GameObject& coins = Element("Coins", bar.transform(), {1.0f, 0.5f}, {-60.0f, 0.0f}, {110.0f, 50.0f});
    manager.Coins = AddText(coins, "0", 32, kInkColor, engine::TextAlignment::Right);
}

// The reward card of the win panel: 0 face, 1 progress (0 bar), 2 level (1 text).
GameObject& BuildRewardCard(UIManager& manager, Transform& holder) {
    // The 90 units added to the card's height, together with moving the face up by 40, make room
    // for two rows below it: the level from 0 to 36 and the progress bar from 44 to 74, measured
    // from the bottom edge.
    GameObject& card = Element("Card", holder, kCentre, {0.0f, 0.0f}, kCardSize + Vector2(0.0f, 90.0f));
    CardFace("Face", card.transform(), kCardSize, manager.FirstUnlock)
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, 40.0f});
    GameObject& progress = Element("Progress", card.transform(), kBottom, {0.0f, 44.0f}, {kCardSize.x, 30.0f});
    ProgressBar("Bar", progress.transform(), kCentre, {0.0f, 0.0f}, {kCardSize.x, 28.0f});
    CaptionRow("Level", card.transform(), kBottom, {0.0f, 0.0f}, {kCardSize.x, 36.0f}, "LEVEL ", "1", 28);
    return card;
}

// 0 title, 1 rays, 2 the card's title (NewHero), 3 the button, 4 the card's holder, 5 the coins (1 the text).
void BuildWinPanel(UIManager& manager, Transform& area) {
    // Children are numbered by creation and not by place on the screen: the button is 3 although
    // it sits at the bottom, and the card's holder is 4. Add new elements after the coins to keep
    // these numbers.
    GameObject& win = Overlay("WinUI", area);
    Transform& t = win.transform();
    Label("Title", t, "VICTORY!", 60, kGoldColor).rectTransform()->SetAnchors({0.0f, 0.78f}, {1.0f, 0.9f});
    GameObject& rays = Element("Rays", t, kCentre, {0.0f, 60.0f}, {420.0f, 420.0f});
    AddImage(rays, engine::MakeIconSprite(engine::SpriteIcon::Star, 420), engine::Color{1.0f, 0.85f, 0.3f, 0.18f});
    GameObject& title = Element("NewHero", t, kCentre, {0.0f, 250.0f}, {480.0f, 60.0f});
    manager.NewHero = AddText(title, "NEW HERO", 40, kInkColor);
    ActionButton("Continue", t, kBottom, {0.0f, 90.0f}, {300.0f, 90.0f}, "CONTINUE", kGoColor, ReloadGame);
    GameObject& holder = Element("CardHolder", t, kCentre, {0.0f, 40.0f}, kCardSize + Vector2(0.0f, 90.0f));
    BuildRewardCard(manager, holder.transform());
    GameObject& coins = Element("LevelCoins", t, kBottom, {0.0f, 210.0f}, {240.0f, 56.0f});
    AddImage(Element("CoinIcon", coins.transform(), {0.0f, 0.5f}, {20.0f, 0.0f}, {44.0f, 44.0f}), CoinSprite(44),
             kGoldColor);
    GameObject& count = Element("Count", coins.transform(), {1.0f, 0.5f}, {-10.0f, 0.0f}, {160.0f, 56.0f});
    AddText(count, "0", 40, kInkColor, engine::TextAlignment::Left);
    manager.WinUI = win;
}

// 0 title, 1 the button.
void BuildFailPanel(UIManager& manager, Transform& area) {
    GameObject& fail = Overlay("FailUI", area);
    // The title has no fixed position; its anchors give it the band between 55% and 70% of the
    // overlay's height, so it moves with the screen size.
    Label("Title", fail.transform(), "DEFEATED", 60, engine::Color{1.0f, 0.35f, 0.3f, 1.0f})
        .rectTransform()
        ->SetAnchors({0.0f, 0.55f}, {1.0f, 0.7f});
    ActionButton("Retry", fail.transform(), kCentre, {0.0f, -60.0f}, {300.0f, 90.0f}, "TRY AGAIN", kAccentColor,
                 ReloadGame);
    manager.FailUI = fail;
}

// A slot: 0 reward display (0 closed, 1 card face, 2 coin face with 1 its amount), 1 claim button, 2 opened mark.
void BuildCrateSlot(UIManager& manager, Transform& row, int index) {
    // Slot centres are 150 + 14 = 164 units apart. Subtracting 1 from the index centres a row of
    // three: -164, 0 and 164, in all 478 units wide inside the row's 480. Another number of slots
    // needs another offset.
    const Vector2 size{150.0f, 300.0f};
    GameObject& slot = Element("Slot" + std::to_string(index), row, {0.5f, 0.5f},
                               {(float(index) - 1.0f) * (size.x + 14.0f), 0.0f}, size);
    GameObject& reward = Element("Reward", slot.transform(), kTop, {0.0f, 0.0f}, {size.x, 200.0f});
    // The press handler outlives this function, so it captures this Ref by value and tests it
    // before use.
    engine::Ref<GameObject> rewardRef = reward;

    GameObject& closed = Box("Closed", reward.transform(), kCentre, {0.0f, 0.0f}, {130.0f, 110.0f},
                             engine::Color{0.55f, 0.33f, 0.15f, 1.0f});
    Box("Band", closed.transform(), kCentre, {0.0f, 0.0f}, {130.0f, 18.0f}, kGoldColor);
    GameObject& face = CardFace("Card", reward.transform(), {130.0f, 180.0f}, manager.NormalUnlock);
    // Of the three reward displays only the closed crate starts visible. The card and coin faces
    // are built now but inactive, which keeps their indices 1 and 2 fixed.
    face.SetActive(false);
    GameObject& coin = Element("Coins", reward.transform(), kCentre, {0.0f, 0.0f}, {130.0f, 180.0f});
    AddImage(Element("Icon", coin.transform(), kCentre, {0.0f, 20.0f}, {90.0f, 90.0f}), CoinSprite(90), kGoldColor);
    Element("Amount", coin.transform(), kBottom, {0.0f, 0.0f}, {130.0f, 44.0f});
    // The amount is child 1 because the icon was added to the coin face just before it.
    AddText(coin.transform().GetChild(1).gameObject(), "0", 36, kInkColor);
    coin.SetActive(false);

    GameObject& claim = ActionButton("Claim", slot.transform(), kBottom, {0.0f, 10.0f}, {130.0f, 70.0f}, "OPEN",
                                     kAccentColor, [rewardRef] {
                                         auto ui = UIManager::Instance();
                                         if (ui && rewardRef) ui->GetRandomCrate(*rewardRef);
                                     });
    // The mark is placed at the same point as the claim button and created after it, so it would
    // be drawn over the button if both were active. It starts hidden.
    GameObject& opened = Element("Opened", slot.transform(), kBottom, {0.0f, 10.0f}, {64.0f, 64.0f});
    AddImage(opened, engine::MakeIconSprite(engine::SpriteIcon::Check, 64), kGoColor);
    opened.SetActive(false);
    // Slots are built in rising order, so with a list that starts empty, ClaimCrate[i] is the
    // button of slot i.
    manager.ClaimCrate.push_back(claim);
}

// 0 title, 1 the slots, 2 the continue button.
void BuildCratePanel(UIManager& manager, Transform& area) {
    GameObject& crate = Overlay("CrateUI", area);
    Label("Title", crate.transform(), "PICK A CRATE", 48, kGoldColor)
        .rectTransform()
        ->SetAnchors({0.0f, 0.7f}, {1.0f, 0.8f});
    GameObject& row = Element("Slots", crate.transform(), kCentre, {0.0f, 40.0f}, {480.0f, 300.0f});
    for (int i = 0; i < kCrateSlots; ++i) BuildCrateSlot(manager, row.transform(), i);
    ActionButton("Continue", crate.transform(), kBottom, {0.0f, 120.0f}, {280.0f, 84.0f}, "CONTINUE", kGoColor, [] {
        if (auto ui = UIManager::Instance()) ui->OnClickContinueButton();
    });
    manager.crateUI = crate;
}

}  // namespace

// Run this once per manager: the other fields are simply overwritten, but ClaimCrate is appended
// to, and a second run would add new buttons behind the old ones.
void BuildGameScreens(UIManager& manager, Transform& canvas) {
    Transform& area = SafeArea(canvas).transform();
    BuildTopBar(manager, area);
    // Panels after the bar: they draw over it and keep presses from it.
    BuildWinPanel(manager, area);
    BuildFailPanel(manager, area);
    BuildCratePanel(manager, area);
}

}  // namespace content::ui
