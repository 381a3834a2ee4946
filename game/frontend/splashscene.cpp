/*
 * Starts the shared percent count as soon as the scene starts and asks for the main menu once it
 * has ended, setting countingDone on the way if this object still exists.
 */
#include "game/frontend/splashscene.h"

#include "engine/scene_manager.h"
#include "game/core/scene_names.h"
#include "game/frontend/percent_count.h"

void Splashscene::Start() {
    const engine::Ref<Splashscene> self = this;
    StartRoutine(RunPercentCount({
        .label = loadingText,
        .bar = fillBar,
        .duration = countDuration,
        .completionText = "Done!",
        .onCounted = [self] { if (self) self->countingDone = true; },
        .endAction = [] { engine::SceneManager::LoadScene(kMainMenuScene); },
    }));
}
