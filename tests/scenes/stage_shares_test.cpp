// Each stage's share of the things to use, in the real "GamePlay" scene with
// that stage switched on by the task list: every kind is there, on the
// ground or on its table, in sight of the spot it is used from and clear of
// everything else that stands in the stage; and the med kit of a share heals
// the player once and is gone.

#include "scenes/stage_shares.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ray.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/player/camera_script.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::ItemScript;
using Corvane::ItemType;
using engine::GameObject;

constexpr float kDt = 0.02f;
constexpr float kEyeOverGround = 1.68f; // the player's feet stand 0.08 over it, the eye 1.6 over them
constexpr float kTouching = 0.01f;      // boxes closer than this count as apart

struct Box3 {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    void Add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Overlaps(const Box3& other) const {
        return glm::all(glm::lessThan(min + kTouching, other.max)) && glm::all(glm::lessThan(other.min + kTouching, max));
    }
};

// The world box around a box or sphere collider, as its transform turns and scales it.
Box3 WorldBounds(const engine::Collider& collider) {
    Box3 bounds;
    const engine::Transform& at = collider.transform();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign = {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            bounds.Add(at.TransformPoint(box->center + sign * box->size / 2.0f));
        }
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        const glm::vec3 middle = at.TransformPoint(sphere->center);
        bounds.Add(middle - glm::vec3(sphere->radius));
        bounds.Add(middle + glm::vec3(sphere->radius));
    }
    return bounds;
}

glm::vec3 Middle(const engine::Collider& collider) {
    const Box3 bounds = WorldBounds(collider);
    return (bounds.min + bounds.max) / 2.0f;
}

