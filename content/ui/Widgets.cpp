#include "content/ui/Widgets.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace content::ui {

namespace {

// Widgets are placed, shown and hidden by their owners every frame; the template only sizes them about their
// centre. They start shown: a mob's spawn hides them by flipping their states.
void CentreOn(engine::GameObject& root, engine::Vector2 size) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
}

// Sprites are drawn once per template and shared by every widget made from it: a wave of mobs makes hundreds.
engine::Template LifeBar(const char* name, engine::Vector2 size, engine::Color fillColor) {
    const engine::SpritePtr track = engine::MakeRoundedRectSprite(int(size.x), int(size.y), size.y * 0.5f);
    const engine::SpritePtr bar = engine::MakeRoundedRectSprite(int(size.x) - 4, int(size.y) - 4, size.y * 0.5f - 2.0f);
    return engine::Template(name, [size, fillColor, track, bar](engine::GameObject& root) {
        CentreOn(root, size);
        AddImage(root, track, engine::Color{0.05f, 0.05f, 0.08f, 0.85f});
        engine::GameObject& fill = engine::CreateUIObject("Fill", &root.transform());
        Stretch(fill, {0.0f, 0.0f}, {1.0f, 1.0f}, 2.0f);
        AddImage(fill, bar, fillColor);
        auto& slider = root.AddComponent<engine::Slider>();
        slider.fillRect = fill.GetComponent<engine::RectTransform>();
        slider.SetValue(1.0f);
    });
}

}  // namespace

engine::Template LifeBarMobTemplate() { return LifeBar("LifeBarMob", kMobLifeBarSize, {0.92f, 0.22f, 0.2f, 1.0f}); }

engine::Template LifeBarPlayerTemplate() {
    return LifeBar("LifeBarPlayer", kPlayerLifeBarSize, {0.25f, 0.85f, 0.35f, 1.0f});
}

engine::Template ArrowTargetTemplate() {
    const engine::SpritePtr arrow = engine::MakeIconSprite(engine::SpriteIcon::Arrow, int(kArrowTargetSize.x));
    return engine::Template("ArrowTarget", [arrow](engine::GameObject& root) {
        CentreOn(root, kArrowTargetSize);
        AddImage(root, arrow, engine::Color{1.0f, 0.35f, 0.25f, 0.95f});
    });
}

engine::Template AutoTargetTemplate() {
    const engine::SpritePtr ring = engine::MakeRingSprite(int(kAutoTargetSize.x), 6.0f);
    return engine::Template("AutoTarget", [ring](engine::GameObject& root) {
        CentreOn(root, kAutoTargetSize);
        AddImage(root, ring, engine::Color{1.0f, 0.85f, 0.2f, 0.9f});
    });
}

}  // namespace content::ui
