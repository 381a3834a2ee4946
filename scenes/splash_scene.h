#pragma once
// "Splash": a loading count from 0 to 100 % that leads into "MainMenu", and
// over it the intro: a typed welcome whose OK button counts into the menu too.

namespace engine {
class Scene;
}

void BuildSplashScene(engine::Scene& scene);
