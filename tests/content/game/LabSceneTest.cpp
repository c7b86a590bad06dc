// The lab as the scene "Game" opens it: the strip wired to the lab screen's buttons and picture, a locked head
// confirmed through the lab interface written into the hero's head but keeping the row, and the hand-over after
// the pants in its order: the selection ends, the lab camera moves forward, the splash plays, and the run starts
// behind it while the lab goes.
#include "content/game/BuildLab.h"
#include "content/game/BuildUI.h"
#include "content/game/GameScene.h"
#include "content/lab/LabScenery.h"
#include "content/ui/ReferenceFrame.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/lab/ClothSelectionHandler.h"
#include "game/lab/LabManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

struct Lab : gametest::GameFixture {
    engine::AnimationSystem animation;  // the splash plays as a clip

    Lab() {
        harness.engine.SetAnimation(&animation);
        content::BuildGameScene(harness.scene(), content::GameSettings{});  // the shipped start: the lab
        GameManager::Instance()->playerTemplate = HeroTemplate(true);
        harness.Step(8);  // the starts, then the first item's dressing
    }

    ClothSelectionHandler& strip() { return *LabManager::Instance()->UILabManager->ClothSelectionHandler; }
    UILabManager& buttons() { return *UIManager::Instance()->uiLabManager; }
    /// Centres item `index` of the current row and lets it be worn.
    void Centre(int index) {
        strip().transform().SetLocalPosition({-strip().offsetX * float(index), 0.0f, 0.0f});
        strip().SelectCurrentItem();
        harness.Step(8);
    }
};

TEST_F(Lab, TheSceneStartsInTheLabWithTheStripWiredToTheLabScreen) {
    ASSERT_TRUE(LabManager::Instance());
    EXPECT_TRUE(GameManager::Instance()->lab->activeInHierarchy());
    EXPECT_FALSE(GameManager::Instance()->player) << "no run yet";
    const LabManager& lab = *LabManager::Instance();
    ASSERT_TRUE(lab.UILabManager);
    EXPECT_EQ(lab.UILabManager.get(), &buttons());
    EXPECT_EQ(strip().labManager.get(), &buttons());
    EXPECT_TRUE(lab.FxLabManager);
    EXPECT_EQ(lab.FxLabManager->FxItems.size(), 10u) << "a burst per theme";
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(strip().Row(ClothType(slot))->childCount(), 10) << slot;

    const GameObject& canvas = *GameObject::Find(content::kCanvasLab);
    const auto* frame = canvas.GetComponentInChildren<content::ui::ReferenceFrame>(true);
    ASSERT_TRUE(frame);
    const GameObject& preview = frame->transform().GetChild(0).gameObject();
    EXPECT_EQ(preview.name, content::kLabPreviewImage) << "under the lab screen's buttons";
    const auto* camera = lab.transform().Find(content::kLabPreviewCamera);
    ASSERT_TRUE(camera);
    EXPECT_EQ(preview.GetComponent<engine::Image>()->sprite,
              camera->gameObject().GetComponent<engine::RenderTexture>()->sprite());

    EXPECT_TRUE(lab.ClothManager->GetClothByClothAndAnimeType(ClothType::HEAD, AnimeType::DRAGONBALL));
    EXPECT_EQ(PlayerManager::Instance()->GetHeadAnim(), AnimeType::DRAGONBALL) << "the first launch's one card";
    EXPECT_TRUE(buttons().buttonValidateCloth->activeSelf());
}

TEST_F(Lab, ConfirmingALockedHeadWritesTheHeadThemeButKeepsTheHeadRow) {
    Centre(1);  // NARUTO: locked on a fresh installation
    ASSERT_FALSE(strip().GetCurrentClothSelectionItem()->isUnlocked);
    EXPECT_FALSE(buttons().buttonValidateCloth->activeSelf());
    buttons().MoveToNextStep();
    EXPECT_EQ(PlayerManager::Instance()->GetHeadAnim(), AnimeType::NARUTO);
    EXPECT_EQ(strip().currentClothType(), ClothType::HEAD);
    EXPECT_TRUE(strip().Row(ClothType::HEAD)->gameObject().activeSelf());
}

TEST_F(Lab, AfterThePantsTheLabHandsOverToTheCameraThenTheSplashThenTheRun) {
    std::vector<std::string> order;
    strip().onEndSelection.Add([&] { order.push_back("selection ended"); });
    CameraManager::Instance()->onCameraEndAnimation.Add([&] { order.push_back("camera arrived"); });
    engine::Ref<GameObject> labRoot = GameManager::Instance()->lab;
    const engine::Vector3 cameraFrom = CameraManager::Instance()->LabCamera->transform().localPosition();
    for (ClothType slot : {ClothType::HEAD, ClothType::SHIRT, ClothType::PANT}) {
        ASSERT_EQ(strip().currentClothType(), slot);
        buttons().MoveToNextStep();
        harness.Step(8);
    }
    ASSERT_EQ(order, std::vector<std::string>{"selection ended"});
    bool splashSeen = false;
    for (int frame = 0; frame < 600 && !GameManager::Instance()->player; ++frame) {
        harness.Step(1);
        if (UIManager::Instance()->SplashTransi->activeSelf() && !splashSeen) {
            splashSeen = true;
            order.push_back("splash");
        }
    }
    ASSERT_TRUE(GameManager::Instance()->player) << "the run never started";
    order.push_back("run");
    EXPECT_EQ(order, (std::vector<std::string>{"selection ended", "camera arrived", "splash", "run"}));
    EXPECT_FALSE(labRoot) << "the lab went with the start of the run";
    EXPECT_NEAR(CameraManager::Instance()->LabCamera->transform().localPosition().z - cameraFrom.z, 10.0f, 1e-3f);
    EXPECT_EQ(PlayerManager::Instance()->GetPantsAnim(), AnimeType::DRAGONBALL);
}

}  // namespace
