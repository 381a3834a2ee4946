/*
 * Wakes at a fixed interval and destroys the panel copy once it has no owner and a network is
 * reachable; otherwise it waits again.
 */
#include "game/services/net_check_cover.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/services/net_check.h"

namespace {

constexpr float kCheckSeconds = 5; // as often as the watchers look

} // namespace

void NetCheckCover::Awake() { StartRoutine(WatchWhileOrphaned()); }

engine::Routine NetCheckCover::WatchWhileOrphaned() {
    for (;;) {
        co_await engine::Wait{kCheckSeconds};
        // Read afresh after each wait, because a new watcher may have adopted the copy meanwhile.
        if (owner) continue;
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) continue;
        engine::Destroy(gameObject());
        engine::Log::Info(" Internet Back - Panel Hidden");
        co_return;
    }
}
