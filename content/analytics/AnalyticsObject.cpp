/*
 * Looks up the analytics facade by its object's name, or makes a new one under that name. Creating
 * does not check for an existing facade, so callers look first to avoid a second.
 */
#include "content/analytics/AnalyticsObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/analytics/PlovanAnalytics.h"

namespace content {

PlovanAnalytics* FindAnalytics() {
    engine::GameObject* object = engine::GameObject::Find(kAnalytics);
    return object ? object->GetComponent<PlovanAnalytics>() : nullptr;
}

PlovanAnalytics& CreateAnalytics(engine::Scene& scene, const AnalyticsSettings& settings, bool loadScene) {
    PlovanAnalytics& analytics = scene.CreateObject(kAnalytics).AddComponent<PlovanAnalytics>();
    analytics.loadScene = loadScene;
    analytics.attributionApiKey = settings.attributionApiKey;
    return analytics;
}

}  // namespace content
