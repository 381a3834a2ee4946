#pragma once
// Layout groups own the rectangles of their active children and place them
// (UiTree::Resolve calls SetChildren once the group's own rectangle is
// known). Children without a RectTransform, inactive ones and those with a
// LayoutElement that ignores layout take no part.

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// What a child asks of the group laying it out; without one, a child's size
// is its own size delta.
class LayoutElement final : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  // below 0: not set
    float preferredHeight = -1;
};

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    // Where the block of children sits when it is smaller than the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need, padding included (canvas units). The height
    // is the one for a group `width` wide: rows of wrapped text grow as it narrows.
    virtual float PreferredHeightAt(float width) const = 0;
    virtual float PreferredWidth() const = 0;
    // At the width the group has now.
    float PreferredHeight() const;
    // Places the children in a rectangle of `size`.
    virtual void SetChildren(glm::vec2 size) = 0;

protected:
    LayoutGroup() = default;
    // The children that take part, in sibling order (reuses its storage).
    const std::vector<RectTransform*>& LaidOutChildren() const;
    // Puts a child's rectangle at `topLeft` (from the group's top-left corner, y down) with `size`.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

private:
    mutable std::vector<RectTransform*> children_;
};

// Children stacked top to bottom, each as wide as the group (less padding)
// unless `childControlWidth` is off, each keeping its own height.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    float PreferredHeightAt(float width) const override;
    float PreferredWidth() const override;
    void SetChildren(glm::vec2 size) override;

private:
    // The block's height at `width`, padding included; each row's size is
    // added to `sizes` when given.
    float MeasureRows(float width, std::vector<glm::vec2>* sizes) const;
    std::vector<glm::vec2> rowSizes_; // SetChildren's, kept for its storage
};

// Children side by side, left to right, each as high as the group (less
// padding) unless `childControlHeight` is off; with `childForceExpandWidth`
// they share the width equally.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    float PreferredHeightAt(float width) const override;
    float PreferredWidth() const override;
    void SetChildren(glm::vec2 size) override;
};

// Children in cells of one size, `constraintCount` columns to a row, from
// the top-left.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize = {100, 100};
    glm::vec2 spacing = {0, 0};
    int constraintCount = 1; // below 1 counts as 1
    float PreferredHeightAt(float width) const override;
    float PreferredWidth() const override;
    void SetChildren(glm::vec2 size) override;
};

// Sizes its rectangle to what its layout group (or its text) prefers, on the
// axes asked: a list that grows with its rows.
class ContentSizeFitter final : public Behaviour {
public:
    bool fitHorizontal = false;
    bool fitVertical = true;
};

namespace LayoutUtility {
// Whether the key is one of the three kinds of layout group there are.
bool IsLayoutGroup(TypeKey key);
// What the rectangle asks for in a layout: its layout element's preferred
// size, else its layout group's, else (fitted) its text's, else its own size
// delta. The height is the one it needs when `width` wide; without a width,
// at the width it has now.
float GetPreferredHeight(const RectTransform& rect, float width);
float GetPreferredHeight(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
// The rectangle's width now: its size delta when its anchors are one point
// across, else the width of its last resolve.
float CurrentWidth(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace engine
