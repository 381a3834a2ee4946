#pragma once
// The arrow over the game view that points at the current task's marker:
// beside the marker while it is on screen, on the screen's edge and turned
// towards it while it is off screen or behind the player. It lives on the
// gameplay camera's object; the task list sets the marker and enables it.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace Corvane {

class TargetPointer final : public engine::Behaviour {
public:
    engine::TextureRef arrow; // drawn pointing along its own x axis (to the right) before it is turned
    float size = 30;          // side of the arrow's square, in pixels
    engine::Ref<engine::GameObject> PointedTarget; // the marker; empty (or destroyed): no arrow
    bool hoverOnScreen = true;
    float distanceAbove = 20; // world units from the marker to the anchor, along the hover direction
    float blindSpot = 0.5f;   // viewport width of the central bands where a marker behind gets no arrow
    float hoverAngle = 270;   // degrees: the hover direction and the on-screen arrow's turn
    // Refreshed on every repaint.
    float xCenter = 0;
    float yCenter = 0;
    float halfSize = 0;
    float screenSlope = 0;
    bool errorless = false; // this object carries a camera and `arrow` is set
    engine::Ref<engine::Camera> cam;
    static inline engine::Ref<TargetPointer> Instance;

    // The point on the screen's edge, inset by half the arrow, on the line
    // from the screen's centre towards the screen point (x2, y2).
    glm::vec2 ProjectToEdge(float x2, float y2) const;
    // Degrees of the vector from (x1, y1) to (x2, y2), in [-90, 270).
    static float CalculateAngle(float x1, float y1, float x2, float y2);

    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    void FindCamera();
    void DrawArrow();
};

} // namespace Corvane
