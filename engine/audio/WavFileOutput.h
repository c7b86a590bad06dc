#pragma once
// WavFileOutput: the mixer pulled by simulated time rather than by a device, written to a WAV file (16-bit PCM,
// mono, kSampleRate). Each command is applied at the sample of the frame time it came at, so a headless run at the
// fixed frame time gives the same file every time. Every sound started is also written as a marker (a "cue "
// point labelled with the sound's name, as audio editors show them), which is how tests find what should be loud.
//
//   Result<std::unique_ptr<WavFileOutput>> out = WavFileOutput::Create("run.wav", mixer, bank);
//   Audio::Use(out->get());
//   ... frames ...
//   Status written = (*out)->Close(Time::unscaledTime);

#include "engine/audio/AudioSink.h"
#include "engine/core/Status.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;
class SoundBank;

class WavFileOutput final : public AudioSink {
public:
    /// Opens `file` for writing; fails naming the file when it cannot be created.
    static Result<std::unique_ptr<WavFileOutput>> Create(const std::filesystem::path& file, Mixer& mixer,
                                                         const SoundBank& bank);
    /// Closes without the markers when Close was not called.
    ~WavFileOutput() override;

    /// Renders the mix up to the current frame time (Time::unscaledTime), then hands `command` to the mixer.
    void Submit(const AudioCommand& command) override;
    /// Renders the mix up to `endSeconds`, writes the markers and completes the file.
    Status Close(double endSeconds);

    /// Samples written so far.
    uint64_t frames() const { return m_frames; }

    /// Most samples a file holds: a RIFF file's sizes are 32-bit, so the data stays under 4 GiB (about 12 hours),
    /// with room for the markers. Past it the file keeps what it has and says so once in the log.
    static constexpr uint64_t kMaxFrames = (0xFFFFFFFFull - (1u << 26)) / 2;

private:
    WavFileOutput(std::FILE* file, std::filesystem::path path, Mixer& mixer, const SoundBank& bank);
    void RenderUntil(double seconds);

    struct Marker {
        uint32_t frame;
        uint16_t sound;
    };

    std::FILE* m_file;
    std::filesystem::path m_path;
    Mixer& m_mixer;
    const SoundBank& m_bank;
    uint64_t m_frames = 0;
    std::vector<float> m_block;
    std::vector<int16_t> m_pcm;
    std::vector<Marker> m_markers;
    bool m_failed = false;
    bool m_full = false;
};

}  // namespace engine
