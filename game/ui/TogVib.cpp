#include "game/ui/TogVib.h"

#include "engine/haptics/Haptics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"

void TogVib::Show(const engine::SpritePtr& sprite) {
    if (IphoneImg) IphoneImg->sprite = sprite;
}

void TogVib::Start() {
    const bool off = engine::Prefs::GetInt(kKeyVibration, 0) != 0;
    Show(off ? IphoneNotVib : IphoneVib);
    engine::Haptics::SetEnabled(!off);
}

void TogVib::Vibration() {
    if (engine::Prefs::GetInt(kKeyVibration, 0) != 0) {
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
