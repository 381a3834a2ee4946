#pragma once
// The map camera: it hovers over the player at its own height, looks straight
// down, turns with the player's heading and zooms in steps of 5 between 30
// and 70. It sits on the object of an orthographic camera.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Corvane {

class Minimap final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;

    void Click_ZoomIn();
    void Click_ZoomOut();

    void LateUpdate() override; // after everything has moved this frame
};

} // namespace Corvane
