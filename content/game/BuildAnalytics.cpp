#include "content/game/BuildAnalytics.h"

namespace content {

void BuildAnalytics(const GameSceneBuild& build) {
    // A reload of the scene finds the object kept from the boot scene or the first build; a second one would
    // count every event twice.
    if (FindAnalytics()) return;
    CreateAnalytics(build.scene, build.settings.analytics, false);
}

}  // namespace content
