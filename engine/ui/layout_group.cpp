/*
 * Measures and places the children of vertical, horizontal and grid groups, and answers what size
 * a rectangle would like to be. Measuring recurses: a group asks LayoutUtility about each child,
 * and LayoutUtility asks the child's own group when it has one. Widths are settled before heights,
 * because a height may depend on the width given. SetChildren then works in a y-down space from
 * the group's top-left corner, and Place turns the result into anchors and offsets. Measuring and
 * placing share one child list per group, which each pass refills.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The offset of a block of `content` inside `space` by the alignment's column (x) or row (y).
float AlignOffset(float space, float content, int step) {
    // Content larger than the space leaves nothing free, so it starts at the near edge and
    // overflows at the far one instead of getting a negative offset.
    const float free = std::max(space - content, 0.0f);
    // With 100 of space and 60 of content, steps 0, 1 and 2 give 0, 20 and 40.
    return step == 0 ? 0 : step == 1 ? free * 0.5f : free;
}

// Both rely on the anchors being numbered row by row, three to a row: value 5 is column 2 of row
// 1. Reordering the enum would break every alignment here.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

bool Enabled(const Behaviour* behaviour) { return behaviour && behaviour->IsEnabled(); }

// Of the switched-on children, those the layout places.
bool TakesPart(const RectTransform& child) {
    // An element that is switched off cannot exclude its child; its ignoreLayout then counts for
    // nothing.
    const LayoutElement* element = child.parts().element;
    return !(element && element->IsEnabled() && element->ignoreLayout);
}

} // namespace

// The returned reference is to the group's own list, which the next call on the same group clears
// and refills. Measuring a nested group fills that group's list, not this one, so a loop over the
// result may measure its children.
const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
    children_.clear();
    if (const auto* own = GetComponent<RectTransform>()) {
        for (RectTransform* child : own->activeChildren())
            if (TakesPart(*child)) children_.push_back(child);
        return children_;
    }
    // Not on a UI object: its children are found the long way.
    for (const Transform* child : transform().children())
        if (auto* rect = child->gameObject().GetComponent<RectTransform>();
            rect && child->gameObject().activeSelf() && TakesPart(*rect))
            children_.push_back(rect);
    return children_;
}

// `topLeft` is measured downwards from the group's top-left corner, while anchored positions grow
// upwards and refer to the pivot. A 100 by 40 child with its pivot at (0.5, 0.5) placed at (10,
// 20) gets the anchored position (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.anchorMin = child.anchorMax = Anchor::TopLeft;
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1 - child.pivot.y) * size.y};
}

float LayoutGroup::PreferredHeight() const {
    const auto* rect = GetComponent<RectTransform>();
    return PreferredHeightAt(rect ? LayoutUtility::CurrentWidth(*rect) : 0);
}

// --- vertical ---------------------------------------------------------------

float VerticalLayoutGroup::MeasureRows(float width, std::vector<glm::vec2>* sizes) const {
    // Padding of 5 above and below, rows of 20 and 30 and a spacing of 4 make 64. `sizes` is
    // appended to, so the caller clears it first.
    const auto& rows = LaidOutChildren();
    const float inner = width - padding.left - padding.right;
    float height = padding.top + padding.bottom;
    for (const RectTransform* row : rows) {
        const float rowWidth = childControlWidth ? inner : LayoutUtility::GetPreferredWidth(*row);
        // Measured at the width the row will really get, since a row whose height follows its
        // width would otherwise be given the wrong one.
        const float rowHeight = LayoutUtility::GetPreferredHeight(*row, rowWidth);
        if (sizes) sizes->push_back({rowWidth, rowHeight});
        height += rowHeight;
    }
    if (rows.size() > 1) height += spacing * static_cast<float>(rows.size() - 1);
    return height;
}

float VerticalLayoutGroup::PreferredHeightAt(float width) const { return MeasureRows(width, nullptr); }

float VerticalLayoutGroup::PreferredWidth() const {
    float width = 0;
    for (const RectTransform* row : LaidOutChildren()) width = std::max(width, LayoutUtility::GetPreferredWidth(*row));
    return width + padding.left + padding.right;
}

void VerticalLayoutGroup::SetChildren(glm::vec2 size) {
    // Each row is measured once, for the block's height and for placing it.
    rowSizes_.clear();
    // The measured height includes the padding; it comes off here because the alignment below
    // compares the rows with the space inside the padding.
    const float content = MeasureRows(size.x, &rowSizes_) - padding.top - padding.bottom;
    const float inner = size.x - padding.left - padding.right;
    float y = padding.top + AlignOffset(size.y - padding.top - padding.bottom, content, Row(childAlignment));
    const auto& rows = LaidOutChildren(); // as measured: nothing changed in between
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const glm::vec2 rowSize = rowSizes_[i];
        const float x = padding.left + AlignOffset(inner, rowSize.x, Column(childAlignment));
        Place(*rows[i], {x, y}, rowSize);
        y += rowSize.y + spacing;
    }
}

// --- horizontal ---------------------------------------------------------------

float HorizontalLayoutGroup::PreferredWidth() const {
    const auto& cells = LaidOutChildren();
    float width = padding.left + padding.right;
    for (const RectTransform* cell : cells) width += LayoutUtility::GetPreferredWidth(*cell);
    if (cells.size() > 1) width += spacing * static_cast<float>(cells.size() - 1);
    return width;
}

float HorizontalLayoutGroup::PreferredHeightAt(float width) const {
    const auto& cells = LaidOutChildren();
    const auto count = static_cast<float>(cells.size());
    // The gaps come off before the division: a width of 340 with 10 of padding on each side, a
    // spacing of 10 and three cells leaves 100 each. Without cells the division is skipped.
    const float shared = count > 0 ? (width - padding.left - padding.right - spacing * std::max(count - 1, 0.0f)) / count : 0;
    float height = 0;
    for (const RectTransform* cell : cells)
        height = std::max(height, LayoutUtility::GetPreferredHeight(
                                      *cell, childForceExpandWidth ? shared : LayoutUtility::GetPreferredWidth(*cell)));
    return height + padding.top + padding.bottom;
}

void HorizontalLayoutGroup::SetChildren(glm::vec2 size) {
    const float inner = size.y - padding.top - padding.bottom;
    const float innerWidth = size.x - padding.left - padding.right;
    const auto& cells = LaidOutChildren();
    const auto count = static_cast<float>(cells.size());
    const float shared = count > 0 ? (innerWidth - spacing * std::max(count - 1, 0.0f)) / count : 0;
    float content = 0;
    for (const RectTransform* cell : cells) content += LayoutUtility::GetPreferredWidth(*cell);
    if (count > 1) content += spacing * (count - 1);
    // Expanded cells share out the whole inner width, so there is nothing left to align; the
    // column counts only for cells at their preferred widths.
    float x = padding.left + (childForceExpandWidth ? 0 : AlignOffset(innerWidth, content, Column(childAlignment)));
    for (RectTransform* cell : LaidOutChildren()) {
        const float width = childForceExpandWidth ? shared : LayoutUtility::GetPreferredWidth(*cell);
        const float height = childControlHeight ? inner : LayoutUtility::GetPreferredHeight(*cell, width);
        const float y = padding.top + AlignOffset(inner, height, Row(childAlignment));
        Place(*cell, {x, y}, {width, height});
        x += width + spacing;
    }
}

// --- grid ---------------------------------------------------------------

float GridLayoutGroup::PreferredHeightAt(float) const {
    // The width is ignored, because the number of columns comes from constraintCount alone.
    const int cells = static_cast<int>(LaidOutChildren().size());
    const int columns = std::max(constraintCount, 1);
    // Rounds up so that a partly filled row counts: 7 cells in 3 columns take 3 rows, and no cells
    // take none.
    const int rows = (cells + columns - 1) / columns;
    float height = padding.top + padding.bottom + cellSize.y * static_cast<float>(rows);
    if (rows > 1) height += spacing.y * static_cast<float>(rows - 1);
    return height;
}

float GridLayoutGroup::PreferredWidth() const {
    const int cells = static_cast<int>(LaidOutChildren().size());
    // Fewer cells than columns narrow the grid to the columns in use, but an empty grid still asks
    // for one.
    const int columns = std::min(std::max(constraintCount, 1), std::max(cells, 1));
    return padding.left + padding.right + cellSize.x * static_cast<float>(columns) +
           spacing.x * static_cast<float>(columns - 1);
}

void GridLayoutGroup::SetChildren(glm::vec2 size) {
    const int columns = std::max(constraintCount, 1);
    const auto& cells = LaidOutChildren();
    const int count = static_cast<int>(cells.size());
    // The block is aligned by the columns in use, so two cells in a four-column grid are centred
    // as a pair. A short last row still starts at the block's left edge.
    const int used = std::min(columns, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = cellSize.x * static_cast<float>(used) + spacing.x * static_cast<float>(used - 1);
    const float blockHeight = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(rows - 1, 0));
    const float left = padding.left + AlignOffset(size.x - padding.left - padding.right, blockWidth, Column(childAlignment));
    const float top = padding.top + AlignOffset(size.y - padding.top - padding.bottom, blockHeight, Row(childAlignment));
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*cells[static_cast<std::size_t>(i)],
              {left + static_cast<float>(column) * (cellSize.x + spacing.x),
               top + static_cast<float>(row) * (cellSize.y + spacing.y)},
              cellSize);
    }
}

// --- preferred sizes ------------------------------------------------------

namespace LayoutUtility {

bool IsLayoutGroup(TypeKey key) {
    // Compares exact types, so a new kind of group has to be added here, as well as to GroupOf in
    // exact_component.h.
    return key == TypeKeyOf<VerticalLayoutGroup>() || key == TypeKeyOf<HorizontalLayoutGroup>() ||
           key == TypeKeyOf<GridLayoutGroup>();
}

float GetPreferredHeight(const RectTransform& rect, float width) {
    const RectTransform::Parts& parts = rect.parts();
    // The first source that applies wins: an explicit element size, then the group's measure, then
    // fitted text, then the rectangle's own size. A negative preferred size means none was set,
    // while zero is a real answer.
    if (const auto* element = parts.element; Enabled(element) && element->preferredHeight >= 0)
        return element->preferredHeight;
    if (const auto* group = parts.group; Enabled(group)) return group->PreferredHeightAt(width);
    if (const auto* fitter = parts.fitter; Enabled(fitter) && fitter->fitVertical)
        if (const auto* text = parts.text; Enabled(text)) return text->PreferredHeight(width);
    return rect.sizeDelta.y;
}

float GetPreferredHeight(const RectTransform& rect) { return GetPreferredHeight(rect, CurrentWidth(rect)); }

float CurrentWidth(const RectTransform& rect) {
    // With the x anchors apart, sizeDelta is only a difference from the anchored span, so the
    // resolved width is needed. Until there is one, sizeDelta has to serve.
    if (rect.anchorMin.x == rect.anchorMax.x || !rect.resolved()) return rect.sizeDelta.x;
    return rect.rectSize().x;
}

float GetPreferredWidth(const RectTransform& rect) {
    const RectTransform::Parts& parts = rect.parts();
    if (const auto* element = parts.element; Enabled(element) && element->preferredWidth >= 0)
        return element->preferredWidth;
    // Fitted text has no say in the width, unlike the height: without an element or a group the
    // rectangle keeps its sizeDelta.
    if (const auto* group = parts.group; Enabled(group)) return group->PreferredWidth();
    return rect.sizeDelta.x;
}

} // namespace LayoutUtility
} // namespace engine
