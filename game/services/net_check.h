#pragma once
// A scene's network watcher: every 5 s of game time it asks the device whether
// a network is reachable and, while offline, shows a copy of its panel that
// lives across scene loads until this watcher, or the next scene's, sees the
// network come back.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/routine.h"

class NetCheck final : public engine::Behaviour {
public:
    engine::PrefabRef noInternetPanelPrefab;

    void ShowNoInternetPanel();
    void HideNoInternetPanel();

    void Awake() override;

private:
    engine::Routine CheckRepeatedly();
    engine::Ref<engine::GameObject> currentPanel;
    bool isInternetAvailable = true;
};
