#pragma once
// An object the player can use. item_script.cpp: the dispatcher that runs the
// action of the item's kind and reports its objectives, the ad-backed rewards,
// the bin trigger and the operations scene events call;
// item_script_sequences.cpp: the timed sequences some kinds start.

#include <string>

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene_event.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"

namespace Corvane {

class HeroPlayerScript;

class ItemScript final : public engine::Behaviour {
public:
    // The item that asked for an ad-backed reward last; before any request,
    // the item created last. The reward grant acts on it.
    static inline engine::Ref<ItemScript> instance;
    ItemType itemType = ItemType::None;
    std::string Name; // display name, second objective, stock key of food and drink, bin stage of boxes
    InteractionType interactionType = InteractionType::None;
    engine::SceneEvent eventToInvokeWhenInteract;
    Hand_Type NeededHandType = Hand_Type::Any;
    bool isInteracted = false; // set once an old paper starts to fall; the look-at loop skips it
    engine::Ref<engine::SpriteRenderer> sprite; // optional; its opacity follows the fill
    engine::Ref<engine::Image> imageToFill;     // optional fill bar
    float lastTime = 0;                         // the look-at loop's last fill step, scaled seconds

    // Throttled to one accepted use per 0.5 s across all items. Whether the
    // use happened: a throttled, refused or empty one reports no objective.
    bool Interact();
    void Showrewarded();
    // The grant of the reward this item asked for; reports the use's objectives.
    void GetRewardNow();
    void UpdateSprite();
    void DeactivateCollidersAndRigidbody();
    void ActivateCollidersAndRigidbody();
    void target();
    void targetbacktogarabe();

    // Timed sequences (item_script_sequences.cpp).
    engine::Routine SleepNow();
    engine::Routine PaintBuildingRoutine();
    engine::Routine GroundFloorRoutine();
    engine::Routine OldPaperAnimate();

    // Whether the bed must be refused at this time of day: strictly between
    // sunrise and sunset.
    static bool IsBedRefused(float time, float sunRiseHour, float sunSetHour);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Runs the action of the item's kind; false when nothing was done (a
    // locked door, a box that cannot be taken, a bed by day, a paint run
    // already started), and the use stops there.
    bool RunAction(HeroPlayerScript& hero);
    bool UseBed();
    void ReportObjectives() const;
    void FireEvent() const { eventToInvokeWhenInteract.Invoke(); }
    void DestroySelf();
    void SwallowIntoBin(engine::GameObject& box, const std::string& boxName);

    // Set while a sleep runs, on any bed; empty again once its bed is gone.
    static inline engine::Ref<ItemScript> sleepingBed_;
};

} // namespace Corvane
