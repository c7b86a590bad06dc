// The game's sounds: which sound each moment plays (by strike kind and theme), the rising coin burst, the sound
// setting stored like the vibration one, and the director that follows the level's events and the game's mode.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundDirector.h"
#include "game/audio/TogSound.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/game/GameFixture.h"

#include <cmath>

namespace {

using AnimeType = Constants::AnimeType;
using engine::AudioBus;
using engine::AudioCommand;
using engine::SoundId;

// Ids that tell cue and theme apart at a glance: themed cue c in theme t is 100c + t, the others 1000 + c.
SoundId IdOf(SoundCue cue, AnimeType theme = AnimeType::EMPTY) {
    // Themed cue 2 in theme 3 gives 203, unthemed cue 12 gives 1012. An unthemed cue ignores the
    // theme, and the two ranges stay apart as long as themed cues are numbered below 10.
    return SoundId(IsThemed(cue) ? 100 * int(cue) + int(theme) : 1000 + int(cue));
}

SoundTable TestTable() {
    SoundTable table;
    // Fills each pair of cue and theme. An unthemed cue gets the same id in each theme, so it does
    // not matter under which theme it is looked up.
    for (int c = 0; c < kSoundCueCount; ++c)
        for (int t = 0; t < kSoundThemes; ++t) table.Set(SoundCue(c), AnimeType(t), IdOf(SoundCue(c), AnimeType(t)));
    return table;
}

// Installs a table of made-up ids and records the audio commands that GameSounds sends out. Tests
// compare ids, rates or stored settings, and no real sound is needed.
class GameSoundsTest : public gametest::GameFixture {
protected:
    GameSoundsTest() {
        // Whether sound is on is shared state, and several tests switch it off. It is set here and
        // again in the destructor, so no test depends on the one before.
        engine::Audio::SetEnabled(true);
        GameSounds::Install(TestTable());
    }
    ~GameSoundsTest() override {
        // The destructor's body runs before the members go, so the table is removed while spy
        // still exists.
        GameSounds::Uninstall();
        engine::Audio::SetEnabled(true);
    }

    // Dresses a hero with a theme on each slot. A normal strike takes the body's theme, the other
    // strike the head's.
    PlayerManager& Hero(AnimeType head, AnimeType body) {
        harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();  // the card levels
        auto& manager = harness.scene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
        manager.SetHeadAnim(head);
        manager.SetBodyAnim(body);
        return manager;
    }
    template <typename Kind>
    Kind& Attack() {
        // The attack is alone on its object and not set up, since only its type decides the sound.
        return harness.scene().CreateObject("Attack").AddComponent<Kind>();
    }
    std::vector<float> Rates() const {
        std::vector<float> rates;
        // Keeps the rates of started sounds only; stops and other commands carry no pitch of
        // interest.
        for (const auto& entry : spy.received)
            if (entry.command.kind == AudioCommand::Kind::Play) rates.push_back(entry.command.rate);
        return rates;
    }

