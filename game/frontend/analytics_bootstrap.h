#pragma once
// In the first scene: starts the analytics service. Collection is switched on
// only when the dependency check comes back available; nothing waits for it.

#include "engine/component.h"

class AnalyticsBootstrap final : public engine::Behaviour {
public:
    void Start() override;
};
