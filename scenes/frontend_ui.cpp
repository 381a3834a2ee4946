/*
 * Builds the front-end scenes' panels, titles and loading screen out of the shared UI helpers. The
 * loading screen nests its pieces, panel over track over bar, so switching the returned panel
 * switches the whole screen, and the caller fills the bar through the returned reference.
 */
#include "scenes/frontend_ui.h"

#include <utility>

#include <glm/glm.hpp>

namespace {

constexpr glm::vec4 kBarColor = {0.25f, 0.8f, 0.35f, 1};
constexpr glm::vec2 kBarSize = {1200, 40};
constexpr float kBarBelowCentre = 260;

} // namespace

engine::GameObject& CreateFrontendPanel(engine::Scene& scene, std::string name, engine::Transform* parent,
                                        UiPlace place, bool shown, glm::vec4 color) {
    engine::GameObject& panel = CreatePanel(scene, std::move(name), parent, place, color).gameObject();
    panel.SetActive(shown);
    return panel;
}

engine::Text& CreateTitle(engine::Scene& scene, std::string name, engine::Transform& panel, std::string text) {
    // Both anchors lie on the top edge, so the span gives a width but no height; size.y supplies
    // that. The top pivot makes the offset push the title down from the edge.
    UiPlace top = UiPlace::Span(engine::Anchor::TopLeft, engine::Anchor::TopRight, {theme::kPadding, 0});
    top.pivot = engine::Anchor::Top;
    top.offset = {0, -theme::kPadding};
    top.size.y = frontend::kTitleHeight;
    return CreateLabel(scene, std::move(name), &panel, top, std::move(text), theme::kFontTitle,
                       engine::TextAnchor::MiddleCenter, theme::kTextGold);
}

LoadingScreen CreateLoadingScreen(engine::Scene& scene, std::string name, engine::Transform* parent, bool shown,
                                  std::string text) {
    // The name is copied here, not moved, because the track, bar and label names are still built
    // from it.
    engine::GameObject& panel = CreateFrontendPanel(scene, name, parent, UiPlace::Fill(), shown);
    const glm::vec2 barAt = {0, -kBarBelowCentre};
    engine::Image& track = CreatePanel(scene, name + "_Track", &panel.transform(),
                                       UiPlace::At(engine::Anchor::Center, kBarSize, barAt), theme::kTrack);
    engine::Image& bar = CreateImage(scene, name + "_Bar", &track.gameObject().transform(), UiPlace::Fill(), kBarColor);
    bar.SetFillAmount(0);
    // Centres 72 apart, less half the bar (20) and half the label (32), leave 20 units between
    // them.
    engine::Text& label = CreateLabel(scene, name + "_Text", &panel.transform(),
                                      UiPlace::At(engine::Anchor::Center, {600, 64}, barAt + glm::vec2(0, 40 + 32)),
                                      std::move(text), theme::kFontBody, engine::TextAnchor::MiddleCenter);
    return {panel, bar, label};
}
