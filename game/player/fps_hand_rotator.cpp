/*
 * Tracks which tool the player holds and keeps the shown model in step with it. Switch_Hand is
 * where the tool changes; the delayed switch and Hide_HandParent both go through it. AnimateHand
 * reads the current tool, checks that it suits the interaction, then starts the model's clip and
 * asks the audio manager for the matching sound. Missing scene objects are reported under this
 * component's name and skipped.
 */
#include "game/player/fps_hand_rotator.h"

#include <string>

#include "engine/animation.h"
#include "engine/log.h"
#include "game/core/scene_field.h"
#include "game/hud/audio_manager.h"

namespace Corvane {
namespace {

void ReportMissing(std::string_view what) { ReportMissingField("FPSHandRotator", what); }

AudioManager* Sounds() { return AudioManager::Find("FPSHandRotator"); }

} // namespace

void FPSHandRotator::Awake() { Instance = this; }

void FPSHandRotator::SetShown(const engine::Ref<engine::GameObject>& object, bool shown, std::string_view what) {
    ShowField(object, shown, "FPSHandRotator", what);
}

void FPSHandRotator::Switch_Hand(Hand_Type hand_Type) {
    if (hand_Type == Current_HandType) return;
    // All three models go off before one comes on, so whichever tool was held, no second model
    // stays visible.
    SetShown(Wrench, false, "Wrench");
    SetShown(Hammer, false, "Hammer");
    SetShown(Broom, false, "Broom");
    Current_HandType = hand_Type;
    switch (hand_Type) {
    case Hand_Type::Repair: SetShown(Wrench, true, "Wrench"); break;
    case Hand_Type::Build: SetShown(Hammer, true, "Hammer"); break;
    case Hand_Type::Clean: SetShown(Broom, true, "Broom"); break;
    case Hand_Type::Free:
    case Hand_Type::Any: break; // empty hands
    }
}

void FPSHandRotator::Switch_Hand_InTime(Hand_Type hand_Type, float second) {
    // Each call starts its own routine and cancels none that is pending. Build after 1 s and Free
    // after 2 s, asked together, give the hammer for one second and then empty hands.
    StartRoutine(SwitchHandAfter(hand_Type, second));
}

engine::Routine FPSHandRotator::SwitchHandAfter(Hand_Type hand_Type, float second) {
    co_await engine::Wait{second};
    Switch_Hand(hand_Type);
}

void FPSHandRotator::PlayWork(const engine::Ref<engine::GameObject>& model, std::string_view what) {
    if (!model) return ReportMissing(what);
    auto* animation = model->GetComponent<engine::Animation>();
    if (!animation) return ReportMissing("the Animation of " + std::string(what));
    // Called on every fill step: a running stroke is left to finish.
    if (animation->isPlaying()) return;
    if (!animation->Play()) ReportMissing("the clip of " + std::string(what));
}

void FPSHandRotator::AnimateHand(InteractionType type) {
    switch (Current_HandType) {
    case Hand_Type::Repair:
        // None also works the wrench and the hammer, but not the broom.
        if (type != InteractionType::Repair && type != InteractionType::None) return;
        PlayWork(Wrench, "Wrench");
        // Asked for on each call that gets here, even when PlayWork left a running stroke alone or
        // found no clip.
        if (AudioManager* sounds = Sounds()) sounds->Play_Audio_Reparing();
        return;
    case Hand_Type::Clean:
        if (type != InteractionType::Clean) return;
        PlayWork(Broom, "Broom");
        if (AudioManager* sounds = Sounds()) sounds->Play_Audio_Cleaning();
        return;
    case Hand_Type::Build:
        if (type != InteractionType::None && type != InteractionType::Build) return;
        PlayWork(Hammer, "Hammer");
        if (AudioManager* sounds = Sounds()) sounds->Play_Audio_Building();
        return;
    case Hand_Type::Free:
    case Hand_Type::Any: return;
    }
}

void FPSHandRotator::Hide_HandParent() {
    Switch_Hand(Hand_Type::Free);
    // Switch_Hand returns at once when the hands are already Free, so the models are hidden here
    // whatever it did.
    SetShown(Wrench, false, "Wrench");
    SetShown(Hammer, false, "Hammer");
    SetShown(Broom, false, "Broom");
    SetShown(Hands_Parent, false, "Hands_Parent");
}

// Brings back the parent only. Hide_HandParent left the tool at Free, so a model shows again only
// after a new Switch_Hand.
void FPSHandRotator::Show_HandParent() { SetShown(Hands_Parent, true, "Hands_Parent"); }

} // namespace Corvane
