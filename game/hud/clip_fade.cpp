#include "game/hud/clip_fade.h"

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"

namespace Corvane {

void ClipFade::LateUpdate() {
    const auto* animation = GetComponent<engine::Animation>();
    auto* image = GetComponent<engine::Image>();
    if (!animation || !image || animation->PlayCount() == 0) return;
    const engine::AnimationState* playing = animation->Playing();
    if (!playing || playing->length() <= 0) {
        image->color.a = toAlpha;
        return;
    }
    image->color.a = glm::mix(fromAlpha, toAlpha, glm::clamp(playing->time / playing->length(), 0.0f, 1.0f));
}

} // namespace Corvane
