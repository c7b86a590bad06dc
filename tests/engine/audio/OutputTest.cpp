// The two outputs: the WAV file pulled by simulated time (samples and markers where the frames put them) and
// SDL's audio device, checked through its "disk" driver, which writes what the device was given.
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace engine;

// Sends a synthesized beep from Audio through a Mixer into a real output, then reads the written
// file back and checks the finished samples. The WAV tests set Time::unscaledTime by hand, so
// sample positions are exact, while the device test has to wait in real time. The fixtures put
// back what the tests share: the installed sink, the clock and SDL's environment variables. The
// synth tests need no output and work on plain vectors. Each beep is normalized to a peak of 0.5,
// which the level checks rely on.
std::vector<float> Beep(float seconds) {
    std::vector<float> samples;
    synth::AddTone(samples, {.wave = synth::Wave::Sine, .startHz = 440, .seconds = seconds});
    synth::Normalize(samples, 0.5f);
    return samples;
}

struct OutputFixture : ::testing::Test {
    OutputFixture() { Time::Reset(); }
    ~OutputFixture() override {
        // Tests give Audio a plain pointer to an output they own themselves, so it must not stay
        // installed for the next test.
        Audio::Use(nullptr);
        Time::Reset();
    }
};

using WavFileOutputTest = OutputFixture;

TEST_F(WavFileOutputTest, SoundsStartAtTheSampleOfTheirFrameTimeAndAreMarkedThere) {
    test::TempFolder folder;
    SoundBank bank;
    const SoundId beep = bank.Add("Beep", Beep(0.1f));
    const SoundId boop = bank.Add("Boop", Beep(0.1f));
    Mixer mixer(bank);
    Result<std::unique_ptr<WavFileOutput>> out = WavFileOutput::Create(folder / "run.wav", mixer, bank);
    ASSERT_TRUE(out) << out.Message();
    Audio::Use(out->get());

    // No engine frame runs here; setting the clock is enough to place the next sound. At 48000
    // samples a second, 0.5 s is sample 24000 and 0.75 s is sample 36000.
    Time::unscaledTime = 0.5f;  // frame 30 at 1/60 s
    Audio::Play(beep);
    Time::unscaledTime = 0.75f;
    Audio::Play(boop);
    // Closing at 1.0 s must fill the file up to 48000 samples, although the second beep is over at
    // 40800.
    ASSERT_TRUE((*out)->Close(1.0));

    Result<WavContents> wav = ReadWav(folder / "run.wav");
    ASSERT_TRUE(wav) << wav.Message();
    EXPECT_EQ(wav->sampleRate, kSampleRate);
    ASSERT_EQ(wav->samples.size(), size_t(kSampleRate));
    ASSERT_EQ(wav->markers.size(), 2u);
    EXPECT_EQ(wav->markers[0].frame, 24000u);
    EXPECT_EQ(wav->markers[0].name, "Beep");
    EXPECT_EQ(wav->markers[1].frame, 36000u);
    EXPECT_EQ(wav->markers[1].name, "Boop");
    // Looks at samples from `from` up to but not including `to`; the caller keeps `to` within the
    // file's length.
    auto peakIn = [&](size_t from, size_t to) {
        float peak = 0.0f;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(wav->samples[i]));
        return peak;
    };
    EXPECT_EQ(peakIn(0, 24000), 0.0f);
    EXPECT_GT(peakIn(24000, 24000 + 4800), 0.4f);
    EXPECT_EQ(peakIn(24000 + 4800, 36000), 0.0f) << "the beep lasts 0.1 s";
    EXPECT_GT(peakIn(36000, 36000 + 4800), 0.4f);
}

TEST_F(WavFileOutputTest, AFileThatCannotBeCreatedIsNamedInTheFailure) {
    test::TempFolder folder;
    SoundBank bank;
    Mixer mixer(bank);
    // The folder "missing" is never made, and Create is expected to fail rather than make it.
    Result<std::unique_ptr<WavFileOutput>> out = WavFileOutput::Create(folder / "missing" / "run.wav", mixer, bank);
    ASSERT_FALSE(out);
    EXPECT_NE(out.Message().find("missing/run.wav"), std::string::npos) << out.Message();
}

