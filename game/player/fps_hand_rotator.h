#pragma once
// The first-person hands and the three tool models. Keeps which tool is in
// hand, shows its model, and plays the tool's work animation and sound while
// an interaction is worked on.

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "game/core/enums.h"

namespace Corvane {

class FPSHandRotator final : public engine::Behaviour {
public:
    static inline engine::Ref<FPSHandRotator> Instance;
    engine::Ref<engine::GameObject> Hands_Parent;
    engine::Ref<engine::GameObject> Wrench; // each model carries its work clip as an Animation
    engine::Ref<engine::GameObject> Hammer;
    engine::Ref<engine::GameObject> Broom;
    Hand_Type Current_HandType = Hand_Type::Free; // not stored: every load starts empty-handed
    float speed = 2.5f;                           // a scene value nothing reads

    // Picking the tool already in hand touches nothing.
    void Switch_Hand(Hand_Type hand_Type);
    // Switches after `second` scaled seconds, even if the tool changed meanwhile.
    void Switch_Hand_InTime(Hand_Type hand_Type, float second);
    // Only the tool that suits `type` works; others ignore the call.
    void AnimateHand(InteractionType type);
    void Hide_HandParent();
    void Show_HandParent();

    void Awake() override;

private:
    engine::Routine SwitchHandAfter(Hand_Type hand_Type, float second);
    // The model's own clip, unless it is already playing; missing pieces are logged.
    static void PlayWork(const engine::Ref<engine::GameObject>& model, std::string_view what);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown, std::string_view what);
};

} // namespace Corvane
