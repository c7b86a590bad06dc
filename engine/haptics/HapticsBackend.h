#pragma once
// Where feedback goes once the global flag lets it through: the device (SDL rumble, from the platform layer),
// the log, or a test's recording spy. Install one with Haptics::Use.

#include "engine/haptics/Haptics.h"

namespace engine {

class HapticsBackend {
public:
    HapticsBackend() = default;
    /// Stops being the installed backend, if it was.
    virtual ~HapticsBackend();
    HapticsBackend(const HapticsBackend&) = delete;
    HapticsBackend& operator=(const HapticsBackend&) = delete;

    /// Plays one feedback now. Called only while Haptics is enabled.
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace engine
