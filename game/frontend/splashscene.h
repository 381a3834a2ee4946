#pragma once
// The splash scene's loading count, which leads into the main menu.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Splashscene final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> loadingText; // optional
    engine::Ref<engine::Image> fillBar;    // optional
    float countDuration = 5;
    bool countingDone = false;

    void Start() override;
};
