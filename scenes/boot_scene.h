#pragma once
// The first scene (build index 0): starts analytics, brings up the sound
// service that lives for the whole run, and loads "Splash" after a moment.

namespace engine {
class Scene;
}

inline constexpr const char* kBootScene = "Boot";

void BuildBootScene(engine::Scene& scene);
