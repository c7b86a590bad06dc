/*
 * Sends each feedback request through the on/off flag to the installed backend, or to a built-in
 * log backend when none is installed.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/LogHaptics.h"

namespace engine {

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::MediumImpact: return "MediumImpact";
        case HapticKind::HeavyImpact: return "HeavyImpact";
        case HapticKind::Success: return "Success";
        case HapticKind::Warning: return "Warning";
        case HapticKind::Failure: return "Failure";
    }
    return "?";
}

void Haptics::Play(HapticKind kind) {
    if (!s_bEnabled) return;
    backend().Play(kind);
}

void Haptics::Use(HapticsBackend* backend) { s_backend = backend; }

HapticsBackend& Haptics::backend() {
    // Built on the first call and kept for later ones. It is not stored in s_backend, so
    // installed() still returns nullptr.
    static LogHaptics logBackend;
    return s_backend ? *s_backend : logBackend;
}

}  // namespace engine
