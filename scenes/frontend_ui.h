#pragma once
// UI pieces of the front-end scenes: panels, labelled buttons and loading
// screens, on the 1920 x 1080 screen of ui_builder.h.

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"

engine::GameObject& CreateFrontendPanel(engine::Scene& scene, std::string name, engine::Transform* parent, UiRect rect,
                                        bool shown);
// A labelled button whose onClick runs `click`.
engine::GameObject& CreateFrontendButton(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                         UiRect rect, std::string label, std::function<void()> click);

struct LoadingScreen {
    engine::GameObject& panel;
    engine::Image& bar;  // starts empty
    engine::Text& label; // starts with the scene's text
};
LoadingScreen CreateLoadingScreen(engine::Scene& scene, std::string name, engine::Transform* parent, bool shown,
                                  std::string text);

