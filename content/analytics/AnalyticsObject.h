#pragma once
// The analytics object: PlovanAnalytics on an object of its own, kept across scene loads. The boot scene makes it
// with loadScene set (it starts the services and opens "Game"); a scene opened without the boot scene before it
// ("Game" in tests, the demo screen) makes one if none was kept.

#include "content/analytics/AnalyticsSettings.h"

namespace engine {
class Scene;
}
class PlovanAnalytics;

namespace content {

/// The name of the object PlovanAnalytics sits on.
inline constexpr const char* kAnalytics = "PlovanAnalytics";

/// The facade kept from an earlier scene, or null.
PlovanAnalytics* FindAnalytics();
/// A new analytics object in `scene`, tuned from `settings`.
PlovanAnalytics& CreateAnalytics(engine::Scene& scene, const AnalyticsSettings& settings, bool loadScene);

}  // namespace content
