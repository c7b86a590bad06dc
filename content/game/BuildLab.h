#pragma once
// The hero lab's part of the scene "Game": the lab scenery (content/lab/LabScenery.h) under the lab root the flow
// builder made, wired to the lab's interface, which the interface builder made before it: the strip writes through
// the lab interface, the interface confirms through the strip, and the lab screen shows the second character's
// picture.

#include "content/game/GameScene.h"

namespace content {

/// LabManager sits on this object, a child of kLabRoot.
inline constexpr const char* kLabManager = "LabManager";
/// The image of the lab screen showing the second character, the first child of the lab screen's reference frame
/// (of the lab canvas when it has none).
inline constexpr const char* kLabPreviewImage = "HeroPreview";

void BuildLab(const GameSceneBuild& build);

}  // namespace content
