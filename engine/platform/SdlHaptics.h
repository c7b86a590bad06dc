#pragma once
// SdlHaptics: haptic feedback as rumble on the first game controller (or other haptic device) that can rumble.
// Each kind is one pulse of its own strength and length. Without such a device, OpenFirstDevice gives nothing
// and feedback stays with the log backend.
//
//   std::unique_ptr<SdlHaptics> rumble = SdlHaptics::OpenFirstDevice();
//   if (rumble) Haptics::Use(rumble.get());

#include "engine/haptics/HapticsBackend.h"

#include <memory>
#include <string>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

/// One rumble pulse.
struct RumblePulse {
    /// 0 to 1.
    float strength = 0.5f;
    /// Milliseconds.
    int milliseconds = 40;
};

class SdlHaptics final : public HapticsBackend {
public:
    /// The first device that can rumble, opened; nullptr when there is none.
    static std::unique_ptr<SdlHaptics> OpenFirstDevice();
    ~SdlHaptics() override;

    void Play(HapticKind kind) override;
    /// The device's name as SDL reports it.
    const std::string& deviceName() const { return m_name; }

    /// The pulse a feedback kind plays: impacts short, notifications longer, failures strongest.
    static RumblePulse PulseOf(HapticKind kind);

private:
    SdlHaptics() = default;

    _SDL_GameController* m_controller = nullptr;
    _SDL_Haptic* m_haptic = nullptr;
    std::string m_name;
};

}  // namespace engine
