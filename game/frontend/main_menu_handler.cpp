/*
 * Sets the menu up and provides the small helpers its steps share: the button sound, event logging
 * and the panel switch. Awake publishes the instance and refreshes the coins before Start passes
 * the start amount to UpdateCoin.
 */
#include "game/frontend/main_menu_handler.h"

#include <string>

#include "engine/log.h"
#include "game/core/scene_field.h"
#include "game/hud/sound_manager.h"
#include "sdk/analytics.h"

namespace {

constexpr int kCoinsPerMenuStart = 100;

} // namespace

namespace main_menu {

void PlayButtonSound() {
    SoundManager& service = SoundManager::Instance();
    service.PlaySoundEffect(service.ButtonSound, 0.5f);
}

void LogMenuEvent(std::string_view name) { sdk::AnalyticsService().LogEvent(name); }

} // namespace main_menu

void MainMenuHandler::Awake() {
    Instance = this;
    RefreshCoin();
}

// Runs each time a menu component starts, so coming back to the menu passes the 100 again.
void MainMenuHandler::Start() { UpdateCoin(kCoinsPerMenuStart); }

void MainMenuHandler::Show(const engine::Ref<engine::GameObject>& panel, bool shown, std::string_view field) const {
    ShowField(panel, shown, "MainMenuHandler", field);
}

const engine::MessageTable& MainMenuHandler::Messages() const {
    // Calls made by name find their method through this text, so a renamed method must keep its
    // key here or have its callers changed too.
    static const engine::MessageTable table = engine::MessageTable::Of<MainMenuHandler>({
        {"CutScene", &MainMenuHandler::CutScene},
        {"RefreshCoin", &MainMenuHandler::RefreshCoin},
    });
    return table;
}
