/*
 * Caches what a UI object carries, answers hit tests from its resolved corners, and converts
 * between a world position and the anchored position. The lookups are filled on demand and stamped
 * with an engine version: activeChildren filters the list that parts gathers, and each is rebuilt
 * when its own version moves. The geometric queries read corners and clip as the last resolve left
 * them, while position and SetPosition first have the UI tree bring the layout up to date.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

template <class T>
void KeepFirst(T*& slot, Component& component) {
    // The cast is unchecked, so the caller must have matched the component's key to the slot
    // first.
    if (!slot) slot = static_cast<T*>(&component);
}

} // namespace

const RectTransform::Parts& RectTransform::parts() const {
    const GameObject& object = gameObject();
    const std::uint64_t version = object.scene().engine().shapeVersion();
    // The reference handed out is to the cache itself, which the first call after a version change
    // rewrites.
    if (parts_.version == version) return parts_;
    parts_.text = nullptr;
    parts_.group = nullptr;
    parts_.fitter = nullptr;
    parts_.mask = nullptr;
    parts_.element = nullptr;
    // One pass over the components, by their keys: the first of each kind.
    for (const auto& component : object.components()) {
        const TypeKey key = component->typeKey();
        if (key == TypeKeyOf<Text>()) KeepFirst(parts_.text, *component);
        else if (LayoutUtility::IsLayoutGroup(key)) KeepFirst(parts_.group, *component);
        else if (key == TypeKeyOf<ContentSizeFitter>()) KeepFirst(parts_.fitter, *component);
        else if (key == TypeKeyOf<RectMask2D>()) KeepFirst(parts_.mask, *component);
        else if (key == TypeKeyOf<LayoutElement>()) KeepFirst(parts_.element, *component);
    }
    parts_.children.clear();
    for (const Transform* child : transform().children())
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) parts_.children.push_back(childRect);
    parts_.version = version;
    return parts_;
}

const std::vector<RectTransform*>& RectTransform::activeChildren() const {
    // The structure changes with the shape too, so this version covers both.
    const std::uint64_t version = gameObject().scene().engine().structureVersion();
    if (activeChildrenVersion_ == version) return activeChildren_;
    activeChildren_.clear();
    for (RectTransform* child : parts().children)
        if (child->gameObject().activeSelf()) activeChildren_.push_back(child);
    activeChildrenVersion_ = version;
    return activeChildren_;
}

ScreenBox RectTransform::ScreenBounds() const {
    ScreenBox box{corners_[0], corners_[0]};
    for (const glm::vec2& c : corners_) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

// Solves p - corner 0 = x * across + y * up by Cramer's rule, so turned rectangles work too. With
// corner 0 at (100, 100), across (200, 0) and up (0, 50), the point (150, 125) gives (0.25, 0.5).
glm::vec2 RectTransform::NormalizedPoint(glm::vec2 p) const {
    const glm::vec2 across = corners_[3] - corners_[0];
    const glm::vec2 up = corners_[1] - corners_[0];
    const float det = across.x * up.y - across.y * up.x;
    // A rectangle without area has no solution; (-1, -1) makes Contains report a miss.
    if (std::abs(det) < 1e-9f) return {-1, -1};
    const glm::vec2 d = p - corners_[0];
    return {(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
}

bool RectTransform::Contains(glm::vec2 screenPoint) const {
    if (!resolved() || !clip_.Contains(screenPoint)) return false;
    const glm::vec2 n = NormalizedPoint(screenPoint);
    return n.x >= 0 && n.x <= 1 && n.y >= 0 && n.y <= 1;
}

glm::vec3 RectTransform::position() const {
    // Not laid out yet (made this frame), or the screen changed since: lay the UI out first.
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (!resolved()) engine->ui().Resolve(*engine);
        else engine->ui().EnsureResolved(*engine);
    }
    return transform().position();
}

void RectTransform::SetPosition(glm::vec3 world) {
    Transform& t = transform();
    const RectTransform* parentRect = t.parent() ? t.parent()->gameObject().GetComponent<RectTransform>() : nullptr;
    Engine* engine = Engine::CurrentOrNull();
    // The anchors are measured in the parent (or canvas) as resolved: fresh
    // when the rectangle is new or the screen changed since.
    if (engine) {
        if ((parentRect && !parentRect->resolved()) || (!parentRect && !resolved())) engine->ui().Resolve(*engine);
        else engine->ui().EnsureResolved(*engine);
    }
    // Where the anchors put the pivot before the offset, in the parent's space.
    const glm::vec2 parentSize = parentRect ? parentRect->rectSize() : (engine ? engine->ui().canvasSize() : UiTree::kReference);
    // A parent's local origin is its pivot, so its bottom-left corner lies at minus pivot times
    // size; the canvas starts at zero.
    const glm::vec2 parentMin = parentRect ? -parentRect->pivot * parentSize : glm::vec2(0);
    const glm::vec2 anchorLow = parentMin + anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentMin + anchorMax * parentSize;
    const glm::vec2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
    const glm::vec3 local = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
    // In a 400 x 300 parent with a central pivot, anchors and pivot at the top-left give the
    // anchor point (-200, 150); a local target of (-150, 100) then stores the offset (50, -50).
    anchoredPosition = glm::vec2(local) - anchorPoint;
    // The depth is kept; only x and y follow the target.
    t.localPosition = glm::vec3(glm::vec2(local), t.localPosition.z);
}

} // namespace engine
