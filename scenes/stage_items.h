#pragma once
// Builders for the things the player uses in the stages of the "GamePlay"
// scene: each item is tagged "Item" on the look-at ray's layer, with a box
// collider (or a sphere), a renderer and its highlight, at a world position.

#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/model.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"
#include "game/player/cabinet_script.h"
#include "game/player/door_script.h"
#include "game/player/drawer_script.h"
#include "game/player/item_script.h"

struct ItemSpec {
    std::string name;
    Corvane::ItemType type;
    Corvane::InteractionType interaction;
    glm::vec3 position; // world, the collider's centre
    glm::vec3 size;     // the collider's; a sphere takes the largest side as its diameter
    Corvane::Hand_Type neededHand = Corvane::Hand_Type::Any;
    bool sphere = false;
};

// What a kind of thing looks like: its model (nullptr: its collider's box) and colour.
struct KindLook {
    const char* word; // found in the names of things of the kind
    const char* model;
    glm::vec4 color;
};
const KindLook& KindOf(const std::string& name);
// The renderer with the object's own material, and the look of its kind at its collider's size.
void AddLook(engine::GameObject& object, const std::string& name);
// Sets a channel of the pose of the object's model.
void SetPose(engine::GameObject& object, engine::PoseChannel channel, float value);
Corvane::ItemScript& CreateItem(engine::Scene& scene, engine::Transform& parent, const ItemSpec& entry);
// Something solid that is not an item: a table, a ledge.
void CreateProp(engine::Scene& scene, engine::Transform& parent, const std::string& name, glm::vec3 position,
                glm::vec3 size);
// A clean or build item with its hold duration and the bar over it that empties
// while the player holds, its model showing the work as it goes; once done, the
// finished work ("Clean ..." or "Mended ...") stands where it was, for good.
Corvane::ItemScript& CreateMaintenanceItem(engine::Scene& scene, engine::Transform& parent, const ItemSpec& entry,
                                           float holdSteps);
// A box or a bag of rubbish, `side` long each way, lying on its rigid body.
Corvane::ItemScript& CreateCarryable(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                     glm::vec3 position, float side);
// A bin whose trigger swallows thrown boxes and bags, with two fill stages for each.
Corvane::ItemScript& CreateBin(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                               glm::vec3 position);

// A door leaf across x, hinged at its outer edge (-z for a left leaf, +z for a
// right one), that swings away from +x; unlocked until the caller locks it.
Corvane::DoorScript& CreateDoor(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                glm::vec3 position, bool left = false);
// How far a drawer slides out.
inline constexpr glm::vec3 kDrawerOut = {0, 0, 0.3f};
// A drawer that slides out along +z, holding `inner` (none: empty).
Corvane::DrawerScript& CreateDrawer(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    glm::vec3 position, glm::vec3 size, engine::Ref<engine::GameObject> inner = {});
// A cabinet open at its front (+z) behind two leaves, aimed at by its sphere, holding `inner` (none: empty).
Corvane::CabinetScript& CreateCabinet(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                      glm::vec3 position, engine::Ref<engine::GameObject> inner = {});
// Small things to pick up.
Corvane::ItemScript& CreateKey(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                               glm::vec3 position, int keyId);
Corvane::ItemScript& CreateNote(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                glm::vec3 position, const std::string& text);
Corvane::ItemScript& CreateMoneyBag(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    glm::vec3 position, int amount);
// Used, a med kit heals the player and is gone.
Corvane::ItemScript& CreateMedKit(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                  glm::vec3 position, glm::vec3 size);
// The size of the small things on a table.
inline constexpr glm::vec3 kSmallThing = {0.4f, 0.3f, 0.4f};
