#pragma once
// The haptic feedback the game plays: `Haptics::MediumImpact()`, `Haptics::Play(HapticKind::Warning)`, behind
// one global on/off flag (the stored "Vib" setting). With the flag off nothing reaches the backend.

#include <string_view>

namespace engine {

class HapticsBackend;

/// The feedback kinds the game uses: two impacts and three notifications.
enum class HapticKind { MediumImpact, HeavyImpact, Success, Warning, Failure };

/// "MediumImpact", "HeavyImpact", "Success", "Warning" or "Failure".
std::string_view HapticKindName(HapticKind kind);

class Haptics {
public:
    /// Switches all feedback on or off. On at start-up.
    static void SetEnabled(bool enabled) { s_bEnabled = enabled; }
    /// The global flag: true when feedback reaches the backend.
    static bool enabled() { return s_bEnabled; }

    /// Plays `kind` on the backend when the flag is on; does nothing when it is off.
    static void Play(HapticKind kind);
    static void MediumImpact() { Play(HapticKind::MediumImpact); }
    static void HeavyImpact() { Play(HapticKind::HeavyImpact); }
    static void Success() { Play(HapticKind::Success); }
    static void Warning() { Play(HapticKind::Warning); }
    static void Failure() { Play(HapticKind::Failure); }

    /// Sends feedback to `backend` from now on; nullptr: back to the log backend. Not owned (a backend
    /// uninstalls itself when destroyed).
    static void Use(HapticsBackend* backend);
    /// The backend feedback goes to now (the log backend unless another was installed).
    static HapticsBackend& backend();
    /// The backend installed with Use; nullptr while feedback goes to the log backend.
    static HapticsBackend* installed() { return s_backend; }

private:
    static inline bool s_bEnabled = true;
    static inline HapticsBackend* s_backend = nullptr;  // nullptr: the log backend
};

}  // namespace engine
