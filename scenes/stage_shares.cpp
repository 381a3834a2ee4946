/*
 * Sets out the same group of usable things under the root of each listed stage, from one layout
 * written as the player sees it. BuildStageShares takes the roots from the scene's GameManager, so
 * that object and its Levels must be in place before it runs. For each spot it makes a share
 * object and passes it to three builders, which turn layout points into world positions with
 * ShareToWorld. One key number per stage ties the key on the table to the door behind it.
 */
#include "scenes/stage_shares.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/player/game_manager.h"
#include "game/player/item_script.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/stage_items.h"

namespace {

using Corvane::InteractionType;
using Corvane::ItemType;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr glm::vec3 kTableSize = {3.2f, 0.9f, 0.8f};
constexpr glm::vec3 kDeskSize = {1.3f, 0.9f, 0.8f};
constexpr glm::vec3 kDrawerSize = {1, 0.4f, 0.6f};
// Half the difference between the desk's depth (0.8) and the drawer's (0.6), which keeps their
// fronts flush: -2.0 + 0.3 and -2.1 + 0.4 are both -1.7. It has to follow if either depth changes.
constexpr float kDeskBehindDrawer = 0.1f;
constexpr float kDoorFacesTheSpot = 90; // a leaf stands across x; turned, it faces the spot
constexpr int kFirstShareKeyId = 10;    // clear of the gate's key

// The layout looks along -z, heading 180, so a spot facing 90 needs a turn of -90.
float ShareYaw(const StageShareSpot& spot) { return spot.facing - 180; }

void BuildTableThings(Scene& scene, Transform& share, const StageShareSpot& spot, int keyId) {
    const glm::vec3 table = {0, kTableSize.y / 2, -kShareTableDistance};
    CreateProp(scene, share, "Share Table", ShareToWorld(spot, table), kTableSize);
    // Things of kSmallThing's size rest on the table's top here: centred at 1.05 and 0.3 high,
    // they reach down to 0.9.
    const auto on = [&](int i) {
        return ShareToWorld(spot, {kShareThingsAlongTable[i], kShareOnTableY, -kShareTableDistance});
    };
    CreateKey(scene, share, kShareThingNames[0], on(0), keyId);
    CreateNote(scene, share, kShareThingNames[1], on(1),
               "Caretaker, the key on this table opens the shed door behind it. Take what you need.");
    CreateMedKit(scene, share, kShareThingNames[2], on(2), kSmallThing);
    CreateMoneyBag(scene, share, kShareThingNames[3], on(3), kShareMoneyBagAmount);
    CreateItem(scene, share, {kShareThingNames[4], ItemType::Food, InteractionType::Grab, on(4), kSmallThing});
    CreateItem(scene, share, {kShareThingNames[5], ItemType::Drink, InteractionType::Grab, on(5), kSmallThing});
}

void BuildContainers(Scene& scene, Transform& share, const StageShareSpot& spot) {
    CreateDrawer(scene, share, kShareDrawerName, ShareToWorld(spot, kShareDrawer), kDrawerSize);
    // Seen, not solid: the drawer's own box is what the player aims at.
    GameObject& desk = scene.CreateObject("Share Desk", &share);
    desk.transform().SetPosition(
        ShareToWorld(spot, {kShareDrawer.x, kDeskSize.y / 2, kShareDrawer.z - kDeskBehindDrawer}));
    SetModel(desk, model::kDesk, kDeskSize, KindOf(desk.name).color);
    CreateCabinet(scene, share, kShareCabinetName, ShareToWorld(spot, kShareCabinet));
}

void BuildDoorBoxAndBin(Scene& scene, Transform& share, const StageShareSpot& spot, int keyId) {
    GameObject& frame = scene.CreateObject(std::string(kShareDoorName) + " Frame", &share);
    frame.transform().SetPosition(ShareToWorld(spot, kShareDoor));
    frame.transform().SetLocalEulerAngles({0, kDoorFacesTheSpot, 0});
    Corvane::DoorScript& door = CreateDoor(scene, frame.transform(), kShareDoorName, ShareToWorld(spot, kShareDoor));
    // CreateDoor hands the leaf over unlocked. The id must equal the one given to this share's
    // key: 12 for both in stage 2.
    door.isLocked = true;
    door.KeyID_ToOpen = keyId;
    door.giveLockMessage = true;
    CreateCarryable(scene, share, kShareBoxName, ShareToWorld(spot, kShareBox), 0.6f);
    CreateBin(scene, share, kShareBinName, ShareToWorld(spot, kShareBin));
}

} // namespace

// Stage 2's spot is (4, 0, 13) with a yaw of -90, so the table's centre (0, 0.45, -2.6) lands at
// (6.6, 0.45, 13).
glm::vec3 ShareToWorld(const StageShareSpot& spot, glm::vec3 seen) {
    return spot.standAt + engine::QuaternionFromEuler({0, ShareYaw(spot), 0}) * seen;
}

void BuildStageShares(Scene& scene) {
    const GameManager* registry = scene.FindObjectOfType<GameManager>(true);
    if (!registry) {
        engine::Log::Error("GamePlay: no stage registry to hold the stages' shares");
        return;
    }
    for (const StageShareSpot& spot : kStageShareSpots) {
        // Levels is indexed by stage number, so stage 8 needs nine entries. A short list or an
        // empty slot costs that one share, and the loop goes on.
        if (spot.stage >= registry->Levels.size() || !registry->Levels[spot.stage]) {
            engine::Log::Error("GamePlay: no root for stage " + std::to_string(spot.stage) + "'s share");
            continue;
        }
        GameObject& share = scene.CreateObject("Stage " + std::to_string(spot.stage) + " Share",
                                               &registry->Levels[spot.stage]->transform());
        share.transform().SetPosition(spot.standAt);
        // This turn is relative to the stage root while ShareToWorld works in the world, so the
        // two agree as long as the root is not rotated.
        share.transform().SetLocalEulerAngles({0, ShareYaw(spot), 0});
        const int keyId = kFirstShareKeyId + static_cast<int>(spot.stage);
        BuildTableThings(scene, share.transform(), spot, keyId);
        BuildContainers(scene, share.transform(), spot);
        BuildDoorBoxAndBin(scene, share.transform(), spot, keyId);
    }
}
