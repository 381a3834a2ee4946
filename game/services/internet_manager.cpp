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
    engine::Time::SetTimeScale(1);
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
        engine::Time::SetTimeScale(1);
    } else {
        engine::Log::Info("No Network ❌");
        if (noInternetPanel) noInternetPanel->SetActive(true);
        engine::Time::SetTimeScale(0);
    }
}

void InternetManager::OpenInternetSettings() { OpenWifiSettingsOrLog("Failed to open settings: "); }
