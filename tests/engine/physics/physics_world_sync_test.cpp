// The world as queries see it: what moved since the last query is pushed to
// Bullet before the next one, in the same frame, and a query after nothing
// moved pushes nothing.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ray.h"
#include "engine/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

// A box one unit wide, 5 along +z of its parent, under a grandparent; both
// stand at the origin. "Elsewhere" stands at z = 10. The ray runs along +z
// from the origin.
struct Chain {
    // The pointers refer to objects created through the fixture; Chain itself frees nothing.
    GameObject* grandparent;
    GameObject* parent;
    GameObject* box;
    // Has no collider, so the ray passes it by. It serves as a new parent for the box and as a
    // transform whose moves the physics world need not follow.
    GameObject* elsewhere;
};

struct SyncCase {
    const char* name;
    bool startsInactive;        // the box
    // A plain function pointer, so the lambdas in the table cannot capture and reach the scene
    // through the Chain alone.
    void (*change)(Chain&);
    bool endFrame;              // the change takes effect at the end of the frame
    // Distance from the origin to the box's near face: its centre's z less half its depth, so 5 -
    // 0.5 = 4.5 for the untouched box.
    std::optional<float> hitAt; // none: nothing is hit
};

std::ostream& operator<<(std::ostream& out, const SyncCase& c) { return out << c.name; }

class PhysicsWorldSyncTest : public PhysicsFixture, public ::testing::WithParamInterface<SyncCase> {
protected:
    Chain Build(bool boxInactive) {
        Chain chain;
        chain.grandparent = &Object("Grandparent", {0, 0, 0});
        chain.parent = &Object("Parent", {0, 0, 0}, &chain.grandparent->transform());
        chain.box = &Object("Box", {0, 0, 5}, &chain.parent->transform());
        chain.box->AddComponent<BoxCollider>();
        chain.elsewhere = &Object("Elsewhere", {0, 0, 10});
        // Comes after the collider is added, so these cases start with a collider that exists but
        // is switched off.
        if (boxInactive) chain.box->SetActive(false);
        return chain;
    }
    // Turns a miss into an empty optional, so that "nothing hit" cannot be mistaken for a
    // distance.
    static std::optional<float> Cast() {
        RaycastHit hit;
        if (!Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit)) return std::nullopt;
        return hit.distance;
    }
    // Call it after Build: the world exists only once a first collider has been made, and Find
    // gives null before that.
    PhysicsWorld& World() { return *PhysicsWorld::Find(&engine); }
};

// Each change is made between two ray casts, with no step in between unless the case asks for one.
TEST_P(PhysicsWorldSyncTest, AQueryAfterAChangeSeesTheNewWorldInTheSameFrame) {
    const SyncCase& c = GetParam();
    Chain chain = Build(c.startsInactive);
    // Needed although its result is dropped: without it the box would reach the world for the
    // first time in the later cast, and a change that goes unnoticed would still pass.
    Cast(); // the world as it was, synced
    c.change(chain);
    // Destroy leaves the object in place until the frame ends, so these cases need a step before
    // the box is gone.
    if (c.endFrame) Step();
    const std::optional<float> hit = Cast();
    // Has to stop the test on a mismatch, since the expected distance is read below whenever there
    // was a hit.
    ASSERT_EQ(hit.has_value(), c.hitAt.has_value());
    if (hit) {
        EXPECT_NEAR(*hit, *c.hitAt, 1e-4f);
    }
}

