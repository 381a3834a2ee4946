/*
 * Sets the sky before recomputing the lighting, which is derived from it.
 */
#include "game/frontend/custscene.h"

#include "engine/render/render_settings.h"

void Custscene::Skybox() {
    if (!newSkybox) return;
    engine::RenderSettings::SetSkybox(newSkybox);
    engine::RenderSettings::UpdateEnvironment();
}
