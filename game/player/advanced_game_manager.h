#pragma once
// The gameplay scene's game-wide manager: the interaction mode, the input
// scheme, hunger and thirst settings, the action keys, and the player's money
// and experience, which live in the store.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/ref.h"
#include "game/core/enums.h"
#include "game/player/player_values.h"

namespace Corvane {

class AdvancedGameManager final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CameraMain;
    static inline engine::Ref<AdvancedGameManager> Instance;
    // Where the balances are stored; playerValues only caches them.
    static constexpr const char* kMoneyKey = "Money";
    static constexpr const char* kExperienceKey = "Experience";
    PlayerValues playerValues;
    ControllerType controllerType = ControllerType::PC;
    bool HungrinessActive = false;
    bool ThirstActive = false;
    float HungerSpeed = 1;
    float ThirstSpeed = 2;
    Mode CurrentMode = Mode::Free;
    int StartingMoneyAmount = 1000;
    int StartingExpAmount = 1;
    engine::KeyCode InteractingKey = engine::KeyCode::None;
    engine::KeyCode RepairingKey = engine::KeyCode::None;
    engine::KeyCode GrabbingKey = engine::KeyCode::None;

    void UpdatePlayerValues();
    void Set_ProfileName(const std::string& Name);
    // Callers test playerValues.Money against the price first.
    void Spend(int price);
    void Get(CollactableType type, int amount);
    void DailyStart();

    void Awake() override;
    void Start() override;
};

} // namespace Corvane
