// The mixer: voices per bus stolen oldest first, bus volumes and the mute, the limiter at full scale, pitched and
// ended sounds, and the facade in front of it.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

// Drives a Mixer on the test's own thread, so what it mixed can be checked sample by sample. Most
// tests fill a SoundBank, build a Mixer on it, push commands and then call Render, since queued
// commands take effect when a block is rendered; a check placed between Push and Render would
// still see the old state. The facade tests go through Audio's static functions instead, with a
// MixerSink or a RecordingAudio receiving the commands. Audio's sink, switch and volumes are
// shared by the whole process, so AudioFixture resets them around each test.
std::vector<float> Constant(float value, int frames) { return std::vector<float>(size_t(frames), value); }

// 0, 1/`divisor`, 2/`divisor`, ...: each sample tells where in the sound it is.
std::vector<float> Ramp(int frames, float divisor) {
    std::vector<float> ramp(static_cast<size_t>(frames));
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / divisor;
    return ramp;
}

// Each call renders one block that carries on where the previous block stopped, so consecutive
// calls read as one stream.
std::vector<float> Render(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    mixer.Render(out.data(), frames);
    return out;
}

// Takes absolute values, so negative swings count too, and a result of exactly 0 means the block
// is silent throughout. An empty block also gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The loop flag follows the bus: music repeats and effects play once. Pushing the result straight
// to a mixer bypasses Audio, so the facade's switch has no say in it.
AudioCommand PlayOf(SoundId sound, AudioBus bus = AudioBus::Effects, float gain = 1.0f, float rate = 1.0f) {
    return {.kind = AudioCommand::Kind::Play,
            .bus = bus,
            .loop = bus == AudioBus::Music,
            .sound = sound,
            .gain = gain,
            .rate = rate};
}

// Hands the facade's commands straight to a mixer, as the device does.
struct MixerSink final : AudioSink {
    // The reference is bound before the body runs, which matters because Use sends a new sink the
    // current switch and volumes at once, and Submit needs the mixer for them.
    explicit MixerSink(Mixer& m) : mixer(m) { Audio::Use(this); }
    // Push's result is dropped, so a command that meets a full queue is lost without notice.
    void Submit(const AudioCommand& command) override { mixer.Push(command); }
    Mixer& mixer;
};

// Resets both before and after the test: before, so that it starts from known settings, and after,
// so that its sink and volumes do not reach the next one.
struct AudioFixture : ::testing::Test {
    AudioFixture() { Reset(); }
    ~AudioFixture() override { Reset(); }
    static void Reset() {
        // The sink goes first, so the calls below change the settings without submitting commands
        // to anyone.
        Audio::Use(nullptr);
        Audio::SetEnabled(true);
        Audio::SetBusVolume(AudioBus::Effects, 1.0f);
        Audio::SetBusVolume(AudioBus::Music, 1.0f);
    }
};

using HelloAudio = AudioFixture;

TEST_F(HelloAudio, ASoundPlayedThroughTheFacadeIsMixedThenEnds) {
    SoundBank bank;
    const SoundId click = bank.Add("click", Constant(0.25f, 100));
    Mixer mixer(bank);
    MixerSink sink(mixer);

    Audio::Play(click);
    // The block is exactly as long as the sound, so its last sample is still at full level and the
    // next block holds nothing of it.
    const std::vector<float> first = Render(mixer, 100);
    EXPECT_FLOAT_EQ(first.front(), 0.25f);
    EXPECT_FLOAT_EQ(first.back(), 0.25f);
    EXPECT_EQ(Peak(Render(mixer, 100)), 0.0f) << "the sound is over after its 100 samples";
    EXPECT_EQ(mixer.BusyVoices(AudioBus::Effects), 0);
}

using MixerTest = AudioFixture;

TEST_F(MixerTest, VoicesOfABusAreStolenOldestFirstWhenAllAreBusy) {
    SoundBank bank;
    const SoundId a = bank.Add("a", Constant(0.1f, 10000));
    const SoundId b = bank.Add("b", Constant(0.1f, 10000));
    const SoundId c = bank.Add("c", Constant(0.1f, 10000));
    const SoundId track = bank.Add("track", Constant(0.1f, 10000));
    Mixer mixer(bank, {.effectVoices = 2, .musicVoices = 1});

    mixer.Push(PlayOf(track, AudioBus::Music));
    // Rendering after each push makes the sounds start in separate blocks, in the order a, b, c.
    // Only 10 of their 10000 samples pass each time, so a voice that is lost here was stolen and
    // did not run out.
    for (SoundId sound : {a, b, c}) {
        mixer.Push(PlayOf(sound));
        Render(mixer, 10);
    }
    EXPECT_FALSE(mixer.IsPlaying(a)) << "a started first, so c took its voice";
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(c));
    EXPECT_TRUE(mixer.IsPlaying(track)) << "effects never take the music's voice";
    EXPECT_EQ(mixer.BusyVoices(AudioBus::Effects), 2);

    // A stolen voice starts its new sound from the beginning: a was stolen, now b is the oldest.
    mixer.Push(PlayOf(a));
    Render(mixer, 10);
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(a));
}

