#pragma once
// The run's ad manager and its remote switches, on one object that lives for
// the whole run: the switches start both ad networks after each fetch, and the
// main menu reads its play-chain switch from them. The same object draws the
// simulated networks' ads (scenes/ad_cards.h) and starts the analytics service
// that their revenue is reported to.

namespace engine {
class Scene;
}

class Ads_Manager;

Ads_Manager& BuildAdServices(engine::Scene& scene);
