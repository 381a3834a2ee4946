#pragma once
// Fades its object's image while one of the object's clips plays, from a
// start alpha at the clip's start to an end alpha at its end, and holds the
// end alpha after: the part of a fade clip (a blink, falling asleep, a flash
// of blood) a player sees. A clip without its own fade goes from `fromAlpha`
// to `toAlpha`. Before a clip first plays the image keeps its own colour.

#include <string>
#include <vector>

#include "engine/component.h"

namespace Corvane {

class ClipFade final : public engine::Behaviour {
public:
    struct Fade {
        std::string clip;
        float fromAlpha;
        float toAlpha;
    };
    float fromAlpha = 1;
    float toAlpha = 0;
    std::vector<Fade> fades;

    void LateUpdate() override;

private:
    const Fade* FadeOf(const std::string& clip) const;
    float endAlpha_ = 0;
};

} // namespace Corvane
