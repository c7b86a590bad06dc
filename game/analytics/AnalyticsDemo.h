#pragma once
// AnalyticsDemo: a test screen for the analytics facade. Its buttons start a level and end it won or lost, and
// its label shows the demo's own level number (the stored key "level", which the level start logs).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AnalyticsDemo : public engine::Component {
public:
    /// Bound in the scene to StartGame, FinishGame(true) and FinishGame(false).
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Button> WinButton;
    engine::Ref<engine::Button> FailButton;
    engine::Ref<engine::Text> LevelText;
    int level = 0;

    /// Reads "level" (storing 1 the first time) and shows it.
    void Start() override;
    /// LevelText = "Level " followed by level.
    void RefreshLevel();
    /// Reports a level start.
    void StartGame();
    /// Reports the level's end; a win moves "level" on by one and shows it.
    void FinishGame(bool win);
};
