#pragma once
// The feedback every mob template carries: its widgets' keeper (MobUI), its hit and death effects (MobFx) and its
// appearance (MobFxSpawn), with the anchor points its widgets follow.

namespace engine {
class GameObject;
}

namespace content {

/// Names of the anchors under a mob's root.
inline constexpr const char* kMobLifeBarAnchor = "LifeBarAnchor";
inline constexpr const char* kMobArrowAnchor = "ArrowAnchor";
inline constexpr const char* kMobTargetAnchor = "TargetAnchor";

/// Adds the feedback to a mob template, after its look and its MobManager: the renderers of `root`'s children
/// are its body (hidden while it appears), and the widgets' anchors go by the body's height.
void AddMobFeedback(engine::GameObject& root);

}  // namespace content
