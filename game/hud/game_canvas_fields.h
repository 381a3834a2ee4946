#pragma once
// The HUD's fields are scene data: one that is missing is logged at each use
// and that step is skipped.

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scene_field.h"

namespace Corvane::canvas_fields {

inline void ReportMissing(std::string_view what) { ReportMissingField("GameCanvas", what); }

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown, std::string_view what) {
    ShowField(object, shown, "GameCanvas", what);
}

// Shows or hides the object that carries a widget.
template <class T>
void SetObjectShown(const engine::Ref<T>& widget, bool shown, std::string_view what) {
    if (widget) widget->gameObject().SetActive(shown);
    else ReportMissing(what);
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value, std::string_view what) {
    if (text) text->text = std::move(value);
    else ReportMissing(what);
}

// Fill of a bar; a total of 0 or less is bad scene data and leaves the bar alone.
inline void SetFill(const engine::Ref<engine::Image>& bar, float value, float total, std::string_view what) {
    if (!bar) return ReportMissing(what);
    if (!(total > 0)) {
        engine::Log::Error("GameCanvas: the total behind " + std::string(what) + " is not above 0");
        return;
    }
    bar->SetFillAmount(value / total);
}

inline engine::Animation* AnimationOf(engine::GameObject& object, std::string_view what) {
    auto* animation = object.GetComponent<engine::Animation>();
    if (!animation) ReportMissing("the Animation of " + std::string(what));
    return animation;
}

inline void PlayDefaultAnimation(engine::GameObject& object, std::string_view what) {
    if (engine::Animation* animation = AnimationOf(object, what); animation && !animation->Play())
        ReportMissing("the default clip of " + std::string(what));
}

} // namespace Corvane::canvas_fields
