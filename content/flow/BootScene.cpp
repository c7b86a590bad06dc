#include "content/flow/BootScene.h"

#include "content/analytics/AnalyticsObject.h"
#include "engine/core/Scene.h"
#include "game/flow/SceneLoader.h"

namespace content {

void BuildBootScene(engine::Scene& scene, const GameSettings& settings) {
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    // Boot opened a second time finds the facade kept from the first.
    if (!FindAnalytics()) CreateAnalytics(scene, settings.analytics, true);
}

}  // namespace content
