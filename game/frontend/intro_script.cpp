#include "game/frontend/intro_script.h"

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "game/frontend/percent_count.h"
#include "game/frontend/scene_names.h"

void IntroScript::Awake() { Instance = this; }

void IntroScript::InroPanalOkFun() {
    if (IntroPanal) IntroPanal->SetActive(false);
    else engine::Log::Error("IntroScript: IntroPanal is not set");
    if (LoadingPanal) LoadingPanal->SetActive(true);
    else engine::Log::Error("IntroScript: LoadingPanal is not set");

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