TEST_F(WavFileOutputTest, ReadingAFileThatIsNoWavSaysSo) {
    test::TempFolder folder;
    // The file starts with RIFF as a WAV does, but has JUNK where the WAVE tag belongs, so
    // checking the first four bytes alone would not be enough.
    test::WriteBytes(folder / "noise.wav", "RIFF....JUNK");
    Result<WavContents> wav = ReadWav(folder / "noise.wav");
    ASSERT_FALSE(wav);
    EXPECT_NE(wav.Message().find("is not a WAV file"), std::string::npos) << wav.Message();
}

// SDL reads its driver from the environment when the audio subsystem starts.
struct DeviceFixture : OutputFixture {
    // Environment variables belong to the whole process, so a later test that opens a device would
    // otherwise get this test's driver.
    ~DeviceFixture() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

using SdlAudioDeviceTest = DeviceFixture;

TEST_F(SdlAudioDeviceTest, TheDevicePlaysWhatIsSubmittedAsTheDiskDriverRecords) {
    test::TempFolder folder;
    const std::filesystem::path raw = folder / "device.raw";
    // Both variables must be set before Open, which starts the audio subsystem.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    SoundBank bank;
    const SoundId beep = bank.Add("Beep", Beep(0.2f));
    Mixer mixer(bank);
    {
        // The inner scope destroys the device before the file is read, so nothing is still writing
        // to it.
        std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(mixer);
        ASSERT_TRUE(device) << "SDL's disk audio driver is missing";
        EXPECT_EQ(device->driverName(), "disk");
        Audio::Use(device.get());
        Audio::Play(beep);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the disk driver runs at the real rate
    }
    const std::string bytes = test::ReadBytes(raw);
    ASSERT_GE(bytes.size(), sizeof(float) * 4800);
    // The recording is bare floats without a header. The division drops an incomplete float at the
    // end, and memcpy copies just the whole ones without reading a char buffer through a float
    // pointer.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.01f) << "the beep, as the mixer made it";
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceOneLineIsLoggedAndNothingOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SoundBank bank;
    Mixer mixer(bank);
    EXPECT_EQ(SdlAudioDevice::Open(mixer), nullptr);
    const std::vector<std::string> warnings = log.messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the reason in brackets open.
    EXPECT_EQ(warnings[0].rfind("Audio: no audio device (", 0), 0u) << warnings[0];
    // Counts messages of every level, so an extra line at another level fails too.
    EXPECT_EQ(log.messages().size(), 1u);
}

using SynthTest = OutputFixture;

TEST_F(SynthTest, EveryEnvelopeEndsAtSilenceAndAToneLastsItsLengthAfterItsDelay) {
    const synth::Envelope envelopes[] = {{}, {0.001f, 0.0f, 1.0f, 0.0f}, {0.2f, 0.2f, 0.5f, 0.3f}};
    for (const synth::Envelope& e : envelopes) {
        EXPECT_EQ(synth::EnvelopeAt(e, 0.5f, 0.5f), 0.0f);
        EXPECT_GT(synth::EnvelopeAt(e, 0.25f, 0.5f), 0.0f);
    }
    std::vector<float> samples;
    synth::AddTone(samples, {.wave = synth::Wave::Noise, .seconds = 0.1f, .delay = 0.05f});
    // The delay counts towards the length: 0.05 s + 0.1 s is 7200 samples. Sample 100 lies within
    // the 2400 samples of delay and must be silent.
    EXPECT_EQ(samples.size(), size_t(0.15f * kSampleRate));
    EXPECT_EQ(samples[100], 0.0f);
}

TEST_F(SynthTest, FoldingIntoALoopKeepsTheLengthAndWrapsTheTail) {
    std::vector<float> samples(150, 0.0f);
    samples[120] = 1.0f;
    // The loop length is passed in seconds and must come back as exactly 100 samples. Those beyond
    // it wrap to the start, so 120 lands on 120 - 100 = 20.
    synth::FoldIntoLoop(samples, 100.0f / kSampleRate);
    ASSERT_EQ(samples.size(), 100u);
    EXPECT_EQ(samples[20], 1.0f);
}

}  // namespace
