// The head-up display's small controls on the game's own screens: the hero's life bar, the vibration button and
// the pointer image.
#include "content/game/BuildUI.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/GameSounds.h"
#include "game/audio/TogSound.h"
#include "game/camera/CameraManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/CursorMove.h"
#include "game/ui/PlayerUI.h"
#include "game/ui/TogVib.h"
#include "tests/game/ui/UIScene.h"

namespace {

using engine::GameObject;
using engine::HapticKind;

// Adds nothing to UIScene; a type of its own gives these tests their own suite name.
class HudControls : public uitest::UIScene {};

TEST_F(HudControls, TheHerosLifeBarFollowsItsHeadAndShowsTheLifeRatio) {
    engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, 3);
    Build(true);
    harness.Step(1);  // the hero's own start: its bar is made
    PlayerManager& player = *PlayerManager::Instance();
    data->SetLevelCard(Constants::AnimeType::DRAGONBALL, 0);  // no outfit bonus: 300 life at level 3
    player.SetBodyAnim(Constants::AnimeType::DRAGONBALL);
    // Life is refilled after the card level and the theme are set, so that the full 300 does not
    // depend on an outfit bonus.
    player.ResetLife();
    ASSERT_FLOAT_EQ(player.GetLife(), 300.0f);
    auto* keeper = GameManager::Instance()->player->GetComponent<PlayerUI>();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(keeper->lifeBar());
    engine::Slider& slider = *keeper->lifeBar()->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);

    player.RemoveLife(150.0f);
    // 150 of 300 is left. No frame runs between the hit and this check, so the bar has to change
    // within RemoveLife itself.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);

    harness.Step(1);
    // The bar lives on a canvas and the head in the world, so the head is projected through the
    // game camera before the two are compared, to within half a pixel.
    const engine::Vector3 head =
        CameraManager::Instance()->GameCamera->WorldToScreenPoint(keeper->targetLifeBar->position());
    const engine::Vector3 bar = keeper->lifeBar()->GetComponent<engine::RectTransform>()->position();
    EXPECT_NEAR(bar.x, head.x, 0.5f);
    EXPECT_NEAR(bar.y, head.y, 0.5f);
    // The bar hangs under the in-game canvas and not under the hero, so it moves by being placed
    // there and not by inheriting the hero's transform.
    EXPECT_EQ(&keeper->lifeBar()->transform().parent()->gameObject(),
              &UIManager::Instance()->canvasInGame->gameObject());
}

TEST_F(HudControls, TheVibrationButtonFlipsTheStoredChoiceAndSamplesOnlyWhenSwitchedOn) {
    Build();
    GameObject* button = GameObject::Find("Vibration");
    ASSERT_NE(button, nullptr);
    TogVib& toggle = *button->GetComponent<TogVib>();
    EXPECT_TRUE(engine::Haptics::enabled()) << "a fresh installation vibrates";
    EXPECT_EQ(toggle.IphoneImg->sprite, toggle.IphoneVib);

    haptics.Clear();
    Click(*button, {});
    EXPECT_FALSE(engine::Haptics::enabled());
    // The stored value is inverted: 1 means off and 0 means on. The default of -1 tells a missing
    // entry from either.
    EXPECT_EQ(engine::Prefs::GetInt("Vib", -1), 1);
    EXPECT_EQ(toggle.IphoneImg->sprite, toggle.IphoneNotVib);
    // Switching off must be silent, so the list cleared before the click has to be still empty.
    EXPECT_TRUE(haptics.played.empty());

    Click(*button, {});
    EXPECT_TRUE(engine::Haptics::enabled());
    EXPECT_EQ(engine::Prefs::GetInt("Vib", -1), 0);
    EXPECT_EQ(toggle.IphoneImg->sprite, toggle.IphoneVib);
    EXPECT_EQ(haptics.played, (std::vector<HapticKind>{HapticKind::Warning})) << "the sample of switching on";
}

TEST_F(HudControls, TheSoundButtonBesideItFlipsOnlyTheSoundChoice) {
    Build();
    GameObject* button = GameObject::Find("Sound");
    ASSERT_NE(button, nullptr);
    TogSound& toggle = *button->GetComponent<TogSound>();
    EXPECT_TRUE(GameSounds::soundOn()) << "a fresh installation plays sound";

    Click(*button, {});
    EXPECT_FALSE(GameSounds::soundOn());
    // Sound uses the same inverted form as vibration, 1 for off.
    EXPECT_EQ(engine::Prefs::GetInt(GameSounds::kKeySound, -1), 1);
    EXPECT_EQ(toggle.SoundImg->sprite, toggle.SoundOff);
    EXPECT_TRUE(engine::Haptics::enabled()) << "the vibration choice is its own";
    // Still the default of -1, so the sound button has written nothing under the vibration key.
    EXPECT_EQ(engine::Prefs::GetInt("Vib", -1), -1);

    Click(*button, {});
    EXPECT_TRUE(GameSounds::soundOn());
    EXPECT_EQ(toggle.SoundImg->sprite, toggle.SoundOn);
}

TEST_F(HudControls, AStoredChoiceOffIsShownAndAppliedWhenTheButtonStarts) {
    // Stored before Build because the button takes the choice over when it starts; no click
    // follows in this test.
    engine::Prefs::SetInt("Vib", 1);
    Build();
    TogVib& toggle = *GameObject::Find("Vibration")->GetComponent<TogVib>();
    EXPECT_FALSE(engine::Haptics::enabled());
    EXPECT_EQ(toggle.IphoneImg->sprite, toggle.IphoneNotVib);
    // The switch is static and not part of the scene, so it is turned back on to keep the off
    // state out of later tests.
    engine::Haptics::SetEnabled(true);
}

TEST_F(HudControls, ThePointerImageFollowsThePointerWithItsOffsetsTiltsWhilePressedAndTintsWithSpace) {
    GameObject& canvas = engine::CreateCanvas("Overlay");
    GameObject& cursor = engine::CreateUIObject("Cursor", &canvas.transform());
    cursor.AddComponent<engine::Image>();
    CursorMove& move = cursor.AddComponent<CursorMove>();
    move.x = 10.0f;
    move.y = 20.0f;
    const engine::Color normal{1.0f, 1.0f, 1.0f, 1.0f}, recording{1.0f, 0.0f, 0.0f, 1.0f};
    // Order matters: the first colour is the resting one, the second is shown while Space is held.
    move.c = {normal, recording};
    auto& rect = *cursor.GetComponent<engine::RectTransform>();

    // Input is scheduled for the coming frame, so it has to be entered before the Step that plays
    // that frame.
    script.MoveAt(NextFrame(), {100.0f, 200.0f});
    harness.Step(1);
    // The x offset is added and the y offset subtracted: 100 + 10 = 110 and 200 - 20 = 180.
    EXPECT_EQ(rect.position(), engine::Vector3(110.0f, 180.0f, 0.0f));
    EXPECT_FLOAT_EQ(rect.rotationZ(), 0.0f);
    EXPECT_EQ(cursor.GetComponent<engine::Image>()->color, normal);

    // NextFrame is asked twice with no Step between, so the press and the key land in the same
    // frame and one Step shows both effects.
    script.PressAt(NextFrame(), {100.0f, 200.0f});
    script.KeyDownAt(NextFrame(), engine::Key::Space);
    harness.Step(1);
    EXPECT_FLOAT_EQ(rect.rotationZ(), CursorMove::kPressedTilt);
    EXPECT_EQ(cursor.GetComponent<engine::Image>()->color, recording);
}

}  // namespace
