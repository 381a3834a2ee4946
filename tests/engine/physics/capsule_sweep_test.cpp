/*
 * Holds an exact sweep and an exact overlap test for an upright capsule against Bullet's own
 * answers for the same shapes. Boxes, capsules and balls are all described as one type, a core box
 * grown by a radius, and each table row pairs such a shape with a capsule and the expected answer.
 * Both tests ask Bullet first and the exact routine second, check the answer, and compare numbers
 * where the exact routine gave any. Rows marked `AskBullet` are ones it must decline instead of
 * guessing at.
 */
#include "engine/physics/capsule_sweep.h"

#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Turned by `degrees` about `axis`.
glm::mat3 Turn(float degrees, glm::vec3 axis) {
    // The axis need not have unit length but must not be zero, as it is normalised here. Cutting
    // the 4x4 matrix to 3x3 keeps just the rotation.
    return glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::normalize(axis)));
}

// A box as the world makes it: `half` extents, edges rounded by 0.04.
RoundedCore Box(glm::vec3 half, glm::mat3 rotation = glm::mat3(1.0f), glm::vec3 centre = glm::vec3(0.0f)) {
    // The radius is taken off the core and added back by the rounding, so faces stay at `half`: an
    // extent of 1 gives a core of 0.96 that reaches 1.0. Each extent must exceed 0.04 or the core
    // would turn negative.
    return RoundedCore{centre, rotation, half - glm::vec3(0.04f), 0.04f};
}
// A capsule of `radius` whose axis runs `halfHeight` each way along `axis`.
RoundedCore Capsule(int axis, float halfHeight, float radius, glm::mat3 rotation = glm::mat3(1.0f)) {
    // With zero extent on the other two axes the core is a line segment. `axis` is 0, 1 or 2 for
    // x, y or z, and the radius adds to the length: 0.7 with radius 0.3 reaches 1.0 from the
    // centre.
    RoundedCore core{glm::vec3(0.0f), rotation, glm::vec3(0.0f), radius};
    core.half[axis] = halfHeight;
    return core;
}
// A zero core is a point, so just the radius is left.
RoundedCore Ball(float radius, glm::vec3 centre) { return RoundedCore{centre, glm::mat3(1.0f), glm::vec3(0.0f), radius}; }

// The player's capsule, 2 high of radius 0.5, from `centre` by `motion`.
UprightSweep Player(glm::vec3 centre, glm::vec3 motion) { return UprightSweep{{centre, 0.5f, 0.5f}, motion}; }

struct SweepCase {
    std::string name;
    RoundedCore shape;
    UprightSweep sweep;
    SweepAnswer answer; // the exact sweep's; AskBullet leaves the case to Bullet's cast
    bool onePoint;      // the contact is one point (not a face's patch)
};
// GoogleTest prints a row's parameter through this, so a failure shows the row's name and not the
// struct's bytes.
std::ostream& operator<<(std::ostream& out, const SweepCase& c) { return out << c.name; }

class CapsuleSweepTest : public ::testing::TestWithParam<SweepCase> {};

