#pragma once
// The ads of the main menu: the rewarded-ad entry and router that the menu's
// coin buttons (setvalue 2 for the double claim, 3 for free coins) and the
// prize wheel's spin (1) go through, and the banners.

namespace engine {
class Scene;
}

void BuildMainMenuAds(engine::Scene& scene);
