/*
 * Carries out one use of a scene object: Interact throttles it, RunAction switches on the kind,
 * and a use that happened clears the warning and reports objectives. Food, drink and money bags go
 * further: Showrewarded records the item in the static instance and requests a reward, and
 * GetRewardNow pays it out, fires the event, removes the item and reports. Bins do their work in
 * OnTriggerEnter, when a loose box touches them. The throttle time, both paint flags and the
 * current interactable live on the player, so items share them.
 */
#include "game/player/item_script.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/ads/item_reward_request.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/seller_talk.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/bin_script.h"
#include "game/player/box_script.h"
#include "game/player/cabinet_script.h"
#include "game/player/door_script.h"
#include "game/player/drawer_script.h"
#include "game/player/gain_script.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/key_script.h"
#include "game/player/note_script.h"
#include "game/tasks/guide_target.h"
#include "game/tasks/objective_sink.h"
#include "game/world/civilian_talk.h"
#include "game/world/day_clock.h"

namespace Corvane {
namespace {

constexpr float kInteractInterval = 0.5f;
constexpr float kSecondsPerHour = 3600;
constexpr std::size_t kGarbageStage = 3;
constexpr std::size_t kGarbageStagePoint = 2;
constexpr const char* kStockPrefix = "Storage_";
constexpr const char* kBedRefusal = "You can't go to bed before sunset!";
// Both names are compared exactly, case included, with the Name of the box that fell in, so scene
// data must spell them the same way.
constexpr const char* kBoxName = "Box";
constexpr const char* kTrashBagName = "Plastic Barrel Trash";

std::string Describe(const ItemScript& item) {
    return "'" + item.gameObject().name + "' (" + std::string(ToString(item.itemType)) + ")";
}

// The kind's own component; missing is bad scene data, logged, and that step is skipped.
template <class T>
T* Companion(const ItemScript& item, std::string_view what) {
    T* companion = item.GetComponent<T>();
    if (!companion) engine::Log::Error("ItemScript: " + Describe(item) + " has no " + std::string(what));
    return companion;
}

AudioManager* Sounds() { return AudioManager::Find("ItemScript"); }

void PlayGrab() {
    if (AudioManager* sounds = Sounds()) sounds->Play_Item_Grab();
}

GameManager* Stages() {
    GameManager* stages = GameManager::Instance.Get();
    if (!stages) engine::Log::Error("ItemScript: the stage registry is missing");
    return stages;
}

// These kinds report their objectives when the reward is granted, not when used.
bool IsRewarded(ItemType type) {
    return type == ItemType::Food || type == ItemType::Drink || type == ItemType::MoneyBag;
}

// Element 0 first; once it shows, element 1 (again and again: a full bin stays full).
void ShowNextStage(const std::vector<engine::Ref<engine::GameObject>>& stages, std::string_view what,
                   const ItemScript& bin) {
    // An empty list or a null first element stops here, so stage 1 is never shown before stage 0.
    // The first box shows element 0, the second shows element 1.
    if (stages.empty() || !stages[0]) {
        engine::Log::Error("ItemScript: bin " + Describe(bin) + " has no " + std::string(what) + " stage 0");
        return;
    }
    if (!stages[0]->activeSelf()) {
        stages[0]->SetActive(true);
        return;
    }
    if (stages.size() < 2 || !stages[1]) {
        engine::Log::Error("ItemScript: bin " + Describe(bin) + " has no " + std::string(what) + " stage 1");
        return;
    }
    stages[1]->SetActive(true);
}

} // namespace

void ItemScript::Awake() { instance = this; }

void ItemScript::OnDestroy() {
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    // Clears the player's reference only if it still points at this item; another item that has
    // become the target since then keeps its place.
    if (hero && hero->InteractableObject.Get() == this) hero->InteractableObject.Reset();
}

// --- the dispatcher ------------------------------------------------------------

bool ItemScript::Interact() {
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) {
        engine::Log::Error("ItemScript: no player to use " + Describe(*this));
        return false;
    }
    // Compared in float, as the player stores it, so exactly 0.5 s later is accepted.
    const float now = static_cast<float>(engine::Time::time());
    if (now < hero->LastInteractedTime + kInteractInterval) return false;
    // Stamped before the action runs, so a refused use also takes up the interval: after a locked
    // door at 10.0 s, a use at 10.3 s is dropped.
    hero->LastInteractedTime = now;

    // Leaving here on a refusal keeps the warning on screen, which is how the bed's sunset message
    // survives the Hide_Warning below.
    if (!RunAction(*hero)) return false;
    // Food and drink have an empty case in RunAction and make their request here, while a money
    // bag makes its own inside RunAction.
    if (itemType == ItemType::Food || itemType == ItemType::Drink) Showrewarded();
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Hide_Warning();
    // Rewarded kinds are left out because GetRewardNow reports for them; reporting here too would
    // count one use twice.
    if (!IsRewarded(itemType)) ReportObjectives();
    return true;
}

