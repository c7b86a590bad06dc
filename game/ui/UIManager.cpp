/*
 * Shows coins, level, cards and rewards, and turns menu and crate actions into changes of the
 * stored progress. A card reward draws a theme, selects its sprites into heroSelected, paints the
 * card and raises the theme's counter in DataPlayerManager. heroSelected is shared by the reward,
 * selection and upgrade paths, so an upgrade applies to the latest selection. Most texts and
 * images inside the panels are reached by child index, so reordering a panel's children means
 * changing the paths here.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/PlovanAnalytics.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/progress/CollectionCard.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/ProgressPlayerManager.h"
#include "utility/extensions/DelayedCallExtensions.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::Image;
using engine::Text;
using AnimeType = Constants::AnimeType;

namespace {

// Skips a null target, so a ComponentAt result can be passed straight in.
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(engine::Transform* at, bool active) {
    if (at) at->gameObject().SetActive(active);
}

// A card's progress: the counter towards the next level, which needs level + 1 rewards.
struct CardProgress {
    int level = 0;
    int counter = 0;
    // Dividing by level + 1 keeps a level 0 card from dividing by zero. At level 2 with counter 2
    // the fill is 2/3, the text is "2/3" and the upgrade is not ready; counter 3 makes it ready.
    float fill() const { return float(counter) / float(level + 1); }
    std::string text() const { return fmt::format("{0}/{1}", counter, level + 1); }
    bool upgradeReady() const { return counter >= level + 1; }
};

CardProgress ReadCard(AnimeType anime) {
    auto data = DataPlayerManager::Instance();
    if (!data) return {};
    return {data->GetLevelCard(anime), data->GetLevelCounterCard(anime)};
}

// The progress image and its text, which sit side by side in every card layout.
void ShowProgress(engine::Transform& bar, const CardProgress& card) {
    if (Image* fill = bar.ComponentAt<Image>({0})) fill->SetFillAmount(card.fill());
    SetText(bar.ComponentAt<Text>({1}), card.text());
}

int StoredLevel() {
    auto data = DataPlayerManager::Instance();
    return data ? data->GetPlayerLevel() : 1;
}

}  // namespace

void UIManager::OnEnable() {
    OnCrateOpen.Add(this, &UIManager::OnCrateOpenCallback);
    // The data manager outlives no scene but its hook does: it reaches whichever interface is live.
    DataPlayerManager::refreshCoins = [] {
        if (auto ui = UIManager::Instance()) ui->RefreshCoins();
    };
}

void UIManager::OnDisable() {
    OnCrateOpen.Remove(this, &UIManager::OnCrateOpenCallback);
    DataPlayerManager::refreshCoins = nullptr;
}

void UIManager::Start() {
    RefreshCoins();
    RefreshLevel();
}

void UIManager::Update() {
    // A debugging aid that leaves an open crate panel; with none open there is nothing to leave, and the key
    // plays no haptic and closes nothing.
    if (engine::Input::GetKeyDown(engine::Key::C) && crateUI && crateUI->activeSelf()) OnClickContinueButton();
}

void UIManager::RefreshCoins() {
    auto data = DataPlayerManager::Instance();
    if (data && Coins) Coins->text = std::to_string(data->GetCoins());
}

void UIManager::RefreshLevel() {
    auto data = DataPlayerManager::Instance();
    if (!data) return;
    const int level = data->GetPlayerLevel();
    if (Level) Level->text = std::to_string(level);
    // The casts keep the division from truncating: 150 XP at level 3, where 200 are needed, fills
    // 0.75 of the bar.
    if (LevelFill)
        LevelFill->SetFillAmount(float(data->GetPlayerXP()) / float(ProgressPlayerManager::GetPlayerXPReach(level)));
}

void UIManager::UpdateAttack() {
    auto player = PlayerManager::Instance();
    // Level 3 with a bonus of 30 shows 330. The 100 per level is the same factor as in
    // ProgressPlayerManager::GetDamagePlayer, so a change there has to be repeated here.
    if (AttackText && player) AttackText->text = std::to_string(StoredLevel() * 100 + player->GetBonusAttack());
}

void UIManager::UpdateDefense() {
    auto player = PlayerManager::Instance();
    // Uses the 100 per level of ProgressPlayerManager::GetLifePlayer, which has to stay in step
    // with this line.
    if (DefenseText && player) DefenseText->text = std::to_string(StoredLevel() * 100 + player->GetBonusDefense());
}

void UIManager::EnableCanvasLab() {
    if (canvasLab) canvasLab->gameObject().SetActive(true);
}

void UIManager::DisableCanvasLab() {
    if (canvasLab) canvasLab->gameObject().SetActive(false);
}

void UIManager::EnableCanvasGame() {
    if (canvasGame) canvasGame->gameObject().SetActive(true);
    if (canvasInGame) canvasInGame->gameObject().SetActive(true);
}

void UIManager::DisableCanvasGame() {
    if (canvasGame) canvasGame->gameObject().SetActive(false);
    if (canvasInGame) canvasInGame->gameObject().SetActive(false);
}

GameObject& UIManager::CreateWidget(const engine::Template& widget) {
    // Widgets are parented to the in-game canvas, so DisableCanvasGame hides them with it; without
    // that canvas they are created with a null parent.
    return engine::Instantiate(widget, canvasInGame ? &canvasInGame->transform() : nullptr);
}

GameObject& UIManager::CreateLifeBarMob() { return CreateWidget(lifeBarMob); }
GameObject& UIManager::CreateArrowTarget() { return CreateWidget(arrowTarget); }
GameObject& UIManager::CreateAutoTarget() { return CreateWidget(autoTarget); }
GameObject& UIManager::CreateLifeBarPlayer() { return CreateWidget(lifeBarPlayer); }

void UIManager::OpenMenu(const engine::Ref<GameObject>& Menu) {
    engine::Haptics::Warning();
    if (Menu) Menu->SetActive(true);
}

void UIManager::CloseMenu(const engine::Ref<GameObject>& Menu) {
    engine::Haptics::Warning();
    if (Menu) Menu->SetActive(false);
}

void UIManager::OnGameFinish() {
    OpenMenu(WinUI);
    CheckWinCardUnlock();
    if (auto analytics = PlovanAnalytics::Instance()) analytics->EndLevelEvent(true);
}

void UIManager::OnGameOver() {
    OpenMenu(FailUI);
    // OpenMenu has already played its warning haptic, so a lost run asks for two in a row.
    engine::Haptics::Failure();
    if (auto analytics = PlovanAnalytics::Instance()) analytics->EndLevelEvent(false);
}

void UIManager::SelectHero(std::string_view anime) {
    if (heroSprites.empty()) return;
    // The first entry is the fallback for a name that matches none. With an empty list the method
    // has already returned and the previous selection stays.
    heroSelected = heroSprites.front();
    for (const HeroSprites& hero : heroSprites) {
        if (Constants::ToString(hero.animeType) != anime) continue;
        heroSelected = hero;
        break;
    }
}

AnimeType UIManager::DrawRewardTheme() const {
    auto progress = ProgressPlayerManager::Instance();
    if (!progress) return AnimeType::DRAGONBALL;
    const std::vector<AnimeType> themes = progress->GetNextAnime(StoredLevel());
    if (themes.empty()) return AnimeType::DRAGONBALL;  // a level below 1: the first theme, the one every player has
    // Range leaves out its upper bound, so a list of three themes gives index 0, 1 or 2.
    return themes[size_t(engine::Random::Range(0, int(themes.size())))];
}

// `unlocked` is the card's state before the reward being shown: false picks the FirstUnlock frame
// and "NEW", true the NormalUnlock frame and "+1".
void UIManager::ShowCardFace(GameObject& face, bool unlocked) const {
    if (auto* frame = face.GetComponent<Image>()) frame->sprite = unlocked ? NormalUnlock : FirstUnlock;
    engine::Transform* badge = face.transform().ChildAt({2});
    SetActive(badge, true);
    if (badge) SetText(badge->ComponentAt<Text>({0}), unlocked ? "+1" : "NEW");
}

void UIManager::CheckWinCardUnlock() {
    auto data = DataPlayerManager::Instance();
    if (!WinUI || !data) return;
    const AnimeType theme = DrawRewardTheme();
    SelectHero(Constants::ToString(theme));
    engine::Transform* card = WinUI->transform().ChildAt({4, 0});
    engine::Transform* face = card ? card->ChildAt({0}) : nullptr;
    // Read before the counter is raised below, so the face and the title describe the card as it
    // stood before this reward.
    const bool unlocked = data->IsCardUnlock(theme);
    if (face) ShowCardFace(face->gameObject(), unlocked);
    if (NewHero) NewHero->text = unlocked ? "NEW UPGRADE" : "NEW HERO";
    data->UpgradeLevelCounterCard(theme, 1);

    // The reward is already credited at this point, so a missing card layout costs only the
    // display.
    if (!card) return;
    if (Image* portrait = card->ComponentAt<Image>({0, 1, 0})) portrait->sprite = heroSelected.image;
    // Read after the counter was raised, so the bar and the level include this reward.
    const CardProgress progress = ReadCard(theme);
    if (engine::Transform* bar = card->ChildAt({1, 0})) ShowProgress(*bar, progress);
    SetText(card->ComponentAt<Text>({2, 1}), std::to_string(progress.level));
    SetText(WinUI->transform().ComponentAt<Text>({5, 1}), std::to_string(data->GetCoinsLevel()));
}

void UIManager::OnCrateOpenCallback() { OpenMenu(crateUI); }

// Hides child 0 of Reward, then shows child 1 with a card when the draw is below 0.5, otherwise
// child 2 with coins. The reward is credited at once; the delayed call only closes the panel and
// restores the crates.
void UIManager::GetRandomCrate(GameObject& Reward) {
    auto data = DataPlayerManager::Instance();
    engine::Haptics::Failure();
    SetActive(Reward.transform().ChildAt({0}), false);

    if (engine::Random::value() < 0.5f) {
        engine::Transform* face = Reward.transform().ChildAt({1});
        SetActive(face, true);
        const AnimeType theme = DrawRewardTheme();
        SelectHero(Constants::ToString(theme));
        if (face) {
            if (Image* portrait = face->ComponentAt<Image>({1, 0})) portrait->sprite = heroSelected.image;
            // Asked before the counter goes up, as in CheckWinCardUnlock. Without a data manager
            // the card shows as "NEW" and nothing is credited.
            ShowCardFace(face->gameObject(), data && data->IsCardUnlock(theme));
        }
        if (data) data->UpgradeLevelCounterCard(theme, 1);
    } else {
        engine::Transform* face = Reward.transform().ChildAt({2});
        SetActive(face, true);
        // The + 1 makes kCrateCoinsMax itself a possible result, since Range excludes its upper
        // bound.
        const int coins = engine::Random::Range(kCrateCoinsMin, kCrateCoinsMax + 1);
        if (face) SetText(face->ComponentAt<Text>({1}), std::to_string(coins));
        if (data) data->AddCoins(coins);
        RefreshCoins();
    }

    if (engine::Transform* slot = Reward.transform().parent()) {
        SetActive(slot->ChildAt({1}), false);
        SetActive(slot->ChildAt({2}), true);
    }
    // Every claim button in the list is disabled, not just that of the opened crate, and
    // ResetCrate enables them again.
    for (const auto& claim : ClaimCrate)
        if (auto* button = claim ? claim->GetComponent<engine::Button>() : nullptr) button->interactable = false;

    DelayedCallExtensions::Invoke(
        *this,
        [this] {
            OnClickContinueButton();
            ResetCrate();
        },
        kCrateShowTime);
}

// Undoes GetRandomCrate for each claim button's slot. The paths {0, 0} to {0, 2} stand for
// children 0 to 2 of Reward, which therefore has to be the slot's first child.
void UIManager::ResetCrate() {
    for (const auto& claim : ClaimCrate) {
        if (!claim) continue;
        if (auto* button = claim->GetComponent<engine::Button>()) button->interactable = true;
        if (engine::Transform* slot = claim->transform().parent()) {
            SetActive(slot->ChildAt({0, 0}), true);
            SetActive(slot->ChildAt({0, 1}), false);
            SetActive(slot->ChildAt({0, 2}), false);
            claim->SetActive(true);
            SetActive(slot->ChildAt({2}), false);
        }
    }
}

void UIManager::OnClickContinueButton() {
    CloseMenu(crateUI);
    // Raised after CloseMenu, so subscribers find the crate panel already inactive.
    OnContinueButton.Raise();
}

// Only switches the splash object on. The run starts later, when the clip's midpoint event reaches
// SplashTransitionEvent through SplashEvent.
void UIManager::SplashTransition() {
    if (SplashTransi) SplashTransi->SetActive(true);
}

void UIManager::SplashTransitionEvent() {
    if (auto game = GameManager::Instance()) game->StartGame();
}

void UIManager::CheckCollectionMenu() {
    if (!CollectionCard) return;
    auto data = DataPlayerManager::Instance();
    // Walks a copy of the child list, so a change to the list while cards are switched would not
    // disturb the loop.
    for (engine::Transform* card : std::vector(CollectionCard->transform().children())) {
        // The leading :: selects the class, because the member CollectionCard hides its name
        // inside this method.
        auto* marker = card->gameObject().GetComponent<::CollectionCard>();
        if (!marker || !data) continue;
        const AnimeType theme = marker->animeType;
        if (!data->IsCardUnlock(theme)) {
            // Child 1 is the view of a locked card and child 0 that of an unlocked one; both are
            // set each time, so a card unlocked since the last call swaps views.
            SetActive(card->ChildAt({0}), false);
            SetActive(card->ChildAt({1}), true);
            continue;
        }
        SetActive(card->ChildAt({1}), false);
        SetActive(card->ChildAt({0}), true);
        const CardProgress progress = ReadCard(theme);
        // This mark depends on the counter alone; the price in coins is considered in
        // OpenSelectionMenu and UpgradeCard.
        SetActive(card->ChildAt({0, 3}), progress.upgradeReady());
        SetText(card->ComponentAt<Text>({0, 2, 1}), std::to_string(progress.level));
        if (engine::Transform* bar = card->ChildAt({0, 1, 0})) ShowProgress(*bar, progress);
    }
}

void UIManager::OpenSelectionMenu(const std::string& anime) {
    OpenMenu(SelectionMenu);
    SelectHero(anime);
    // With no sprites SelectHero changes nothing, so stopping here avoids filling the menu from an
    // older selection.
    if (!SelectionMenu || heroSprites.empty()) return;

    engine::Transform& menu = SelectionMenu->transform();
    if (Image* portrait = menu.ComponentAt<Image>({0, 0, 0})) portrait->sprite = heroSelected.image;
    engine::Transform* details = menu.ChildAt({0, 1});
    if (!details) return;
    SetText(details->ComponentAt<Text>({0}), Constants::ToString(heroSelected.animeType));
    if (Image* portrait = details->ComponentAt<Image>({1, 1, 0})) portrait->sprite = heroSelected.image;

    const CardProgress card = ReadCard(heroSelected.animeType);
    // Five percent per card level, so level 3 reads "+15%"; the same text goes into both bonus
    // rows.
    const std::string bonus = fmt::format("+{0}%", card.level * 5);
    SetText(details->ComponentAt<Text>({2, 1}), bonus);
    SetText(details->ComponentAt<Text>({3, 1}), bonus);
    SetText(details->ComponentAt<Text>({4, 1, 1}), std::to_string(card.level));
    if (engine::Transform* bar = details->ChildAt({4, 0, 0})) ShowProgress(*bar, card);

    auto data = DataPlayerManager::Instance();
    // Needs a full counter as well as the price: a level 1 card with counter 1 stays disabled
    // however many coins there are.
    const bool canUpgrade = card.upgradeReady() && data && data->HasEnoughCoins(kUpgradePrice);
    SetActive(details->ChildAt({4, 0, 1}), canUpgrade);
    if (auto* upgrade = details->ComponentAt<engine::Button>({5})) upgrade->interactable = canUpgrade;
    SetText(details->ComponentAt<Text>({5, 1}), std::to_string(kUpgradePrice));
}

void UIManager::UpgradeCard() {
    auto data = DataPlayerManager::Instance();
    // Relies on OpenSelectionMenu having run first: it sets heroSelected and makes the upgrade
    // button interactable only once the counter is full.
    if (!data || !data->HasEnoughCoins(kUpgradePrice)) return;
    data->RemoveCoins(kUpgradePrice);
    data->UpgradeLevel(heroSelected.animeType);
    // Reopening the menu after both writes redraws the level, bonus, bar and button from the new
    // data. It goes through OpenMenu, so the warning haptic plays again.
    OpenSelectionMenu(Constants::ToString(heroSelected.animeType));
    CheckCollectionMenu();
    RefreshCoins();
}
