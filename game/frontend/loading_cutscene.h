#pragma once
// The cut-scene's end: a statement panel, then a loading panel whose count
// loads the gameplay scene. Skip goes straight to the loading panel.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LoadingCutscene final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillBar;    // optional
    engine::Ref<engine::Text> loadingText; // optional
    bool countingDone = false;
    float countDuration = 5;
    engine::Ref<engine::GameObject> LoadingPanal;   // required
    engine::Ref<engine::GameObject> StatementPanel; // required

    void Scenecall();
    void StatementOkButton();
    void SkipButton();
    // Every call starts a count of its own; each ends in the gameplay scene.
    void SceneLoad();
};
