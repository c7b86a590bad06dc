#pragma once
// A test spy: installs itself while it lives and keeps every feedback that reached it, in order.

#include "engine/haptics/HapticsBackend.h"

#include <vector>

namespace engine {

class RecordingHaptics final : public HapticsBackend {
public:
    /// Becomes the installed backend; the log backend takes over again when it is destroyed.
    RecordingHaptics() { Haptics::Use(this); }

    /// Keeps `kind` at the end of `played`.
    void Play(HapticKind kind) override { played.push_back(kind); }
    /// Forgets everything kept so far.
    void Clear() { played.clear(); }

    /// Every feedback played while enabled, oldest first.
    std::vector<HapticKind> played;
};

}  // namespace engine
