#pragma once
// The scene "analytics-demo" (hero-arena --scene analytics-demo): the analytics test screen. A label shows the
// demo's level; three buttons report a level start, a win and a loss through the facade. Opened without the boot
// scene, it starts the facade's services itself (and loads no other scene), so its events reach the files under
// <data folder>/analytics/.

#include "content/settings/GameSettings.h"

namespace engine {
class Scene;
}

namespace content {

/// The names of the screen's objects, which tests press.
inline constexpr const char* kAnalyticsDemo = "AnalyticsDemo";
inline constexpr const char* kDemoStartButton = "StartButton";
inline constexpr const char* kDemoWinButton = "WinButton";
inline constexpr const char* kDemoFailButton = "FailButton";
inline constexpr const char* kDemoLevelText = "LevelText";

/// Fills the scene "analytics-demo"; the facade, when it has to be made, takes `settings`.
void BuildAnalyticsDemoScene(engine::Scene& scene, const GameSettings& settings);

}  // namespace content
