#pragma once
// The ads of the main menu: the rewarded-ad entry and router that the menu's
// coin buttons (setvalue 2 for the double claim, 3 for free coins) and the
// prize wheel's spin (1) go through, the banners, an interstitial request on
// each panel of the play chain (menu slots 1 to 6, in the order the chain
// shows them) and on the exit dialog, the medium rectangle while the exit
// dialog is open, the rewarded ad's own button under free coins (its coins
// paid only for an ad watched to the end), and the "AD" hints on the coin
// buttons.

namespace engine {
class Scene;
}
class MainMenuHandler;

void BuildMainMenuAds(engine::Scene& scene, MainMenuHandler& handler);
