/*
 * Holds the sound switch, the bus volumes and the sink as static state, and turns calls into
 * commands for that sink. Without a sink commands are dropped, but switch and volumes are kept and
 * sent on when one is installed.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSink.h"

#include <algorithm>

namespace engine {

// The check keeps a dying sink from removing one installed after it. Use(nullptr) returns before
// sending, so Submit is not called on the object being destroyed.
AudioSink::~AudioSink() {
    if (Audio::installed() == this) Audio::Use(nullptr);
}

void Audio::Send(const AudioCommand& command) {
    if (s_sink) s_sink->Submit(command);
}

void Audio::SetEnabled(bool enabled) {
    s_bEnabled = enabled;
    Send({.kind = AudioCommand::Kind::SetMuted, .muted = !enabled});
}

void Audio::Play(SoundId sound, PlayOptions options) {
    if (!s_bEnabled || sound == kNoSound) return;
    Send({.kind = AudioCommand::Kind::Play, .sound = sound, .gain = options.gain, .rate = options.rate});
}

void Audio::PlayMusic(SoundId sound, float gain) {
    // Music goes on while switched off (muted, not stopped), so switching back finds it where it would be.
    if (sound == kNoSound) {
        StopMusic();
        return;
    }
    Send({.kind = AudioCommand::Kind::Play, .bus = AudioBus::Music, .loop = true, .sound = sound, .gain = gain});
}

void Audio::StopMusic() { Send({.kind = AudioCommand::Kind::StopBus, .bus = AudioBus::Music}); }

void Audio::SetBusVolume(AudioBus bus, float volume) {
    // Stored even with no sink, so that Use can pass it on later.
    s_busVolume[int(bus)] = std::clamp(volume, 0.0f, 1.0f);
    Send({.kind = AudioCommand::Kind::SetBusVolume, .bus = bus, .gain = s_busVolume[int(bus)]});
}

// Only settings are sent again; music started earlier is not.
void Audio::Use(AudioSink* sink) {
    s_sink = sink;
    if (!sink) return;
    Send({.kind = AudioCommand::Kind::SetMuted, .muted = !s_bEnabled});
    for (int bus = 0; bus < kAudioBusCount; ++bus)
        Send({.kind = AudioCommand::Kind::SetBusVolume, .bus = AudioBus(bus), .gain = s_busVolume[bus]});
}

}  // namespace engine
