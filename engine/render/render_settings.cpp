/*
 * Keeps the scene's look in one process-wide Settings object, which the free functions read and
 * write. Getters return copies, so a change lasts only through a setter.
 */
#include "engine/render/render_settings.h"

#include <utility>

namespace engine::RenderSettings {
namespace {

struct Settings {
    bool fog = false;
    glm::vec4 fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    glm::vec4 ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1;
    MaterialRef skybox;
    MaterialRef environmentSky;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Settings& Current() {
    static Settings settings;
    return settings;
}

} // namespace

bool fog() { return Current().fog; }
void SetFog(bool on) { Current().fog = on; }
glm::vec4 fogColor() { return Current().fogColor; }
void SetFogColor(glm::vec4 color) { Current().fogColor = color; }
float fogDensity() { return Current().fogDensity; }
void SetFogDensity(float density) { Current().fogDensity = density; }
glm::vec4 ambientLight() { return Current().ambientLight; }
void SetAmbientLight(glm::vec4 color) { Current().ambientLight = color; }
float ambientIntensity() { return Current().ambientIntensity; }
void SetAmbientIntensity(float intensity) { Current().ambientIntensity = intensity; }
MaterialRef skybox() { return Current().skybox; }
void SetSkybox(MaterialRef material) { Current().skybox = std::move(material); }
// Copies the reference: after a later SetSkybox, environmentSky still gives the old sky until this
// runs again.
void UpdateEnvironment() { Current().environmentSky = Current().skybox; }
MaterialRef environmentSky() { return Current().environmentSky; }
// A fresh Settings restores the initialisers above and lets go of both skies.
void Reset() { Current() = Settings{}; }

} // namespace engine::RenderSettings
