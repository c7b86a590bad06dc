// hero-arena --audio-out: a headless run writes its sound, mixed at the fixed frame time, and what is loud in the
// file lines up with what happened in the run (its strikes, coins and end, as the report and the file's markers
// tell).
#include "content/audio/SoundLibrary.h"
#include "engine/audio/WavFile.h"
#include "tests/app/BinaryRun.h"
#include "tests/app/XvfbServer.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

using test::RunHeroArena;

// The music never gets this loud on its own (its peak is about 0.2): a sample past it is an effect.
constexpr float kLoud = 0.3f;
constexpr int kSamplesPerFrame = engine::kSampleRate / 60;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

struct AudioRun {
    engine::WavContents wav;
    nlohmann::json run;  // the report's only run
};

AudioRun PlayOneRun(const test::TempFolder& folder, const std::string& seed) {
    const test::Outcome outcome =
        RunHeroArena("--headless --autopilot --runs 1 --seed " + seed + " --log-level warning --data-dir " +
                     (folder / "data").string() + " --report " + (folder / "r.json").string() + " --audio-out " +
                     (folder / "run.wav").string());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    AudioRun result;
    engine::Result<engine::WavContents> wav = engine::ReadWav(folder / "run.wav");
    EXPECT_TRUE(wav) << wav.Message();
    if (wav) result.wav = std::move(*wav);
    std::ifstream report(folder / "r.json");
    result.run = nlohmann::json::parse(report)["runs"][0];
    return result;
}

TEST(AudioOut, AHeadlessRunsLoudMomentsAreItsStrikesCoinsAndEndAtTheirFrames) {
    test::TempFolder folder;
    const AudioRun played = PlayOneRun(folder, "1");
    const engine::WavContents& wav = played.wav;
    ASSERT_EQ(wav.sampleRate, engine::kSampleRate);
    const int frames = played.run["frames"];
    // The run's frames at 1/60 s, the few frames until its result panel shows its button, then two seconds for
    // the last sounds to ring out.
    const size_t runAndRingOut = size_t(frames * kSamplesPerFrame + 2 * engine::kSampleRate);
    EXPECT_GE(wav.samples.size(), runAndRingOut);
    EXPECT_LE(wav.samples.size(), runAndRingOut + size_t(engine::kSampleRate));

    // The run's own account agrees with the markers: a coin sound per coin picked up (a crate's reward adds to the
    // run's coins without one), the end on the last frame.
    int coins = 0, strikes = 0;
    bool ended = false;
    for (const engine::WavMarker& marker : wav.markers) {
        coins += marker.name == "CoinPickUp";
        strikes += StartsWith(marker.name, "Strike");
        if (marker.name == (played.run["result"] == "win" ? "LevelWon" : "LevelLost")) {
            EXPECT_EQ(marker.frame, uint32_t(frames * kSamplesPerFrame)) << "the end sounds on the run's last frame";
            ended = true;
        }
    }
    EXPECT_GT(coins, 0);
    EXPECT_LE(coins, played.run["coins"].get<int>());
    EXPECT_GT(strikes, 0);
    EXPECT_TRUE(ended);

    // Each strike, coin and end is loud within 10 ms of its frame.
    for (const engine::WavMarker& marker : wav.markers) {
        if (!StartsWith(marker.name, "Strike") && marker.name != "CoinPickUp" && !StartsWith(marker.name, "Level"))
            continue;
        float peak = 0.0f;
        for (size_t i = marker.frame; i < marker.frame + engine::kSampleRate / 100 && i < wav.samples.size(); ++i)
            peak = std::max(peak, std::fabs(wav.samples[i]));
        EXPECT_GT(peak, kLoud) << marker.name << " at frame " << marker.frame / kSamplesPerFrame;
    }

    // And everything loud is one of the sounds started at a marker, while it plays.
    const content::SoundLibrary library = content::BuildSoundLibrary();
    std::vector<bool> sounding(wav.samples.size(), false);
    for (const engine::WavMarker& marker : wav.markers) {
        if (StartsWith(marker.name, "Music")) continue;
        const engine::SoundId id = library.bank.Find(marker.name);
        ASSERT_TRUE(library.bank.Contains(id)) << marker.name;
        const size_t end = std::min(sounding.size(), marker.frame + library.bank[id].samples.size());
        for (size_t i = marker.frame; i < end; ++i) sounding[i] = true;
    }
    int unexplained = 0;
    for (size_t i = 0; i < wav.samples.size(); ++i) unexplained += std::fabs(wav.samples[i]) > kLoud && !sounding[i];
    EXPECT_EQ(unexplained, 0);
}

TEST(AudioOut, TheSameSeedWritesTheSameFile) {
    test::TempFolder first, second;
    PlayOneRun(first, "2");
    PlayOneRun(second, "2");
    EXPECT_EQ(test::ReadBytes(first / "run.wav"), test::ReadBytes(second / "run.wav"));
}

TEST(AudioOut, AFileThatCannotBeWrittenStopsTheRunWithOneLine) {
    test::TempFolder folder;
    const test::Outcome outcome =
        RunHeroArena("--headless --frames 2 --audio-out " + (folder / "no-such-folder" / "run.wav").string());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("hero-arena: --audio-out: cannot write "), std::string::npos) << outcome.output;
}

TEST(AudioOut, AHeadlessRunWithoutItPlaysNothing) {
    const test::Outcome outcome = RunHeroArena("--headless --frames 2");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output.find("Audio:"), std::string::npos) << outcome.output;
}

// A windowed run under Xvfb, its sound going to SDL's "disk" driver, which writes what the device was given.
struct AudioDevice : ::testing::Test {
    test::XvfbServer xvfb;
    test::TempFolder folder;

    void SetUp() override {
        if (!xvfb.Start()) GTEST_SKIP() << "Xvfb cannot run on this machine: " << xvfb.problem();
    }
    test::Outcome RunWindowed(const std::string& audioEnvironment) {
        return RunHeroArena("--frames 90 --seed 1 --data-dir " + (folder / "data").string(),
                            "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + xvfb.display() +
                                " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 " + audioEnvironment);
    }
};

TEST_F(AudioDevice, AWindowedRunPlaysThroughTheDevice) {
    const std::filesystem::path raw = folder / "device.raw";
    const test::Outcome outcome = RunWindowed("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Audio: playing through 'disk' at 48000 Hz"), std::string::npos) << outcome.output;
    const std::string bytes = test::ReadBytes(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_GT(samples.size(), size_t(engine::kSampleRate)) << "90 frames paced at 60 a second: 1.5 s";
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.05f) << "the music of the mode the game opens in";
}

TEST_F(AudioDevice, AWindowedRunWithoutADeviceSaysSoOnceAndGoesOn) {
    const test::Outcome outcome = RunWindowed("SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const size_t first = outcome.output.find("Audio: no audio device");
    ASSERT_NE(first, std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("Audio: no audio device", first + 1), std::string::npos) << outcome.output;
}

}  // namespace
