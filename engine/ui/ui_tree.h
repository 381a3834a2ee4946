#pragma once
// Where every UI rectangle is, resolved once per frame (at the end of
// Engine::Step) and whenever a pointer asks: the canvas, the corners of each
// rectangle in screen pixels, the masks' clips, the layout groups' placements
// and the texts' line breaks. The renderer draws what it resolved, in its
// order; the one hit test answers what a point on the screen reaches.
//
// The canvas is the reference screen (1920 x 1080) scaled to the screen by
// the smaller of the two ratios, so the whole reference always fits and the
// longer side of another shape gets the extra room: anchored to an edge or a
// corner, a panel stays there at 16:9, 4:3, 21:9 or on a tall phone.
//
// Drawing order: canvases by sorting order (UI roots without a Canvas count
// as order 0), then the persistent scene's roots before the active scene's,
// each in creation order, parents before children, children in sibling order.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Engine;
class GameObject;
class UiTree {
public:
    static constexpr glm::vec2 kReference{1920, 1080};

    struct Node {
        Ref<RectTransform> rect;
        int parent = -1; // index of the nearest UI ancestor's node
        glm::mat3 screenFromLocal{1}; // the rectangle's own space (pivot at 0) to screen pixels
        glm::vec2 localMin{0, 0};     // its rectangle in that space
        glm::vec2 localMax{0, 0};
    };

    struct Hit {
        GameObject* target = nullptr;   // what the point stopped at (topmost raycast target)
        GameObject* receiver = nullptr; // it or its nearest ancestor that takes pointer events
    };

    // Screen pixels per canvas unit, and the canvas in canvas units.
    float scaleFactor() const { return scaleFactor_; }
    glm::vec2 canvasSize() const { return canvasSize_; }
    glm::vec2 screenSize() const { return screenSize_; }

    void Resolve(Engine& engine);
    // Resolves unless this frame already did, on a screen of this size with
    // the font metrics of now.
    void EnsureResolved(Engine& engine);
    // Back to front, as drawn.
    const std::vector<Node>& nodes() const { return nodes_; }

    // Front to back on the last resolve: the first raycast target whose
    // corners and clip hold the point stops it.
    Hit HitTest(glm::vec2 screenPoint) const;
    // Whether the object takes pointer events (a button, toggle, slider,
    // scroll view or any pointer handler, enabled).
    static bool IsReceiver(const GameObject& object);
    // Whether a point over it stops there: a raycast target graphic that shows, or a receiver.
    static bool IsRaycastTarget(const GameObject& object);

    std::uint64_t resolveCount() const { return resolveCount_; }

private:
    // One rectangle to resolve: a root's switched-on tree, flattened parents
    // first, so that a frame walks an array instead of the objects.
    struct Step {
        RectTransform* rect;
        Transform* transform;
        const RectTransform::Parts* parts;
        int parent; // within its root's steps; -1 for the root itself
    };
    void ResolveSteps(std::size_t begin, std::size_t end, const glm::mat3& canvas, const ScreenBox& screen);
    // Where a rectangle goes under its parent's placement, worked out afresh.
    void Place(RectTransform& rect, const RectTransform::Placement::From& from, const Transform& t,
               const glm::mat3& parentMatrix, glm::vec2 parentMin, glm::vec2 parentMax, const ScreenBox& parentClip);
    void PlanTree(RectTransform& rect, int parent, std::size_t rootBegin);
    void CollectRoots(GameObject& object, int sceneOrder);

    struct Root {
        Ref<GameObject> object;
        int sortingOrder;
        std::uint64_t sequence;
        std::size_t stepsBegin = 0; // its steps, while it is switched on
        std::size_t stepsEnd = 0;
    };
    std::vector<Root> roots_;
    std::uint64_t rootsVersion_ = 0; // the engine's shape version the roots were collected at
    std::vector<Step> steps_;
    std::uint64_t stepsVersion_ = 0; // the engine's structure version the steps were planned at
    std::vector<Node> nodes_;
    std::vector<const RectTransform::Placement*> placements_; // beside nodes_
    std::uint64_t placementSerial_ = 0; // the last placement made
    std::uint64_t canvasSerial_ = 0;    // the canvas's placement: the screen and its scale
    glm::vec2 canvasPlacedAt_{0, 0};    // the screen it was made for
    float scaleFactor_ = 1;
    glm::vec2 canvasSize_ = kReference;
    glm::vec2 screenSize_ = kReference;
    std::uint64_t resolvedFrame_ = ~std::uint64_t{0};
    std::uint64_t resolvedMetrics_ = 0; // FontMetricsVersion() of the last resolve
    std::uint64_t resolveCount_ = 0;
};

} // namespace engine
