#include "content/game/BuildAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildAnalytics(const GameSceneBuild& build) {
    // A reload of the scene finds the object kept from the first build; a second one would count every event twice.
    if (engine::GameObject::Find(kAnalytics)) return;
    // PlovanAnalytics lands here (build.settings.analytics).
    engine::GameObject& analytics = build.scene.CreateObject(kAnalytics);
    engine::DontDestroyOnLoad(analytics);
}

}  // namespace content
