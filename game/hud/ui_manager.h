#pragma once
// The level screens of a gameplay scene: the level and coin labels, pause,
// the fail and success sequences and the buttons that resume, restart, go on,
// go home or claim a coin bonus. Scene buttons and events drive all of it.
// It reads the level and the coin balance the main menu keeps in the store.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

class UI_Manager final : public engine::Behaviour {
public:
    static inline engine::Ref<UI_Manager> Instance;
    engine::Ref<engine::GameObject> PausePanal;
    engine::Ref<engine::GameObject> FailPanal;
    engine::Ref<engine::GameObject> SuccessPanal;
    engine::Ref<engine::GameObject> CoinPanal;
    engine::Ref<engine::GameObject> LoadingScreenPanal;
    engine::Ref<engine::Text> Levelno;
    engine::Ref<engine::Text> _TotalCoin;

    void Pausefun();
    void ResumeFunction();
    void RestartFunction();
    void NextFunction();
    void HomeFunction();
    void FailFun();
    void Success();
    void ClaimButton();
    void ButtonSound();
    void fadeoutscreen(); // hides the loading cover 3 s later
    void fadePanalOff();
    void Pause(); // stops every sequence under way

    void Awake() override;
    void Start() override;
    const engine::MessageTable& Messages() const override;

private:
    engine::Routine FailSequence();
    engine::Routine SuccessSequence();
};