TEST_F(MixerTest, ANewTrackReplacesTheMusicAndStopBusSilencesOnlyItsBus) {
    SoundBank bank;
    const SoundId one = bank.Add("one", Constant(0.1f, 1000));
    const SoundId two = bank.Add("two", Constant(0.1f, 1000));
    const SoundId effect = bank.Add("effect", Constant(0.1f, 1000));
    Mixer mixer(bank);
    mixer.Push(PlayOf(one, AudioBus::Music));
    // Both tracks are queued before the first render, so the replacement has to work within a
    // single block.
    mixer.Push(PlayOf(two, AudioBus::Music));
    mixer.Push(PlayOf(effect));
    Render(mixer, 10);
    EXPECT_FALSE(mixer.IsPlaying(one));
    EXPECT_TRUE(mixer.IsPlaying(two));

    mixer.Push({.kind = AudioCommand::Kind::StopBus, .bus = AudioBus::Music});
    // After this block the sounds have played 20 of their 1000 samples, so the track can only have
    // gone quiet through the stop command.
    Render(mixer, 10);
    EXPECT_FALSE(mixer.IsPlaying(two));
    EXPECT_TRUE(mixer.IsPlaying(effect));
}

TEST_F(MixerTest, MusicLoopsWithoutEnding) {
    SoundBank bank;
    const std::vector<float> ramp = Ramp(100, 200.0f);
    const SoundId track = bank.Add("track", ramp);
    Mixer mixer(bank);
    mixer.Push(PlayOf(track, AudioBus::Music));
    const std::vector<float> out = Render(mixer, 250);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Output 150 is 50 samples into the second pass, so it must equal 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(out[150], ramp[50]) << "the second pass plays the same samples";
    EXPECT_TRUE(mixer.IsPlaying(track));
}

