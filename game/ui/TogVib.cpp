#include "game/ui/TogVib.h"

#include "engine/haptics/Haptics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"

void TogVib::Show(const engine::SpritePtr& sprite) {
    if (IphoneImg) IphoneImg->sprite = sprite;
}

namespace {

// The stored choice: 0 (or none) on, 1 off. Any other value is no choice (a damaged store): the button then shows
// what the haptics are, as the game's start-up leaves them alone for it too.
bool VibrationOn() {
    const int stored = engine::Prefs::GetInt(TogVib::kKeyVibration, 0);
    if (stored == 0) return true;
    if (stored == 1) return false;
    return engine::Haptics::enabled();
}

}  // namespace

void TogVib::Start() {
    const bool on = VibrationOn();
    Show(on ? IphoneVib : IphoneNotVib);
    engine::Haptics::SetEnabled(on);
}

void TogVib::Vibration() {
    if (!VibrationOn()) {
        Show(IphoneVib);
        engine::Prefs::SetInt(kKeyVibration, 0);
        (void)engine::Prefs::Save();  // a choice the player made: durable at once
        engine::Haptics::SetEnabled(true);
        engine::Haptics::Warning();
    } else {
        Show(IphoneNotVib);
        engine::Haptics::SetEnabled(false);
        engine::Prefs::SetInt(kKeyVibration, 1);
        (void)engine::Prefs::Save();
    }
}
