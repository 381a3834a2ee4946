#pragma once
// A camera looking along its transform's forward (+z), y up, left-handed.
// Viewport points run from (0, 0) at the bottom-left of the view to (1, 1) at
// the top-right; screen points are the same in pixels; the z of either is the
// distance in front of the camera along its forward, negative behind it. A
// point behind the camera is mirrored through the view's centre; one on the
// camera plane (within 1e-5) reads as the centre at depth 0. The camera's
// scale does not affect the view.

#include <optional>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ray.h"
#include "engine/render/texture.h"

namespace engine {

class Camera final : public Behaviour {
public:
    float fieldOfView = 60;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    int cullingMask = ~0;       // the layers it draws
    // Set: the camera draws into this texture instead of the screen, for a UI
    // image that shows it.
    TextureRef targetTexture;

    // Width over height: the screen's unless set. A screen without height reads 1.
    float aspect() const;
    void SetAspect(float widthOverHeight) { aspect_ = widthOverHeight; }
    void ResetAspect() { aspect_.reset(); }

    // The view's size in pixels: the whole screen.
    int pixelWidth() const;
    int pixelHeight() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    // From the near clip plane through the screen point (its z is ignored),
    // with a unit direction. Orthographic rays all run along the forward.
    Ray ScreenPointToRay(glm::vec3 screen) const;

    // The first camera to have woken whose object is tagged "MainCamera" and
    // that is enabled on an active object; nullptr when there is none. Valid
    // for the duration of the caller's call only.
    static Camera* main();

    void Awake() override;

private:
    // Half extents of the view at distance 1 (perspective) or at any distance
    // (orthographic).
    glm::vec2 HalfExtents() const;

    std::optional<float> aspect_;
};

} // namespace engine
