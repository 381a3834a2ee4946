#pragma once
// On a copy of NetCheck's panel: while the watcher that shows the copy lives,
// it waits; once that watcher has gone with its scene, it removes the copy
// itself when the network is back, unless a later scene's watcher takes the
// copy over first.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

class NetCheck;

class NetCheckCover final : public engine::Behaviour {
public:
    engine::Ref<NetCheck> owner; // empty once the watcher in charge is gone

    void Awake() override;

private:
    engine::Routine WatchWhileOrphaned();
};