// Bullet's cast is the reference: the exact sweep meets what it meets, as
// far along (to the millimetre, measured across the surface met), with the
// same normal to a degree.
TEST_P(CapsuleSweepTest, MeetsWhatBulletsCastMeetsWhereItMeetsIt) {
    const SweepCase& c = GetParam();
    SweepContact bullet;
    const bool bulletMet = SweepUprightCapsuleByConvexCast(c.sweep, c.shape, bullet);
    SweepContact exact;
    const SweepAnswer answer = SweepUprightCapsule(c.sweep, c.shape, exact);
    ASSERT_EQ(answer, c.answer);
    // The exact routine declined, so there is no contact of its own to compare.
    if (answer == SweepAnswer::AskBullet) return;
    ASSERT_EQ(bulletMet, answer == SweepAnswer::Met);
    // Both missed, and a missed sweep has no contact to read.
    if (!bulletMet) return;
    const float length = glm::length(c.sweep.motion);
    // The cosine between the motion and the way into the surface. It turns a difference along the
    // path into one across the surface: fractions 0.0002 apart on a motion of 4 that meets the
    // surface at a cosine of 0.5 are 0.0002 * 4 * 0.5 = 0.0004 apart. The motion must not be zero,
    // as its length is divided by.
    const float approach = -glm::dot(bullet.normal, c.sweep.motion / length);
    EXPECT_GT(approach, 0.0f);
    // Bullet's cast stops within kSweepTouch of a rounded surface, on a face.
    bool onAFace = false;
    // A normal within about a quarter of a degree of one of the shape's own axes counts as a face
    // and gets the tighter limit. A ball has a zero core and no faces, so the loop is skipped for
    // it.
    for (int axis = 0; axis < 3 && c.shape.half != glm::vec3(0.0f); ++axis)
        onAFace = onAFace || std::abs(glm::dot(bullet.normal, c.shape.rotation[axis])) > 0.99999f;
    EXPECT_LE(std::abs(exact.fraction - bullet.fraction) * length * approach, onAFace ? 1e-5f : 1.05e-3f)
        << "exact " << exact.fraction << ", Bullet " << bullet.fraction;
    // For unit vectors the dot product is the cosine of the angle between them, so a larger value
    // means closer directions.
    EXPECT_GE(glm::dot(exact.normal, bullet.normal), std::cos(glm::radians(1.0f)));
    EXPECT_NEAR(glm::length(exact.normal), 1.0f, 1e-5f);
    // Where an upright side meets a flat wall the contact is a whole line, and the two methods may
    // each report a different point of it, so points are compared just where there is a single
    // one.
    if (c.onePoint) {
        EXPECT_LE(glm::distance(exact.point, bullet.point), 2e-3f);
    }
}

constexpr SweepAnswer kMet = SweepAnswer::Met;
constexpr SweepAnswer kMissed = SweepAnswer::Missed;
// Expected for shapes tilted off the vertical and for a capsule whose axis starts inside the core,
// as at x = -0.9 against a core reaching -0.96. Boxes turned by 90 or 180 degrees still have an
// axis upright and are answered exactly.
constexpr SweepAnswer kBullet = SweepAnswer::AskBullet;
const glm::vec3 kUp(0, 1, 0);
// Boxes of this size reach 1 each way, so the player's centre stops at 1.5 beside one and at 2
// above it. "FaceSideOn" goes from -3 to -1.5 on a motion of 4, a fraction of 0.375.
const glm::vec3 kUnit(1.0f);