// The expected level is the sound's 0.4 times the bus volume times the voice gain; the music row
// gives 0.4 * 0.25 * 0.5 = 0.05.
TEST_F(MixerTest, BusVolumesAndVoiceGainsScaleTheMix) {
    struct Case {
        const char* name;
        AudioBus bus;
        float busVolume;
        float voiceGain;
        float expected;
    };
    const Case cases[] = {
        {"full volume", AudioBus::Effects, 1.0f, 1.0f, 0.4f},
        {"effects at half", AudioBus::Effects, 0.5f, 1.0f, 0.2f},
        {"music at a quarter, voice at half", AudioBus::Music, 0.25f, 0.5f, 0.05f},
        {"bus at zero", AudioBus::Effects, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Each row gets its own bank and mixer, so a bus volume set by one row does not carry into
        // the next.
        SoundBank bank;
        const SoundId sound = bank.Add("s", Constant(0.4f, 1000));
        Mixer mixer(bank);
        mixer.Push({.kind = AudioCommand::Kind::SetBusVolume, .bus = c.bus, .gain = c.busVolume});
        mixer.Push(PlayOf(sound, c.bus, c.voiceGain));
        EXPECT_NEAR(Render(mixer, 100)[50], c.expected, 1e-6f) << c.name;
    }
}

TEST_F(MixerTest, MuteFadesTheMixOutAndBackWhileMusicKeepsItsPlace) {
    SoundBank bank;
    // A constant level leaves the fade as the only thing that can change the output.
    const SoundId track = bank.Add("track", Constant(0.3f, kSampleRate));
    Mixer mixer(bank, {.muteFade = 0.01f});
    mixer.Push(PlayOf(track, AudioBus::Music));
    Render(mixer, 100);
    mixer.Push({.kind = AudioCommand::Kind::SetMuted, .muted = true});
    const std::vector<float> fading = Render(mixer, 1000);
    EXPECT_GT(fading[0], 0.0f) << "a mute fades (10 ms = 480 samples) rather than clicks";
    // Sample 999 lies well past the 480 samples of the fade, so the mix must be exactly zero by
    // then, and back at its full 0.3 at the same place after the unmute.
    EXPECT_EQ(fading[999], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(track));
    mixer.Push({.kind = AudioCommand::Kind::SetMuted, .muted = false});
    EXPECT_FLOAT_EQ(Render(mixer, 1000)[999], 0.3f);
}

TEST_F(MixerTest, NoSamplePassesFullScaleHoweverManyVoicesPlay) {
    SoundBank bank;
    std::vector<float> square(kSampleRate / 4);
    // The sign flips every 50 samples. All the loud voices start in the same block and so swing
    // together, adding up to 23 plus the quiet 0.2 before limiting.
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? -1.0f : 1.0f;
    const SoundId loud = bank.Add("loud", square);
    const SoundId quiet = bank.Add("quiet", Constant(0.2f, kSampleRate * 2));
    Mixer mixer(bank, {.limiterRelease = 0.25f});
    mixer.Push(PlayOf(quiet));
    // One more sound would steal the oldest voice, which is the quiet one that the last check
    // listens for.
    for (int i = 0; i < 23; ++i) mixer.Push(PlayOf(loud));  // every other voice of the 24
    const std::vector<float> pileUp = Render(mixer, kSampleRate / 4);
    EXPECT_LE(Peak(pileUp), Mixer::kCeiling);
    EXPECT_GT(Peak(pileUp), 0.9f) << "limited, not silenced";
    // Once the pile-up is over the limiter lets go within its release time.
    Render(mixer, kSampleRate / 2);
    // The loud sounds end with the first quarter second and the half second after it is twice the
    // release time. The quiet sound lasts 2 s, so at 0.75 s it still plays and shows its own level
    // again.
    EXPECT_FLOAT_EQ(Render(mixer, 10)[0], 0.2f);
}

TEST_F(MixerTest, RateTwoPlaysASoundAnOctaveUpInHalfTheTime) {
    SoundBank bank;
    const std::vector<float> ramp = Ramp(1000, 2000.0f);
    const SoundId sound = bank.Add("ramp", ramp);
    Mixer mixer(bank);
    // At rate 2, output sample i reads sound sample 2 * i, so output 100 is ramp[200] = 0.1 and
    // the 1000 samples are used up after 500.
    mixer.Push(PlayOf(sound, AudioBus::Effects, 1.0f, 2.0f));
    const std::vector<float> out = Render(mixer, 600);
    EXPECT_FLOAT_EQ(out[100], ramp[200]);
    EXPECT_EQ(out[500], 0.0f) << "over after 500 samples";
}

TEST_F(MixerTest, AFullQueueRefusesCommandsRatherThanWaiting) {
    SoundBank bank;
    const SoundId sound = bank.Add("s", Constant(0.1f, 10));
    Mixer mixer(bank);
    // The assertion stops at the first refusal, which proves that the queue holds its full stated
    // capacity and not one less.
    for (size_t i = 0; i < Mixer::kQueueCapacity; ++i) ASSERT_TRUE(mixer.Push(PlayOf(sound)));
    EXPECT_FALSE(mixer.Push(PlayOf(sound)));
    Render(mixer, 1);
    EXPECT_TRUE(mixer.Push(PlayOf(sound))) << "a rendered block empties the queue";
}

TEST_F(MixerTest, UnknownSoundsAndBadRatesAreIgnored) {
    SoundBank bank;
    bank.Add("s", Constant(0.1f, 10));
    Mixer mixer(bank);
    // The bank holds a single sound, so 7 names none. A rate of 0 would hold a voice on one sample
    // for ever, and NaN gives no usable position. None of the three may put anything into the
    // block.
    mixer.Push(PlayOf(7));
    mixer.Push(PlayOf(0, AudioBus::Effects, 1.0f, 0.0f));
    mixer.Push(PlayOf(0, AudioBus::Effects, 1.0f, std::nanf("")));
    EXPECT_EQ(Peak(Render(mixer, 10)), 0.0f);
}

using AudioFacadeTest = AudioFixture;

TEST_F(AudioFacadeTest, SwitchedOffDropsEffectsButKeepsTheMusicGoing) {
    RecordingAudio spy;
    Audio::SetEnabled(false);
    Audio::Play(3);
    Audio::PlayMusic(4);
    Audio::SetEnabled(true);
    Audio::Play(5);
    Audio::Play(kNoSound);
    // Sound 3 was played while switched off and kNoSound is dropped even when switched on, which
    // leaves only 5.
    EXPECT_EQ(spy.Effects(), (std::vector<SoundId>{5}));
    // Matches on kind, bus and loop because the spy's list also holds the setting commands sent to
    // it when it was installed.
    const auto music = std::count_if(spy.received.begin(), spy.received.end(), [](const RecordingAudio::Entry& e) {
        return e.command.kind == AudioCommand::Kind::Play && e.command.bus == AudioBus::Music && e.command.loop;
    });
    EXPECT_EQ(music, 1);
}

TEST_F(AudioFacadeTest, ASinkInstalledLateIsToldTheSwitchAndTheVolumes) {
    Audio::SetEnabled(false);
    Audio::SetBusVolume(AudioBus::Music, 0.3f);
    RecordingAudio spy;
    // The order counts here: the mute switch comes first and the music volume third.
    ASSERT_EQ(spy.received.size(), 3u);
    EXPECT_EQ(spy.received[0].command.kind, AudioCommand::Kind::SetMuted);
    EXPECT_TRUE(spy.received[0].command.muted);
    EXPECT_FLOAT_EQ(spy.received[2].command.gain, 0.3f);
}

TEST_F(AudioFacadeTest, WithoutASinkNothingIsKeptAndADestroyedSinkUninstallsItself) {
    Audio::Play(1);  // no sink: nothing happens
    {
        // The spy installs itself when built and must clear itself when destroyed, or the last
        // Play would reach a dead object.
        RecordingAudio spy;
        EXPECT_EQ(Audio::installed(), &spy);
    }
    EXPECT_EQ(Audio::installed(), nullptr);
    Audio::Play(1);
}

}  // namespace
