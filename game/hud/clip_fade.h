#pragma once
// Fades its object's image while the object's clip plays, from `fromAlpha` at
// the clip's start to `toAlpha` at its end, and holds `toAlpha` after: the
// part of a fade clip (a blink, a flash of blood) a player sees. Before the
// clip first plays the image keeps its own colour.

#include "engine/component.h"

namespace Corvane {

class ClipFade final : public engine::Behaviour {
public:
    float fromAlpha = 1;
    float toAlpha = 0;

    void LateUpdate() override;
};

} // namespace Corvane
