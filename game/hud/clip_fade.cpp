/*
 * Sets the image's alpha in LateUpdate from how far the playing clip has run, with the fade looked
 * up by clip name, and remembers the end alpha to hold when nothing plays.
 */
#include "game/hud/clip_fade.h"

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"

namespace Corvane {

const ClipFade::Fade* ClipFade::FadeOf(const std::string& clip) const {
    for (const Fade& fade : fades)
        if (fade.clip == clip) return &fade;
    return nullptr;
}

void ClipFade::LateUpdate() {
    const auto* animation = GetComponent<engine::Animation>();
    auto* image = GetComponent<engine::Image>();
    if (!animation || !image || animation->PlayCount() == 0) return;
    const engine::AnimationState* playing = animation->Playing();
    // Also catches a clip without length, which the division below couldn't take.
    if (!playing || playing->length() <= 0) {
        image->color.a = endAlpha_;
        return;
    }
    const Fade* fade = FadeOf(playing->name());
    const float from = fade ? fade->fromAlpha : fromAlpha;
    endAlpha_ = fade ? fade->toAlpha : toAlpha;
    // Halfway through a fade from 1 to 0 the alpha is 0.5; the clamp holds a time past the end at
    // the end alpha.
    image->color.a = glm::mix(from, endAlpha_, glm::clamp(playing->time / playing->length(), 0.0f, 1.0f));
}

} // namespace Corvane
