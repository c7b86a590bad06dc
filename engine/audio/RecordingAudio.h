#pragma once
// A test spy: installs itself while it lives and keeps every command that reached it, in order, with the frame
// time it came at.

#include "engine/audio/AudioSink.h"
#include "engine/core/Time.h"

#include <vector>

namespace engine {

class RecordingAudio final : public AudioSink {
public:
    struct Entry {
        AudioCommand command;
        /// Time::unscaledTime when it came, seconds.
        float time;
    };

    RecordingAudio() { Audio::Use(this); }

    void Submit(const AudioCommand& command) override { received.push_back({command, Time::unscaledTime}); }
    /// The sounds played (Play commands on the effects bus), oldest first.
    std::vector<SoundId> Effects() const {
        std::vector<SoundId> played;
        for (const Entry& entry : received)
            if (entry.command.kind == AudioCommand::Kind::Play && entry.command.bus == AudioBus::Effects)
                played.push_back(entry.command.sound);
        return played;
    }
    void Clear() { received.clear(); }

    std::vector<Entry> received;
};

}  // namespace engine
