#pragma once
// The ads of the gameplay scene: the ad break with its notice and the notice's
// countdown (held back while the pause, settings, shop or inventory, note,
// game-over, seller's talk, tool or map panel is open), the rewarded-ad entry
// and router that items' rewards go through, both banners, the medium
// rectangle while the pause menu is open, and interstitial requests on the
// pause, game-over (fail) and success (complete) panels and on the loading
// cover of the reload after the last task (other). Built after every panel it
// holds the break back for.

namespace engine {
class Scene;
}
namespace Corvane {
class GameCanvas;
}

void BuildGameplayAds(engine::Scene& scene, Corvane::GameCanvas& hud);
