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
