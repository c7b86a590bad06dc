#pragma once
// SdlAudioDevice: the mixer heard through SDL's default audio device. SDL's audio thread pulls blocks from the
// mixer; the game's commands reach it through the mixer's queue, so neither side waits for the other. Without a
// usable device Open logs one line and gives nothing, and the game goes on silent.
//
//   std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(mixer);
//   if (device) Audio::Use(device.get());
//
// SDL_AUDIODRIVER picks the driver as usual: "dummy" plays nowhere, "disk" writes what the device received to
// SDL_DISKAUDIOFILE (raw 32-bit float mono at kSampleRate), which is how the device path is checked without
// speakers.

#include "engine/audio/AudioSink.h"

#include <memory>
#include <string>

namespace engine {

class Mixer;

class SdlAudioDevice final : public AudioSink {
public:
    /// Samples per block SDL asks for (about 11 ms at 48 kHz): the delay between a command and its sound.
    static constexpr int kBlockFrames = 512;

    /// Opens the default device for `mixer` (which must outlive the device) and starts it; nullptr, after one
    /// warning line, when there is no audio device.
    static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer);
    ~SdlAudioDevice() override;

    void Submit(const AudioCommand& command) override;
    /// The driver SDL chose ("pulseaudio", "alsa", "disk", ...).
    const std::string& driverName() const { return m_driver; }

private:
    explicit SdlAudioDevice(Mixer& mixer) : m_mixer(mixer) {}

    Mixer& m_mixer;
    uint32_t m_device = 0;
    std::string m_driver;
};

}  // namespace engine
