/*
 * Swaps the intro panel for the loading panel, then leaves the count and the scene load to a
 * routine started on this component. An empty panel reference is only logged, and the count still
 * runs.
 */
#include "game/frontend/intro_script.h"

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "game/core/scene_field.h"
#include "game/core/scene_names.h"
#include "game/frontend/percent_count.h"

void IntroScript::Awake() { Instance = this; }

void IntroScript::InroPanalOkFun() {
    ShowField(IntroPanal, false, "IntroScript", "IntroPanal");
    ShowField(LoadingPanal, true, "IntroScript", "LoadingPanal");

    // The callback tests this reference before writing, since the component may be gone by the
    // time it runs.
    const engine::Ref<IntroScript> self = this;
    StartRoutine(RunPercentCount({
        .label = loadingText,
        .bar = fillBar,
        .duration = countDuration,
        .completionText = "Loading Done!",
        .onCounted = [self] { if (self) self->countingDone = true; },
        .endAction = [] { engine::SceneManager::LoadScene(kMainMenuScene); },
    }));
}
