#pragma once
// How a surface shows what has been done to it: dust or dirt that thins as
// the thing under it is cleaned, and paint that is wet while it goes on and
// dries a little after.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "game/player/item_script.h"

// On a layer over a thing to clean: its material's alpha is `opacity` times
// the item's fill bar, which starts full and empties as the player cleans
// (and fills again when the player lets go before the end). Without the item
// or its bar the layer stays as it is.
class DustLayer final : public engine::Behaviour {
public:
    engine::Ref<Corvane::ItemScript> item;
    float opacity = 1;

    void LateUpdate() override;
};

// A layer of `surface` (dust or dirt) just over the item's box of `size`.
DustLayer& AddDustLayer(engine::Scene& scene, Corvane::ItemScript& item, glm::vec3 size, std::string_view surface);

// On a paintable renderer: every material slot showing wet paint takes
// `color`, and turns to dry paint `dryingSeconds` (scaled) after the item's
// paint bar last moved. Wet paint put on with no bar moving (a coat kept from
// an earlier visit) is dry at once.
class PaintDrying final : public engine::Behaviour {
public:
    engine::Ref<Corvane::ItemScript> item;
    glm::vec4 color{1, 1, 1, 1};
    float dryingSeconds = 4;

    void LateUpdate() override;

private:
    float lastFill_ = -1;
    double lastMoved_ = -1e9;
};
