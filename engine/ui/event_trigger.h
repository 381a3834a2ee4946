#pragma once
// Turns a widget's pointer press and release into scene events, for controls
// that act while held (a touch button that works every frame it is down).

#include "engine/component.h"
#include "engine/scene_event.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class EventTrigger final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    SceneEvent pointerDown;
    SceneEvent pointerUp;

    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
};

} // namespace engine
