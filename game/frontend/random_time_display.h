#pragma once
// A countdown text that starts from a random time between 1 h and 24 h 59 min
// each time its object is enabled and runs down to "00:00:00".

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

class RandomTimeDisplay final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeText;
    float remainingTime = 0; // seconds, drawn on every enable

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountDown();
    engine::RoutineHandle counting_;
};
