#pragma once
// The run's one network watcher: every 2 s of real time it asks the device
// whether a network is reachable, and on each change shows or hides its panel
// and holds or releases the game clock. It survives scene loads; a later copy
// removes itself.

#include <optional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class InternetManager final : public engine::Behaviour {
public:
    static inline engine::Ref<InternetManager> instance;
    engine::Ref<engine::GameObject> noInternetPanel; // a child, so it lives as long as the watcher
    float checkInterval = 2; // seconds of real time

    void RetryConnection() { CheckConnection(); }
    void OpenInternetSettings();
    void CheckConnection();
    void HandleConnection(bool status);

    void Awake() override;
    void Start() override;

private:
    engine::Routine CheckRoutine();
    std::optional<bool> isConnected; // empty until the first check
};
