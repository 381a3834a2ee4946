#pragma once
// "Splash": a loading count from 0 to 100 % that leads into "MainMenu".

namespace engine {
class Scene;
}

void BuildSplashScene(engine::Scene& scene);
