#pragma once
// The backend for devices without rumble and for headless runs: one info line per feedback,
// "Haptics: MediumImpact".

#include "engine/haptics/HapticsBackend.h"

namespace engine {

class LogHaptics final : public HapticsBackend {
public:
    /// Logs "Haptics: " and the kind's name at info level.
    void Play(HapticKind kind) override;
};

}  // namespace engine
