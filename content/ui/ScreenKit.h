#pragma once
// The parts the game's screens share, on top of the interface kit: the palette, buttons bound to a call, panels
// that swallow presses, the progress bar and the card face whose child layouts UIManager addresses.

#include "content/ui/UIKit.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::ui {

/// Anchor points of a parent (the child's pivot goes there too, see Element).
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};

inline constexpr engine::Color kPanelColor{0.08f, 0.10f, 0.16f, 0.92f};
inline constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kInkColor{0.95f, 0.96f, 1.0f, 1.0f};
inline constexpr engine::Color kMutedColor{0.70f, 0.74f, 0.84f, 1.0f};
inline constexpr engine::Color kGoldColor{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr engine::Color kGoColor{0.22f, 0.75f, 0.35f, 1.0f};
inline constexpr engine::Color kAccentColor{0.25f, 0.55f, 1.0f, 1.0f};
inline constexpr engine::Color kTrackColor{0.0f, 0.0f, 0.0f, 0.45f};

/// A rounded button `size` pixels across with a caption; a press and release calls `onClick`.
engine::GameObject& ActionButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                 engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                                 engine::Color color, std::function<void()> onClick);

/// A panel over the whole of `parent` that dims what lies behind it and keeps presses from it; inactive.
engine::GameObject& Overlay(const std::string& name, engine::Transform& parent);

/// A rounded box `size` pixels across, with an image of `color`.
engine::GameObject& Box(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Vector2 size, engine::Color color);

/// A progress bar: its child 0 the fill (a horizontally filled image), child 1 the "c/n" text over it.
engine::GameObject& ProgressBar(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                engine::Vector2 offset, engine::Vector2 size);

/// A card face showing a frame sprite: child 0 its shine, child 1 the portrait's holder (child 0 the portrait),
/// child 2 the badge (inactive; child 0 its text).
engine::GameObject& CardFace(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                             engine::SpritePtr frame);

/// A caption and a value beside it, as child 0 and child 1 of a row `size` pixels across.
engine::GameObject& CaptionRow(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                               const std::string& value, int fontSize);

/// A child "SafeArea" of a root canvas that covers the screen's safe area, kept on it by the canvas's
/// CanvasHelper, and in it the ReferenceFrame returned: what the screens hang under, in reference pixels.
engine::GameObject& SafeArea(engine::Transform& canvas);

}  // namespace content::ui
