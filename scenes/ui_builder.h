#pragma once
// Small helpers for building UI objects in code: every UI object carries a
// rectangle in screen pixels (origin bottom-left, a 1920 x 1080 screen).

#include <functional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene_event.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

struct UiRect {
    glm::vec2 center;
    glm::vec2 size;
};

inline constexpr UiRect kFullScreen = {{960, 540}, {1920, 1080}};
// The face of a button, under its white label.
inline constexpr glm::vec4 kButtonColor = {0.2f, 0.45f, 0.8f, 0.9f};

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect);
engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color = {1, 1, 1, 1});
engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                         std::string text = {});

// A slider on a dark track, with its label in `labelRect` (named after it, "_Label").
engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiRect rect, UiRect labelRect, std::string label);

// A call that reaches the component while it lives; nothing once it is gone.
template <class T>
std::function<void()> CallWhileAlive(engine::Ref<T> component, void (T::*handler)()) {
    return [component, handler] {
        if (T* target = component.Get()) (target->*handler)();
    };
}

// A scene event (a button's onClick, say) holding that one call.
template <class T>
engine::SceneEvent CallOn(engine::Ref<T> component, void (T::*handler)()) {
    engine::SceneEvent event;
    event.AddListener(CallWhileAlive(std::move(component), handler));
    return event;
}
