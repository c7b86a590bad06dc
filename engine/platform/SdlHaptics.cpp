/*
 * Plays haptic feedback as rumble through SDL. OpenFirstDevice starts the subsystems, looks
 * through the game controllers and then the plain haptic devices, and returns an object holding
 * one open handle. Play turns a kind into a pulse and sends it to that handle. The destructor
 * closes the handle before it releases the subsystems.
 */
#include "engine/platform/SdlHaptics.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

RumblePulse SdlHaptics::PulseOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::MediumImpact: return {0.5f, 40};
        case HapticKind::HeavyImpact: return {1.0f, 60};
        case HapticKind::Success: return {0.4f, 90};
        case HapticKind::Warning: return {0.6f, 140};
        case HapticKind::Failure: return {0.9f, 220};
    }
    // A value outside the enum gets RumblePulse's defaults, 0.5 for 40 ms, the same as a medium
    // impact.
    return {};
}

std::unique_ptr<SdlHaptics> SdlHaptics::OpenFirstDevice() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return nullptr;
    // Created only once the subsystems are up, because its destructor releases them; every later
    // return is balanced that way.
    std::unique_ptr<SdlHaptics> haptics(new SdlHaptics());
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        // SDL can tell whether a controller rumbles only once it is open, so one that does not is
        // closed again before the search goes on.
        if (SDL_GameControllerHasRumble(controller)) {
            haptics->m_controller = controller;
            const char* name = SDL_GameControllerName(controller);
            haptics->m_name = name ? name : "game controller";
            break;
        }
        SDL_GameControllerClose(controller);
    }
    // Plain haptic devices are tried only when no controller was kept, so at most one of the two
    // handles is set.
    if (!haptics->m_controller) {
        for (int i = 0; i < SDL_NumHaptics(); ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            if (!haptic) continue;
            // SDL_HapticRumblePlay works only after a successful SDL_HapticRumbleInit, so a device
            // that fails it is passed over.
            if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
                haptics->m_haptic = haptic;
                const char* name = SDL_HapticName(i);
                haptics->m_name = name ? name : "haptic device";
                break;
            }
            SDL_HapticClose(haptic);
        }
    }
    if (!haptics->m_controller && !haptics->m_haptic) return nullptr;  // the destructor closes the subsystems
    Log::Info("Haptics: rumble on '{0}'", haptics->m_name);
    return haptics;
}

SdlHaptics::~SdlHaptics() {
    if (m_controller) SDL_GameControllerClose(m_controller);
    if (m_haptic) SDL_HapticClose(m_haptic);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticKind kind) {
    const RumblePulse pulse = PulseOf(kind);
    if (m_controller) {
        // SDL takes a controller's strength as 16 bits: 0.5 becomes 32767 and 1.0 becomes 65535.
        // Both motors get the same value.
        const auto strength = Uint16(pulse.strength * 65535.0f);
        SDL_GameControllerRumble(m_controller, strength, strength, Uint32(pulse.milliseconds));
    } else if (m_haptic) {
        // The haptic call takes the 0 to 1 strength as it is.
        SDL_HapticRumblePlay(m_haptic, pulse.strength, Uint32(pulse.milliseconds));
    }
}

}  // namespace engine
