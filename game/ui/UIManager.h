#pragma once
// UIManager: the screens of both modes. It switches the lab canvas and the two canvases of a run, keeps the top
// bar (level, experience fill, coins) and the lab's attack and defence numbers, runs the win, fail and crate
// panels, the hero collection and the hero card panel with its upgrade, starts the splash from the lab into a
// run, and makes the widgets mobs and the hero place on the run's overlay (life bars, edge arrows, target marks).
//
// Panels are addressed by child position; the screen builders (content/ui) keep these layouts:
//   win panel      4/0 the reward card: 0 face (1/0 portrait, 2 badge), 1/0/0 progress fill, 1/0/1 progress
//                  text, 2/1 level text; 5/1 the run's coins
//   crate slot     0 reward display (0 closed face, 1 card face: 1/0 portrait, 2 badge; 2 coin face: 1 amount),
//                  1 the claim button, 2 the opened marker
//   collection     per card: 0 unlocked face (1/0/0 fill, 1/0/1 text, 2/1 level, 3 upgrade-ready mark), 1 locked
//   hero card      0/0/0 portrait; details = 0/1: 0 name, 1/1/0 portrait, 2/1 and 3/1 bonus, 4/0/0/0 fill,
//                  4/0/0/1 text, 4/0/1 upgrade-ready mark, 4/1/1 level, 5 upgrade button (5/1 price)

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "game/flow/Constants.h"
#include "utility/core/SceneSingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine
class UILabManager;

class UIManager : public PlovanLibrary::Core::SceneSingleton<UIManager> {
public:
    /// The portrait of one theme.
    struct HeroSprites {
        Constants::AnimeType animeType = Constants::AnimeType::EMPTY;
        engine::SpritePtr image;
    };

    /// Raised by a crate when the hero opens it; opens the crate panel.
    engine::Event<> OnCrateOpen;
    /// Raised when the crate panel is left; the open crate listens to it.
    engine::Event<> OnContinueButton;
    /// The run's overlay: parent of every mob and hero widget.
    engine::Ref<engine::Canvas> canvasInGame;
    /// The run's screen: top bar, result panels, crate panel.
    engine::Ref<engine::Canvas> canvasGame;
    engine::Ref<engine::Canvas> canvasLab;
    /// The lab's button controller.
    engine::Ref<UILabManager> uiLabManager;
    /// Widget templates: a mob's life bar (with a slider), the hero's, the edge arrow, the target mark.
    engine::Template lifeBarMob;
    engine::Template lifeBarPlayer;
    engine::Template arrowTarget;
    engine::Template autoTarget;
    /// The top bar.
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Image> LevelFill;
    engine::Ref<engine::Text> Coins;
    /// The hero collection; no code touches it.
    engine::Ref<engine::GameObject> CollectionMenu;
    /// The hero card panel.
    engine::Ref<engine::GameObject> SelectionMenu;
    /// Activating it plays the splash, whose midpoint starts the run.
    engine::Ref<engine::GameObject> SplashTransi;
    /// The claim buttons of the crate panel, one per slot; each one's parent is its slot.
    std::vector<engine::Ref<engine::GameObject>> ClaimCrate;
    /// The collection's cards are its children.
    engine::Ref<engine::GameObject> CollectionCard;
    engine::Ref<engine::GameObject> WinUI;
    engine::Ref<engine::GameObject> FailUI;
    engine::Ref<engine::GameObject> crateUI;
    /// The lab's numbers.
    engine::Ref<engine::Text> AttackText;
    engine::Ref<engine::Text> DefenseText;
    /// Card frames: a hero unlocked by this reward, and one unlocked before.
    engine::SpritePtr FirstUnlock;
    engine::SpritePtr NormalUnlock;
    /// Title of the win panel's card.
    engine::Ref<engine::Text> NewHero;
    /// One portrait per theme; element 0 is shown for a theme that has none. [Limit: not empty]
    std::vector<HeroSprites> heroSprites;
    /// The hero the last card operation chose; UpgradeCard upgrades it.
    HeroSprites heroSelected;

    /// Price of one card upgrade, coins.
    static constexpr int kUpgradePrice = 300;
    /// Bounds of a crate's coin reward, both included.
    static constexpr int kCrateCoinsMin = 30;
    static constexpr int kCrateCoinsMax = 150;
    /// Seconds a claimed crate stays shown before the panel closes.
    static constexpr float kCrateShowTime = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    /// The coin counter, then the level and its experience fill.
    void Start() override;
    /// The debug key C: leaves the crate panel.
    void Update() override;

    /// The coin counter shows the stored balance.
    void RefreshCoins();
    /// The level text and the experience fill (experience ÷ the level's goal).
    void RefreshLevel();
    /// Attack and defence in the lab: level × 100 plus the outfit's bonus.
    void UpdateAttack();
    void UpdateDefense();

    void EnableCanvasLab();
    void DisableCanvasLab();
    /// Both canvases of a run: the screen and the overlay.
    void EnableCanvasGame();
    void DisableCanvasGame();

    /// A new widget from its template under the overlay; its position reads in screen pixels.
    engine::GameObject& CreateLifeBarMob();
    engine::GameObject& CreateArrowTarget();
    engine::GameObject& CreateAutoTarget();
    engine::GameObject& CreateLifeBarPlayer();

    /// A warning haptic, then shows or hides `Menu`.
    void OpenMenu(const engine::Ref<engine::GameObject>& Menu);
    void CloseMenu(const engine::Ref<engine::GameObject>& Menu);

    /// The level was won: the win panel, its card reward, the analytics "win".
    void OnGameFinish();
    /// The level was lost: the fail panel, a failure haptic, the analytics "lose".
    void OnGameOver();
    /// Opens the crate panel.
    void OnCrateOpenCallback();
    /// A claim button: draws a card (half the time) or 30 to 150 coins into the slot's reward display `Reward`,
    /// grants it, and closes the panel a second later.
    void GetRandomCrate(engine::GameObject& Reward);
    /// Every crate slot closed and claimable again.
    void ResetCrate();
    /// Closes the crate panel and raises OnContinueButton.
    void OnClickContinueButton();

    /// Plays the splash from the lab into a run.
    void SplashTransition();
    /// The splash's midpoint: the run starts while the splash covers the screen.
    void SplashTransitionEvent();

    /// Refreshes every card of the collection.
    void CheckCollectionMenu();
    /// Opens and fills the hero card panel for the theme named `anime` ("NARUTO"); element 0 for an unknown name.
    void OpenSelectionMenu(const std::string& anime);
    /// Pays 300 coins and raises the selected hero's card one level; nothing without the coins.
    void UpgradeCard();
    /// Draws the win's card, fills the win panel's card and grants it.
    void CheckWinCardUnlock();

protected:
    void Init() override {}

private:
    /// heroSelected = element 0, then the first element whose theme is named `anime` (exactly).
    void SelectHero(std::string_view anime);
    /// A theme from the progression list of the stored player level.
    Constants::AnimeType DrawRewardTheme() const;
    /// Badge "+1" or "NEW" and the face's frame, for a card unlocked before or not.
    void ShowCardFace(engine::GameObject& face, bool unlocked) const;
    engine::GameObject& CreateWidget(const engine::Template& widget);
};
