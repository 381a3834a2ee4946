#include "game/services/internet_manager.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "game/services/wifi_settings.h"

void InternetManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void InternetManager::Start() {
    // A copy on its way out must not touch the clock the first one holds.
    if (instance.Get() != this) return;
    if (noInternetPanel) noInternetPanel->SetActive(false);
    StartRoutine(CheckRoutine());
}

engine::Routine InternetManager::CheckRoutine() {
    for (;;) {
        CheckConnection();
        co_await engine::WaitRealtime{checkInterval};
    }
}

void InternetManager::CheckConnection() {
    HandleConnection(engine::Application::internetReachability() != engine::NetworkReachability::NotReachable);
}

void InternetManager::HandleConnection(bool status) {
    if (isConnected == status) return;
    isConnected = status;
    if (status) {
        engine::Log::Info("Network Available ✅");
        if (noInternetPanel) noInternetPanel->SetActive(false);
        // The scale play set (a pause, a level screen, a game over) comes back.
        engine::Time::HoldTime(engine::Time::TimeHolder::OfflineCover, false);
    } else {
        engine::Log::Info("No Network ❌");
        if (noInternetPanel) noInternetPanel->SetActive(true);
        // Held rather than set to 0: nothing under the cover (a resume
        // among others) can start play again.
        engine::Time::HoldTime(engine::Time::TimeHolder::OfflineCover, true);
    }
}

void InternetManager::OpenInternetSettings() { OpenWifiSettingsOrLog("Failed to open settings: "); }
