/*
 * Draws an arrow image for `PointedTarget` over the game view. OnGUI refreshes the camera
 * reference and hands over to DrawArrow, which projects an anchor near the marker and draws the
 * arrow either beside that point or on the screen's edge. DrawArrow must fill the centre, slope
 * and half-size fields before it calls ProjectToEdge, which reads them.
 */
#include "game/tasks/target_pointer.h"

#include <cmath>

#include "engine/application.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/immediate_gui.h"

namespace Corvane {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

} // namespace

void TargetPointer::Awake() { Instance = this; }

void TargetPointer::Start() {
    if (!PointedTarget) return;
    FindCamera();
}

void TargetPointer::FindCamera() {
    cam = GetComponent<engine::Camera>();
    errorless = cam && arrow;
}

void TargetPointer::OnGUI() {
    if (!PointedTarget) return;
    // While the game is paused the last camera stands, so the arrow stays up.
    if (engine::Time::timeScale() != 0) FindCamera();
    // OnGUI is also called for events other than drawing, such as layout and input.
    if (engine::GUI::currentEventType() != engine::GuiEventType::Repaint || !errorless) return;
    DrawArrow();
}

void TargetPointer::DrawArrow() {
    const engine::Camera* camera = cam.Get();
    if (!camera) return; // gone since the last refresh while paused
    const int width = camera->pixelWidth();
    const int height = camera->pixelHeight();
    if (width <= 0 || height <= 0) return;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Integer halves, as in ProjectToEdge, so both use the same centre: a width of 1081 gives 540.
    xCenter = static_cast<float>(width / 2);
    yCenter = static_cast<float>(height / 2);
    screenSlope = h / w;
    halfSize = size * 0.5f;

    // The default hoverAngle of 270 gives 90 degrees here, so the anchor lies distanceAbove along
    // the camera's up axis from the marker.
    const float a = glm::radians(hoverAngle - kHalfTurn);
    const engine::Transform& view = camera->transform();
    const glm::vec3 hover = std::cos(a) * view.right() + std::sin(a) * view.up();
    const glm::vec3 anchor = PointedTarget->transform().position() + hover * distanceAbove;
    glm::vec3 viewport = camera->WorldToViewportPoint(anchor);

    if (viewport.z == 0) return;
    if (viewport.z < 0) {
        viewport.x = -viewport.x;
        viewport.y = -viewport.y;
        // A blindSpot of 0.5 makes the band run from 0.25 to 0.75; a negated coordinate inside it
        // on either axis means no arrow.
        const float b = blindSpot * 0.5f;
        const auto inBand = [b](float v) { return v >= 0.5f - b && v <= 0.5f + b; };
        if (inBand(viewport.x) || inBand(viewport.y)) return;
    }

    // GUI pixels, y downwards.
    const float sx = viewport.x * w;
    const float sy = h - viewport.y * h;
    const bool offScreen = viewport.z < 0 || sx < 0 || sx > w || sy < 0 || sy > h;
    if (offScreen) {
        // At the very centre there is no direction to point in.
        if (sx == xCenter && sy == yCenter) return;
        const float turn = CalculateAngle(xCenter, yCenter, sx, sy);
        const glm::vec2 edge = ProjectToEdge(sx, sy);
        engine::GUIUtility::RotateAroundPivot(turn, edge);
        engine::GUI::DrawTexture({edge.x - halfSize, edge.y - halfSize, size, size}, arrow);
        // Undoes the turn, which would otherwise also apply to whatever the GUI draws next.
        engine::GUIUtility::RotateAroundPivot(-turn, edge);
        return;
    }

    if (!hoverOnScreen) return;
    // The image starts beside the anchor's point and runs along the turned x axis towards it.
    const glm::vec2 pivot = {sx + std::cos(a) * size, sy - std::sin(a) * size};
    // With hoverAngle 270 the turn is 90 degrees, so the image starts one `size` above the point
    // and runs down to it.
    engine::GUIUtility::RotateAroundPivot(kFullTurn - hoverAngle, pivot);
    engine::GUI::DrawTexture({pivot.x, pivot.y - halfSize, size, size}, arrow);
    engine::GUIUtility::RotateAroundPivot(hoverAngle - kFullTurn, pivot);
}

glm::vec2 TargetPointer::ProjectToEdge(float x2, float y2) const {
    const engine::Camera* camera = cam.Get();
    const int width = camera ? camera->pixelWidth() : engine::Screen::width();
    const int height = camera ? camera->pixelHeight() : engine::Screen::height();
    const float dx = x2 - static_cast<float>(width / 2);
    const float dy = y2 - static_cast<float>(height / 2);
    // With dx 0 the slope is infinite and still selects the top or bottom edge, so the division by
    // dx below is not reached. Both being 0 would give NaN; DrawArrow returns before that case.
    const float s = dy / dx;
    if (s > screenSlope || s < -screenSlope) {
        // Steeper than the screen's diagonal: onto the top or bottom edge.
        const float factor = (yCenter - halfSize) / std::abs(dy);
        return {xCenter + dx * factor, dy < 0 ? halfSize : static_cast<float>(height) - halfSize};
    }
    const float factor = (xCenter - halfSize) / std::abs(dx);
    return {dx < 0 ? halfSize : static_cast<float>(width) - halfSize, yCenter + dy * factor};
}

float TargetPointer::CalculateAngle(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    float angle = glm::degrees(std::atan((y2 - y1) / dx));
    // The arctangent covers only -90 to 90 degrees, so vectors pointing left need half a turn
    // more: (-1, 0) gives 180.
    if (dx < 0) angle += kHalfTurn;
    return angle;
}

} // namespace Corvane
