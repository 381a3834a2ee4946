#include "scenes/frontend_ui.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/ui/button.h"

namespace {

constexpr glm::vec4 kPanelColor = {0.08f, 0.1f, 0.14f, 0.92f};
constexpr glm::vec4 kBarColor = {0.25f, 0.8f, 0.35f, 1};
constexpr UiRect kLoadingBar = {{960, 240}, {1200, 40}};
constexpr UiRect kLoadingLabel = {{960, 320}, {400, 60}};

} // namespace

engine::GameObject& CreateFrontendPanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                                        bool shown) {
    engine::GameObject& panel = CreateImage(scene, std::move(name), parent, rect, kPanelColor).gameObject();
    panel.SetActive(shown);
    return panel;
}

engine::GameObject& CreateFrontendButton(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                         UiRect rect, std::string label, std::function<void()> click) {
    engine::GameObject& object = CreateImage(scene, name, &parent, rect, kButtonColor).gameObject();
    object.AddComponent<engine::Button>().onClick.AddListener(std::move(click));
    CreateText(scene, name + "_Label", &object.transform(), rect, std::move(label));
    return object;
}

LoadingScreen CreateLoadingScreen(engine::Scene& scene, std::string name, engine::Transform* parent, bool shown,
                                  std::string text) {
    engine::GameObject& panel = CreateFrontendPanel(scene, name, parent, kFullScreen, shown);
    engine::Image& bar = CreateImage(scene, name + "_Bar", &panel.transform(), kLoadingBar, kBarColor);
    bar.SetFillAmount(0);
    engine::Text& label = CreateText(scene, name + "_Text", &panel.transform(), kLoadingLabel, std::move(text));
    return {panel, bar, label};
}
