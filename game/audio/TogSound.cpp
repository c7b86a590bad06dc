/*
 * Applies or flips the sound setting first, then picks the sprite from the resulting state.
 */
#include "game/audio/TogSound.h"

#include "game/audio/GameSounds.h"

void TogSound::Start() {
    GameSounds::ApplyStoredSetting();
    Show();
}

void TogSound::Sound() {
    GameSounds::ToggleSound();
    Show();
}

void TogSound::Show() {
    if (SoundImg) SoundImg->sprite = GameSounds::soundOn() ? SoundOn : SoundOff;
}
