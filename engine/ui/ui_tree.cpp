/*
 * Turns the scenes' UI objects into a flat, back-to-front list of placed rectangles and answers
 * which of them a point reaches. Resolve works in three stages, the first two redone only when a
 * version number moves: collect the roots, flatten the switched-on trees into steps, then walk the
 * steps. Steps run parents first, because each one reads its parent's placement from the same
 * pass. Serial numbers carry a change downwards, so a rectangle whose inputs are unchanged keeps
 * its placement. HitTest reads the result in reverse and resolves nothing itself, so
 * EnsureResolved has to come first.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// m * (p, 1), without the row the plane does not need: four a rectangle.
inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

// The transform's local rotation and scale, as they act on the plane of the screen.
glm::mat3 TurnAndScale(const Transform& t) {
    const glm::mat3 r = glm::mat3_cast(static_cast<const glm::quat&>(t.localRotation));
    const glm::vec3 s = t.localScale;
    glm::mat3 m(1);
    // The columns are where the x and y axes land; dropping their z flattens a tilt out of the
    // plane into a narrower shape. A quarter turn about z with scale (2, 1) sends (1, 0) to (0,
    // 2).
    m[0] = glm::vec3(glm::vec2(r[0]) * s.x, 0);
    m[1] = glm::vec3(glm::vec2(r[1]) * s.y, 0);
    return m;
}

bool Enabled(const Behaviour* behaviour) { return behaviour && behaviour->IsEnabled(); }

} // namespace

// Active or not: each resolve skips the roots that are off, so switching one
// on or off needs no new walk.
void UiTree::CollectRoots(GameObject& object, int sceneOrder) {
    // The search stops at the topmost rectangle on each branch; those below it are reached by
    // PlanTree. Objects without a rectangle are only passed through.
    if (object.GetComponent<RectTransform>()) {
        const auto* canvas = object.GetComponent<Canvas>();
        // The scene sits above bit 40 and the running count below it, so any root of scene 1 sorts
        // after those of scene 0: the third root collected, if in scene 1, gets 2^40 + 2.
        roots_.push_back({&object, Enabled(canvas) ? canvas->sortingOrder : 0,
                          (static_cast<std::uint64_t>(sceneOrder) << 40) + roots_.size()});
        return;
    }
    for (Transform* child : object.transform().children()) CollectRoots(child->gameObject(), sceneOrder);
}

void UiTree::EnsureResolved(Engine& engine) {
    // Clamped exactly as in Resolve: an unclamped 0 would never equal the stored size, and every
    // call would resolve again.
    const glm::vec2 screen{std::max(Screen::width(), 1), std::max(Screen::height(), 1)};
    if (resolvedFrame_ != engine.time().frameCount || screen != screenSize_ || resolvedMetrics_ != FontMetricsVersion())
        Resolve(engine);
}

void UiTree::Resolve(Engine& engine) {
    resolvedFrame_ = engine.time().frameCount;
    resolvedMetrics_ = FontMetricsVersion();
    ++resolveCount_;
    screenSize_ = {std::max(Screen::width(), 1), std::max(Screen::height(), 1)};
    // A 2560 x 1080 screen gives min(1.33, 1) = 1 and a canvas 2560 units wide; 960 x 1080 gives
    // 0.5 and a canvas of 1920 x 2160.
    scaleFactor_ = std::min(screenSize_.x / kReference.x, screenSize_.y / kReference.y);
    canvasSize_ = screenSize_ / scaleFactor_;

    nodes_.clear();
    // The scenes' shape is walked for the UI's roots only when it changed.
    if (rootsVersion_ != engine.shapeVersion()) {
        rootsVersion_ = engine.shapeVersion();
        // Fresh roots start with empty step ranges, so they show nothing until the planning below
        // fills them.
        roots_.clear();
        int sceneOrder = 0;
        for (Scene* scene : {&engine.persistentScene(), &engine.activeScene()}) {
            for (const auto& object : scene->objects())
                if (!object->transform().parent()) CollectRoots(*object, sceneOrder);
            ++sceneOrder;
        }
    }
    // A canvas's order is read afresh: it may change without the shape changing.
    bool ordered = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        const GameObject* object = roots_[i].object.Get();
        const auto* canvas = object ? object->GetComponent<Canvas>() : nullptr;
        roots_[i].sortingOrder = Enabled(canvas) ? canvas->sortingOrder : 0;
        // Checks that each neighbouring pair strictly ascends by order, then sequence, so the
        // usual frame pays one pass and no sort. A root carries its step range with it, so sorting
        // needs no new plan.
        if (i > 0 && !(roots_[i - 1].sortingOrder < roots_[i].sortingOrder ||
                       (roots_[i - 1].sortingOrder == roots_[i].sortingOrder && roots_[i - 1].sequence < roots_[i].sequence)))
            ordered = false;
    }
    // Sequences are unique, so an unstable sort keeps the scene order.
    if (!ordered)
        std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
        });
    // What is switched on is planned again only when it changed.
    if (stepsVersion_ != engine.structureVersion()) {
        // Steps hold raw pointers into the objects, so they may be walked only while the structure
        // version they were planned at still stands.
        stepsVersion_ = engine.structureVersion();
        steps_.clear();
        for (Root& root : roots_) {
            // Both ends are set before the skip below, so a root that is gone or switched off has
            // an empty range rather than a stale one.
            root.stepsBegin = root.stepsEnd = steps_.size();
            GameObject* object = root.object.Get();
            if (!object || !object->activeInHierarchy()) continue;
            if (auto* rect = object->GetComponent<RectTransform>()) PlanTree(*rect, -1, root.stepsBegin);
            root.stepsEnd = steps_.size();
        }
    }
    glm::mat3 canvas(1);
    canvas[0][0] = canvas[1][1] = scaleFactor_;
    const ScreenBox screen{{0, 0}, screenSize_};
    // Serial 0 means never placed. A new canvas serial differs from the one saved in each root's
    // inputs, so the roots are placed again, and through their new serials everything beneath
    // them.
    if (canvasSerial_ == 0 || canvasPlacedAt_ != screenSize_) {
        canvasSerial_ = ++placementSerial_;
        canvasPlacedAt_ = screenSize_;
    }
    // Emptied on each resolve like nodes_: the two share one index, and parents are looked up by
    // it.
    placements_.clear();
    for (const Root& root : roots_) ResolveSteps(root.stepsBegin, root.stepsEnd, canvas, screen);
}

void UiTree::PlanTree(RectTransform& rect, int parent, std::size_t rootBegin) {
    // Counted from the root's first step: with rootBegin 10, the root is 0 and its first child,
    // stored at 11, is 1. Pushing before the recursion is what puts parents ahead of their
    // children.
    const int self = static_cast<int>(steps_.size() - rootBegin);
    steps_.push_back({&rect, &rect.transform(), &rect.parts(), parent});
    for (RectTransform* child : rect.activeChildren()) PlanTree(*child, self, rootBegin);
}

void UiTree::ResolveSteps(std::size_t begin, std::size_t end, const glm::mat3& canvas, const ScreenBox& screen) {
    // The rectangles lie apart in memory: what a step reads is fetched a few steps ahead.
    constexpr std::size_t kAhead = 6;
    // Each step adds exactly one node, so base plus a step's parent index is the parent's node:
    // base 12 and parent 3 give node 15.
    const std::size_t base = nodes_.size();
    for (std::size_t i = begin; i < end; ++i) {
        if (i + kAhead < end) {
            const Step& ahead = steps_[i + kAhead];
            __builtin_prefetch(&ahead.rect->anchorMin);
            __builtin_prefetch(&ahead.rect->placement_);
            __builtin_prefetch(&ahead.rect->placement_.screenFromLocal);
            __builtin_prefetch(&ahead.rect->placement_.childClip);
            __builtin_prefetch(ahead.parts);
            __builtin_prefetch(&ahead.transform->localPosition);
            __builtin_prefetch(&ahead.transform->localScale);
        }
        const Step& step = steps_[i];
        RectTransform& rect = *step.rect;
        const RectTransform::Parts& parts = *step.parts;
        const int parentNode = step.parent < 0 ? -1 : static_cast<int>(base) + step.parent;
        const RectTransform::Placement* parent =
            parentNode < 0 ? nullptr : placements_[static_cast<std::size_t>(parentNode)];
        const glm::mat3& parentMatrix = parent ? parent->screenFromLocal : canvas;
        const glm::vec2 parentMin = parent ? parent->localMin : glm::vec2(0);
        const glm::vec2 parentMax = parent ? parent->localMax : canvasSize_;
        const ScreenBox& parentClip = parent ? parent->childClip : screen;

        // A list sized to its rows: the size first, from what its children ask.
        if (const auto* fitter = parts.fitter; Enabled(fitter)) {
            // The part of the size that comes from the anchors. sizeDelta is added to it, so a
            // preferred width of 120 under a span of 300 is stored as -180.
            const glm::vec2 span = (rect.anchorMax - rect.anchorMin) * (parentMax - parentMin);
            // The width first: the height of wrapped rows depends on it.
            if (fitter->fitHorizontal) rect.sizeDelta.x = LayoutUtility::GetPreferredWidth(rect) - span.x;
            if (fitter->fitVertical)
                rect.sizeDelta.y =
                    LayoutUtility::GetPreferredHeight(rect, std::max(span.x + rect.sizeDelta.x, 0.0f)) - span.y;
        }

        Transform& t = *step.transform;
        // Everything the placement depends on, taken after the fitter has written sizeDelta. The
        // parent's matrix, bounds and clip are covered by its serial, which changes whenever it is
        // placed again. An input added to Place has to be added here too, or its changes go
        // unnoticed.
        const RectTransform::Placement::From from{rect.anchorMin,      rect.anchorMax,      rect.pivot,
                                                  rect.anchoredPosition, rect.sizeDelta,   t.localRotation,
                                                  glm::vec2(t.localScale), Enabled(parts.mask),
                                                  parent ? parent->serial : canvasSerial_};
        // A reference, so the lines after Place read the new values.
        const RectTransform::Placement& placed = rect.placement_;
        if (placed.serial == 0 || !(placed.from == from)) Place(rect, from, t, parentMatrix, parentMin, parentMax, parentClip);

        // The transform follows the rectangle, never the other way round;
        // written only on a change, so a still UI tells no one it moved.
        const glm::vec2 pivotAt = placed.pivotAt;
        if (t.localPosition.x != pivotAt.x || t.localPosition.y != pivotAt.y)
            t.localPosition = glm::vec3(pivotAt, t.localPosition.z);

        if (auto* text = parts.text; Enabled(text)) text->LayOut(placed.size);
        // Runs before the children's steps, which come later in this loop, so what the group sets
        // on them takes effect in the same pass.
        if (auto* group = parts.group; Enabled(group)) group->SetChildren(placed.size);

        // Made in place: a node built aside and copied in stalls on its own stores.
        Node& node = nodes_.emplace_back();
        node.rect = &rect;
        node.parent = parentNode;
        node.screenFromLocal = placed.screenFromLocal;
        node.localMin = placed.localMin;
        node.localMax = placed.localMax;
        placements_.push_back(&placed);
    }
}

void UiTree::Place(RectTransform& rect, const RectTransform::Placement::From& from, const Transform& t,
                   const glm::mat3& parentMatrix, glm::vec2 parentMin, glm::vec2 parentMax, const ScreenBox& parentClip) {
    const glm::vec2 parentSize = parentMax - parentMin;
    // Anchors are fractions of the parent: 0.25 in a parent spanning -100 to 100 lands at -50.
    const glm::vec2 anchorLow = parentMin + from.anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentMin + from.anchorMax * parentSize;

    RectTransform::Placement& p = rect.placement_;
    p.from = from;
    p.serial = ++placementSerial_;
    // Anchors 200 apart with a sizeDelta of -40 give 160; with -260 the size stops at 0 instead of
    // turning inside out.
    p.size = glm::max(anchorHigh - anchorLow + from.sizeDelta, glm::vec2(0));
    p.pivotAt = anchorLow + (anchorHigh - anchorLow) * from.pivot + from.anchoredPosition;
    p.screenFromLocal = parentMatrix;
    // The third column is the translation: the origin moves to the pivot, so turning and scaling
    // afterwards happen about it.
    p.screenFromLocal[2] = parentMatrix * glm::vec3(p.pivotAt, 1);
    // Most rectangles are neither turned nor scaled: then only the origin moves.
    if (from.turn != glm::quat(1, 0, 0, 0) || from.scale != glm::vec2(1))
        p.screenFromLocal = p.screenFromLocal * TurnAndScale(t);
    // The pivot is 0 in the rectangle's own space: size 160 with pivot 0.25 runs from -40 to 120.
    p.localMin = -from.pivot * p.size;
    p.localMax = (glm::vec2(1) - from.pivot) * p.size;
    // The corners go round the outline in order, not crosswise, so neighbours in the array share
    // an edge.
    rect.corners_ = {Apply(p.screenFromLocal, p.localMin), Apply(p.screenFromLocal, {p.localMin.x, p.localMax.y}),
                     Apply(p.screenFromLocal, p.localMax), Apply(p.screenFromLocal, {p.localMax.x, p.localMin.y})};
    rect.clip_ = parentClip;
    // A mask clips its children, not itself, and nested masks can only narrow the clip.
    p.childClip = from.masked ? parentClip.Intersect(rect.ScreenBounds()) : parentClip;
}

bool UiTree::IsReceiver(const GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        // A disabled component is passed over without ending the search; another on the same
        // object may still qualify.
        if (!behaviour || !behaviour->IsEnabled()) continue;
        // A toggle's interactable flag is not consulted: one that is switched off still takes the
        // pointer, and its Click returns false.
        if (dynamic_cast<const Button*>(behaviour) || dynamic_cast<const Toggle*>(behaviour) ||
            dynamic_cast<const Slider*>(behaviour) || dynamic_cast<const IPointerDownHandler*>(behaviour) ||
            dynamic_cast<const IPointerUpHandler*>(behaviour) || dynamic_cast<const IDragHandler*>(behaviour) ||
            dynamic_cast<const IScrollHandler*>(behaviour))
            return true;
    }
    return false;
}

bool UiTree::IsRaycastTarget(const GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->raycastTarget && graphic->color.a > 0) return true;
    }
    // A receiver stops the point even with no visible graphic of its own.
    return IsReceiver(object);
}

UiTree::Hit UiTree::HitTest(glm::vec2 screenPoint) const {
    // The last node is drawn on top, so the first match from the end is what the user sees there.
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        const RectTransform* rect = node->rect.Get();
        // What was destroyed this frame neither takes nor blocks the pointer.
        if (!rect || !rect->gameObject().activeInHierarchy() || rect->gameObject().destroyQueued() ||
            !rect->Contains(screenPoint))
            continue;
        GameObject& object = rect->gameObject();
        if (!IsRaycastTarget(object)) continue;
        Hit hit;
        hit.target = &object;
        // Starts at the target itself. If no ancestor qualifies, receiver stays null while the
        // target still blocks what lies behind it.
        for (Transform* at = &object.transform(); at; at = at->parent())
            if (IsReceiver(at->gameObject())) {
                hit.receiver = &at->gameObject();
                break;
            }
        return hit;
    }
    return {};
}

} // namespace engine
