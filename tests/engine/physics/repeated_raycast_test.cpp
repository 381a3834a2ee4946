// A ray cast every frame from one place: after any change to the world it
// answers as a fresh cast would, and it asks the world again only when the
// ray or the world near it changed.

#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/repeated_raycast.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

constexpr float kReach = 10;
constexpr auto kIgnoreTriggers = QueryTriggerInteraction::Ignore;
const Ray kAhead{{0, 1, 0}, {0, 0, 1}};

struct Scene {
    BoxCollider* crate;
    BoxCollider* aside;
    BoxCollider* far;
};

struct ChangeCase {
    std::string name;
    std::function<void(Scene&)> change;
    Ray ray;
    const char* hit; // "" for nothing
    bool asksAgain;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RepeatedRaycastTest : public PhysicsFixture, public ::testing::WithParamInterface<ChangeCase> {
protected:
    static std::string Name(bool found, const RaycastHit& hit) { return found ? hit.collider->name() : ""; }
    // The fresh answer of the world, to hold the remembered one against.
    static std::string Fresh(const Ray& ray, RaycastHit& hit) {
        return Name(Physics::Raycast(ray, hit, kReach, LayerMask::kAllLayers, kIgnoreTriggers), hit);
    }
    std::string Cast(const Ray& ray, RaycastHit& hit) {
        return Name(look.Cast(ray, hit, kReach, LayerMask::kAllLayers, kIgnoreTriggers), hit);
    }
    RepeatedRaycast look;
};

TEST_P(RepeatedRaycastTest, AnswersAsAFreshCastAndAsksAgainOnlyForAChangeNearTheRay) {
    const ChangeCase& c = GetParam();
    Scene scene{&Box("Crate", {0, 1, 5}), &Box("Aside", {4, 1, 5}), &Box("Far", {30, 1, 0})};
    Step();
    RaycastHit hit;
    ASSERT_EQ(Cast(kAhead, hit), "Crate");
    ASSERT_EQ(look.Cast(kAhead, hit, kReach, LayerMask::kAllLayers, kIgnoreTriggers), true);
    ASSERT_EQ(look.worldCasts(), 1u); // the same ray over the same world: the world is asked once

    c.change(scene);
    Step(); // the frame's physics step; the ray is cast after it, as the game does
    const std::uint64_t before = look.worldCasts();
    RaycastHit remembered;
    EXPECT_EQ(Cast(c.ray, remembered), c.hit);
    EXPECT_EQ(look.worldCasts() - before, c.asksAgain ? 1u : 0u);
    RaycastHit fresh;
    EXPECT_EQ(Fresh(c.ray, fresh), c.hit);
    if (*c.hit) {
        EXPECT_FLOAT_EQ(remembered.distance, fresh.distance);
        EXPECT_EQ(remembered.point, fresh.point);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RepeatedRaycastTest,
    ::testing::Values(
        ChangeCase{"NothingChanged", [](Scene&) {}, kAhead, "Crate", false},
        ChangeCase{"AColliderFarFromTheRayMoved",
                   [](Scene& s) { s.far->transform().SetPosition({31, 1, 0}); }, kAhead, "Crate", false},
        ChangeCase{"AColliderAsideOfTheRayCameOff", [](Scene& s) { s.aside->SetEnabled(false); }, kAhead, "Crate",
                   false},
        ChangeCase{"AColliderMovedIntoTheRayNearer",
                   [](Scene& s) { s.aside->transform().SetPosition({0, 1, 2}); }, kAhead, "Aside", true},
        ChangeCase{"TheColliderHitMovedOut", [](Scene& s) { s.crate->transform().SetPosition({4, 1, 8}); },
                   kAhead, "", true},
        ChangeCase{"TheColliderHitTurnedOff", [](Scene& s) { s.crate->SetEnabled(false); }, kAhead, "", true},
        ChangeCase{"TheObjectHitWasDeactivated", [](Scene& s) { s.crate->gameObject().SetActive(false); }, kAhead,
                   "", true},
        ChangeCase{"TheObjectHitWasDestroyed", [](Scene& s) { Destroy(s.crate->gameObject()); }, kAhead, "", true},
        ChangeCase{"TheColliderHitBecameATrigger", [](Scene& s) { s.crate->isTrigger = true; }, kAhead, "", true},
        ChangeCase{"TheColliderHitGrewTowardsTheRay", [](Scene& s) { s.crate->size = {1, 1, 5}; }, kAhead, "Crate",
                   true},
        ChangeCase{"TheRayTurnedOntoAnother", [](Scene&) {}, Ray{{0, 1, 0}, glm::normalize(glm::vec3(4, 0, 5))},
                   "Aside", true}),
    [](const auto& info) { return info.param.name; });

// A ball falls through the ray, frame by frame, with nothing else changing:
// each frame the remembered answer is the world's.
TEST_F(RepeatedRaycastTest, FollowsABodyTheStepMovesAcrossTheRay) {
    Box("Crate", {0, 1, 8});
    GameObject& ball = Object("Ball", {0, 4, 3});
    ball.AddComponent<SphereCollider>().radius = 0.25f;
    ball.AddComponent<Rigidbody>();
    RaycastHit hit;
    bool sawBall = false;
    bool sawCrateAfter = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const std::string remembered = Cast(kAhead, hit);
        ASSERT_EQ(remembered, Fresh(kAhead, hit)) << "frame " << frame;
        sawBall = sawBall || remembered == "Ball";
        sawCrateAfter = sawCrateAfter || (sawBall && remembered == "Crate");
    }
    EXPECT_TRUE(sawBall);
    EXPECT_TRUE(sawCrateAfter);
}

// A layer is no physics change, so a mask that leaves layers out is asked of
// the world every time: a layer moved into the mask is seen at once.
TEST_F(RepeatedRaycastTest, AMaskOfSomeLayersAsksTheWorldEachTime) {
    BoxCollider& crate = Box("Crate", {0, 1, 5});
    crate.gameObject().layer = LayerMask::NameToLayer("Water");
    const int defaultOnly = LayerMask::GetMask({"Default"});
    Step();
    RaycastHit hit;
    EXPECT_FALSE(look.Cast(kAhead, hit, kReach, defaultOnly));
    crate.gameObject().layer = LayerMask::NameToLayer("Default");
    ASSERT_TRUE(look.Cast(kAhead, hit, kReach, defaultOnly));
    EXPECT_EQ(hit.collider, &crate);
    EXPECT_EQ(look.worldCasts(), 2u);
}

} // namespace
} // namespace engine::test
