#pragma once
// The loading count of the front end: 0 to 100 % over a duration of scaled
// time, shown on an optional label ("37%") and bar, then a completion text,
// half a second, and the owner's end action. The splash, the intro, the menu
// and the cut-scene's loading screen all run this one routine.

#include <functional>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct PercentCount {
    engine::Ref<engine::Text> label; // may be empty
    engine::Ref<engine::Image> bar;  // may be empty
    float duration = 5;              // seconds from 0 to 100 %; none or less completes at once
    std::string completionText;
    std::function<void()> onCounted; // at 100 %, before the half second: the owner's done flag
    std::function<void()> endAction; // after the half second
};

// Hosted by the owner, so it ends with the owner's scene.
engine::Routine RunPercentCount(PercentCount count);
