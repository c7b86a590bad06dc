#include "content/game/GameScene.h"

#include "content/audio/SoundLibrary.h"
#include "content/game/BuildAnalytics.h"
#include "content/game/BuildArena.h"
#include "content/game/BuildCamera.h"
#include "content/game/BuildCombat.h"
#include "content/game/BuildFlow.h"
#include "content/game/BuildLab.h"
#include "content/game/BuildMobs.h"
#include "content/game/BuildPlayer.h"
#include "content/game/BuildProgress.h"
#include "content/game/BuildUI.h"

namespace content {

void BuildGameScene(engine::Scene& scene, const GameSettings& settings) {
    const GameSceneBuild build{scene, settings};
    BuildFlow(build);      // first: the containers and roots every other subsystem parents its objects to
    BuildProgress(build);  // the saved data, which the lab and the interface read when they start
    BuildCamera(build);
    BuildArena(build);
    BuildPlayer(build);
    BuildCombat(build);
    BuildMobs(build);
    BuildUI(build);   // late: it wires the canvases and the joystick into the managers made above
    BuildLab(build);  // after the interface: the strip and the lab's buttons work through each other
    BuildAnalytics(build);
    AddSoundDirector(scene);  // sounds of the level's events, the music of the mode
}

}  // namespace content
