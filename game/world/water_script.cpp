#include "game/world/water_script.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/time.h"

namespace Corvane {

void WaterScript::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) waterMaterial = renderer->material();
    else engine::Log::Error("WaterScript: no Renderer on '" + gameObject().name + "' to scroll");
}

void WaterScript::Update() {
    // A whole texture width scrolled shows the same picture: kept within one,
    // the offset never grows past what a float holds finely.
    const float moved = offset.x + speed * engine::Time::deltaTime();
    offset.x = moved - std::floor(moved);
    if (waterMaterial) waterMaterial->SetMainTextureOffset(offset);
}

} // namespace Corvane
