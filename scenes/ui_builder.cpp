#include "scenes/ui_builder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/rect_transform.h"

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    auto& rectTransform = object.AddComponent<engine::RectTransform>();
    rectTransform.center = rect.center;
    rectTransform.size = rect.size;
    return object;
}

engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color) {
    auto& image = CreateUiObject(scene, std::move(name), parent, rect).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                         std::string text) {
    auto& label = CreateUiObject(scene, std::move(name), parent, rect).AddComponent<engine::Text>();
    label.text = std::move(text);
    // Sized to the rectangle, so a label reads at the size it was laid out for.
    label.fontSize = static_cast<int>(std::clamp(rect.size.y * 0.55f, 14.0f, 30.0f));
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Slider& CreateLabelledSlider(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                     UiRect rect, UiRect labelRect, std::string label) {
    CreateText(scene, name + "_Label", &parent, labelRect, std::move(label));
    engine::Image& track = CreateImage(scene, name, &parent, rect, {0.1f, 0.1f, 0.15f, 0.9f});
    return track.gameObject().AddComponent<engine::Slider>();
}