bool ItemScript::RunAction(HeroPlayerScript& hero) {
    switch (itemType) {
    case ItemType::Door: {
        auto* door = Companion<DoorScript>(*this, "DoorScript");
        // A missing DoorScript counts as a door that did not open, so no objective is reported.
        return door && door->TryToOpen();
    }
    case ItemType::Key:
        PlayGrab();
        // Only the handover of the key ID depends on KeyScript; the event still fires and the
        // object is still removed without it.
        if (auto* key = Companion<KeyScript>(*this, "KeyScript")) hero.Grab_Key(key->KeyID);
        FireEvent();
        DestroySelf();
        break;
    case ItemType::Note:
        if (auto* note = Companion<NoteScript>(*this, "NoteScript")) {
            // One kind serves both directions: a use opens a note that is not being read, and
            // hides the one that is. Only opening fires the event.
            if (!note->isReading) {
                note->Read();
                FireEvent();
            } else if (GameCanvas* hud = GameCanvas::Instance.Get()) {
                hud->Hide_Note();
            }
        }
        break;
    // The event follows these whatever they did; the objectives only a use that happened.
    case ItemType::Cabinet: {
        auto* cabinet = Companion<CabinetScript>(*this, "CabinetScript");
        const bool opened = cabinet && cabinet->Open();
        FireEvent();
        return opened;
    }
    case ItemType::Drawer: {
        auto* drawer = Companion<DrawerScript>(*this, "DrawerScript");
        const bool moved = drawer && drawer->Interact();
        FireEvent();
        return moved;
    }
    case ItemType::Box: {
        auto* box = Companion<BoxScript>(*this, "BoxScript");
        const bool moved = box && box->Interact();
        FireEvent();
        return moved;
    }
    case ItemType::MedKit:
        PlayGrab();
        FireEvent();
        break;
    case ItemType::Bed: return UseBed();
    case ItemType::ItemToMaintain:
        FireEvent();
        if (AudioManager* sounds = Sounds()) sounds->Play_Audio_PressAndHoldMaintainDone();
        DestroySelf();
        break;
    case ItemType::NPC: SpeakWithCivilian(gameObject()); break;
    case ItemType::MoneyBag: Showrewarded(); break;
    case ItemType::Seller: TalkToSeller(gameObject()); break;
    case ItemType::OldPaper:
        FireEvent();
        if (AudioManager* sounds = Sounds()) sounds->Play_audioClip_PaperCrease();
        // Set before the fall begins, because the paper stays in the scene for about three more
        // seconds and must not be offered for use meanwhile.
        isInteracted = true;
        StartRoutine(OldPaperAnimate());
        break;
    case ItemType::Flower:
        FireEvent();
        PlayGrab();
        DestroySelf();
        break;
    case ItemType::PaintBuilding:
        // Never cleared: one building paint run per scene, and a later use does nothing.
        if (hero.IsPainting) return false;
        // The flag must be up before the routine starts: PaintFill checks it ahead of every step
        // and ends at once if it is clear.
        hero.IsPainting = true;
        StartRoutine(PaintBuildingRoutine());
        break;
    case ItemType::GroundFloor:
        // A separate flag from IsPainting, so a building run and a ground floor run do not block
        // each other.
        if (hero.isGroundFloor) return false;
        hero.isGroundFloor = true;
        StartRoutine(GroundFloorRoutine());
        break;
    // Nothing to do at this point, yet these fall through to true, so the use still counts as one
    // that happened.
    case ItemType::Food:
    case ItemType::Drink:
    case ItemType::None:
    case ItemType::Shop:
    case ItemType::Bin:
    case ItemType::Equipment: break;
    }
    return true;
}

bool ItemScript::UseBed() {
    // A second use while asleep would heal and skip a day twice.
    if (sleepingBed_) return false;
    // Without a clock reading the time check is skipped and sleep is allowed.
    if (const std::optional<DayClockReading> clock = ReadDayClock();
        clock && IsBedRefused(clock->time, clock->sunRiseHour, clock->sunSetHour)) {
        if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_Warning_Not(kBedRefusal, false);
        return false;
    }
    StartRoutine(SleepNow());
    FireEvent();
    return true;
}

bool ItemScript::IsBedRefused(float time, float sunRiseHour, float sunSetHour) {
    // Hours are turned into seconds to match time. With sunrise at 6 and sunset at 18 the limits
    // are 21600 and 64800: 43200 (noon) is refused, while exactly 64800 is accepted.
    return time < sunSetHour * kSecondsPerHour && time > sunRiseHour * kSecondsPerHour;
}

void ItemScript::ReportObjectives() const {
    // One use can advance two objectives, one keyed by the interaction type and one by this item's
    // own name.
    ReportObjective(ToString(interactionType));
    ReportObjective(Name);
}

// Takes effect at the end of the frame: the objectives still read the name.
void ItemScript::DestroySelf() { engine::Destroy(gameObject()); }

// --- ad-backed rewards -----------------------------------------------------------

