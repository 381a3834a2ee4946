#include "game/services/net_check.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"

namespace {

constexpr float kCheckSeconds = 5;

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

} // namespace

void NetCheck::Awake() {
    // A copy left by the watcher of an earlier scene is this one's to remove.
    if (leftCover_) {
        currentPanel = leftCover_;
        leftCover_.Reset();
        isInternetAvailable = false;
    }
    StartRoutine(CheckRepeatedly());
}

void NetCheck::OnDestroy() {
    if (!currentPanel) return;
    // Online, the copy is stale at once; offline it stays over the next
    // scene, whose watcher takes it over (one cover is enough).
    if (Reachable() || leftCover_) HideNoInternetPanel();
    else leftCover_ = currentPanel;
}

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
