#pragma once
// UI pieces of the front-end scenes, on the vocabulary of ui_builder.h:
// panels shown or hidden from the start, titled dialogs and the loading
// screen that the percent counts fill.

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"

namespace frontend {

// The menu's dialogs and windows, centred so they stay in the middle band on any screen.
inline constexpr float kDialogWidth = 900; // as high as its rows need
inline constexpr glm::vec2 kWindowSize = {1400, 840};
inline constexpr float kTitleHeight = 72;

} // namespace frontend

engine::GameObject& CreateFrontendPanel(engine::Scene& scene, std::string name, engine::Transform* parent,
                                        UiPlace place, bool shown, glm::vec4 color = theme::kPanel);

// A title across the top of a panel, inside its padding.
engine::Text& CreateTitle(engine::Scene& scene, std::string name, engine::Transform& panel, std::string text);

struct LoadingScreen {
    engine::GameObject& panel;
    engine::Image& bar;  // starts empty
    engine::Text& label; // starts with the scene's text
};
// Over the whole screen, so nothing under it shows or takes a press while it counts.
LoadingScreen CreateLoadingScreen(engine::Scene& scene, std::string name, engine::Transform* parent, bool shown,
                                  std::string text);
