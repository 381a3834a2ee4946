#include "game/world/water_script.h"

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
    offset.x += speed * engine::Time::deltaTime();
    if (waterMaterial) waterMaterial->SetMainTextureOffset(offset);
}

} // namespace Corvane
