/*
 * Polls reachability, shows the panel copy on going offline, turns it back on if it was hidden
 * meanwhile, and destroys it when the network returns. The copy outlives the scene, so Awake first
 * looks for one whose owner is gone and adopts it.
 */
#include "game/services/net_check.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/services/net_check_cover.h"

namespace {

constexpr float kCheckSeconds = 5;

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

} // namespace

void NetCheck::Awake() {
    // A copy whose watcher went with an earlier scene is this one's to remove.
    NetCheckCover* left = engine::FindObjectOfType<NetCheckCover>();
    // A copy whose watcher still lives is left to that watcher.
    if (left && !left->owner) {
        left->owner = this;
        currentPanel = &left->gameObject();
        // Starting as offline makes the first online check count as a change; otherwise the
        // adopted panel would stay up.
        isInternetAvailable = false;
    }
    StartRoutine(CheckRepeatedly());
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
        // The cover waits before its first look at owner, so setting it just after the component
        // is added is in time.
        copy.AddComponent<NetCheckCover>().owner = this;
        currentPanel = &copy;
    } else {
        currentPanel->SetActive(true);
    }
    engine::Log::Info(" No Internet - Panel Shown");
}

void NetCheck::HideNoInternetPanel() {
    if (!currentPanel) return;
    engine::Destroy(*currentPanel);
    // Emptied at once, so the next loss makes a new copy instead of reactivating the destroyed
    // one.
    currentPanel.Reset();
    engine::Log::Info(" Internet Back - Panel Hidden");
}
