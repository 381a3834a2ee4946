#include "scenes/internet_watcher.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/ui/canvas.h"
#include "game/services/internet_manager.h"
#include "game/services/net_check.h"
#include "scenes/frontend_ui.h"
#include "scenes/ui_theme.h"

namespace {

// The no-internet covers outlive their scenes, whose roots draw after the
// persistent ones: an order of their own keeps them over every scene's UI.
constexpr int kCoverOrder = 100;

} // namespace

void BuildInternetWatcher(engine::Scene& scene) {
    engine::GameObject& watcherObject = CreateUiObject(scene, "InternetManager", nullptr, UiPlace::Fill());
    watcherObject.AddComponent<engine::Canvas>().sortingOrder = kCoverOrder;
    auto& watcher = watcherObject.AddComponent<InternetManager>();
    const engine::Ref<InternetManager> target = &watcher;

    // A child, so the cover lives as long as the watcher does.
    engine::GameObject& cover =
        CreateFrontendPanel(scene, "NoInternetPanel", &watcherObject.transform(), UiPlace::Fill(), false);
    CreateLabel(scene, "Text_NoInternet", &cover.transform(), UiPlace::At(engine::Anchor::Center, {1200, 80}, {0, 100}),
                "No internet connection. Connect to play on.", theme::kFontTitle, engine::TextAnchor::MiddleCenter);
    const glm::vec2 button = {260, theme::kButtonHeight};
    CreateButton(scene, "Button_Retry", &cover.transform(), UiPlace::At(engine::Anchor::Center, button, {-150, -60}),
                 "Retry", CallWhileAlive(target, &InternetManager::RetryConnection), theme::kButtonGood);
    CreateButton(scene, "Button_WifiSettings", &cover.transform(),
                 UiPlace::At(engine::Anchor::Center, button, {150, -60}), "Wi-Fi",
                 CallWhileAlive(target, &InternetManager::OpenInternetSettings));
    watcher.noInternetPanel = &cover;
}

void BuildSceneNetCheck(engine::Scene& scene) {
    auto& watcher = scene.CreateObject("NetCheck").AddComponent<NetCheck>();
    watcher.noInternetPanelPrefab = std::make_shared<engine::Prefab>(
        "NoInternetPanel_Copy", [](engine::Scene& into, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& panel =
                CreateFrontendPanel(into, "NoInternetPanel_Copy", parent, UiPlace::Fill(), true);
            panel.AddComponent<engine::Canvas>().sortingOrder = kCoverOrder;
            CreateLabel(into, "Text_NoInternet_Copy", &panel.transform(),
                        UiPlace::At(engine::Anchor::Center, {1200, 80}),
                        "Still no internet. Play goes on once it is back.", theme::kFontTitle,
                        engine::TextAnchor::MiddleCenter);
            return panel;
        });
}