// A scaled parent stretches both the offset and the box: 5 becomes 15 and the half depth 1.5, so
// the hit is at 13.5. The box's own scale of 5 leaves the centre and gives 5 - 2.5 = 2.5. Under
// "Elsewhere" with its local pose kept, the box is at 10 + 5 and hit at 14.5. Turning the
// grandparent by 180 degrees puts it at z = -5, behind the ray.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsWorldSyncTest,
    ::testing::Values(
        SyncCase{"Unchanged", false, [](Chain&) {}, false, 4.5f},
        SyncCase{"MovedItself", false, [](Chain& c) { c.box->transform().SetPosition({0, 0, 8}); }, false, 7.5f},
        SyncCase{"LocalPositionWritten", false,
                 [](Chain& c) { c.box->transform().localPosition = {0, 0, 3}; }, false, 2.5f},
        SyncCase{"LocalPositionAddedTo", false,
                 [](Chain& c) { c.box->transform().localPosition += glm::vec3(0, 0, 1); }, false, 5.5f},
        SyncCase{"ParentMoved", false, [](Chain& c) { c.parent->transform().SetPosition({0, 0, 2}); }, false, 6.5f},
        SyncCase{"GrandparentMoved", false,
                 [](Chain& c) { c.grandparent->transform().Translate({0, 0, -2}); }, false, 2.5f},
        SyncCase{"GrandparentTurnedAway", false,
                 [](Chain& c) { c.grandparent->transform().SetEulerAngles({0, 180, 0}); }, false, std::nullopt},
        SyncCase{"ReparentedKeepingItsLocalPose", false,
                 [](Chain& c) { c.box->transform().SetParent(&c.elsewhere->transform(), false); }, false, 14.5f},
        SyncCase{"ReparentedKeepingItsWorldPose", false,
                 [](Chain& c) { c.box->transform().SetParent(&c.elsewhere->transform(), true); }, false, 4.5f},
        SyncCase{"ParentScaled", false,
                 [](Chain& c) { c.parent->transform().localScale = {1, 1, 3}; }, false, 13.5f},
        SyncCase{"ItsOwnScale", false, [](Chain& c) { c.box->transform().localScale = {1, 1, 5}; }, false, 2.5f},
        SyncCase{"Resized", false, [](Chain& c) { c.box->GetComponent<BoxCollider>()->size = {1, 1, 3}; }, false,
                 3.5f},
        SyncCase{"Deactivated", false, [](Chain& c) { c.box->SetActive(false); }, false, std::nullopt},
        SyncCase{"ParentDeactivated", false, [](Chain& c) { c.parent->SetActive(false); }, false, std::nullopt},
        SyncCase{"Activated", true, [](Chain& c) { c.box->SetActive(true); }, false, 4.5f},
        SyncCase{"ActivatedAfterMovingWhileOff", true,
                 [](Chain& c) {
                     // The move happens while the box is off, so activation has to take the
                     // current position, 9, and not the one it was switched off at.
                     c.box->transform().SetPosition({0, 0, 9});
                     c.box->SetActive(true);
                 },
                 false, 8.5f},
        SyncCase{"ColliderDisabled", false, [](Chain& c) { c.box->GetComponent<BoxCollider>()->SetEnabled(false); },
                 false, std::nullopt},
        SyncCase{"Destroyed", false, [](Chain& c) { Destroy(*c.box); }, true, std::nullopt},
        SyncCase{"ParentDestroyed", false, [](Chain& c) { Destroy(*c.parent); }, true, std::nullopt},
        SyncCase{"MovedUnderABodyAdded", false,
                 [](Chain& c) {
                     // The collider gains a body on its parent and is moved through that parent in
                     // the same frame; both must show in the next cast, at 5 + 1 - 0.5 = 5.5.
                     c.parent->AddComponent<Rigidbody>().isKinematic = true;
                     c.parent->transform().SetPosition({0, 0, 1});
                 },
                 false, 5.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads the world's sync counter around queries, to show that the correct answers do not come from
// pushing everything each time.
TEST_F(PhysicsWorldSyncTest, AQueryAfterNothingMovedGivesTheSameAnswerWithoutASync) {
    Chain chain = Build(false);
    // A miss becomes -1, which fails the comparison instead of reading an empty optional.
    ASSERT_NEAR(Cast().value_or(-1), 4.5f, 1e-4f);
    // Taken after a first cast, so the sync that brings in the new box is not counted.
    const std::uint64_t synced = World().syncCount();

    EXPECT_NEAR(Cast().value_or(-1), 4.5f, 1e-4f);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.1f));
    EXPECT_EQ(World().syncCount(), synced) << "nothing moved";

    // A transform with no collider on it or below it moves nothing the world holds.
    chain.elsewhere->transform().SetPosition({3, 0, 10});
    EXPECT_NEAR(Cast().value_or(-1), 4.5f, 1e-4f);
    EXPECT_EQ(World().syncCount(), synced) << "only an unwatched transform moved";

    // The grandparent has no collider of its own, but the box hangs two levels below it, so this
    // move does count.
    chain.grandparent->transform().SetPosition({0, 0, 1});
    EXPECT_NEAR(Cast().value_or(-1), 5.5f, 1e-4f);
    EXPECT_EQ(World().syncCount(), synced + 1) << "one sync for the move";
    EXPECT_NEAR(Cast().value_or(-1), 5.5f, 1e-4f);
    EXPECT_EQ(World().syncCount(), synced + 1) << "and none after it";

    // Steps of a world at rest push nothing either.
    Step(3);
    // The baseline is read after three steps, so a sync that the first steps may need is left out;
    // the next three steps and the cast must then add none.
    const std::uint64_t rested = World().syncCount();
    Step(3);
    EXPECT_NEAR(Cast().value_or(-1), 5.5f, 1e-4f);
    EXPECT_EQ(World().syncCount(), rested);
}

// Writes and queries alternate, so noticing a change must work again after each sync. An answer
// one move behind would be off by a whole unit.
TEST_F(PhysicsWorldSyncTest, EachMoveBetweenQueriesIsSeenBySingleQueriesInTurn) {
    Chain chain = Build(false);
    for (int z = 1; z <= 6; ++z) {
        // Sets the position and does not add to it, so the box is at 5 + z: for z = 6 its near
        // face is at 10.5.
        chain.parent->transform().localPosition = {0, 0, static_cast<float>(z)};
        EXPECT_NEAR(Cast().value_or(-1), 4.5f + static_cast<float>(z), 1e-4f) << "parent at " << z;
    }
}

} // namespace
} // namespace engine::test
