#pragma once
// One thing that happened to the primary pointer or the keyboard. Sources hand these to the input system in the
// order they happened; recordings store them.

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <string_view>

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    /// Pointer events: pixels from the bottom-left corner of the screen. Zero for key events.
    Vector2 position{0.0f, 0.0f};
    /// Key events: the key. Key::None for pointer events.
    Key key = Key::None;

    /// Events made in one call: a pointer event at `position` in pixels, or a key event for `key`.
    static InputEvent PointerDown(Vector2 position) { return {InputEventType::PointerDown, position, Key::None}; }
    static InputEvent PointerMove(Vector2 position) { return {InputEventType::PointerMove, position, Key::None}; }
    static InputEvent PointerUp(Vector2 position) { return {InputEventType::PointerUp, position, Key::None}; }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, {0.0f, 0.0f}, key}; }
    static InputEvent KeyUp(Key key) { return {InputEventType::KeyUp, {0.0f, 0.0f}, key}; }

    /// A pointer-down, pointer-move or pointer-up event.
    bool isPointer() const {
        return type == InputEventType::PointerDown || type == InputEventType::PointerMove ||
               type == InputEventType::PointerUp;
    }
    bool operator==(const InputEvent&) const = default;
};

/// The event's word in recordings: "pointer-down", "pointer-move", "pointer-up", "key-down", "key-up".
std::string_view InputEventTypeName(InputEventType type);
/// The event as a recording writes it after the frame number: "pointer-down 270 480", "key-down Space".
std::string Describe(const InputEvent& event);

}  // namespace engine
