#pragma once
// The scene "Game" as built for the player, with its real screens, started in debug mode without a run (so
// neither mode is switched on) unless a test starts one: the interface tests read and press what a player sees.

#include "content/game/GameScene.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataPlayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

#include <initializer_list>
#include <string>

namespace uitest {

class UIScene : public gametest::GameFixture {
protected:
    UIScene() { harness.engine.SetAnimation(&animation); }

    /// Builds the scene and runs its first frame (every manager starts); in the lab when `inLab`.
    void Build(bool startRun = false, bool inLab = false) {
        content::GameSettings settings;
        settings.flow.isDebugMode = !inLab;
        settings.flow.isStartGame = startRun;
        content::BuildGameScene(harness.scene(), settings);
        harness.Step(1);
        ui = &*UIManager::Instance();
        data = &*DataPlayerManager::Instance();
    }

    static std::string TextAt(engine::GameObject& panel, std::initializer_list<int> path) {
        engine::Text* text = panel.transform().ComponentAt<engine::Text>(path);
        return text ? text->text : "<no text>";
    }
    static engine::Image* ImageAt(engine::GameObject& panel, std::initializer_list<int> path) {
        return panel.transform().ComponentAt<engine::Image>(path);
    }
    static bool ActiveAt(engine::GameObject& panel, std::initializer_list<int> path) {
        engine::Transform* at = panel.transform().ChildAt(path);
        return at && at->gameObject().activeSelf();
    }
    /// What a tap on the button at `path` of `panel` does.
    static void Click(engine::GameObject& panel, std::initializer_list<int> path) {
        engine::Button* button = panel.transform().ComponentAt<engine::Button>(path);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsClickable());
        button->onClick.Raise();
    }
    /// Every theme's card at `level` with `counter`.
    void SetAllCards(int level, int counter) {
        for (int t = 1; t <= 10; ++t) {
            data->SetLevelCard(Constants::AnimeType(t), level);
            data->SetLevelCounterCard(Constants::AnimeType(t), counter);
        }
    }
    static int NextFrame() { return engine::Time::frameCount + 1; }

    engine::AnimationSystem animation;
    UIManager* ui = nullptr;
    DataPlayerManager* data = nullptr;
};

}  // namespace uitest
