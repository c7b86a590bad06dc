#include "engine/input/InputEvent.h"

#include <fmt/format.h>

namespace engine {

std::string_view InputEventTypeName(InputEventType type) {
    switch (type) {
        case InputEventType::PointerDown: return "pointer-down";
        case InputEventType::PointerMove: return "pointer-move";
        case InputEventType::PointerUp: return "pointer-up";
        case InputEventType::KeyDown: return "key-down";
        case InputEventType::KeyUp: return "key-up";
    }
    return "?";
}

std::string Describe(const InputEvent& event) {
    // fmt writes the shortest text that reads back as the same float, so positions survive a round trip.
    if (event.isPointer()) {
        return fmt::format("{} {} {}", InputEventTypeName(event.type), event.position.x, event.position.y);
    }
    return fmt::format("{} {}", InputEventTypeName(event.type), KeyName(event.key));
}

}  // namespace engine
