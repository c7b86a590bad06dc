#pragma once
// The interface builder kit: the few calls every screen of the game is built with (the HUD, the panels, the lab's
// strip, the showcase's canvas). Positions are pixels of the reference portrait screen, from the parent's anchor.
//
//   GameObject& canvas = engine::CreateCanvas("Game Canvas");
//   GameObject& bar = ui::Element("Top Bar", canvas.transform(), {0.5f, 1.0f}, {0.0f, -10.0f}, {520.0f, 80.0f});
//   ui::AddImage(bar, engine::MakeRoundedRectSprite(520, 80, 16.0f), kPanel);
//   ui::Label("Coins", bar.transform(), "0", 28, kInk, engine::TextAlignment::Right);
//
// Images and texts let presses through to what is under them unless told otherwise, so that only buttons (and
// the panels that must swallow a press) take the pointer.

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace content::ui {

/// An element anchored at the point `anchor` of its parent (0..1 each way; its pivot there too), `offset` pixels
/// from it, `size` pixels across.
engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size);

/// Stretches `object` over the part [min, max] of its parent (0..1 each way), `inset` pixels in from each side.
void Stretch(engine::GameObject& object, engine::Vector2 min, engine::Vector2 max, float inset = 0.0f);

/// An image on `object`; `takesPointer` makes it stop presses (a button's face, a panel).
engine::Image& AddImage(engine::GameObject& object, engine::SpritePtr sprite, engine::Color color,
                        bool takesPointer = false);

/// A text on `object`, `size` pixels high; it never takes the pointer.
engine::Text& AddText(engine::GameObject& object, const std::string& text, int size, engine::Color color,
                      engine::TextAlignment alignment = engine::TextAlignment::Center);

/// A child `name` of `parent` covering all of it, with a text.
engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, int size,
                    engine::Color color, engine::TextAlignment alignment = engine::TextAlignment::Center);

}  // namespace content::ui
