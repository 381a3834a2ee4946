#include "game/hud/clip_hide.h"

#include "engine/animation.h"
#include "engine/game_object.h"

namespace Corvane {

void ClipHide::LateUpdate() {
    const auto* animation = GetComponent<engine::Animation>();
    // Shown without a clip, or before one has played, it stays.
    if (!animation || animation->PlayCount() == 0 || animation->isPlaying()) return;
    gameObject().SetActive(false);
}

} // namespace Corvane
