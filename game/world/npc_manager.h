#pragma once
// The civilians' day: every 10 s of scaled time it reads the day clock and,
// once after `GoingHomeHour`, sends every civilian home through a random door;
// once after `GoingOutHour` (and before `GoingHomeHour`) it lets them all out.

#include <vector>

#include "engine/component.h"
#include "engine/message_table.h"
#include "engine/ref.h"
#include "game/world/civilian_controller.h"

namespace Corvane {

class NPCManager final : public engine::Behaviour {
public:
    static constexpr float kCheckEverySeconds = 10;

    std::vector<engine::Ref<CivilianController>> Civilians;
    bool SendEveryoneToHome = false; // sent home and not let out since
    static inline engine::Ref<NPCManager> Instance;
    float GoingOutHour = 8;
    float GoingHomeHour = 20;

    // The schedule test; runs by a repeating call.
    void CheckTimeAndDecide();

    void Awake() override { Instance = this; }
    void Start() override;
    const engine::MessageTable& Messages() const override;
};

} // namespace Corvane
