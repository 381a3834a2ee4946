/*
 * Schedules both events together in Start, so neither delay waits for the other: with 4 and 10,
 * the end comes 6 seconds after the sky change.
 */
#include "game/frontend/cut_scene_director.h"

void CutSceneDirector::Start() {
    Invoke("ChangeSky", skyChangeAt);
    Invoke("End", length);
}

const engine::MessageTable& CutSceneDirector::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<CutSceneDirector>({
        {"ChangeSky", &CutSceneDirector::ChangeSky},
        {"End", &CutSceneDirector::End},
    });
    return table;
}
