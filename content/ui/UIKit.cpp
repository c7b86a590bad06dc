/*
 * Creates interface objects and sets their rectangles, images and texts. Element places a child of
 * fixed size at a point of its parent, while Stretch ties an existing object to a share of its
 * parent, so it follows the parent's size. AddImage and AddText put the visible component on an
 * object placed either way, and Label joins Stretch and AddText.
 */
#include "content/ui/UIKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransform& rect = *object.GetComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor point, an element at {0.5, 1} with offset -10 has its top edge
    // 10 pixels below the parent's top, whatever its height.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

void Stretch(engine::GameObject& object, engine::Vector2 min, engine::Vector2 max, float inset) {
    engine::RectTransform& rect = *object.GetComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors apart, the size delta is added to the anchored area: an inset of 3 gives
    // -6, so a 200 pixel area leaves 194, centred by the middle pivot.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

engine::Image& AddImage(engine::GameObject& object, engine::SpritePtr sprite, engine::Color color, bool takesPointer) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = takesPointer;
    return image;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, int size, engine::Color color,
                      engine::TextAlignment alignment) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, int size,
                    engine::Color color, engine::TextAlignment alignment) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    Stretch(object, {0.0f, 0.0f}, {1.0f, 1.0f});
    return AddText(object, text, size, color, alignment);
}

}  // namespace content::ui
