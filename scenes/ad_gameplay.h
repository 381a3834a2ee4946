#pragma once
// The ads of the gameplay scene: the ad break with its notice (held back while
// the pause, settings, inventory, note or game-over panel is open), the
// rewarded-ad entry and router that items' rewards go through, the banners,
// and interstitial requests on the pause and game-over panels.

namespace engine {
class Scene;
}
namespace Corvane {
class GameCanvas;
}

void BuildGameplayAds(engine::Scene& scene, Corvane::GameCanvas& hud);
