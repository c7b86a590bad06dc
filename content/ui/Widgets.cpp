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

engine::Template LifeBar(const char* name, engine::Vector2 size, engine::Color fillColor) {
    return engine::Template(name, [size, fillColor](engine::GameObject& root) {
        CentreOn(root, size);
        AddImage(root, engine::MakeRoundedRectSprite(int(size.x), int(size.y), size.y * 0.5f),
                 engine::Color{0.05f, 0.05f, 0.08f, 0.85f});
        engine::GameObject& fill = engine::CreateUIObject("Fill", &root.transform());
        Stretch(fill, {0.0f, 0.0f}, {1.0f, 1.0f}, 2.0f);
        AddImage(fill, engine::MakeRoundedRectSprite(int(size.x) - 4, int(size.y) - 4, size.y * 0.5f - 2.0f),
                 fillColor);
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
    return engine::Template("ArrowTarget", [](engine::GameObject& root) {
        CentreOn(root, kArrowTargetSize);
        AddImage(root, engine::MakeIconSprite(engine::SpriteIcon::Arrow, int(kArrowTargetSize.x)),
                 engine::Color{1.0f, 0.35f, 0.25f, 0.95f});
    });
}

engine::Template AutoTargetTemplate() {
    return engine::Template("AutoTarget", [](engine::GameObject& root) {
        CentreOn(root, kAutoTargetSize);
        AddImage(root, engine::MakeRingSprite(int(kAutoTargetSize.x), 6.0f), engine::Color{1.0f, 0.85f, 0.2f, 0.9f});
    });
}

}  // namespace content::ui
