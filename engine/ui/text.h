#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// Where the lines sit in the rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 14; // line height in canvas units, before best fit
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap at the rectangle's width; otherwise each line is cut with "..." at its edge.
    bool wrap = true;
    // Shrinks the size until the text fits, down to `resizeTextMinSize`.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // As laid out by the last resolve of the UI.
    const TextLayout& layout() const { return layout_; }
    TextStyle style() const;
    // Lays the text out for a box of `size`, unless nothing changed since.
    void LayOut(glm::vec2 size);
    // The height it needs at its own size when broken to `width`
    // (PreferredTextHeight), measured again only when that changed.
    float PreferredHeight(float width) const;

private:
    TextLayout layout_;
    std::string laidOutText_;
    TextStyle laidOutStyle_{-1};
    glm::vec2 laidOutSize_{-1, -1};
    std::uint64_t laidOutMetrics_ = 0; // FontMetricsVersion() of the layout
    struct Measure {
        std::string text;
        float fontSize = -1;
        bool wrap = true;
        float width = -1;
        std::uint64_t metrics = 0;
        float height = 0;
    };
    mutable Measure measured_;
};

} // namespace engine
