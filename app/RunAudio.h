#pragma once
// The sound of a run: every sound rendered at start-up, mixed, and sent either to the audio device (a windowed
// run) or to the WAV file of --audio-out (pulled by simulated time, headless too). Headless runs without
// --audio-out have none: the game's sound calls then do nothing.

#include "engine/core/Status.h"

#include <filesystem>
#include <memory>

namespace app {

class RunAudio {
public:
    /// Sound written to `file`; fails naming the file when it cannot be created.
    static engine::Result<std::unique_ptr<RunAudio>> ToFile(const std::filesystem::path& file);
    /// Sound through the default audio device; nullptr (after one logged line) when there is none.
    static std::unique_ptr<RunAudio> ToDevice();
    /// Stops the sound and uninstalls the game's sounds.
    ~RunAudio();

    /// Seconds the file goes on past the run's last frame.
    static constexpr double kRingOut = 2.0;

    /// Completes the file kRingOut after the current frame time (nothing to do for the device).
    engine::Status Finish();

private:
    RunAudio();
    struct Parts;
    std::unique_ptr<Parts> m_impl;
};

}  // namespace app
