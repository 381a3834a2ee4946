#pragma once
// The scene-wide look: fog, ambient light and the sky. Process-wide (not the
// engine's); each scene load Resets it to the values below.

#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace engine::RenderSettings {

bool fog(); // off
void SetFog(bool on);
glm::vec4 fogColor(); // (0.5, 0.5, 0.5, 1)
void SetFogColor(glm::vec4 color);
float fogDensity(); // 0.01: exponential squared, per world unit
void SetFogDensity(float density);
glm::vec4 ambientLight(); // (0.2, 0.2, 0.2, 1)
void SetAmbientLight(glm::vec4 color);
float ambientIntensity(); // 1
void SetAmbientIntensity(float intensity);
MaterialRef skybox(); // none
void SetSkybox(MaterialRef material);
// Recomputes the environment lighting from the current sky. Headless, the
// result is which sky the lighting was last computed from.
void UpdateEnvironment();
MaterialRef environmentSky(); // none until the first recompute
void Reset();

} // namespace engine::RenderSettings
