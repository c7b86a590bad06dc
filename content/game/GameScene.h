#pragma once
// The scene "Game", where the lab and the runs take place. BuildGameScene runs one builder per subsystem, each in
// its own file (content/game/Build<Subsystem>.cpp), so that the work on one subsystem never edits another's
// builder:
//
//   flow       the managers object and the level containers under the run root, the lab root
//   progress   the saved-data managers
//   camera     the lab and game cameras and the effects manager
//   arena, player, combat, mobs
//              what their subsystem keeps in the scene from the start (most of theirs is made from templates
//              during a run)
//   ui         the three canvases
//   lab        the lab scenery under the lab root, wired to the lab's interface
//   analytics  the analytics object, kept across scene loads: the boot scene's, or one made by the first build
//              when "Game" is opened without Boot
//
// Builders run in that order. A builder may look up what an earlier one made, by the names its header gives
// (`engine::GameObject::Find(kLevelContainer)`); a field that needs an object of a later builder is set by that
// later builder, so references are always wired backwards.

#include "content/settings/GameSettings.h"

namespace engine {
class Scene;
}

namespace content {

/// What every builder of the scene "Game" is given: the scene to build into and the settings read at start-up,
/// whose values it copies into the fields of the components it adds.
struct GameSceneBuild {
    engine::Scene& scene;
    const GameSettings& settings;
};

/// Builds the scene "Game" into `scene` with the tuning values `settings`.
void BuildGameScene(engine::Scene& scene, const GameSettings& settings);

}  // namespace content
