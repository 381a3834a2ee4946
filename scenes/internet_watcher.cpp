#include "scenes/internet_watcher.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/services/internet_manager.h"
#include "game/services/net_check.h"
#include "scenes/frontend_ui.h"

void BuildInternetWatcher(engine::Scene& scene) {
    engine::GameObject& watcherObject = CreateUiObject(scene, "InternetManager", nullptr, kFullScreen);
    auto& watcher = watcherObject.AddComponent<InternetManager>();
    const engine::Ref<InternetManager> target = &watcher;

    // A child, so the cover lives as long as the watcher does.
    engine::GameObject& cover =
        CreateFrontendPanel(scene, "NoInternetPanel", &watcherObject.transform(), kFullScreen, false);
    CreateText(scene, "Text_NoInternet", &cover.transform(), {{960, 640}, {900, 80}},
               "No internet connection. Connect to play on.");
    CreateFrontendButton(scene, "Button_Retry", cover.transform(), {{860, 480}, {260, 80}}, "Retry",
                         CallWhileAlive(target, &InternetManager::RetryConnection));
    CreateFrontendButton(scene, "Button_WifiSettings", cover.transform(), {{1160, 480}, {260, 80}}, "Wi-Fi",
                         CallWhileAlive(target, &InternetManager::OpenInternetSettings));
    watcher.noInternetPanel = &cover;
}

void BuildSceneNetCheck(engine::Scene& scene) {
    auto& watcher = scene.CreateObject("NetCheck").AddComponent<NetCheck>();
    watcher.noInternetPanelPrefab = std::make_shared<engine::Prefab>(
        "NoInternetPanel_Copy", [](engine::Scene& into, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& panel = CreateFrontendPanel(into, "NoInternetPanel_Copy", parent, kFullScreen, true);
            CreateText(into, "Text_NoInternet_Copy", &panel.transform(), {{960, 540}, {900, 80}},
                       "Still no internet. Play goes on once it is back.");
            return panel;
        });
}