bool Under(const engine::Transform& transform, const engine::Transform& root) {
    for (const engine::Transform* at = &transform; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// The scene with every task before the share's stage done, run until that stage is switched on.
class ShareScene {
public:
    explicit ShareScene(std::size_t stage) : stage_(stage) {
        for (std::size_t id = 1; id <= stage; ++id) engine.store().SetInt("Task" + std::to_string(id), 1);
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        // Uses are taken from 5.5 s on; the stage is switched on 1 s after the start.
        RunFor(6);
    }

    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine.Step(kDt);
    }
    void Tap(engine::KeyCode key) {
        engine.input().Press(key);
        engine.Step(kDt);
        engine.input().Release(key);
        engine.Step(kDt);
        RunFor(0.6); // past the use throttle
    }
    // Turns the view with the mouse axes, as a timeline does, to look at a point.
    void LookAt(glm::vec3 point) {
        const glm::vec3 eye = Hero().transform().position() + glm::vec3(0, kEyeOverGround - 0.08f, 0);
        const float heading = glm::degrees(std::atan2(point.x - eye.x, point.z - eye.z));
        const float pitch = glm::degrees(std::atan2(eye.y - point.y, glm::length(glm::vec2(point.x - eye.x, point.z - eye.z))));
        const Corvane::CameraScript& view = *Corvane::CameraScript::Instance;
        const float turn = std::fmod(heading - view.h + 540.0f, 360.0f) - 180.0f;
        engine.input().SetAxis("Mouse X", turn / view.horizontalRotationSpeed);
        engine.input().SetAxis("Mouse Y", -(pitch - view.v) / view.verticalRotationSpeed);
        engine.Step(kDt);
        engine.input().SetAxis("Mouse X", 0);
        engine.input().SetAxis("Mouse Y", 0);
        RunFor(1);
    }
    void StandAt(glm::vec3 position) {
        Hero().transform().SetPosition(position);
        RunFor(0.2);
    }

    Corvane::HeroPlayerScript& Hero() const { return *Corvane::HeroPlayerScript::Instance; }
    bool StageOn() const { return GameManager::Instance->IsStageActive(stage_); }
    engine::Transform* Share() {
        GameObject* share = engine.FindActive("Stage " + std::to_string(stage_) + " Share");
        return share ? &share->transform() : nullptr;
    }
    std::vector<ItemScript*> Things() {
        std::vector<ItemScript*> things;
        if (engine::Transform* share = Share())
            for (const auto& object : engine.activeScene().objects())
                if (auto* item = object->GetComponent<ItemScript>();
                    item && object->activeInHierarchy() && Under(object->transform(), *share))
                    things.push_back(item);
        return things;
    }
    ItemScript* Thing(ItemType type) {
        for (ItemScript* item : Things())
            if (item->itemType == type) return item;
        return nullptr;
    }

    engine::CapturingLogSink log;
    engine::Engine engine;

private:
    std::size_t stage_;
};

const ItemType kEveryKind[] = {ItemType::Door,     ItemType::Key,  ItemType::Note,  ItemType::Drawer,
                               ItemType::Cabinet,  ItemType::MoneyBag, ItemType::Food, ItemType::Drink,
                               ItemType::MedKit,   ItemType::Box,  ItemType::Bin};
// What stands on the ground rather than on the table or the desk.
const std::set<ItemType> kOnTheGround = {ItemType::Door, ItemType::Cabinet, ItemType::Box, ItemType::Bin};

class StageShareTest : public ::testing::TestWithParam<StageShareSpot> {};

TEST_P(StageShareTest, HoldsEveryKindOnTheGroundInSightOfItsSpotAndClearOfTheStage) {
    const StageShareSpot& spot = GetParam();
    ShareScene scene(spot.stage);
    ASSERT_TRUE(scene.StageOn());
    engine::Transform* share = scene.Share();
    ASSERT_NE(share, nullptr) << "the share is switched on with its stage";

    std::set<ItemType> kinds;
    for (ItemScript* item : scene.Things()) kinds.insert(item->itemType);
    for (ItemType kind : kEveryKind) EXPECT_TRUE(kinds.count(kind)) << Corvane::ToString(kind);

    const glm::vec3 eye = spot.standAt + glm::vec3(0, kEyeOverGround, 0);
    for (ItemScript* item : scene.Things()) {
        SCOPED_TRACE(item->gameObject().name);
        const auto* collider = item->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        const Box3 bounds = WorldBounds(*collider);
        EXPECT_GE(bounds.min.y, -kTouching) << "not sunk into the ground";
        if (kOnTheGround.count(item->itemType)) {
            EXPECT_LT(bounds.min.y, 0.05f) << "standing on the ground";
        }
        EXPECT_LT(glm::distance(eye, Middle(*collider)), 6.0f) << "within reach of the spot";
        // Seen from the spot: nothing solid between the eye and it (the player
        // standing there is not in the way of its own eye).
        const glm::vec3 toIt = Middle(*collider) - eye;
        const GameObject* first = nullptr;
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll({eye, glm::normalize(toIt)}, glm::length(toIt) + 1)) {
            const GameObject& object = hit.collider->gameObject();
            if (&object == &scene.Hero().gameObject() || (hit.collider->isTrigger && &object != &item->gameObject()))
                continue;
            first = &object;
            break;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, &item->gameObject()) << "hidden behind " << first->name;
    }

    // Nothing of the share stands in anything else that stands in its stage or around it for good.
    std::vector<const engine::Collider*> mine, others;
    for (const auto& object : scene.engine.activeScene().objects()) {
        if (!object->activeInHierarchy()) continue;
        std::vector<engine::Collider*> colliders;
        object->GetComponents(colliders);
        for (const engine::Collider* collider : colliders) {
            if (!collider->IsEnabled() || collider->isTrigger) continue;
            (Under(object->transform(), *share) ? mine : others).push_back(collider);
        }
    }
    ASSERT_FALSE(mine.empty());
    for (const engine::Collider* thing : mine) {
        const Box3 bounds = WorldBounds(*thing);
        for (const engine::Collider* other : others) {
            const Box3 there = WorldBounds(*other);
            if (there.max.y <= kTouching) continue; // the ground
            if (&other->gameObject() == &scene.Hero().gameObject()) continue;
            EXPECT_FALSE(bounds.Overlaps(there)) << thing->gameObject().name << " stands in " << other->gameObject().name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageShareTest, ::testing::ValuesIn(kStageShareSpots),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// A share's med kit at the start (stage 1's), used by a hurt player: 50
// health back, capped at the whole, and the kit gone for good.
struct MedKitCase {
    const char* name;
    int damage;
    float healthAfter;
};

class StageShareMedKitTest : public ::testing::TestWithParam<MedKitCase> {};

TEST_P(StageShareMedKitTest, HealsOnceAndIsGone) {
    const MedKitCase& entry = GetParam();
    ShareScene scene(1);
    ASSERT_TRUE(scene.StageOn());
    ItemScript* kit = scene.Thing(ItemType::MedKit);
    ASSERT_NE(kit, nullptr);
    const glm::vec3 where = kit->transform().position();
    if (entry.damage > 0) scene.Hero().GetDamage(entry.damage);
    scene.RunFor(1); // the view shakes at a hurt
    scene.LookAt(where);
    ASSERT_EQ(scene.Hero().InteractableObject.Get(), kit) << "the kit is under the crosshair";

    scene.Tap(engine::KeyCode::E);
    EXPECT_FLOAT_EQ(scene.Hero().Health, entry.healthAfter);
    EXPECT_EQ(scene.Thing(ItemType::MedKit), nullptr) << "the kit is gone";
    EXPECT_EQ(scene.log.Count("Objective: Med Kit"), 1);

    // Pressed again where it lay: nothing heals.
    scene.LookAt(where);
    scene.Tap(engine::KeyCode::E);
    EXPECT_FLOAT_EQ(scene.Hero().Health, entry.healthAfter);
    EXPECT_EQ(scene.log.Count("Objective: Med Kit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Health, StageShareMedKitTest,
                         ::testing::Values(MedKitCase{"Hurt", 70, 80}, MedKitCase{"NearlyWhole", 20, 100},
                                           MedKitCase{"Whole", 0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
