#pragma once
// What a player's pointer does, for tests: through the one hit test, at the
// points where things are drawn.

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine::test {

// The screen point `fraction` of the way along a slider's length, on its middle line
// (past 0 or 1: beyond its ends).
inline glm::vec2 PointAlong(Engine& engine, const GameObject& slider, float fraction) {
    engine.ui().Resolve(engine);
    const auto& c = slider.GetComponent<RectTransform>()->corners();
    const glm::vec2 start = (c[0] + c[1]) * 0.5f;
    const glm::vec2 end = (c[3] + c[2]) * 0.5f;
    return start + (end - start) * fraction;
}

// Presses on the slider, drags to `fraction` of its length and lets go.
inline void DragSlider(Engine& engine, const GameObject& slider, float fraction, int pointer = 0) {
    EventSystem::PointerDown(pointer, PointAlong(engine, slider, 0.5f));
    EventSystem::PointerMove(pointer, PointAlong(engine, slider, fraction));
    EventSystem::PointerUp(pointer, PointAlong(engine, slider, fraction));
}

// The receiver a press at the middle of the object would reach.
inline GameObject* ReceiverAtMiddleOf(Engine& engine, const GameObject& object) {
    engine.ui().Resolve(engine);
    return EventSystem::WidgetAt(object.GetComponent<RectTransform>()->ScreenCenter());
}

} // namespace engine::test