// The near misses sit a few millimetres clear. "PassesAnEdgeByAHair" runs at 45 degrees and passes
// the core's edge at (0.96, -0.96) at a distance of about 0.542, against 0.5 + 0.04 = 0.54 needed
// to touch. A sharp edge at (1, -1) would be hit, so the row depends on the rounding.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CapsuleSweepTest,
    ::testing::Values(
        SweepCase{"FaceSideOn", Box(kUnit), Player({-3, 0, 0}, {4, 0, 0}), kMet, false},
        SweepCase{"FaceAlongMinusZ", Box(kUnit), Player({0.3f, 0.2f, 3}, {0, 0, -3}), kMet, false},
        SweepCase{"FaceFromAbove", Box(kUnit), Player({0.2f, 4, -0.3f}, {0, -4, 0}), kMet, true},
        SweepCase{"FaceFromBelow", Box(kUnit), Player({0, -4, 0}, {0, 3, 0}), kMet, true},
        SweepCase{"FaceSlantwise", Box(kUnit), Player({-3, 0.3f, 0.2f}, {4, -0.5f, 0.3f}), kMet, false},
        SweepCase{"VerticalEdgeOfATurnedBox", Box(kUnit, Turn(45, kUp)), Player({-4, 0.1f, 0.05f}, {4, 0, 0}), kMet,
                  false},
        SweepCase{"TopEdgeFromAboveAside", Box(kUnit), Player({-2.5f, 3, 0.2f}, {2, -2.5f, 0}), kMet, true},
        SweepCase{"BottomEdgeFromBelowAside", Box(kUnit), Player({-2.5f, -3, 0.2f}, {2, 2.4f, 0}), kMet, true},
        SweepCase{"TopCorner", Box(kUnit), Player({-2.5f, 3, -2.5f}, {2.2f, -2.5f, 2.1f}), kMet, true},
        SweepCase{"TurnedThirtyDegreesFace", Box({2, 1, 0.5f}, Turn(30, kUp), {1, 0, 1}),
                  Player({1 - 3 * 0.5f, 0, 1 + 3 * 0.866f}, {1.5f, 0, -2.6f}), kMet, false},
        SweepCase{"LongBoxLyingAlongZOnItsSide", Box({2, 0.5f, 1}, Turn(90, {1, 0, 0})), Player({0, 5, 0.3f}, {0, -5, 0}),
                  kMet, true},
        SweepCase{"UpsideDown", Box({2, 0.5f, 1}, Turn(180, {1, 0, 0})), Player({3.5f, 0.2f, 0}, {-2, 0, 0.2f}), kMet,
                  false},
        SweepCase{"FloorUnderfootWithinTheSkin", Box({50, 0.5f, 50}, glm::mat3(1.0f), {0, -0.5f, 0}),
                  Player({3, 1.08f, 2}, {0, -0.2f, 0}), kMet, true},
        SweepCase{"AlongTheFloorAboveIt", Box({50, 0.5f, 50}, glm::mat3(1.0f), {0, -0.5f, 0}),
                  Player({3, 1.08f, 2}, {0.3f, 0, 0.1f}), kMissed, false},
        SweepCase{"StartsTouchingHeadingIn", Box(kUnit), Player({-1.5005f, 0, 0}, {1, 0, 0.2f}), kMet, false},
        SweepCase{"StartsTouchingHeadingAway", Box(kUnit), Player({-1.5005f, 0, 0}, {-1, 0, 0.2f}), kMissed, false},
        SweepCase{"StartsTouchingSlidingAlong", Box(kUnit), Player({-1.5005f, 0, 0}, {0, 0.5f, 0.5f}), kMissed, false},
        SweepCase{"StartsSlightlyInsideHeadingIn", Box(kUnit), Player({-1.45f, 0.2f, 0}, {1, 0, 0}), kMet, false},
        SweepCase{"StartsSlightlyInsideAnEdge", Box(kUnit), Player({-1.3f, 1.6f, 0}, {1, -1, 0}), kMet, true},
        SweepCase{"StartsDeepInside", Box(kUnit), Player({-0.9f, 0, 0}, {1, 0, 0}), kBullet, false},
        SweepCase{"PassesAlongAFaceByAHair", Box(kUnit), Player({-1.502f, 0, -3}, {0, 0, 6}), kMissed, false},
        SweepCase{"PassesAnEdgeByAHair", Box(kUnit), Player({-0.778f, 0, -3.4646f}, {4.2426f, 0, 4.2426f}), kMissed, false},
        SweepCase{"PassesOverTheTop", Box(kUnit), Player({-3, 2.01f, 0}, {6, 0, 0}), kMissed, false},
        SweepCase{"EndsShortOfIt", Box(kUnit), Player({-3, 0, 0}, {1.49f, 0, 0}), kMissed, false},
        SweepCase{"HeadingAway", Box(kUnit), Player({-3, 0, 0}, {-1, 0, 0}), kMissed, false},
        SweepCase{"TiltedIsLeftToBullet", Box(kUnit, Turn(20, {0, 0, 1})), Player({-3, 0, 0}, {4, 0, 0}), kBullet,
                  false}),
    [](const auto& info) { return info.param.name; });

