#pragma once
// The player's walking controller. Its movement arrives with physics; the
// economy manager and the HUD only switch it on and off.

#include "engine/component.h"
#include "engine/ref.h"

namespace Corvane {

class FirstPersonController final : public engine::Behaviour {
public:
    static inline engine::Ref<FirstPersonController> Instance;
    void Awake() override { Instance = this; }
};

} // namespace Corvane
