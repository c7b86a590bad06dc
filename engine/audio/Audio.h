#pragma once
// The sound the game plays: `Audio::Play(click)`, `Audio::PlayMusic(track)`, behind one global on/off switch
// (the stored sound setting). Commands go to the installed sink (the device, a WAV file, a test's spy); with none
// installed, as in headless runs, nothing is heard and nothing is kept.
//
//   Audio::Use(&device);                          // once the output is open
//   Audio::Play(coin, {.rate = 1.12f});           // a coin, a whole tone up
//   Audio::SetEnabled(false);                     // the player switched sound off: the mix fades to silence

#include "engine/audio/AudioCommand.h"

namespace engine {

class AudioSink;

/// How one sound is played.
struct PlayOptions {
    /// 0 to 1.
    float gain = 1.0f;
    /// Playback speed: 2 is an octave up, 0.5 an octave down. [Limit: > 0]
    float rate = 1.0f;
};

class Audio {
public:
    /// Switches all sound on or off (the mixer's master mute). On at start-up. Music keeps its place while off.
    static void SetEnabled(bool enabled);
    /// True while sound is heard.
    static bool enabled() { return s_bEnabled; }

    /// Plays `sound` once on the effects bus; nothing while switched off or for kNoSound.
    static void Play(SoundId sound, PlayOptions options = {});
    /// Loops `sound` on the music bus in place of the track playing; kNoSound stops the music.
    static void PlayMusic(SoundId sound, float gain = 1.0f);
    static void StopMusic();
    /// Volume of `bus`, 0 to 1 (1 at start-up).
    static void SetBusVolume(AudioBus bus, float volume);
    static float busVolume(AudioBus bus) { return s_busVolume[int(bus)]; }

    /// Sends commands to `sink` from now on, first telling it the switch and the bus volumes; nullptr: none.
    /// Not owned (a sink uninstalls itself when destroyed).
    static void Use(AudioSink* sink);
    static AudioSink* installed() { return s_sink; }

private:
    static void Send(const AudioCommand& command);

    static inline bool s_bEnabled = true;
    static inline float s_busVolume[kAudioBusCount] = {1.0f, 1.0f};
    static inline AudioSink* s_sink = nullptr;
};

}  // namespace engine
