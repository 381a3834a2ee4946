#pragma once
// Draws what the simulated ad networks show, as UI on a canvas of its own over
// every scene: a labelled card in a banner's or medium rectangle's place, and
// for a full-screen ad a card over the whole screen with its countdown and a
// close button ("Button_AdClose_" and the kind). The networks decide when
// cards come and go; this only builds them. Lives on the run's ad object.

#include <map>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "sdk/ad_presenter.h"

namespace engine {
class GameObject;
class Scene;
class Text;
} // namespace engine

class AdCards final : public engine::Behaviour, public sdk::AdPresenter {
public:
    engine::Ref<engine::GameObject> viewLayer;       // banners and medium rectangles
    engine::Ref<engine::GameObject> fullScreenLayer; // over them

    void ShowCard(CardId id, const sdk::AdCard& card) override;
    void HideCard(CardId id) override;
    void ShowFullScreen(CardId id, const sdk::AdCard& card, std::function<void()> closePressed) override;
    void SetCountdown(CardId id, int secondsLeft) override;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Shown {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Text> countdown;
        sdk::AdCardKind kind = sdk::AdCardKind::Banner;
    };
    std::map<CardId, Shown> shown_;
};

// The ad cards' canvas under `parent`, over the scenes' notices.
AdCards& BuildAdCards(engine::Scene& scene, engine::GameObject& parent);
