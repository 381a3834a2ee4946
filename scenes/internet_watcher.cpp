/*
 * Sets up two covers that tell the player the connection is lost. One is built at once as a child
 * of its watcher, with retry and Wi-Fi buttons wired to that watcher. The other is a recipe handed
 * to NetCheck, which makes a panel with text and no buttons when it is run. Each cover has a
 * canvas order of its own, which settles which lies on top when both show.
 */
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
// The run's cover lies over NetCheck's copy, so its buttons stay pressable.
constexpr int kCopyOrder = 100;
constexpr int kCoverOrder = kCopyOrder + 1;

} // namespace

void BuildInternetWatcher(engine::Scene& scene) {
    engine::GameObject& watcherObject = CreateUiObject(scene, "InternetManager", nullptr, UiPlace::Fill());
    // The order is set on the watcher's own canvas, and the cover comes under it as a child: 101
    // against the copy's 100.
    watcherObject.AddComponent<engine::Canvas>().sortingOrder = kCoverOrder;
    auto& watcher = watcherObject.AddComponent<InternetManager>();
    // The button handlers get this Ref, because they outlive the local reference.
    const engine::Ref<InternetManager> target = &watcher;

    // A child, so the cover lives as long as the watcher does.
    engine::GameObject& cover =
        CreateFrontendPanel(scene, "NoInternetPanel", &watcherObject.transform(), UiPlace::Fill(), false);
    CreateLabel(scene, "Text_NoInternet", &cover.transform(), UiPlace::At(engine::Anchor::Center, {1200, 80}, {0, 150}),
                "No Network", theme::kFontTitle, engine::TextAnchor::MiddleCenter);
    CreateLabel(scene, "Text_NoInternet_Detail", &cover.transform(),
                UiPlace::At(engine::Anchor::Center, {1200, 60}, {0, 70}),
                "Play waits until the device is connected again.", theme::kFontBody,
                engine::TextAnchor::MiddleCenter, theme::kTextMuted);
    // At 260 wide and centred on -150 and 150, the buttons span -280 to -20 and 20 to 280, with 40
    // between them; a width over 300 would make them overlap.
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
    // The builder captures nothing and works on the scene and parent it is given, so it can run
    // after this function has returned. Use into here, not scene, for whatever the copy contains.
    watcher.noInternetPanelPrefab = std::make_shared<engine::Prefab>(
        "NoInternetPanel_Copy", [](engine::Scene& into, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& panel =
                CreateFrontendPanel(into, "NoInternetPanel_Copy", parent, UiPlace::Fill(), true);
            panel.AddComponent<engine::Canvas>().sortingOrder = kCopyOrder;
            CreateLabel(into, "Text_NoInternet_Copy", &panel.transform(),
                        UiPlace::At(engine::Anchor::Center, {1200, 80}),
                        "Still no internet. Play goes on once it is back.", theme::kFontTitle,
                        engine::TextAnchor::MiddleCenter);
            return panel;
        });
}
