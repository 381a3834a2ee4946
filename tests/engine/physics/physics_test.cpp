/*
 * Checks the scene queries (raycasts, linecasts, sphere checks and sphere overlaps) against
 * colliders placed at round coordinates, so that each expected distance, point and normal can be
 * worked out by hand. Most tests build colliders and query at once, without a physics step, which
 * means the queries must read the current transforms and settings themselves. The parameterized
 * suites hold their numbers in case structs: the test body builds one shape from the case, casts,
 * and compares. Near misses sit beside near hits to pin down where a surface really is.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ray.h"
#include "engine/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using PhysicsQueriesTest = PhysicsFixture;

// Keeps order and duplicates, so comparing the result also checks sorting and how often a collider
// is listed.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->name());
    return names;
}

// Along +z from (0, 1, 0): a trigger whose face is at 2.5, "Near" at 4.5,
// "Water" (on its layer) at 7.5, "Hidden" (Ignore Raycast) at 11.5.
struct RayCase {
    std::string name;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    // Also decides whether a hit is expected at all, in which case the distance below is compared
    // too.
    std::string expected; // empty: no hit
    float distance;
};

std::ostream& operator<<(std::ostream& out, const RayCase& c) { return out << c.name; }

class PhysicsRaycastTest : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {
protected:
    // The boxes on the ray differ in layer or trigger flag, so a case picks its target by mask,
    // range and trigger setting alone.
    void SetUp() override {
        Box("Trigger", {0, 1, 3}, glm::vec3(1.0f), true);
        Box("Near", {0, 1, 5});
        Box("Water", {0, 1, 8}).gameObject().layer = LayerMask::NameToLayer("Water");
        Box("Hidden", {0, 1, 12}).gameObject().layer = LayerMask::kIgnoreRaycastLayer;
        // Spans x = 2.5 to 3.5, clear of the ray at x = 0, and is never an expected hit.
        Box("Aside", {3, 1, 5});
    }
};

TEST_P(PhysicsRaycastTest, HitsTheNearestColliderWithinRangeOnTheMask) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool hitSomething = Physics::Raycast(Ray{{0, 1, 0}, {0, 0, 1}}, hit, c.maxDistance, c.layerMask, c.triggers);
    // An assertion that ends the test on a mismatch, so the collider is not dereferenced after an
    // unexpected miss.
    ASSERT_EQ(hitSomething, !c.expected.empty());
    if (c.expected.empty()) return;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The ray starts at z = 0 with unit direction, so the hit's z equals its distance.
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 1, c.distance)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
}

constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
const int kWater = 1 << 4;

// The boxes are 1 deep, so each face is 0.5 before its centre: ranges 4.49 and 4.51 bracket the
// one at 4.5. In IgnoreRaycastIsLeftOutByDefault the mask drops Default and Water, leaving
// "Hidden" as the only box on the ray that could be hit, and the default mask excludes its layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRaycastTest,
    ::testing::Values(
        RayCase{"TriggersAreHitByDefault", Physics::kInfinity, LayerMask::kDefaultRaycastLayers, kCollide, "Trigger",
                2.5f},
        RayCase{"IgnoringTriggers", Physics::kInfinity, LayerMask::kDefaultRaycastLayers, kIgnore, "Near", 4.5f},
        RayCase{"JustOutOfRange", 4.49f, LayerMask::kDefaultRaycastLayers, kIgnore, "", 0},
        RayCase{"JustInRange", 4.51f, LayerMask::kDefaultRaycastLayers, kIgnore, "Near", 4.5f},
        RayCase{"OnlyWater", Physics::kInfinity, kWater, kCollide, "Water", 7.5f},
        RayCase{"IgnoreRaycastIsLeftOutByDefault", Physics::kInfinity,
                LayerMask::kDefaultRaycastLayers & ~((1 << 0) | kWater), kCollide, "", 0},
        RayCase{"IgnoreRaycastWhenAskedFor", Physics::kInfinity, 1 << LayerMask::kIgnoreRaycastLayer, kCollide,
                "Hidden", 11.5f},
        RayCase{"NoLayer", Physics::kInfinity, 0, kCollide, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsQueriesTest, ALookAtRayReachesTenUnits) {
    // An item 9.5 units away is targeted, one 10.5 away is not.
    Box("Item", {0, 1, 10});
    // Set 5 to the side with its own ray, so that the nearer item cannot be hit in its place.
    Box("FarItem", {5, 1, 11});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 1, 0}, {0, 0, 1}}, hit, 10));
    EXPECT_FALSE(Physics::Raycast(Ray{{5, 1, 0}, {0, 0, 1}}, hit, 10));
}

// The boxes are created out of order along the ray, so the expected list can only come from
// sorting by distance.
TEST_F(PhysicsQueriesTest, RaycastAllListsEveryHitNearestFirst) {
    Box("Far", {0, 1, 9});
    Box("Near", {0, 1, 3});
    Box("Middle", {0, 1, 6}, glm::vec3(1.0f), true);
    Box("OffTheRay", {4, 1, 6});
    Box("Water", {0, 1, 7}).gameObject().layer = LayerMask::NameToLayer("Water");
    // Distances must still be in world units: the first face, at z = 2.5, has to give 2.5 and not
    // 1.25.
    const Ray ray{{0, 1, 0}, {0, 0, 2}}; // not unit length
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Water", "Far"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[3].distance, 8.5f, 1e-4f);
    // Of the four, "Middle" is in range at 5.5 but is a trigger, "Water" at 6.5 and "Far" at 8.5
    // are beyond 6, and that leaves "Near".
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 6, ~kWater, kIgnore)), (std::vector<std::string>{"Near"}));
    EXPECT_TRUE(Physics::RaycastAll(Ray{{0, 1, 0}, {0, 0, -1}}).empty());
}

TEST_F(PhysicsQueriesTest, ALineFromInsideAColliderDoesNotHitIt) {
    Box("Start", {0, 1, 0}, glm::vec3(2.0f));
    Sphere("Ball", {0, 1, 0}, 1.5f);
    Box("Wall", {0, 1, 6});
    RaycastHit hit;
    // The start lies inside both the box and the ball, and neither may count, although the line
    // leaves through their surfaces on its way to the wall's face at 5.5.
    ASSERT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 10}, hit));
    EXPECT_EQ(hit.collider->name(), "Wall");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 5}));
    // From outside, the same box is hit.
    ASSERT_TRUE(Physics::Linecast({0, 1, -5}, {0, 1, 0}, hit));
    // Coming from z = -5, the ball's surface at -1.5 is met before the box's face at -1.
    EXPECT_EQ(hit.collider->name(), "Ball");
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 1, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->name(), "Wall");
}

TEST_F(PhysicsQueriesTest, CheckSphereSeesTriggersUnlessToldToIgnoreThem) {
    // The ground check: a sphere a little above the feet.
    Ground().gameObject().layer = LayerMask::NameToLayer("Ground");
    Box("Pad", {20, 0.25f, 0}, {2, 0.5f, 2}, true);
    const int ground = LayerMask::GetMask({"Ground"});
    EXPECT_TRUE(Physics::CheckSphere({0, 0.14f, 0}, 0.5f, ground, kIgnore));
    // The sphere's lowest point is 0.51 - 0.5 = 0.01 above the floor, so the check must not round
    // up to contact.
    EXPECT_FALSE(Physics::CheckSphere({0, 0.51f, 0}, 0.5f, ground, kIgnore)); // in the air
    EXPECT_FALSE(Physics::CheckSphere({0, 0.14f, 0}, 0.5f, LayerMask::GetMask({"Water"}), kIgnore));
    // Over the trigger pad and the ground: only the ground counts when ignoring triggers.
    EXPECT_TRUE(Physics::CheckSphere({20, 1.0f, 0}, 0.6f, LayerMask::kAllLayers, kCollide));
    // The lowest point is at y = 0.4, below the pad's top at 0.5 but above the floor at 0. Without
    // the trigger nothing is touched.
    EXPECT_FALSE(Physics::CheckSphere({20, 1.0f, 0}, 0.6f, LayerMask::kAllLayers, kIgnore));
}

TEST_F(PhysicsQueriesTest, OverlapSphereListsEachColliderOnceInCreationOrder) {
    Sphere("Third", {1, 0, 0});
    Box("First", {-1, 0, 0});
    Box("Trigger", {0, 1, 0}, glm::vec3(1.0f), true);
    Box("Outside", {5, 0, 0});
    GameObject& cart = Object("Cart", {0, 0, 1});
    cart.AddComponent<BoxCollider>();
    // Two colliders on one object are two entries in the result, even though they share a body.
    cart.AddComponent<SphereCollider>();
    cart.AddComponent<Rigidbody>().isKinematic = true;
    BoxCollider& disabled = Box("Disabled", {0, 0, -1});
    // This box and "Inactive" both lie within the radius of 2, so being switched off is the only
    // reason they are missing from the lists.
    disabled.SetEnabled(false);
    Box("Inactive", {0, -1, 0}).gameObject().SetActive(false);

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2)),
              (std::vector<std::string>{"Third", "First", "Trigger", "Cart", "Cart"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, LayerMask::kAllLayers, kIgnore)),
              (std::vector<std::string>{"Third", "First", "Cart", "Cart"}));
    disabled.SetEnabled(true);
    // Once enabled, its face at z = -1.5 passes through this small sphere, and the other colliders
    // are too far away to be listed.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, -1.5f}, 0.2f)), (std::vector<std::string>{"Disabled"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

// A unit box at (0, 1, 5), on its own or one of two on a kinematic body,
// turned and scaled by its transform: whether a sphere overlaps it, as the
// world's contacts would say.
struct BoxOverlapCase {
    std::string name;
    // Degrees about each axis, as SetEulerAngles takes them.
    glm::vec3 euler;
    glm::vec3 scale;
    bool onBody;
    glm::vec3 centre;
    float radius;
    bool overlaps;
};
std::ostream& operator<<(std::ostream& out, const BoxOverlapCase& c) { return out << c.name; }

class PhysicsBoxOverlapTest : public PhysicsFixture, public ::testing::WithParamInterface<BoxOverlapCase> {};

TEST_P(PhysicsBoxOverlapTest, ASphereOverlapsABoxWhereItsFacesAre) {
    const BoxOverlapCase& c = GetParam();
    BoxCollider& box = Box("Box", {0, 1, 5});
    box.transform().SetEulerAngles(c.euler);
    box.transform().localScale = c.scale;
    if (c.onBody) {
        box.gameObject().AddComponent<Rigidbody>().isKinematic = true;
        BoxCollider& far = Box("Far Part", {0, 1, 0}, glm::vec3(1.0f), false);
        // As a child of the box it becomes a second part of the same kinematic body. Its position
        // is set afterwards, at z = 20, so that no case's sphere reaches it.
        far.transform().SetParent(&box.transform(), true);
        far.transform().SetPosition({0, 1, 20});
    }
    // Both queries are asked the same question and must agree.
    EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius), c.overlaps);
    const std::vector<Collider*> met = Physics::OverlapSphere(c.centre, c.radius);
    // Compares pointers, so a hit reported for the far part, or the box listed twice, would fail.
    EXPECT_EQ(met, c.overlaps ? std::vector<Collider*>{&box} : std::vector<Collider*>{});
}

// The near face is at z = 4.5, so a radius of 0.5 reaches it from 4.01 but not from 3.99. With the
// 0.04 margin, the turned box's edge is 0.46 * 1.414 = 0.65 from the centre, less the margin from
// the sphere: 0.8 - 0.65 - 0.04 is about 0.11, between the radii 0.12 and 0.1. A sharp edge would
// be only 0.093 away and both would hit. TurnedBesideItsFace lies inside the turned box's
// axis-aligned bounds but about 0.28 from its face, so a test against bounds would wrongly report
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBoxOverlapTest,
    ::testing::Values(
        BoxOverlapCase{"FaceJustReached", {}, glm::vec3(1), false, {0, 1, 4.01f}, 0.5f, true},
        BoxOverlapCase{"FaceJustMissed", {}, glm::vec3(1), false, {0, 1, 3.99f}, 0.5f, false},
        BoxOverlapCase{"CornerReached", {}, glm::vec3(1), false, {0.8f, 1.8f, 4.2f}, 0.55f, true},
        BoxOverlapCase{"CornerMissed", {}, glm::vec3(1), false, {0.8f, 1.8f, 4.2f}, 0.5f, false},
        BoxOverlapCase{"Inside", {}, glm::vec3(1), false, {0.1f, 1, 5}, 0.01f, true},
        // Edges are rounded by the box's margin (0.04), as contacts see them.
        BoxOverlapCase{"TurnedEdgeReached", {0, 45, 0}, glm::vec3(1), false, {0, 1, 4.2f}, 0.12f, true},
        BoxOverlapCase{"TurnedEdgeMissedRoundItsMargin", {0, 45, 0}, glm::vec3(1), false, {0, 1, 4.2f}, 0.1f, false},
        BoxOverlapCase{"TurnedBesideItsFace", {0, 45, 0}, glm::vec3(1), false, {0.5f, 1, 4.4f}, 0.1f, false},
        BoxOverlapCase{"ScaledLong", {}, glm::vec3(1, 1, 4), false, {0, 1, 3.2f}, 0.3f, true},
        BoxOverlapCase{"OnABodyReached", {}, glm::vec3(1), true, {0, 1, 4.01f}, 0.5f, true},
        BoxOverlapCase{"OnABodyMissed", {}, glm::vec3(1), true, {0, 1, 3.99f}, 0.5f, false}),
    [](const auto& info) { return info.param.name; });

// No step runs between the changes, so each query has to pick them up by itself. The near face
// goes from 5 - 1 = 4 after the resize to 5 - 3 = 2 after the scale, then to 10 - 3 = 7 after the
// move.
TEST_F(PhysicsQueriesTest, QueriesSeeTheSceneAsItIsNow) {
    BoxCollider& box = Box("Box", {0, 0, 5});
    RaycastHit hit;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // Resized, scaled, moved and put on another layer since the last step.
    box.size = {1, 1, 2};
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    // Scale multiplies size: 2 * 3 makes the box 6 long.
    box.transform().localScale = {1, 1, 3};
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    box.transform().SetPosition({0, 0, 10});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    box.gameObject().layer = LayerMask::kIgnoreRaycastLayer;
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    box.gameObject().layer = 0;
    box.isTrigger = true;
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, LayerMask::kDefaultRaycastLayers, kIgnore));
    // The same trigger is hit again when the query does not ask to ignore triggers.
    EXPECT_TRUE(Physics::Raycast(ray, hit));
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
}

TEST_F(PhysicsQueriesTest, TurnedCollidersAreHitWhereTheyAre) {
    CapsuleCollider& lying = Object("Lying", {0, 0, 5}).AddComponent<CapsuleCollider>(); // 2 high, radius 0.5
    lying.transform().SetEulerAngles({0, 0, 90});
    RaycastHit hit;
    // Lying along x: a ray down meets its side at x = 0.3 and its rounded end at 0.8.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.3f, 5, 5}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Ray{{0.8f, 5, 5}, {0, -1, 0}}, hit));
    // The rounded end is centred at x = 0.5, so at 0.8 the surface height is sqrt(0.25 - 0.09) =
    // 0.4. A collider treated as a cylinder would give 0.5.
    EXPECT_NEAR(hit.point.y, 0.4f, 1e-3f);
    // Passes at z = 5.6, 0.1 outside the side at 5.5.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 5, 5.6f}, {0, -1, 0}}, hit));
    ASSERT_TRUE(Physics::Raycast(Ray{{-5, 0, 5}, {1, 0, 0}}, hit));
    // On its side the capsule spans x = -1 to 1, so the ray from -5 travels 4.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

// A box on its own, turned and scaled by its transform: where a ray meets it
// and the face it meets. "" for a miss.
struct BoxRayCase {
    std::string name;
    glm::vec3 euler;
    glm::vec3 scale;
    Ray ray;
    float maxDistance;
    // Only whether it is empty is read: any text means that a hit is expected.
    const char* hit;
    float distance;
    glm::vec3 normal;
};
std::ostream& operator<<(std::ostream& out, const BoxRayCase& c) { return out << c.name; }

class PhysicsBoxRayTest : public PhysicsFixture, public ::testing::WithParamInterface<BoxRayCase> {};

TEST_P(PhysicsBoxRayTest, MeetsTheBoxOnTheFaceItEnters) {
    const BoxRayCase& c = GetParam();
    BoxCollider& box = Box("Box", {0, 1, 5}); // a unit cube
    box.transform().SetEulerAngles(c.euler);
    box.transform().localScale = c.scale;
    RaycastHit hit;
    const bool found = Physics::Raycast(c.ray, hit, c.maxDistance);
    // Tests the first character, which is the terminator for an empty string.
    ASSERT_EQ(found, *c.hit != 0);
    if (!found) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f);
    // The direction is normalized because one case uses length 2 while the distance is in world
    // units.
    EXPECT_NEAR(glm::distance(hit.point, c.ray.origin + glm::normalize(c.ray.direction) * c.distance), 0.0f, 1e-4f);
}

// TurnedEdgeOn runs 0.1 beside the edge, where the 45 degree face lies 0.1 further back than the
// edge at 5 - 0.707, giving about 4.39. TurnedFaceSlanted crosses a face 0.5 from the centre at 30
// degrees, so it meets it 0.5 / cos 30 = 0.577 before the centre, at about 2.42. ScaledUp is 4
// long, so its face is at 5 - 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBoxRayTest,
    ::testing::Values(
        BoxRayCase{"FaceOn", {}, glm::vec3(1), Ray{{0, 1, 0}, {0, 0, 1}}, 10, "Box", 4.5f, {0, 0, -1}},
        BoxRayCase{"FromBehind", {}, glm::vec3(1), Ray{{0, 1, 10}, {0, 0, -1}}, 10, "Box", 4.5f, {0, 0, 1}},
        BoxRayCase{"DownOntoTheTop", {}, glm::vec3(1), Ray{{0.2f, 4, 5.3f}, {0, -1, 0}}, 10, "Box", 2.5f, {0, 1, 0}},
        BoxRayCase{"TurnedEdgeOn", {0, 45, 0}, glm::vec3(1), Ray{{0.1f, 1, 0}, {0, 0, 1}}, 10, "Box",
                   5.1f - std::sqrt(0.5f), {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        BoxRayCase{"TurnedFaceSlanted", {0, 30, 0}, glm::vec3(1), Ray{{-3, 1, 5}, {1, 0, 0}}, 10, "Box",
                   3 - 0.5f / std::cos(glm::radians(30.0f)), {-std::cos(glm::radians(30.0f)), 0, std::sin(glm::radians(30.0f))}},
        BoxRayCase{"ScaledUp", {}, glm::vec3(2, 2, 4), Ray{{0, 1, 0}, {0, 0, 2}}, 10, "Box", 3, {0, 0, -1}},
        BoxRayCase{"PassingJustBeside", {}, glm::vec3(1), Ray{{0.51f, 1, 0}, {0, 0, 1}}, 10, "", 0, {}},
        BoxRayCase{"EndingShortOfIt", {}, glm::vec3(1), Ray{{0, 1, 0}, {0, 0, 1}}, 4.4f, "", 0, {}},
        BoxRayCase{"StartingInside", {}, glm::vec3(1), Ray{{0, 1, 5.2f}, {0, 0, 1}}, 10, "", 0, {}},
        BoxRayCase{"PointingAway", {}, glm::vec3(1), Ray{{0, 1, 0}, {0, 0, -1}}, 10, "", 0, {}}),
    [](const auto& info) { return info.param.name; });

// A capsule 2 high of radius 0.5 centred at (0, 1, 5), on its own or on a
// kinematic body (at the body's origin, or above it as the player's is),
// turned by its transform: where a ray meets it and the normal there.
struct CapsuleRayCase {
    // AboveABody puts the object's origin at the feet and raises the capsule through its centre
    // offset; the other two have the origin at the capsule's middle.
    enum Holder { Alone, OnBody, AboveABody };
    std::string name;
    glm::vec3 euler;
    Holder holder;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    glm::vec3 normal;
};
std::ostream& operator<<(std::ostream& out, const CapsuleRayCase& c) { return out << c.name; }

class PhysicsCapsuleRayTest : public PhysicsFixture, public ::testing::WithParamInterface<CapsuleRayCase> {};

TEST_P(PhysicsCapsuleRayTest, MeetsTheCapsuleWhereItsSurfaceIs) {
    const CapsuleRayCase& c = GetParam();
    const bool above = c.holder == CapsuleRayCase::AboveABody;
    // Lowering the object by 1 and raising the centre by 1 cancel out, so the capsule's middle is
    // at (0, 1, 5) for each holder and the same distances apply.
    CapsuleCollider& capsule = Object("Capsule", {0, above ? 0.0f : 1.0f, 5}).AddComponent<CapsuleCollider>();
    if (above) capsule.center = {0, 1, 0};
    capsule.transform().SetEulerAngles(c.euler);
    // The capsule already exists when the body is added, so the body has to take over a collider
    // that stood alone.
    if (c.holder != CapsuleRayCase::Alone) capsule.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    RaycastHit hit;
    const bool found = Physics::Raycast(c.ray, hit, c.maxDistance);
    ASSERT_EQ(found, c.hits);
    if (!found) return;
    // Checks identity, not just the name: the hit must refer to the component itself.
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-3f);
}

// The straight side runs from y = 0.5 to 1.5, with half spheres of radius 0.5 beyond it. A ray
// down at x = 0.3 meets the upper one at 1.5 + 0.4 = 1.9, a distance of 2.1 from y = 4, with the
// normal (0.3, 0.4) / 0.5 = (0.6, 0.8). StartingInside begins at y = 1.8, within that rounded end,
// not the straight part, and must still miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsCapsuleRayTest,
    ::testing::Values(
        CapsuleRayCase{"SideOn", {}, CapsuleRayCase::Alone, Ray{{0, 1, 0}, {0, 0, 1}}, 10, true, 4.5f, {0, 0, -1}},
        CapsuleRayCase{"SideOnOfABody", {}, CapsuleRayCase::OnBody, Ray{{0, 1, 0}, {0, 0, 1}}, 10, true, 4.5f, {0, 0, -1}},
        CapsuleRayCase{"DownOntoTheTop", {}, CapsuleRayCase::Alone, Ray{{0, 4, 5}, {0, -1, 0}}, 10, true, 2, {0, 1, 0}},
        CapsuleRayCase{"UpIntoTheBottomOfABody", {}, CapsuleRayCase::OnBody, Ray{{0, -3, 5}, {0, 1, 0}}, 10, true, 3, {0, -1, 0}},
        CapsuleRayCase{"OffCentreOnTheRoundedTop", {}, CapsuleRayCase::Alone, Ray{{0.3f, 4, 5}, {0, -1, 0}}, 10, true, 2.1f,
                       {0.6f, 0.8f, 0}},
        CapsuleRayCase{"LyingAlongXEndOn", {0, 0, 90}, CapsuleRayCase::Alone, Ray{{-5, 1, 5}, {1, 0, 0}}, 10, true, 4, {-1, 0, 0}},
        CapsuleRayCase{"AcrossTheSideAboveItsMiddle", {}, CapsuleRayCase::Alone, Ray{{-3, 1.2f, 5}, {1, 0, 0}}, 10, true, 2.5f, {-1, 0, 0}},
        CapsuleRayCase{"PassingJustBeside", {}, CapsuleRayCase::Alone, Ray{{0.51f, 1, 0}, {0, 0, 1}}, 10, false, 0, {}},
        CapsuleRayCase{"PassingOverTheTop", {}, CapsuleRayCase::Alone, Ray{{0, 2.01f, 0}, {0, 0, 1}}, 10, false, 0, {}},
        CapsuleRayCase{"EndingShortOfIt", {}, CapsuleRayCase::Alone, Ray{{0, 1, 0}, {0, 0, 1}}, 4.4f, false, 0, {}},
        CapsuleRayCase{"StartingInside", {}, CapsuleRayCase::Alone, Ray{{0, 1.8f, 5}, {0, 0, 1}}, 10, false, 0, {}},
        CapsuleRayCase{"StartingInsideABody", {}, CapsuleRayCase::OnBody, Ray{{0, 1, 5.2f}, {0, 0, 1}}, 10, false, 0, {}},
        CapsuleRayCase{"SideOnAboveABody", {}, CapsuleRayCase::AboveABody, Ray{{0, 1, 0}, {0, 0, 1}}, 10, true, 4.5f,
                       {0, 0, -1}},
        CapsuleRayCase{"DownOntoTheTopAboveABody", {}, CapsuleRayCase::AboveABody, Ray{{0.3f, 4, 5}, {0, -1, 0}}, 10,
                       true, 2.1f, {0.6f, 0.8f, 0}},
        CapsuleRayCase{"StartingInsideAboveABody", {}, CapsuleRayCase::AboveABody, Ray{{0, 1.5f, 5}, {1, 0, 0}}, 10,
                       false, 0, {}},
        CapsuleRayCase{"PointingAway", {}, CapsuleRayCase::Alone, Ray{{0, 1, 0}, {0, 0, -1}}, 10, false, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Degenerate input must give a plain miss: an empty scene, a direction that cannot be normalized,
// a range of zero and a line whose ends coincide.
TEST_F(PhysicsQueriesTest, NothingIsHitWithoutColliders) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 10));
    // From here on there is something on the z axis to hit, so the misses below come from the
    // query's own arguments.
    Box("Box", {0, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}, hit)); // no direction
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 0));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
}

} // namespace
} // namespace engine::test
