#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// Where the lines sit in the rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14; // line height in reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap at the rectangle's width; otherwise a line runs past its edges.
    bool wrap = true;
};

} // namespace engine
