#pragma once
// The first-run cut-scene's own timeline: it fires the sky change part-way
// and the end event when the cut-scene is over, on scaled time from its start.

#include "engine/component.h"
#include "engine/message_table.h"
#include "engine/scene_event.h"

class CutSceneDirector final : public engine::Behaviour {
public:
    float skyChangeAt = 0; // seconds from the start
    float length = 0;      // seconds from the start to the end event
    engine::SceneEvent skyChange;
    engine::SceneEvent end;

    void ChangeSky() { skyChange.Invoke(); }
    void End() { end.Invoke(); }

    void Start() override;
    const engine::MessageTable& Messages() const override;
};
