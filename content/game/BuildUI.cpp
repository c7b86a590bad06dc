#include "content/game/BuildUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace content {

void BuildUI(const GameSceneBuild& build) {
    // UIManager lands here; it switches the lab canvas and the two game canvases (build.settings.ui).
    build.scene.CreateObject(kUIManager);
    // Canvases are drawn by sorting order: the overlay under the run's screen, whose panels must cover it.
    engine::CreateCanvas(kCanvasInGame, 0);
    engine::CreateCanvas(kCanvasGame, 1);
    engine::CreateCanvas(kCanvasLab, 1);
}

}  // namespace content
