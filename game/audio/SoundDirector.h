#pragma once
// SoundDirector: one per scene "Game". It hears the level's class-level events (gates opening and closing, mobs
// killed) and every button's click, and plays their sounds, plays the lab or the run music as the game's mode changes,
// and applies the stored sound setting when it starts. The moments no event reports call GameSounds where they happen.

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class SoundDirector : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// The stored sound setting.
    void Start() override;
    /// The music of the mode the game is in: the run's while the run scenery is shown, else the lab's.
    void Update() override;

private:
    void OnGateOpen();
    void OnGateClose();
    void OnMobKilled();
    void OnButtonClick(engine::Button& button);
};