void ItemScript::Showrewarded() {
    // Must come before the request: the grant can arrive inside that call and is given to
    // whichever item instance holds.
    instance = this;
    // The grant comes back within this call when the rewarded-ad entry exists.
    RequestItemReward();
}

void ItemScript::GetRewardNow() {
    switch (itemType) {
    case ItemType::Food:
    case ItemType::Drink: {
        engine::Store& store = engine::Prefs();
        const std::string key = kStockPrefix + Name;
        const int stock = store.GetInt(key, 0);
        // Stops at the largest int instead of adding one, since signed overflow is undefined. A
        // missing key reads as 0, so the first item named Bread stores 1 under Storage_Bread.
        store.SetInt(key, stock < std::numeric_limits<int>::max() ? stock + 1 : stock);
        // A failed save is logged by the store, which keeps the change for the next save.
        static_cast<void>(store.Save());
        FireEvent();
        PlayGrab();
        DestroySelf();
        ReportObjectives();
        break;
    }
    case ItemType::MoneyBag: {
        auto* gain = Companion<GainScript>(*this, "GainScript");
        AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
        if (!manager) engine::Log::Error("ItemScript: no AdvancedGameManager to pay " + Describe(*this));
        // Leaves before the event and the removal, so a bag that could not be paid out stays in
        // the scene and reports nothing.
        if (!gain || !manager) return;
        manager->Get(CollactableType::Money, gain->amount);
        FireEvent();
        DestroySelf();
        ReportObjectives();
        break;
    }
    default: break;
    }
}

// --- the bin ---------------------------------------------------------------------

void ItemScript::OnTriggerEnter(engine::Collider& other) {
    if (!IsEnabled() || itemType != ItemType::Bin) return;
    engine::GameObject& object = other.gameObject();
    // DeactivateCollidersAndRigidbody changes the tag to Untagged, so an item in that state is
    // passed over here until it is activated again.
    if (!object.CompareTag("Item")) return;
    const auto* otherItem = object.GetComponent<ItemScript>();
    if (!otherItem || otherItem->itemType != ItemType::Box) return;
    // A carried box is kinematic: only one that was thrown or dropped goes in.
    const auto* box = object.GetComponent<BoxScript>();
    if (!box || !box->rigidbody || box->rigidbody->isKinematic) return;
    SwallowIntoBin(object, otherItem->Name);
}

void ItemScript::SwallowIntoBin(engine::GameObject& box, const std::string& boxName) {
    // The event and the removal of the box happen for any box that gets this far; only the visible
    // fill depends on BinScript and on a known name.
    FireEvent();
    if (const auto* bin = Companion<BinScript>(*this, "BinScript")) {
        if (boxName == kBoxName) ShowNextStage(bin->Boxes, "Boxes", *this);
        else if (boxName == kTrashBagName) ShowNextStage(bin->trashBags, "trashBags", *this);
    }
    engine::Destroy(box);
    // The guide is cleared only while the garbage stage is active, so a box binned during another
    // stage leaves the current guide target alone.
    if (GameManager* stages = Stages(); stages && stages->IsStageActive(kGarbageStage)) targetbacktogarabe();
}

// --- operations for scene events ---------------------------------------------------

void ItemScript::UpdateSprite() {
    // An item without a sprite is normal and passes silently; a sprite without a fill bar is
    // logged as a setup error. A bar at 0.25 gives the sprite an alpha of 0.25.
    if (!sprite) return;
    if (!imageToFill) {
        engine::Log::Error("ItemScript: " + Describe(*this) + " has a sprite but no imageToFill");
        return;
    }
    sprite->color.a = imageToFill->fillAmount();
}

void ItemScript::DeactivateCollidersAndRigidbody() {
    std::vector<engine::Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders);
    for (engine::Collider* collider : colliders) collider->SetEnabled(false);
    // The tag goes together with the colliders, so code that looks for Item no longer matches this
    // object.
    gameObject().tag = "Untagged";
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
}

void ItemScript::ActivateCollidersAndRigidbody() {
    // Puts back fixed values, not remembered ones: scale 1, colliders on, tag Item, gravity on. A
    // custom scale or a collider that was off beforehand is lost.
    transform().localScale = glm::vec3(1);
    std::vector<engine::Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders);
    for (engine::Collider* collider : colliders) collider->SetEnabled(true);
    gameObject().tag = "Item";
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
}

void ItemScript::target() {
    // Checked first so that the stage registry is not looked up, and its absence not logged, when
    // there is no guide to aim.
    if (!HasGuideTarget()) return;
    GameManager* stages = Stages();
    if (!stages) return;
    if (engine::Transform* point = stages->StagePoint(kGarbageStage, kGarbageStagePoint)) AimGuideTarget(*point);
}

void ItemScript::targetbacktogarabe() {
    if (!HasGuideTarget()) return;
    // Despite the name, this aims at nothing: it drops the current guide target, and target() is
    // what points it at the garbage stage.
    ClearGuideTarget();
    engine::Log::Info("Log");
}

} // namespace Corvane