    // Members are built before the constructor's body runs, so the recorder is already there when
    // the table is installed.
    engine::RecordingAudio spy;
};

TEST_F(GameSoundsTest, EachStrikeKindPlaysItsSoundInTheThemeOfTheSlotThatStruck) {
    Hero(AnimeType::NARUTO, AnimeType::BLEACH);
    struct Case {
        const char* name;
        CombatAttack* attack;
        // True stands for the body slot, so BLEACH is expected; false for the head slot, so
        // NARUTO.
        bool normal;
        SoundCue cue;
        AnimeType theme;
    };
    const Case cases[] = {
        {"one projectile, shirt", &Attack<RangeSingle>(), true, SoundCue::StrikeProjectile, AnimeType::BLEACH},
        {"a fan of projectiles, head", &Attack<RangeMultiple>(), false, SoundCue::StrikeProjectile, AnimeType::NARUTO},
        {"a melee volume", &Attack<MeleeFix>(), true, SoundCue::StrikeMelee, AnimeType::BLEACH},
        {"a line of zones", &Attack<ZoneFix>(), false, SoundCue::StrikeZone, AnimeType::NARUTO},
        {"a zone on the hero", &Attack<ZonePlayer>(), true, SoundCue::StrikeZone, AnimeType::BLEACH},
        {"a beam", &Attack<ZonePlayerBim>(), false, SoundCue::StrikeBeam, AnimeType::NARUTO},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty record and expects exactly two sounds, the strike and its
        // hit.
        spy.Clear();
        harness.Step(3);  // past the guard against the same sound twice at once
        GameSounds::HeroStrike(*c.attack, c.normal);
        // HeroHit takes no argument, so its sound must come from the kind and theme of the strike
        // just before it.
        GameSounds::HeroHit();
        // Relies on the hit cues following in the same order as the strike cues, with
        // StrikeProjectile at 0. The second strike cue then maps to the second hit cue.
        const SoundCue hit = SoundCue(int(c.cue) + int(SoundCue::HitProjectile));
        EXPECT_EQ(spy.Effects(), (std::vector<SoundId>{IdOf(c.cue, c.theme), IdOf(hit, c.theme)})) << c.name;
    }
}

TEST_F(GameSoundsTest, MobAttacksSoundByTheirKind) {
    GameSounds::MobAttack(Attack<MeleeFix>());
    harness.Step(3);
    GameSounds::MobAttack(Attack<RangeSingleMob>());
    harness.Step(3);
    GameSounds::MobAttack(Attack<ZoneAroundMob>());
    // This gap matters most: the two zone attacks share one cue, and without it the second could
    // be dropped as a repeat.
    harness.Step(3);
    GameSounds::MobAttack(Attack<ZoneFixMob>());
    EXPECT_EQ(spy.Effects(), (std::vector<SoundId>{IdOf(SoundCue::MobAttackMelee), IdOf(SoundCue::MobAttackRange),
                                                   IdOf(SoundCue::MobAttackZone), IdOf(SoundCue::MobAttackZone)}));
}

TEST_F(GameSoundsTest, CoinsOfOneBurstRiseUpAMajorScaleAndAPauseStartsOver) {
    // The notes climb by 0, 2, 4 and 5 semitones, the start of a major scale.
    for (int i = 0; i < 4; ++i) {
        GameSounds::CoinPickUp();
        harness.Step(5);  // 0.1 s apart
    }
    harness.Step(50);  // a second of quiet
    GameSounds::CoinPickUp();
    GameSounds::CoinPickUp();  // two in one frame are both heard, a step apart
    const std::vector<float> rates = Rates();
    // Each pickup must have started a sound, four in the burst and two after the pause, before the
    // rates are read by index.
    ASSERT_EQ(rates.size(), 6u);
    // Two semitones, a rate of about 1.122. The fourth coin, five semitones up, plays at about
    // 1.335.
    const float tone = std::pow(2.0f, 2.0f / 12.0f);
    EXPECT_FLOAT_EQ(rates[0], 1.0f);
    EXPECT_FLOAT_EQ(rates[1], tone);
    EXPECT_FLOAT_EQ(rates[3], std::pow(2.0f, 5.0f / 12.0f));
    // After the pause the pitch is back at the base rate instead of going on from the fourth note.
    EXPECT_FLOAT_EQ(rates[4], 1.0f);
    EXPECT_FLOAT_EQ(rates[5], tone);
    // Two octaves are a factor of 2 * 2 = 4, and a long burst must not climb beyond it.
    EXPECT_FLOAT_EQ(GameSounds::CoinRate(100), 4.0f) << "capped two octaves up";
}

TEST_F(GameSoundsTest, TheSameSoundIsNotStartedTwiceInOneFrame) {
    GameSounds::BoxBreak();
    GameSounds::BoxBreak();
    // A different sound in the same frame still plays, so the guard works by sound and not by
    // frame alone.
    GameSounds::GateOpen();
    harness.Step(3);
    GameSounds::BoxBreak();
    // Four calls leave three sounds: the second box break of the first frame is dropped, the one
    // three steps later is heard.
    EXPECT_EQ(spy.Effects(),
              (std::vector<SoundId>{IdOf(SoundCue::BoxBreak), IdOf(SoundCue::GateOpen), IdOf(SoundCue::BoxBreak)}));
}

TEST_F(GameSoundsTest, WithoutATableEveryCallIsSilent) {
    GameSounds::Uninstall();
    // Cleared after the uninstall, so that only commands caused by the calls below could show up.
    spy.Clear();
    GameSounds::CoinPickUp();
    GameSounds::LevelWon();
    GameSounds::PlayRunMusic();
    EXPECT_TRUE(spy.received.empty());
}

TEST_F(GameSoundsTest, TheStoredSoundSettingSwitchesSoundAsTheVibrationOneDoes) {
    struct Case {
        const char* name;
        // An empty value means the key is absent, which is a different case from a stored 0
        // although both turn sound on.
        std::optional<int> stored;
        bool before;
        bool after;
    };
    // Where a change is expected, the sound starts in the opposite state, so a call that did
    // nothing would fail. The value 2 is tried from both states to show that it changes neither.
    const Case cases[] = {
        {"absent: on", std::nullopt, false, true},
        {"0: on", 0, false, true},
        {"1: off", 1, true, false},
        {"2: unchanged (on)", 2, true, true},
        {"2: unchanged (off)", 2, false, false},
    };
    for (const Case& c : cases) {
        // Removes what the last case stored; otherwise an absent key could not be tested after the
        // first case.
        engine::Prefs::DeleteKey(GameSounds::kKeySound);
        if (c.stored) engine::Prefs::SetInt(GameSounds::kKeySound, *c.stored);
        engine::Audio::SetEnabled(c.before);
        GameSounds::ApplyStoredSetting();
        EXPECT_EQ(GameSounds::soundOn(), c.after) << c.name;
    }
}

TEST_F(GameSoundsTest, TogglingTwiceComesBackOnAndOnlySwitchingOnPlaysASample) {
    engine::Prefs::DeleteKey(GameSounds::kKeySound);
    GameSounds::ToggleSound();
    EXPECT_FALSE(GameSounds::soundOn());
    // 1 stands for off and 0 for on. The fallback of -1 is neither, so a key that was not written
    // would show.
    EXPECT_EQ(engine::Prefs::GetInt(GameSounds::kKeySound, -1), 1);
    // Switching off makes no sound. The single tap expected at the end therefore comes from
    // switching back on.
    EXPECT_TRUE(spy.Effects().empty());
    GameSounds::ToggleSound();
    EXPECT_TRUE(GameSounds::soundOn());
    EXPECT_EQ(engine::Prefs::GetInt(GameSounds::kKeySound, -1), 0);
    EXPECT_EQ(spy.Effects(), (std::vector<SoundId>{IdOf(SoundCue::ButtonTap)}));
}

TEST_F(GameSoundsTest, TheSoundButtonShowsTheStoredChoiceAndFlipsIt) {
    engine::Prefs::SetInt(GameSounds::kKeySound, 1);
    engine::GameObject& button = harness.scene().CreateObject("TogSound");
    auto& image = button.AddComponent<engine::Image>();
    auto& toggle = button.AddComponent<TogSound>();
    // Two sprites are made with the same size, so that the image can be checked for holding one or
    // the other.
    toggle.SoundOn = engine::MakeCircleSprite(8);
    toggle.SoundOff = engine::MakeCircleSprite(8);
    toggle.SoundImg = image;
    // The component starts in this step, so sprites and image have to be assigned before it.
    harness.Step();
    EXPECT_FALSE(GameSounds::soundOn());
    EXPECT_EQ(image.sprite, toggle.SoundOff);
    toggle.Sound();
    EXPECT_TRUE(GameSounds::soundOn());
    EXPECT_EQ(image.sprite, toggle.SoundOn);
    // The stored 1 has become 0, so the choice will hold the next time it is applied.
    EXPECT_EQ(engine::Prefs::GetInt(GameSounds::kKeySound, -1), 0);
}

// Reduces the record to the order of music changes. A stop of the music bus appears as kNoSound
// between the tracks, so one comparison covers starts and stops.
std::vector<SoundId> MusicPlayed(const engine::RecordingAudio& spy) {
    std::vector<SoundId> tracks;
    for (const auto& entry : spy.received) {
        if (entry.command.bus != AudioBus::Music) continue;
        if (entry.command.kind == AudioCommand::Kind::Play) tracks.push_back(entry.command.sound);
        if (entry.command.kind == AudioCommand::Kind::StopBus) tracks.push_back(engine::kNoSound);
    }
    return tracks;
}

TEST_F(GameSoundsTest, TheDirectorSoundsTheLevelsGatesKillsAndButtonTaps) {
    harness.scene().CreateObject("SoundDirector").AddComponent<SoundDirector>();
    // The director has to start before the level's events are raised, or it would not be listening
    // yet.
    harness.Step();
    LevelManager::OnOpenEntryGateEvent.Raise();
    harness.Step();
    // The spawn of mobs is the moment the gate shuts behind the hero, hence the closing sound.
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step();
    LevelManager::OnKillMobEvent.Raise();
    harness.Step();
    LevelManager::OnOpenExitGateEvent.Raise();
    harness.Step();
    // Raised directly with a new button, so the tap needs no pointer or layout.
    engine::Button::OnAnyClick.Raise(harness.scene().CreateObject("Button").AddComponent<engine::Button>());
    EXPECT_EQ(spy.Effects(),
              (std::vector<SoundId>{IdOf(SoundCue::GateOpen), IdOf(SoundCue::GateClose), IdOf(SoundCue::MobDeath),
                                    IdOf(SoundCue::GateOpen), IdOf(SoundCue::ButtonTap)}));
}

TEST_F(GameSoundsTest, TheDirectorPlaysTheMusicOfTheModeAndTheEndOfALevelStopsIt) {
    engine::GameObject& lab = harness.scene().CreateObject("Lab");
    engine::GameObject& run = harness.scene().CreateObject("Game");
    auto& game = harness.scene().CreateObject("GameManager").AddComponent<GameManager>();
    // Both roots are handed over before the first step, since the manager opens the lab when it
    // starts.
    game.lab = lab;
    game.game = run;
    harness.scene().CreateObject("SoundDirector").AddComponent<SoundDirector>();
    harness.Step(3);  // the manager opens the lab
    // The run is switched on before the lab goes off, so there is no moment with both inactive.
    run.SetActive(true);
    lab.SetActive(false);  // the run starts
    harness.Step(3);
    GameSounds::LevelWon();
    // The run's root is still active during these steps. A director that looked only at the mode
    // would start the run music again.
    harness.Step(3);
    EXPECT_EQ(MusicPlayed(spy),
              (std::vector<SoundId>{IdOf(SoundCue::MusicLab), IdOf(SoundCue::MusicRun), engine::kNoSound}))
        << "each track once, and no run music after the level is won";
    EXPECT_EQ(spy.Effects().back(), IdOf(SoundCue::LevelWon));
}

TEST_F(GameSoundsTest, TheDirectorAppliesTheStoredSettingAndLeavesTheLevelEventsWhenItGoes) {
    engine::Prefs::SetInt(GameSounds::kKeySound, 1);
    engine::GameObject& holder = harness.scene().CreateObject("SoundDirector");
    holder.AddComponent<SoundDirector>();
    harness.Step();
    // Nothing here calls ApplyStoredSetting, so the director must have applied the stored 1 when
    // it started.
    EXPECT_FALSE(GameSounds::soundOn());
    // Sound is switched on again on purpose: while muted, the empty record at the end would prove
    // nothing about the listener.
    engine::Audio::SetEnabled(true);
    engine::Destroy(holder);
    // Lets the destruction take effect before the event is raised. A listener left behind would
    // then act for a component that is gone.
    harness.Step();
    LevelManager::OnKillMobEvent.Raise();
    EXPECT_TRUE(spy.Effects().empty());
}

}  // namespace
