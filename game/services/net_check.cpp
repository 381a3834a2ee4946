#include "game/services/net_check.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"

namespace {

constexpr float kCheckSeconds = 5;

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

} // namespace

void NetCheck::Awake() { StartRoutine(CheckRepeatedly()); }

engine::Routine NetCheck::CheckRepeatedly() {
    for (;;) {
        co_await engine::Wait{kCheckSeconds};
        if (Reachable()) {
            if (!isInternetAvailable) {
                HideNoInternetPanel();
                isInternetAvailable = true;
            }
        } else if (isInternetAvailable) {
            ShowNoInternetPanel();
            isInternetAvailable = false;
        } else if (currentPanel && !currentPanel->activeSelf()) {
            currentPanel->SetActive(true);
            engine::Log::Info("Internet still off — Re-enabled No Internet panel");
        }
    }
}

void NetCheck::ShowNoInternetPanel() {
    if (!noInternetPanelPrefab) return;
    if (!currentPanel) {
        engine::GameObject& copy = noInternetPanelPrefab->Instantiate();
        engine::DontDestroyOnLoad(copy);
        currentPanel = &copy;
    } else {
        currentPanel->SetActive(true);
    }
    engine::Log::Info(" No Internet - Panel Shown");
}

void NetCheck::HideNoInternetPanel() {
    if (!currentPanel) return;
    engine::Destroy(*currentPanel);
    currentPanel.Reset();
    engine::Log::Info(" Internet Back - Panel Hidden");
}
