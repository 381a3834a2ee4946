/*
 * Leads from the end of the cut-scene into the loading count. Scenecall opens the statement, whose
 * OK button closes it and goes on to SceneLoad, while SkipButton enters SceneLoad directly. The
 * scene is loaded by the end action of the count, not by SceneLoad itself.
 */
#include "game/frontend/loading_cutscene.h"

#include <string>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "game/core/scene_field.h"
#include "game/core/scene_names.h"
#include "game/frontend/percent_count.h"

namespace {

// Fixes the owner name for the log, so callers give just the panel and its field name.
void Show(const engine::Ref<engine::GameObject>& panel, bool shown, const char* field) {
    ShowField(panel, shown, "LoadingCutscene", field);
}

} // namespace

void LoadingCutscene::Scenecall() { Show(StatementPanel, true, "StatementPanel"); }

void LoadingCutscene::StatementOkButton() {
    Show(StatementPanel, false, "StatementPanel");
    SceneLoad();
}

// Does not touch the statement panel: if it is open, it stays open behind or beside the loading
// panel.
void LoadingCutscene::SkipButton() { SceneLoad(); }

void LoadingCutscene::SceneLoad() {
    Show(LoadingPanal, true, "LoadingPanal");
    // Captured in place of a bare this, so that the callback can tell whether the component still
    // exists.
    const engine::Ref<LoadingCutscene> self = this;
    StartRoutine(RunPercentCount({
        .label = loadingText,
        .bar = fillBar,
        .duration = countDuration,
        .completionText = "Loading Done!",
        .onCounted = [self] { if (self) self->countingDone = true; },
        .endAction = [] { engine::SceneManager::LoadScene(kGamePlayScene); },
    }));
}
