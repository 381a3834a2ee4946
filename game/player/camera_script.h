#pragma once
// The first-person look. Its look arrives with the player's movement; the
// hero sets its shake impulse on damage and the HUD switches it.

#include "engine/component.h"
#include "engine/ref.h"

namespace Corvane {

class CameraScript final : public engine::Behaviour {
public:
    static inline engine::Ref<CameraScript> Instance;
    float fCamShakeImpulse = 0;
    void Awake() override { Instance = this; }
};

} // namespace Corvane
