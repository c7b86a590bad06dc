#pragma once
// Text: a graphic that shows a string in the game's font over its rectangle.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Text final : public Graphic {
public:
    /// UTF-8.
    std::string text;
    /// Height of a line in pixels.
    int fontSize = 24;
    /// Where the lines sit across the rectangle; vertically they are centred.
    TextAlignment alignment = TextAlignment::Center;
};

}  // namespace engine
