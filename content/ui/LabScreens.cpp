/*
 * Builds the lab scene's interface: the stats, the buttons that open the collection and the hero
 * card, two settings toggles, the confirm and fight buttons, and the two overlay menus.
 * BuildLabScreens creates one safe area, and the builders store what changes later in the
 * UIManager passed in or in the UILabManager they add to the canvas object. A press reaches its
 * target through a lookup or a tested Ref, so it does nothing once the target is gone. Child order
 * matters, since numbered comments describe it and some children are fetched here with GetChild.
 */
#include "content/ui/HeroArt.h"
#include "content/ui/ScreenKit.h"
#include "content/ui/Screens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/TogSound.h"
#include "game/player/PlayerManager.h"
#include "game/progress/CollectionCard.h"
#include "game/ui/TogVib.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"

#include <string>

namespace content::ui {

namespace {

using AnimeType = Constants::AnimeType;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Ten cards in rows of four fit a portrait screen in three rows.
constexpr int kCollectionColumns = 4;
// Four columns with gaps of 10 take 4 * 118 + 30 = 502 of the grid's 520 units, and three rows
// with gaps of 12 take 3 * 176 + 24 = 552 of its 600. Check both sums before enlarging a card.
constexpr Vector2 kCollectionCardSize{118.0f, 176.0f};

// Every call of the lab's controls goes through the live interface, never a captured one.
template <class Call>
std::function<void()> OnUI(Call call) {
    // The callable is copied into the returned function, so it may hold values such as a name or a
    // Ref, but must not refer to locals of the builder.
    return [call] {
        if (auto ui = UIManager::Instance()) call(*ui);
    };
}

GameObject& IconButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 offset,
                       engine::SpriteIcon icon, std::function<void()> onClick) {
    GameObject& button =
        ActionButton(name, parent, anchor, offset, {84.0f, 84.0f}, "", kPanelColor, std::move(onClick));
    GameObject& glyph = Element("Icon", button.transform(), kCentre, {0.0f, 0.0f}, {48.0f, 48.0f});
    AddImage(glyph, engine::MakeIconSprite(icon, 48), kInkColor);
    return button;
}

// A settings button: 0 the icon its toggle swaps, 1 the caption under it.
GameObject& ToggleButton(const std::string& name, Transform& parent, Vector2 offset, const std::string& caption) {
    // The handler is left empty because the component it will call can only be added once the
    // button exists; the caller adds it afterwards.
    GameObject& button = ActionButton(name, parent, {1.0f, 1.0f}, offset, {84.0f, 84.0f}, "", kPanelColor, {});
    // BuildLabControls fetches this object as child 0, so it must stay the first child, which also
    // relies on ActionButton adding no label for an empty caption. It has no Image yet: the caller
    // adds one, already showing the right sprite.
    Element("Icon", button.transform(), kCentre, {0.0f, 8.0f}, {52.0f, 52.0f});
    GameObject& label = Element("Caption", button.transform(), kBottom, {0.0f, 4.0f}, {84.0f, 20.0f});
    AddText(label, caption, 16, kInkColor);
    return button;
}

// A close button in a panel's top-right corner.
void CloseButton(Transform& panel, engine::Ref<GameObject> target) {
    GameObject& close = IconButton("Close", panel, {1.0f, 1.0f}, {-16.0f, -16.0f}, engine::SpriteIcon::Cross,
                                   OnUI([target](UIManager& ui) { ui.CloseMenu(target); }));
    // As the last sibling the button is drawn over the panel's content, and it leaves the
    // numbering of that content unchanged.
    close.transform().SetAsLastSibling();
}

// A card: 0 unlocked face (0 portrait, 1 progress with 0 the bar, 2 level with 1 the text, 3 upgrade-ready
// mark), 1 locked face. A press opens the theme's hero card.
void BuildCollectionCard(Transform& grid, AnimeType theme, int index) {
    // Columns are centred on the grid and rows run downwards. Index 5 gives column 1 and row 1, so
    // x = (1 - 1.5) * 128 = -64 and y = -188.
    const int column = index % kCollectionColumns;
    const int row = index / kCollectionColumns;
    const Vector2 at{(float(column) - 0.5f * float(kCollectionColumns - 1)) * (kCollectionCardSize.x + 10.0f),
                     -float(row) * (kCollectionCardSize.y + 12.0f)};
    const std::string name = Constants::ToString(theme);
    // The theme's name serves both as the object's name and as the argument of the press. It is
    // captured by value, since the handler runs long after this function returns.
    GameObject& card = ActionButton(name, grid, kTop, at, kCollectionCardSize, "", engine::Color{},
                                    OnUI([name](UIManager& ui) { ui.OpenSelectionMenu(name); }));
    // Replaces the sprite on the button's own image with the steel frame. The pointer is not
    // checked, so ActionButton must put an Image on the object it returns.
    card.GetComponent<engine::Image>()->sprite =
        CardFrame(false, int(kCollectionCardSize.x), int(kCollectionCardSize.y));
    card.AddComponent<::CollectionCard>().animeType = theme;

    GameObject& unlocked = Element("Unlocked", card.transform(), kCentre, {0.0f, 0.0f}, kCollectionCardSize);
    GameObject& portrait = Element("Portrait", unlocked.transform(), kTop, {0.0f, -10.0f}, {96.0f, 96.0f});
    AddImage(portrait, HeroPortrait(theme), engine::Color{});
    GameObject& progress = Element("Progress", unlocked.transform(), kBottom, {0.0f, 40.0f}, {100.0f, 22.0f});
    ProgressBar("Bar", progress.transform(), kCentre, {0.0f, 0.0f}, {100.0f, 22.0f});
    CaptionRow("Level", unlocked.transform(), kBottom, {0.0f, 6.0f}, {100.0f, 30.0f}, "LV ", "1", 22);
    GameObject& ready = Element("UpgradeReady", unlocked.transform(), {1.0f, 1.0f}, {6.0f, 6.0f}, {40.0f, 40.0f});
    AddImage(ready, engine::MakeIconSprite(engine::SpriteIcon::Plus, 40), kGoColor);
    // The mark starts hidden but exists from the start, which keeps its place as child 3 of the
    // unlocked face.
    ready.SetActive(false);

    // Both faces are built at the full card size, one over the other, and only the unlocked one
    // starts active. Swapping them later is a matter of two SetActive calls, with nothing to
    // rebuild.
    GameObject& locked = Element("Locked", card.transform(), kCentre, {0.0f, 0.0f}, kCollectionCardSize);
    AddImage(locked, engine::MakeRoundedRectSprite(int(kCollectionCardSize.x), int(kCollectionCardSize.y), 20.0f),
             engine::Color{0.05f, 0.05f, 0.08f, 0.85f});
    GameObject& shadow = Element("Portrait", locked.transform(), kTop, {0.0f, -10.0f}, {96.0f, 96.0f});
    // Reuses the shared portrait sprite under a dark tint, so the locked face needs no picture of
    // its own.
    AddImage(shadow, HeroPortrait(theme), engine::Color{0.15f, 0.15f, 0.2f, 1.0f});
    Label("Caption", locked.transform(), "LOCKED", 24, kMutedColor)
        .rectTransform()
        ->SetAnchors({0.0f, 0.0f}, {1.0f, 0.3f});
    locked.SetActive(false);
}

void BuildCollection(UIManager& manager, Transform& area) {
    GameObject& menu = Overlay("CollectionMenu", area);
    Label("Title", menu.transform(), "HEROES", 52, kGoldColor)
        .rectTransform()
        ->SetAnchors({0.0f, 0.86f}, {1.0f, 0.95f});
    GameObject& grid = Element("CollectionCard", menu.transform(), kTop, {0.0f, -150.0f}, {520.0f, 600.0f});
    // The position is the theme's value less 1, which takes DRAGONBALL to be 1 and puts it in the
    // top-left cell. Cards become children of the grid in theme order.
    for (int value = int(AnimeType::DRAGONBALL); value <= int(AnimeType::MY_HERO_ACADEMIA); ++value)
        BuildCollectionCard(grid.transform(), AnimeType(value), value - 1);
    manager.CollectionMenu = menu;
    manager.CollectionCard = grid;
    CloseButton(menu.transform(), menu);
}

// 0 the card (0 portrait holder with 0 the portrait; 1 details), 1 close. Details: 0 name, 1 medallion (1/0 the
// second portrait), 2 attack bonus (1 text), 3 defence bonus (1 text), 4 progress (0 bar row: 0 bar, 1 ready
// mark; 1 level row: 1 text), 5 upgrade button (1 the price).
void BuildSelectionMenu(UIManager& manager, Transform& area) {
    GameObject& menu = Overlay("SelectionMenu", area);
    GameObject& card = Box("Card", menu.transform(), kCentre, {0.0f, 0.0f}, {480.0f, 760.0f}, kPanelColor);
    GameObject& holder = Element("PortraitHolder", card.transform(), kTop, {0.0f, -30.0f}, {240.0f, 240.0f});
    // Both portraits in this menu start without a sprite, as no theme has been chosen while the
    // menu is being built.
    AddImage(Element("Portrait", holder.transform(), kCentre, {0.0f, 0.0f}, {240.0f, 240.0f}), nullptr,
             engine::Color{});

    GameObject& details = Element("Details", card.transform(), kBottom, {0.0f, 20.0f}, {440.0f, 460.0f});
    Transform& d = details.transform();
    GameObject& name = Element("Name", d, kTop, {0.0f, 0.0f}, {440.0f, 56.0f});
    AddText(name, "DRAGONBALL", 40, kInkColor);
    GameObject& medallion = Element("Medallion", d, {0.0f, 1.0f}, {0.0f, -60.0f}, {80.0f, 80.0f});
    AddImage(medallion, engine::MakeCircleSprite(80), kAccentColor);
    // The ring comes before the holder, which makes the holder child 1 of the medallion and the
    // second portrait its child 0.
    GameObject& ring = Element("Ring", medallion.transform(), kCentre, {0.0f, 0.0f}, {80.0f, 80.0f});
    AddImage(ring, engine::MakeRingSprite(80, 4.0f), kGoldColor);
    GameObject& small = Element("Holder", medallion.transform(), kCentre, {0.0f, 0.0f}, {72.0f, 72.0f});
    AddImage(Element("Portrait", small.transform(), kCentre, {0.0f, 0.0f}, {72.0f, 72.0f}), nullptr, engine::Color{});
    CaptionRow("Attack", d, kTop, {40.0f, -80.0f}, {320.0f, 40.0f}, "ATTACK ", "+0%", 30);
    CaptionRow("Defense", d, kTop, {40.0f, -124.0f}, {320.0f, 40.0f}, "DEFENSE ", "+0%", 30);

    GameObject& progress = Element("Progress", d, kTop, {0.0f, -190.0f}, {440.0f, 110.0f});
    GameObject& barRow = Element("BarRow", progress.transform(), kTop, {0.0f, 0.0f}, {440.0f, 44.0f});
    ProgressBar("Bar", barRow.transform(), kCentre, {0.0f, 0.0f}, {340.0f, 36.0f});
    GameObject& ready = Element("UpgradeReady", barRow.transform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    AddImage(ready, engine::MakeIconSprite(engine::SpriteIcon::Plus, 40), kGoColor);
    ready.SetActive(false);
    CaptionRow("Level", progress.transform(), kBottom, {0.0f, 0.0f}, {440.0f, 50.0f}, "LEVEL ", "1", 34);

    GameObject& upgrade = ActionButton("Upgrade", d, kBottom, {0.0f, 0.0f}, {300.0f, 96.0f}, "UPGRADE", kGoColor,
                                       OnUI([](UIManager& ui) { ui.UpgradeCard(); }));
    // Child 0 is the caption that ActionButton made. It is moved to the upper 60% of the button so
    // that the price fits below; the price box reaches up to 45%, so the two share a strip of 5%,
    // about 5 of the 96 units.
    upgrade.transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.4f},
                                                                                                   {1.0f, 1.0f});
    GameObject& price = engine::CreateUIObject("Price", &upgrade.transform());
    Stretch(price, {0.0f, 0.0f}, {1.0f, 0.45f});
    // Written from the constant itself, so the label follows any change of the price.
    AddText(price, std::to_string(UIManager::kUpgradePrice), 26, kGoldColor);

