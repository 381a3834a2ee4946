#pragma once
// An intro panel whose OK button swaps it for a loading panel and counts
// into the main menu.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class IntroScript final : public engine::Behaviour {
public:
    static inline engine::Ref<IntroScript> Instance; // the last created
    engine::Ref<engine::GameObject> IntroPanal;      // required
    engine::Ref<engine::GameObject> LoadingPanal;    // required
    engine::Ref<engine::Image> fillBar;              // optional
    engine::Ref<engine::Text> loadingText;           // optional
    bool countingDone = false;
    float countDuration = 5;

    // Each press starts a count of its own; all of them load the same scene.
    void InroPanalOkFun();

    void Awake() override;
};