// The radii add up: 0.5 + 0.3 = 0.8 for the upright capsules, so a pass at 0.802 misses by 2 mm
// and a start at 0.8005 counts as touching; 0.5 + 0.4 = 0.9 for the balls, so 0.91 misses.
// "LyingCapsuleEndOn" meets the end at x = -1.25 with its centre at -1.75, 2.25 along a motion of
// 3, a fraction of 0.75.
INSTANTIATE_TEST_SUITE_P(
    CapsulesAndSpheres, CapsuleSweepTest,
    ::testing::Values(
        SweepCase{"UprightCapsuleSideOn", Capsule(1, 0.7f, 0.3f), Player({-3, 0.4f, 0.1f}, {3, 0, 0}), kMet, false},
        SweepCase{"UprightCapsuleOntoItsTop", Capsule(1, 0.7f, 0.3f), Player({0.4f, 4, 0}, {0, -4, 0}), kMet, true},
        SweepCase{"UprightCapsuleTurnedAboutItsAxis", Capsule(1, 0.7f, 0.3f, Turn(70, kUp)),
                  Player({-2, -0.2f, -2}, {2, 0, 2.1f}), kMet, false},
        SweepCase{"UpsideDownCapsule", Capsule(1, 0.7f, 0.3f, Turn(180, {0, 0, 1})), Player({0.3f, -4, 0}, {0, 4, 0}),
                  kMet, true},
        SweepCase{"LyingCapsuleFromAbove", Capsule(0, 1, 0.25f), Player({0.5f, 3, 0.2f}, {0, -3, 0}), kMet, true},
        SweepCase{"LyingCapsuleAcross", Capsule(2, 1, 0.25f, Turn(40, kUp)), Player({-3, 0.6f, 0}, {4, 0, 0}), kMet,
                  true},
        SweepCase{"LyingCapsuleEndOn", Capsule(0, 1, 0.25f), Player({-4, 0, 0}, {3, 0, 0}), kMet, true},
        SweepCase{"CapsuleMissedByAHair", Capsule(1, 0.7f, 0.3f), Player({-3, 0, 0.802f}, {6, 0, 0}), kMissed, false},
        SweepCase{"CapsuleStartsTouching", Capsule(1, 0.7f, 0.3f), Player({-0.8005f, 0, 0}, {1, 0, 0}), kMet, false},
        SweepCase{"TiltedCapsuleIsLeftToBullet", Capsule(1, 0.7f, 0.3f, Turn(30, {1, 0, 0})),
                  Player({-3, 0, 0}, {3, 0, 0}), kBullet, false},
        SweepCase{"SphereHeadOn", Ball(0.4f, {0, 0, 5}), Player({0, 0.2f, 0}, {0, 0, 6}), kMet, true},
        SweepCase{"SphereOffCentre", Ball(0.4f, {0, 0, 5}), Player({0.4f, 1.0f, 0}, {0, 0, 6}), kMet, true},
        SweepCase{"SphereFromAbove", Ball(0.4f, {0, 0, 5}), Player({0.1f, 3, 5}, {0, -3, 0}), kMet, true},
        SweepCase{"SphereMissed", Ball(0.4f, {0, 0, 5}), Player({0.91f, 0, 0}, {0, 0, 6}), kMissed, false}),
    [](const auto& info) { return info.param.name; });


// The player's capsule standing at `centre`.
UprightCapsule Standing(glm::vec3 centre) { return UprightCapsule{centre, 0.5f, 0.5f}; }

struct OverlapCase {
    std::string name;
    RoundedCore shape;
    UprightCapsule capsule;
    SweepAnswer answer; // Met: they touch; AskBullet leaves the case to Bullet's closest points
};
std::ostream& operator<<(std::ostream& out, const OverlapCase& c) { return out << c.name; }

class CapsuleOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Bullet's closest points are the reference: as deep, to a tenth of a
// millimetre, the same way out to a degree.
TEST_P(CapsuleOverlapTest, ReachesAsDeepAsBulletSaysTheSameWayOut) {
    const OverlapCase& c = GetParam();
    float bulletDepth = 0;
    glm::vec3 bulletNormal(0.0f);
    // Bullet must give a depth for each row, also where the shapes are apart or the exact routine
    // declines, or there would be nothing to compare with.
    ASSERT_TRUE(UprightCapsuleOverlapByGjk(c.capsule, c.shape, bulletDepth, bulletNormal));
    float depth = 0;
    glm::vec3 normal(0.0f);
    const SweepAnswer answer = UprightCapsuleOverlap(c.capsule, c.shape, depth, normal);
    ASSERT_EQ(answer, c.answer);
    if (answer == SweepAnswer::AskBullet) {
        EXPECT_GT(bulletDepth, 0.0f); // these cases overlap
        return;
    }
    // Depth is signed: zero or more means touching, below zero is the gap. The exact routine must
    // therefore fill in depth and normal on a miss as well, since both are compared below for
    // `Missed` rows too.
    EXPECT_EQ(bulletDepth >= 0, answer == SweepAnswer::Met) << "Bullet's depth " << bulletDepth;
    EXPECT_NEAR(depth, bulletDepth, 1e-4f);
    EXPECT_GE(glm::dot(normal, bulletNormal), std::cos(glm::radians(1.0f)));
}

// Depth is the sum of the radii less the distance between the cores. In "IntoASphere" the nearest
// point of the capsule's axis is at y = 0.6, so the offset (0.2, 0.6, 0.3) has length 0.7 and the
// depth is 0.9 - 0.7 = 0.2. In "ClearOfAFaceByAHair" the face is 0.5005 from the axis, a depth of
// -0.0005. In "DeepInside" the axis itself lies within the core, and the row is left to Bullet.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleOverlapTest,
    ::testing::Values(
        OverlapCase{"IntoAFace", Box(kUnit), Standing({-1.4f, 0.3f, 0.2f}), kMet},
        OverlapCase{"ClearOfAFaceByAHair", Box(kUnit), Standing({-1.5005f, 0.3f, 0.2f}), kMissed},
        OverlapCase{"OnTheFloorAFewMillimetresIn", Box({50, 0.5f, 50}, glm::mat3(1.0f), {0, -0.5f, 0}),
                    Standing({3, 0.997f, 2}), kMet},
        OverlapCase{"IntoARoundedEdge", Box(kUnit), Standing({-1.3f, 1.6f, 0}), kMet},
        OverlapCase{"BesideARoundedCornerNotIn", Box(kUnit), Standing({-1.36f, 1.5f, -1.36f}), kMissed},
        OverlapCase{"IntoATurnedBoxsEdge", Box(kUnit, Turn(45, kUp), {0, 0, 0}), Standing({-1.85f, 0, 0}), kMet},
        OverlapCase{"IntoABoxOnItsSide", Box({2, 0.5f, 1}, Turn(90, {1, 0, 0})), Standing({0.5f, 1.9f, 0.1f}), kMet},
        OverlapCase{"DeepInside", Box(kUnit), Standing({-0.5f, 0, 0}), kBullet},
        OverlapCase{"TiltedIsLeftToBullet", Box(kUnit, Turn(20, {0, 0, 1})), Standing({-1.4f, 0, 0}), kBullet},
        OverlapCase{"IntoAnUprightCapsule", Capsule(1, 0.7f, 0.3f, Turn(30, kUp)), Standing({0.5f, 0.2f, 0.5f}), kMet},
        OverlapCase{"OnALyingCapsule", Capsule(0, 1, 0.25f), Standing({0.5f, 1.2f, 0.1f}), kMet},
        OverlapCase{"ClearOfACapsule", Capsule(1, 0.7f, 0.3f), Standing({0, 0, 0.81f}), kMissed},
        OverlapCase{"IntoASphere", Ball(0.4f, {0, 0, 5}), Standing({0.2f, 1.1f, 5.3f}), kMet},
        OverlapCase{"ClearOfASphere", Ball(0.4f, {0, 0, 5}), Standing({0.91f, 0, 5}), kMissed}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace engine::test
