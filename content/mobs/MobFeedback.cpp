#include "content/mobs/MobFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/mobs/MobFx.h"
#include "game/mobs/MobFxSpawn.h"
#include "game/mobs/MobUI.h"

#include <algorithm>
#include <vector>

namespace content {

namespace {

// Over the head, clear of it: the bar reads above the mob and does not cover the target mark.
constexpr float kLifeBarAbove = 0.6f;
// A mob without a body of its own is taken to be as tall as the hero.
constexpr float kDefaultHeight = 2.0f;

engine::Transform& Anchor(engine::GameObject& root, const char* name, float height) {
    engine::GameObject& anchor = engine::GameObject::Create(name, &root.transform());
    anchor.transform().SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
    return anchor.transform();
}

}  // namespace

void AddMobFeedback(engine::GameObject& root) {
    // The body is what the appearance hides, and its top is where the widgets go: the tree is still detached
    // here, so its bounds read relative to the mob's feet.
    std::vector<engine::Ref<engine::Renderer>> body;
    float height = 0.0f;
    for (engine::Transform* child : root.transform().children()) {
        for (engine::Renderer* renderer : child->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            body.emplace_back(renderer);
            height = std::max(height, renderer->worldBounds().max().y);
        }
    }
    if (body.empty()) height = kDefaultHeight;

    // MobUI before MobFxSpawn: the appearance hides the widgets MobUI makes when it starts.
    auto& ui = root.AddComponent<MobUI>();
    ui.targetLifeBar = Anchor(root, kMobLifeBarAnchor, height + kLifeBarAbove);
    ui.targetArrowTarget = Anchor(root, kMobArrowAnchor, height * 0.5f);
    ui.targetAutoTarget = Anchor(root, kMobTargetAnchor, height * 0.5f);  // the ring around the body
    root.AddComponent<MobFx>();
    root.AddComponent<MobFxSpawn>().ListBodyRenderer = std::move(body);
}

}  // namespace content
