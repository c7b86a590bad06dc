#pragma once
// Where the facade's commands go: a mixer heard through the device, a mixer written to a file, or a test's spy.
// Install one with Audio::Use.

#include "engine/audio/Audio.h"

namespace engine {

class AudioSink {
public:
    AudioSink() = default;
    /// Stops being the installed sink, if it was.
    virtual ~AudioSink();
    AudioSink(const AudioSink&) = delete;
    AudioSink& operator=(const AudioSink&) = delete;

    /// Takes one command, on the game thread, at the current frame's time.
    virtual void Submit(const AudioCommand& command) = 0;
};

}  // namespace engine
