#include "scenes/ui_builder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/reference_rect.h"

namespace {

void Apply(engine::RectTransform& rect, const UiPlace& place) {
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.offset;
    rect.sizeDelta = place.size;
}

int FontSizeFor(float height) { return static_cast<int>(std::clamp(height * 0.55f, 14.0f, 30.0f)); }

engine::Text& AddLabel(engine::GameObject& object, std::string text, float height) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    // Sized to the rectangle, so a label reads at the size it was laid out for.
    label.fontSize = FontSizeFor(height);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 12;
    return label;
}

} // namespace

UiRect ReferenceRect(const engine::RectTransform& rect) {
    const engine::ReferenceBox box = engine::ReferenceRectOf(rect);
    return {box.center, box.size};
}

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    engine::PlaceOnReference(object.AddComponent<engine::RectTransform>(), rect.center, rect.size);
    return object;
}

engine::GameObject& CreateUiObject(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    Apply(object.AddComponent<engine::RectTransform>(), place);
    return object;
}

engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                           glm::vec4 color) {
    auto& image = CreateUiObject(scene, std::move(name), parent, rect).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& CreateImage(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                           glm::vec4 color) {
    auto& image = CreateUiObject(scene, std::move(name), parent, place).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                         std::string text) {
    return AddLabel(CreateUiObject(scene, std::move(name), parent, rect), std::move(text), rect.size.y);
}

engine::Text& CreateText(engine::Scene& scene, std::string name, engine::Transform* parent, UiPlace place,
                         std::string text) {
    const float height = place.size.y > 0 ? place.size.y : 40;
    return AddLabel(CreateUiObject(scene, std::move(name), parent, place), std::move(text), height);
}
