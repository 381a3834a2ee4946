/*
 * Turns presses and drags into two axis values and moves the base and stick images to match. Awake
 * records where both images rest; a press may shift the rest point to the finger, a drag measures
 * its offset from that point, and a release restores the recorded places and zeroes the values.
 * The handlers share intermediateStickPosition_, which has to move along with the base, or the
 * values would no longer match the picture.
 */
#include "game/player/simple_joystick.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/rect_transform_utility.h"

namespace Corvane {

namespace {

// Positions are world points (canvas units), as the finger's are.
glm::vec2 Position(const engine::RectTransform& rect) { return glm::vec2(rect.position()); }

void MoveTo(engine::RectTransform& rect, glm::vec2 world) { rect.SetPosition({world, rect.position().z}); }

} // namespace

void SimpleJoystick::Awake() {
    Instance = this;
    if (Stick) stickTransform_ = Stick->GetComponent<engine::RectTransform>();
    if (JoystickBase) baseTransform_ = JoystickBase->GetComponent<engine::RectTransform>();
    if (engine::RectTransform* stick = stickTransform_.Get()) {
        initialStickPosition_ = Position(*stick);
        intermediateStickPosition_ = initialStickPosition_;
        MoveTo(*stick, initialStickPosition_);
    }
    if (engine::RectTransform* base = baseTransform_.Get()) {
        initialBasePosition_ = Position(*base);
        MoveTo(*base, initialBasePosition_);
    }
    // Called for its log line, so a scene without the rectangles is reported at the start and not
    // at the first touch.
    HasRects();
    // At the default range of 50 the factor is 0.02; for a range of 0 it stays 0 and both values
    // read 0.
    if (MovementRange > 0) oneOverMovementRange_ = 1 / MovementRange;
    else engine::Log::Error("SimpleJoystick: MovementRange must be above 0; the stick reads 0");
    if (HideOnRelease) Hide(true);
}

// Finding both rectangles clears the flag, so a later loss is logged once more.
bool SimpleJoystick::HasRects() {
    if (stickTransform_ && baseTransform_) {
        missingRectsReported_ = false;
        return true;
    }
    if (!missingRectsReported_)
        engine::Log::Error("SimpleJoystick: the Stick or the JoystickBase image has no rectangle; the stick does not move");
    missingRectsReported_ = true;
    return false;
}

bool SimpleJoystick::HasAxis(ControlMovementDirection axis) const {
    return (static_cast<int>(JoystickMoveAxis) & static_cast<int>(axis)) != 0;
}

void SimpleJoystick::TakeEventCamera(const engine::PointerEventData& eventData) {
    if (eventData.pressEventCamera) eventCamera_ = eventData.pressEventCamera;
}

glm::vec3 SimpleJoystick::WorldPointUnder(const engine::RectTransform& rect, glm::vec2 screenPoint) const {
    glm::vec3 world;
    // A rectangle seen edge-on has no point under the finger: it stays put.
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, eventCamera_.Get(), world))
        return rect.position();
    return world;
}

void SimpleJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (HideOnRelease) Hide(false);
    if (!SnapsToFinger) {
        // The rest point stays where Awake put it, so the press alone can already read as a
        // deflection.
        OnDrag(eventData);
        return;
    }
    TakeEventCamera(eventData);
    if (!HasRects()) return;
    engine::RectTransform& stick = *stickTransform_;
    engine::RectTransform& base = *baseTransform_;
    const glm::vec3 stickPoint = WorldPointUnder(stick, eventData.position);
    const glm::vec3 basePoint = WorldPointUnder(base, eventData.position);
    // Both points were taken before this first move, so shifting the base cannot alter where the
    // stick goes.
    base.SetPosition(basePoint);
    stick.SetPosition(stickPoint);
    intermediateStickPosition_ = Position(stick);
}

void SimpleJoystick::OnDrag(const engine::PointerEventData& eventData) {
    TakeEventCamera(eventData);
    if (!HasRects()) return;
    engine::RectTransform& stick = *stickTransform_;
    engine::RectTransform& base = *baseTransform_;
    glm::vec2 at = glm::vec2(WorldPointUnder(stick, eventData.position));
    // An axis outside the mask is pinned to the rest point, so its offset and value come out as 0.
    if (!HasAxis(ControlMovementDirection::Horizontal)) at.x = intermediateStickPosition_.x;
    if (!HasAxis(ControlMovementDirection::Vertical)) at.y = intermediateStickPosition_.y;
    MoveTo(stick, at);

    const glm::vec2 offset = at - intermediateStickPosition_;
    const float length = glm::length(offset);
    if (length > MovementRange) {
        // With range 50, rest point (0, 0) and the finger at (80, 0), the excess is 30: base and
        // rest point shift by (30, 0), the stick stays at 80 and HorizontalValue is (80 - 30) / 50
        // = 1. Without following, the stick stops at (50, 0), which also reads 1.
        if (MoveBase && SnapsToFinger) {
            // The base follows a finger that runs past the range; the knob
            // stays under the finger.
            const glm::vec2 follow = offset / length * (length - MovementRange);
            MoveTo(base, Position(base) + follow);
            // Set again because a base that is the stick's parent would have carried it along.
            MoveTo(stick, at);
            intermediateStickPosition_ += follow;
        } else {
            MoveTo(stick, intermediateStickPosition_ + offset / length * MovementRange);
        }
    }
    // With range 50, an offset of (30, 40) reads (0.6, 0.8); the clamp catches rounding at the
    // rim.
    const glm::vec2 value = (Position(stick) - intermediateStickPosition_) * oneOverMovementRange_;
    HorizontalValue = std::clamp(value.x, -1.0f, 1.0f);
    VerticalValue = std::clamp(value.y, -1.0f, 1.0f);
}

void SimpleJoystick::OnPointerUp(const engine::PointerEventData&) {
    if (engine::RectTransform* base = baseTransform_.Get()) MoveTo(*base, initialBasePosition_);
    if (engine::RectTransform* stick = stickTransform_.Get()) MoveTo(*stick, initialStickPosition_);
    HorizontalValue = 0;
    VerticalValue = 0;
    intermediateStickPosition_ = initialStickPosition_;
    if (HideOnRelease) Hide(true);
}

void SimpleJoystick::Hide(bool isHidden) {
    if (JoystickBase) JoystickBase->gameObject().SetActive(!isHidden);
    if (Stick) Stick->gameObject().SetActive(!isHidden);
}

} // namespace Corvane
