/*
 * Checks transforms against worked values: Euler angles to rotations and back, look rotations,
 * reparenting, child lookup and move observers. The rotation tables go through the free functions,
 * and the Euler ones through a Transform as well; the helpers compare with a tolerance and treat
 * angles a whole turn apart, or quaternions of opposite sign, as equal. The other tests build
 * small hierarchies in the fixture's engine. A test that provokes an engine error has to claim it
 * with ExpectError, or the fixture's TearDown fails it.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using TransformTest = SceneFixture;

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Equal up to whole turns: 359.9999 reads as 0.
void ExpectSameAngles(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        // std::remainder takes away the nearest whole number of turns, so the result lies in
        // -180..180: 359.9999 against 0 gives about -0.0001, where a plain difference would be
        // almost 360.
        const float difference = std::remainder(actual[i] - expected[i], 360.0f);
        EXPECT_NEAR(difference, 0.0f, tolerance) << "angle " << i << " is " << actual[i];
    }
}

// The same rotation, whichever sign the quaternion has.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    // q and -q turn a vector the same way, and their dot product is -1, hence the absolute value.
    // Normalizing first keeps the lengths out of the comparison.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))), 1.0f, 1e-5f);
}

struct RotateCase {
    const char* name;
    glm::vec3 euler;
    glm::vec3 vector;
    glm::vec3 expected;
};

class EulerRotationTest : public TransformTest, public ::testing::WithParamInterface<RotateCase> {};

// Left-handed, y up, z forward: yaw turns forward to the right, pitch turns it
// down, roll turns right to up. Two of the cases below only come out right
// when z is applied before x and x before y.
TEST_P(EulerRotationTest, RotatesZThenXThenY) {
    const RotateCase& c = GetParam();
    ExpectNear(QuaternionFromEuler(c.euler) * c.vector, c.expected);

    // The same angles set on an object without a parent have to agree with the free function.
    GameObject& object = engine.CreateObject("Turned");
    object.transform().SetEulerAngles(c.euler);
    ExpectNear(object.transform().TransformDirection(c.vector), c.expected);
}

// PitchBeforeYaw: pitch turns forward (0, 0, 1) to (0, -1, 0), which yaw about the y axis leaves
// alone; yaw first would end at (1, 0, 0). RollBeforePitch: roll turns right (1, 0, 0) to up, and
// pitch turns up to forward (0, 0, 1); pitch first would leave the vector alone and roll would end
// at (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Angles, EulerRotationTest,
                         ::testing::Values(RotateCase{"Yaw", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           RotateCase{"Pitch", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                           RotateCase{"Roll", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           RotateCase{"PitchBeforeYaw", {90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
                                           RotateCase{"RollBeforeYaw", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
                                           RotateCase{"RollBeforePitch", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadBackCase {
    const char* name;
    glm::vec3 set;
    glm::vec3 expected;
};

class EulerReadBackTest : public TransformTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(EulerReadBackTest, ReadsBackEachAngleInZeroTo360) {
    const ReadBackCase& c = GetParam();
    GameObject& object = engine.CreateObject("Turned");
    object.transform().SetLocalEulerAngles(c.set);
    const glm::vec3 read = object.transform().localEulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(read[i], 0.0f) << i;
        EXPECT_LT(read[i], 360.0f) << i;
    }
    // -0 compares equal to 0 and so passes the range check above; only the sign bit tells them
    // apart.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::signbit(read[i])) << i << ": a zero reads as +0, never -0";
    ExpectSameAngles(read, c.expected, 1e-3f);
    // Angles may be read back in another form than they were set, so what has to match in the end
    // is the rotation they stand for.
    ExpectSameRotation(QuaternionFromEuler(read), QuaternionFromEuler(c.set));
}

// Each expected angle is the set one moved by whole turns into 0..360: 725 - 720 = 5, 1000 - 720 =
// 280, -30 + 360 = 330. StraightDown is the exception: at a pitch of 90 yaw and roll turn about
// the same vertical line in opposite senses, so only their difference counts, 30 - 20 = 10, and it
// is read as yaw with a roll of 0.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBackTest,
                         ::testing::Values(ReadBackCase{"InRange", {10, 20, 30}, {10, 20, 30}},
                                           ReadBackCase{"Negative", {-30, -45, -60}, {330, 315, 300}},
                                           ReadBackCase{"AboveFullTurn", {370, 725, 1000}, {10, 5, 280}},
                                           ReadBackCase{"FullTurnsAreZero", {-360, 360, 720}, {0, 0, 0}},
                                           ReadBackCase{"HalfTurns", {0, -180, 180}, {0, 180, 180}},
                                           ReadBackCase{"SmallNegative", {-0.5f, -0.25f, -0.125f}, {359.5f, 359.75f, 359.875f}},
                                           // Straight down: the roll folds into the heading.
                                           ReadBackCase{"StraightDown", {90, 30, 20}, {90, 10, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LookCase {
    const char* name;
    glm::vec3 forward;
    glm::vec3 expectedEuler;
};

class LookRotationTest : public TransformTest, public ::testing::WithParamInterface<LookCase> {};

// The forward axis lands on the direction and the up axis stays as upright as it can.
TEST_P(LookRotationTest, TurnsForwardOntoTheDirectionWithoutRoll) {
    const LookCase& c = GetParam();
    const glm::quat rotation = LookRotation(c.forward);
    // A zero direction cannot be normalized, so for that case only the comparison with the
    // identity below applies.
    if (glm::length(c.forward) > 0) ExpectNear(rotation * glm::vec3(0, 0, 1), glm::normalize(c.forward));
    ExpectSameRotation(rotation, QuaternionFromEuler(c.expectedEuler));
}

// Positive pitch looks down, so looking 45 degrees up is -45. DownAndLeft is a yaw of -90 to face
// left and a pitch of 45 down. The lengths 5 and 2 show that the direction need not be a unit
// vector.
INSTANTIATE_TEST_SUITE_P(Directions, LookRotationTest,
                         ::testing::Values(LookCase{"Ahead", {0, 0, 5}, {0, 0, 0}},
                                           LookCase{"Right", {2, 0, 0}, {0, 90, 0}},
                                           LookCase{"Behind", {0, 0, -1}, {0, 180, 0}},
                                           LookCase{"UpAndAhead", {0, 1, 1}, {-45, 0, 0}},
                                           LookCase{"DownAndLeft", {-1, -1, 0}, {45, -90, 0}},
                                           LookCase{"ZeroIsIdentity", {0, 0, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().localScale = {2, 2, 2};
    GameObject& child = engine.CreateObject("Child");
    // Set while the child has no parent; these world values have to survive the moves below.
    child.transform().SetPosition({1, 2, 3});
    child.transform().SetEulerAngles({0, 45, 0});
    const glm::quat worldRotation = child.transform().rotation();

    // The local position undoes the parent's pose step by step: (1, 2, 3) - (10, 0, 0) = (-9, 2,
    // 3), turning back by the yaw of 90 gives (-3, 2, -9), and dividing by the scale of 2 gives
    // (-1.5, 1, -4.5). The local scale becomes 1 / 2 for the same reason.
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    ExpectNear(child.transform().position(), {1, 2, 3});
    ExpectSameRotation(child.transform().rotation(), worldRotation);
    ExpectNear(child.transform().lossyScale(), {1, 1, 1});
    ExpectNear(child.transform().localPosition, {-1.5f, 1, -4.5f}); // (-9, 2, 3) from the turned, doubled parent
    ExpectNear(child.transform().localScale, {0.5f, 0.5f, 0.5f});

    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_EQ(parent.transform().childCount(), 0u);
    ExpectNear(child.transform().position(), {1, 2, 3});
    ExpectSameRotation(child.transform().rotation(), worldRotation);

    // With false the child jumps in the world instead: its local (1, 2, 3) is now read in the
    // parent's space.
    child.transform().SetParent(&parent.transform(), false); // the local values stay
    ExpectNear(child.transform().localPosition, {1, 2, 3});
    ExpectNear(child.transform().position(), parent.transform().TransformPoint({1, 2, 3}));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject& shelf = engine.CreateObject("Shelf");
    shelf.SetActive(false);
    GameObject& book = CreateRecorded(engine.activeScene(), "Book");
    // Drops the lines written while the recorder was added, so the log holds only what reparenting
    // causes; no frame is stepped in between.
    log.clear();
    book.transform().SetParent(&shelf.transform());
    // Only the state in the hierarchy changes. The book's own flag stays on, which is why leaving
    // the shelf is enough to enable it again.
    EXPECT_TRUE(book.activeSelf());
    EXPECT_FALSE(book.activeInHierarchy());
    EXPECT_EQ(log, EventLog{"Book.OnDisable"});
    book.transform().SetParent(nullptr);
    EXPECT_TRUE(book.activeInHierarchy());
    EXPECT_EQ(log, (EventLog{"Book.OnDisable", "Book.OnEnable"}));
}

TEST_F(TransformTest, ChildByIndexInSiblingOrder) {
    GameObject& rack = engine.CreateObject("Rack");
    GameObject& first = engine.CreateObject("First", &rack.transform());
    // One child is created under the rack and the other moved there later; both go to the end of
    // the sibling order.
    GameObject& second = engine.CreateObject("Second");
    second.transform().SetParent(&rack.transform());
    ASSERT_EQ(rack.transform().childCount(), 2u);
    EXPECT_EQ(rack.transform().GetChild(0), &first.transform());
    EXPECT_EQ(rack.transform().GetChild(1), &second.transform());
    EXPECT_EQ(rack.transform().Find("Second"), &second.transform());

    // An index equal to the child count is already out of range: the result is null and an error
    // naming the object is logged, which each ExpectError below claims.
    EXPECT_EQ(rack.transform().GetChild(2), nullptr);
    ExpectError("Rack");
    EXPECT_EQ(second.transform().GetChild(0), nullptr);
    ExpectError("Second");
}

// Counts what a watched transform tells.
struct MoveCounter final : TransformObserver {
    int moved = 0;
    int gone = 0;
    void TransformMoved(Transform&) override { ++moved; }
    void TransformGone(Transform&) override { ++gone; }
};

TEST_F(TransformTest, AWatchedTransformTellsOfMovesFromItselfAndAboveOncePerRound) {
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent.transform());
    GameObject& other = engine.CreateObject("Other");
    MoveCounter counter;
    child.transform().SetObserver(&counter);
    // Opens a fresh round, so that nothing done while setting up counts as already told.
    Transform::ForgetMoves();

    // Two writes on the parent and one on the child itself fall into one round, so the observer
    // hears of a single move.
    parent.transform().localPosition = {1, 0, 0};
    parent.transform().localRotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    child.transform().localScale *= 2.0f;
    EXPECT_EQ(counter.moved, 1) << "told once until the moves are forgotten";

    Transform::ForgetMoves();
    other.transform().SetPosition({5, 0, 0});
    // A copy of the local position is a value of its own: writing to it neither changes the child
    // nor tells the observer.
    LocalVector detached = child.transform().localPosition;
    detached = {7, 7, 7};
    EXPECT_EQ(counter.moved, 1) << "neither another transform nor a copy moves it";
    EXPECT_EQ(child.transform().localPosition, glm::vec3(0, 0, 0));

    child.transform().SetParent(&other.transform(), false);
    EXPECT_EQ(counter.moved, 2) << "a new parent";
    // Without a new round here the turn below would be swallowed, as the reparenting has already
    // been told in this one.
    Transform::ForgetMoves();
    other.transform().Rotate({0, 90, 0});
    EXPECT_EQ(counter.moved, 3) << "the new parent turning";

    // The destroyed child goes with the next frame. The counter is a local while the engine
    // belongs to the fixture, so the watched child has to be gone before the test returns.
    Destroy(child);
    Step();
    EXPECT_EQ(counter.gone, 1);
}

} // namespace
} // namespace engine::test
