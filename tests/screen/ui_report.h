#pragma once
// What `caretaker play --ui-report SECONDS:PATH` writes: every UI element drawn
// at that moment, back to front, in window pixels with the origin top-left
// (the screenshot's pixels).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// An axis-aligned box, x0/y0 inclusive edges and x1/y1 exclusive; x1 <= x0 or
// y1 <= y0 is empty.
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    float Width() const { return Empty() ? 0 : x1 - x0; }
    float Height() const { return Empty() ? 0 : y1 - y0; }
    float Area() const { return Width() * Height(); }
    // Whether `inner` lies inside this box, each edge allowed `tolerance` beyond.
    bool Contains(const Box& inner, float tolerance = 0) const {
        return inner.x0 >= x0 - tolerance && inner.y0 >= y0 - tolerance && inner.x1 <= x1 + tolerance &&
               inner.y1 <= y1 + tolerance;
    }
    Box Inflated(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

Box Intersection(const Box& a, const Box& b);

// Bottom-left, top-left, top-right, bottom-right, as the report lists them.
using Quad = std::array<glm::vec2, 4>;

Box Bounds(const Quad& quad);
glm::vec2 Centre(const Quad& quad);
// The area the quad covers, also when it is turned (not that of its bounds).
float Area(const Quad& quad);

struct UiElement {
    std::string name;
    std::string kind; // "image", "text", "button", "toggle", "slider" or "rawimage"
    Quad quad{};
    // The part left after masks. A report without one is unmasked: the quad's bounds.
    Box clip;
    std::string text;
    float fontSize = 0; // on-screen pixels, 0 for what is not a text
    glm::vec4 color{1.0f};
    std::string sprite;
    // What the picture is drawn from: "icon:GLYPH", "drawn:NAME", "file:NAME",
    // "surface:NAME", "camera:NAME", or "pattern:NAME" for a stand-in.
    std::string picture;
    bool covered = false; // something drawn later hides the centre
    Box textBounds;       // empty when not a text or nothing is laid out
    std::string label;    // a button's or toggle's label text
    std::string parent;   // the nearest ancestor element, "" for roots
    std::string owner;    // the panel a notice belongs to, "" when none

    bool IsText() const { return kind == "text"; }
};

// Parses a report, keeping its order (the drawing order): a JSON array of
// objects, each with at least "name", "kind" and "quad"; every other field is
// optional. False with `error` set (naming
// the entry) when it is not such an array or a field has the wrong type.
[[nodiscard]] bool ParseUiReport(std::string_view json, std::vector<UiElement>& elements, std::string& error);

// Reads and parses the file; `error` names the file.
[[nodiscard]] bool ReadUiReport(const std::filesystem::path& file, std::vector<UiElement>& elements,
                                std::string& error);
