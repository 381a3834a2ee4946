#pragma once
// A UI rectangle, relative to its parent's: anchors (fractions of the parent's
// rectangle), a pivot (a fraction of its own), the pivot's offset from the
// anchors and the size beyond what the anchors span. The transform's local
// rotation and scale turn and scale it about its pivot.
//
// UiTree::Resolve turns every rectangle into four corners in screen pixels
// (y up from the bottom-left) and writes the transform's local position, so
// the transform of a UI object is where its pivot is, in canvas units (the
// reference screen scaled to the window: see UiTree). Those corners are the one
// truth of where it is: the renderer draws them, the pointer hits them.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class Text;

// Named anchor points of a parent's rectangle.
namespace Anchor {
inline constexpr glm::vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr glm::vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr glm::vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
} // namespace Anchor

// An axis-aligned box in screen pixels; empty when max <= min on either axis.
struct ScreenBox {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    ScreenBox Intersect(const ScreenBox& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin = Anchor::Center;
    glm::vec2 anchorMax = Anchor::Center;
    glm::vec2 pivot = Anchor::Center;
    glm::vec2 anchoredPosition = {0, 0}; // canvas units
    glm::vec2 sizeDelta = {100, 100};    // canvas units

    // Anchors at one point, the pivot there too.
    void AnchorAt(glm::vec2 point) { anchorMin = anchorMax = pivot = point; }
    // Stretched over the parent, inset by `margin` on every side.
    void Stretch(float margin = 0) {
        anchorMin = Anchor::BottomLeft;
        anchorMax = Anchor::TopRight;
        anchoredPosition = {0, 0};
        sizeDelta = {-2 * margin, -2 * margin};
    }

    // --- resolved (by UiTree::Resolve) -------------------------------------
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    const std::array<glm::vec2, 4>& corners() const { return corners_; }
    // The part left visible by the masks above it.
    const ScreenBox& clip() const { return clip_; }
    // Its own width and height in canvas units (before rotation and scale).
    glm::vec2 rectSize() const { return placement_.size; }
    glm::vec2 ScreenCenter() const { return (corners_[0] + corners_[2]) * 0.5f; }
    ScreenBox ScreenBounds() const;
    // Inside the corners and the clip.
    bool Contains(glm::vec2 screenPoint) const;
    // Where a screen point lies in the rectangle: (0, 0) at its bottom-left,
    // (1, 1) at its top-right, turned with it.
    glm::vec2 NormalizedPoint(glm::vec2 screenPoint) const;
    bool resolved() const { return placement_.serial != 0; }

    // The transform's world position: the pivot in canvas units.
    glm::vec3 position() const;
    // Moves the anchored position so that the pivot lands on `world` (canvas
    // units), and the transform with it at once.
    void SetPosition(glm::vec3 world);

    // What on the same object the resolve and the layouts work with, looked
    // up again only when the engine's shape version moved (a component added
    // or freed, an object moved; not one switched on or off).
    struct Parts {
        Text* text = nullptr;
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        RectMask2D* mask = nullptr;
        LayoutElement* element = nullptr;
        std::vector<RectTransform*> children; // the children that are UI, in sibling order
        std::uint64_t version = 0;
    };
    const Parts& parts() const;
    // Those of parts().children that are switched on themselves; kept until
    // anything is switched on or off, so a still UI reads no child's flag.
    const std::vector<RectTransform*>& activeChildren() const;

private:
    friend class UiTree;
    mutable Parts parts_;
    mutable std::vector<RectTransform*> activeChildren_;
    mutable std::uint64_t activeChildrenVersion_ = 0;
    std::array<glm::vec2, 4> corners_{};
    ScreenBox clip_{};

    // What the last resolve placed it from and where: a rectangle whose own
    // fields and parent's placement are as they were is not worked out again.
    struct Placement {
        struct From {
            glm::vec2 anchorMin{0}, anchorMax{0}, pivot{0}, anchoredPosition{0}, sizeDelta{0};
            glm::quat turn{1, 0, 0, 0};
            glm::vec2 scale{1};
            bool masked = false;
            std::uint64_t parentSerial = 0; // the parent's placement (or the canvas's) it was placed under
            bool operator==(const From&) const = default;
        };
        From from;
        std::uint64_t serial = 0; // this placement, unique in its tree; 0: none yet
        glm::mat3 screenFromLocal{1};
        glm::vec2 localMin{0}, localMax{0}, size{0}, pivotAt{0};
        ScreenBox childClip{};
    };
    Placement placement_;
};

} // namespace engine