    manager.SelectionMenu = menu;
    CloseButton(menu.transform(), menu);
}

void BuildLabControls(UIManager& manager, GameObject& canvasObject, Transform& area) {
    // The lab manager sits on the canvas object, not on the safe area, and is linked to the
    // UIManager here, because the confirm and fight buttons reach it through that link.
    auto& lab = canvasObject.AddComponent<UILabManager>();
    manager.uiLabManager = lab;

    GameObject& stats = Box("Stats", area, kTop, {0.0f, -120.0f}, {420.0f, 64.0f}, kPanelColor);
    GameObject& attack =
        CaptionRow("Attack", stats.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {210.0f, 60.0f}, "ATK ", "100", 32);
    GameObject& defense =
        CaptionRow("Defense", stats.transform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {210.0f, 60.0f}, "DEF ", "100", 32);
    // In a caption row child 0 is the fixed label and child 1 the value. Only the value is stored,
    // so an update replaces the number and leaves "ATK " and "DEF " alone.
    manager.AttackText = attack.transform().GetChild(1).gameObject().GetComponent<engine::Text>();
    manager.DefenseText = defense.transform().GetChild(1).gameObject().GetComponent<engine::Text>();

    // Corner buttons are 84 wide and placed 96 apart, at 16 and 112, which leaves 12 between them.
    // The two settings mirror this from the right edge with -16 and -112.
    IconButton("OpenCollection", area, {0.0f, 1.0f}, {16.0f, -16.0f}, engine::SpriteIcon::Star, OnUI([](UIManager& ui) {
                   ui.OpenMenu(ui.CollectionMenu);
                   ui.CheckCollectionMenu();
               }));
    IconButton("OpenHeroCard", area, {0.0f, 1.0f}, {112.0f, -16.0f}, engine::SpriteIcon::Heart, OnUI([](UIManager& ui) {
                   // The card of the shirt's theme, the one that arms the hero.
                   auto player = PlayerManager::Instance();
                   // Without a PlayerManager the card of DRAGONBALL opens, so the button still has
                   // something to show.
                   ui.OpenSelectionMenu(Constants::ToString(player ? player->GetBodyAnim() : AnimeType::DRAGONBALL));
               }));

    // The two settings side by side in the top-right corner, each captioned so a player tells them apart.
    GameObject& vibration = ToggleButton("Vibration", area, {-16.0f, -16.0f}, "VIB");
    auto& vibrationToggle = vibration.AddComponent<TogVib>();
    // Both sprites are set before the image is created, because AddImage is given one of them as
    // its first picture.
    vibrationToggle.IphoneVib = engine::MakeIconSprite(engine::SpriteIcon::Check, 52);
    vibrationToggle.IphoneNotVib = engine::MakeIconSprite(engine::SpriteIcon::Cross, 52);
    vibrationToggle.IphoneImg =
        AddImage(vibration.transform().GetChild(0).gameObject(), vibrationToggle.IphoneVib, kInkColor);
    // The handler keeps a Ref and tests it on each press, since the local C++ reference cannot be
    // checked.
    engine::Ref<TogVib> vibrationRef = vibrationToggle;
    vibration.GetComponent<engine::Button>()->onClick.Add([vibrationRef] {
        if (vibrationRef) vibrationRef->Vibration();
    });

    GameObject& sound = ToggleButton("Sound", area, {-112.0f, -16.0f}, "SOUND");
    // Follows the same steps as the vibration button: component, sprites, image on child 0, and
    // the handler last.
    auto& soundToggle = sound.AddComponent<TogSound>();
    soundToggle.SoundOn = engine::MakeIconSprite(engine::SpriteIcon::Check, 52);
    soundToggle.SoundOff = engine::MakeIconSprite(engine::SpriteIcon::Cross, 52);
    soundToggle.SoundImg = AddImage(sound.transform().GetChild(0).gameObject(), soundToggle.SoundOn, kInkColor);
    engine::Ref<TogSound> soundRef = soundToggle;
    sound.GetComponent<engine::Button>()->onClick.Add([soundRef] {
        if (soundRef) soundRef->Sound();
    });

    // Both buttons confirm the centred piece; the fight button is the one shown on the last row.
    auto next = [] {
        // Both links are tested, because a UIManager can exist without a lab manager:
        // BuildGameScreens, for one, never sets uiLabManager.
        auto ui = UIManager::Instance();
        if (ui && ui->uiLabManager) ui->uiLabManager->MoveToNextStep();
    };
    GameObject& confirm =
        ActionButton("Confirm", area, kBottom, {0.0f, 60.0f}, {320.0f, 100.0f}, "CONFIRM", kAccentColor, next);
    GameObject& fight = ActionButton("Fight", area, kBottom, {0.0f, 60.0f}, {320.0f, 100.0f}, "FIGHT!",
                                     engine::Color{0.9f, 0.25f, 0.2f, 1.0f}, next);
    // Fight has the same place and size as confirm and is created after it, so while active it
    // would cover confirm. It starts hidden, and the lab manager receives both buttons below.
    fight.SetActive(false);
    lab.buttonValidateCloth = confirm;
    lab.buttonFightCloth = fight;
}

}  // namespace

// The controls may be built before the menus they open, because their handlers read CollectionMenu
// from the manager at the press and not while building.
void BuildLabScreens(UIManager& manager, Transform& canvas) {
    Transform& area = SafeArea(canvas).transform();
    BuildLabControls(manager, canvas.gameObject(), area);
    // The panels last, the hero card over the collection it is opened from.
    BuildCollection(manager, area);
    BuildSelectionMenu(manager, area);
}

}  // namespace content::ui
