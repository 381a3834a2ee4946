/*
 * Keeps the civilians in step with the day clock through a repeating call. `SendEveryoneToHome`
 * holds the last order given, so each order goes out once and not again at every check.
 */
#include "game/world/npc_manager.h"

#include <cstddef>
#include <string>

#include "engine/log.h"
#include "game/world/city_points_manager.h"
#include "game/world/day_night_manager.h"

namespace Corvane {
namespace {

constexpr float kSecondsPerHour = 3600;

void LogMissingCivilian(std::size_t index) {
    engine::Log::Error("NPCManager: civilian " + std::to_string(index) + " is missing");
}

} // namespace

const engine::MessageTable& NPCManager::Messages() const {
    // The key must match the string `Start` passes to `InvokeRepeating`.
    static const engine::MessageTable table = engine::MessageTable::Of<NPCManager>({
        {"CheckTimeAndDecide", &NPCManager::CheckTimeAndDecide},
    });
    return table;
}

void NPCManager::Start() { InvokeRepeating("CheckTimeAndDecide", kCheckEverySeconds, kCheckEverySeconds); }

void NPCManager::CheckTimeAndDecide() {
    const DayNightManager* clock = DayNightManager::Instance.Get();
    if (!clock) {
        engine::Log::Error("NPCManager: no DayNightManager to read the time from");
        return;
    }
    const float t = clock->time;
    // Hours become seconds to compare with the clock: 20 * 3600 = 72000.
    const float homeTime = GoingHomeHour * kSecondsPerHour;
    if (t > homeTime && !SendEveryoneToHome) {
        const CityPointsManager* points = CityPointsManager::Instance.Get();
        // Returning before the flag is set lets the next check try again.
        if (!points) {
            engine::Log::Error("NPCManager: no CityPointsManager to find the home doors");
            return;
        }
        for (std::size_t i = 0; i < Civilians.size(); ++i) {
            CivilianController* civilian = Civilians[i].Get();
            if (!civilian) {
                LogMissingCivilian(i);
                continue;
            }
            civilian->GoToHome(points->GetRandomDoor());
        }
        // Set even when some civilians were missing: those are logged once per order, not retried.
        SendEveryoneToHome = true;
    } else if (t > GoingOutHour * kSecondsPerHour && t < homeTime && SendEveryoneToHome) {
        // With the default hours this runs between 28800 and 72000 s, both ends excluded; earlier
        // in the day neither branch acts.
        for (std::size_t i = 0; i < Civilians.size(); ++i) {
            CivilianController* civilian = Civilians[i].Get();
            if (!civilian) {
                LogMissingCivilian(i);
                continue;
            }
            civilian->OutFromHome();
        }
        SendEveryoneToHome = false;
    }
}

} // namespace Corvane
