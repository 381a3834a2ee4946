/*
 * Checks how a mesh filter is turned into a list of posed parts, each with a local matrix, shape,
 * slot and colour. A test registers a model design under a name, sets the filter's pose channels
 * and reads the resulting matrices: the last column gives a part's place and the diagonal its
 * stretch when it is not rotated. Designs live in a library shared by the whole process and are
 * looked up by name, so registration must come before posing, and each test uses model names that
 * suit it.
 */
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"

namespace {

using engine::MeshFilter;
using engine::ModelLibrary;
using engine::PartDesign;
using engine::ModelDesign;
using engine::PartMotion;
using engine::PoseChannel;
using engine::PosedPart;

// Column 3 of a glm matrix is its translation, which is where the part's own origin ends up.
glm::vec3 Middle(const PosedPart& part) { return glm::vec3(part.local[3]); }
// Where the part's local +y end lies, which a swing or a spin moves.
glm::vec3 TopEnd(const PosedPart& part) { return glm::vec3(part.local * glm::vec4(0, 0.5f, 0, 1)); }

// Starts from a fresh vector on each call, so a result never holds parts of an earlier pose.
std::vector<PosedPart> Posed(const MeshFilter& filter) {
    std::vector<PosedPart> parts;
    engine::PoseModel(filter, parts);
    return parts;
}

// A leg hanging from a hip at height 1, a wheel, a drawer and a plank shown
// from half way through the build.
void RegisterTestModel() {
    // The order of the parts matters, because the tests pick them by index: leg 0, drawer 1, plank
    // 2. Registering twice is harmless, since a name's new design replaces the old one.
    ModelDesign model{"TestWalker", {}, {}};
    PartDesign leg;
    leg.size = {0.2f, 1, 0.2f};
    // A leg of length 1 with its middle at 0.5 reaches from 0 to 1, so the pivot at height 1 is
    // exactly its top end.
    leg.position = {0, 0.5f, 0};
    leg.motion = PartMotion::Swing;
    leg.channel = PoseChannel::Stride;
    leg.axis = {1, 0, 0};
    leg.pivot = {0, 1, 0};
    leg.amount = 30;
    // The swing is multiplied by Speed / scaleFull: speed 0 gives none, 1 gives half and 2 the
    // full 30 degrees.
    leg.scaleBy = PoseChannel::Speed;
    leg.scaleFull = 2;
    model.parts.push_back(leg);
    PartDesign drawer;
    drawer.position = {0, 0, 0};
    drawer.motion = PartMotion::Slide;
    drawer.channel = PoseChannel::Progress;
    drawer.axis = {0, 0, 1};
    drawer.amount = 0.4f;
    // Slot -1 goes with a colour and surface of the part's own, and must come through posing
    // unchanged.
    drawer.materialSlot = -1;
    drawer.color = {1, 0, 0, 1};
    drawer.surface = "Wood";
    model.parts.push_back(drawer);
    PartDesign plank;
    plank.showChannel = PoseChannel::Progress;
    plank.showFrom = 0.5f;
    plank.showTo = 1;
    model.parts.push_back(plank);
    ModelLibrary::Register(model);
}

TEST(ModelTest, AFilterWithoutAModelIsItsPrimitiveAtItsSizeAndCentre) {
    // An empty name and an unknown one are both expected to fall back to the primitive, so a
    // misspelt model still shows something.
    for (const char* name : {"", "NoSuchModel"}) {
        MeshFilter filter;
        filter.primitive = engine::PrimitiveType::Cylinder;
        filter.size = {2, 3, 2};
        filter.center = {0, 1.5f, 0};
        filter.materialSlot = 1;
        filter.model = name;
        const auto parts = Posed(filter);
        ASSERT_EQ(parts.size(), 1u) << name;
        EXPECT_EQ(parts[0].shape, engine::PrimitiveType::Cylinder);
        EXPECT_EQ(parts[0].materialSlot, 1);
        // Nothing rotates here, so element [1][1] is the plain height.
        EXPECT_FLOAT_EQ(parts[0].local[1][1], 3);
        EXPECT_FLOAT_EQ(Middle(parts[0]).y, 1.5f);
    }
}

TEST(ModelTest, ALegSwingsAboutItsHipByTheStrideAndOnlyAsFarAsTheSpeedAllows) {
    RegisterTestModel();
    MeshFilter filter;
    filter.model = "TestWalker";
    // Standing: the leg hangs straight whatever the phase.
    filter.pose.Set(PoseChannel::Stride, 1.57f);
    // The stride is already near its peak, so only the zero speed can be what keeps the leg
    // straight.
    filter.pose.Set(PoseChannel::Speed, 0);
    const glm::vec3 standing = Middle(Posed(filter)[0]);
    EXPECT_NEAR(standing.z, 0, 1e-5f);
    EXPECT_NEAR(standing.y, 0.5f, 1e-5f);
    // Walking at full speed, a quarter phase: the full 30 degrees about the hip.
    filter.pose.Set(PoseChannel::Speed, 2);
    const glm::vec3 walking = Middle(Posed(filter)[0]);
    // The middle hangs 0.5 below the hip, so 30 degrees move it 0.5 * sin(30) = 0.25 sideways. The
    // absolute value leaves open which way a positive phase swings; the opposite phase is compared
    // with it further down.
    EXPECT_NEAR(std::abs(walking.z), 0.5f * std::sin(glm::radians(30.0f)), 1e-3f);
    // Half speed: half the swing.
    filter.pose.Set(PoseChannel::Speed, 1);
    const glm::vec3 strolling = Middle(Posed(filter)[0]);
    // The angle is halved, not the distance: 0.5 * sin(15) is about 0.129, whereas half of 0.25
    // would be 0.125.
    EXPECT_NEAR(std::abs(strolling.z), 0.5f * std::sin(glm::radians(15.0f)), 1e-3f);
    // The other half of the stride swings the other way.
    filter.pose.Set(PoseChannel::Speed, 2);
    filter.pose.Set(PoseChannel::Stride, -1.57f);
    EXPECT_NEAR(Middle(Posed(filter)[0]).z, -walking.z, 1e-3f);
    // The hip stays put.
    EXPECT_NEAR(TopEnd(Posed(filter)[0]).y, 1, 1e-5f);
}

TEST(ModelTest, ASlideAndAShownRangeFollowTheProgressAndOwnColoursAreKept) {
    RegisterTestModel();
    MeshFilter filter;
    filter.model = "TestWalker";
    // The drawer's place is 0.4 * progress, so 0.49 gives 0.196. The plank counts from exactly 0.5
    // up to and including 1, which raises the number of parts from 2 to 3.
    const struct {
        float progress;
        std::size_t parts;
        float drawerZ;
    } cases[] = {{0, 2, 0}, {0.49f, 2, 0.196f}, {0.5f, 3, 0.2f}, {1, 3, 0.4f}};
    for (const auto& c : cases) {
        filter.pose.Set(PoseChannel::Progress, c.progress);
        const auto parts = Posed(filter);
        ASSERT_EQ(parts.size(), c.parts) << c.progress;
        // The plank comes last, so the drawer keeps index 1 whether or not the plank is shown.
        EXPECT_NEAR(Middle(parts[1]).z, c.drawerZ, 1e-5f) << c.progress;
        EXPECT_EQ(parts[1].materialSlot, -1);
        EXPECT_EQ(parts[1].surface, "Wood");
        EXPECT_EQ(parts[1].color, glm::vec4(1, 0, 0, 1));
    }
}

TEST(ModelTest, ABobRisesAndFallsAlongItsAxisByTheWaveOfItsChannelScaledByAnother) {
    ModelDesign breather{"TestBreather", {}, {}};
    PartDesign chest;
    chest.position = {0, 1.2f, 0};
    chest.motion = PartMotion::Bob;
    chest.channel = PoseChannel::Breath;
    chest.axis = {0, 2, 0}; // any length: the direction counts
    chest.amount = 0.01f;
    chest.scaleBy = PoseChannel::Talk;
    chest.scaleFull = 1;
    breather.parts.push_back(chest);
    ModelLibrary::Register(breather);
    MeshFilter filter;
    filter.model = "TestBreather";
    const float halfPi = 1.5707963f;
    const struct {
        // Height is 1.2 + 0.01 * sin(breath) * talk. With breath at a quarter turn and talk 0.5
        // that is 1.2 + 0.005 = 1.205, and with talk 0 the chest rests at 1.2. An axis of length 2
        // that was not normalised would double the movement.
        float breath, talk, height;
    } cases[] = {{0, 1, 1.2f}, {halfPi, 1, 1.21f}, {-halfPi, 1, 1.19f}, {halfPi, 0.5f, 1.205f}, {halfPi, 0, 1.2f}};
    for (const auto& c : cases) {
        filter.pose.Set(PoseChannel::Breath, c.breath);
        filter.pose.Set(PoseChannel::Talk, c.talk);
        const auto parts = Posed(filter);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_NEAR(Middle(parts[0]).y, c.height, 1e-5f) << c.breath << " " << c.talk;
        EXPECT_NEAR(Middle(parts[0]).x, 0, 1e-6f);
        EXPECT_FLOAT_EQ(parts[0].local[1][1], 1) << "moved, not stretched";
    }
}

TEST(ModelTest, AModelAuthoredAtOneSizeStretchesToTheFiltersSize) {
    // The second member is the size the model was authored at. The filter asks for 4 where the
    // design has 2, so x is doubled: the seat's length becomes 4 and its middle 0.5 * 2 = 1. The
    // filter's centre is then added, which moves z to 1.
    ModelDesign bench{"TestBench", {2, 1, 1}, {}};
    PartDesign seat;
    seat.size = {2, 0.1f, 1};
    seat.position = {0.5f, 0.5f, 0};
    bench.parts.push_back(seat);
    ModelLibrary::Register(bench);
    MeshFilter filter;
    filter.model = "TestBench";
    filter.size = {4, 1, 1};
    filter.center = {0, 0, 1};
    const auto parts = Posed(filter);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(parts[0].local[0][0], 4) << "twice as long";
    EXPECT_FLOAT_EQ(Middle(parts[0]).x, 1);
    EXPECT_FLOAT_EQ(Middle(parts[0]).z, 1);
    // Registering the name again replaces the model.
    bench.parts.push_back(seat);
    ModelLibrary::Register(bench);
    // Posing looks the design up again by name, so a filter that was already in use sees the
    // replacement.
    EXPECT_EQ(Posed(filter).size(), 2u);
}

// A detail with parts of its own poses them, stretched and moved as the full
// ones are; one without poses the next finer detail's; a filter without a
// model is its primitive at every detail.
TEST(ModelTest, EachDetailPosesItsOwnPartsOrTheNextFinerOnes) {
    // Gives each detail its own count and height, so that the result tells which list was posed.
    auto parts = [](int count, float height) {
        std::vector<PartDesign> list(static_cast<std::size_t>(count));
        for (PartDesign& part : list) part.position = {0, height, 0};
        return list;
    };
    // Authored 2 high and shown by a filter 4 high, so heights double: 1, 0.5 and 0.25 become 2, 1
    // and 0.5.
    ModelDesign layered{"TestLayered", {1, 2, 1}, parts(5, 1)};
    layered.distant = parts(3, 0.5f);
    layered.far = parts(1, 0.25f);
    ModelLibrary::Register(layered);
    // Designs given an empty size are not stretched to the filter: its height of 4 leaves their
    // parts at 0.5 and 1.
    ModelDesign twoLevels{"TestTwoLevels", {}, parts(4, 1)};
    twoLevels.distant = parts(2, 0.5f);
    ModelLibrary::Register(twoLevels);
    ModelLibrary::Register({"TestOneLevel", {}, parts(6, 1)});

    using engine::ModelDetail;
    const struct {
        const char* model;
        ModelDetail asked;
        // The detail really used, which is finer than the one asked for when the model has no
        // parts at that level. TestTwoLevels has no far parts, so Far yields its two distant ones;
        // TestOneLevel goes all the way back to Full.
        ModelDetail posed;
        std::size_t count;
        float height; // of the first part's middle, in the filter's units
    } cases[] = {
        {"TestLayered", ModelDetail::Full, ModelDetail::Full, 5, 2},
        {"TestLayered", ModelDetail::Distant, ModelDetail::Distant, 3, 1},
        {"TestLayered", ModelDetail::Far, ModelDetail::Far, 1, 0.5f},
        {"TestTwoLevels", ModelDetail::Far, ModelDetail::Distant, 2, 0.5f},
        {"TestOneLevel", ModelDetail::Distant, ModelDetail::Full, 6, 1},
        {"TestOneLevel", ModelDetail::Far, ModelDetail::Full, 6, 1},
        {"", ModelDetail::Far, ModelDetail::Full, 1, 0},
    };
    for (const auto& c : cases) {
        MeshFilter filter;
        filter.model = c.model;
        filter.size = {1, 4, 1}; // twice TestLayered's height
        std::vector<PosedPart> posed;
        engine::PoseModel(filter, posed, c.asked);
        ASSERT_EQ(posed.size(), c.count) << c.model << " " << static_cast<int>(c.asked);
        // PosedDetail must agree with what PoseModel just did, or a caller relying on it would
        // take the parts for another level.
        EXPECT_EQ(engine::PosedDetail(filter, c.asked), c.posed) << c.model << " " << static_cast<int>(c.asked);
        EXPECT_FLOAT_EQ(Middle(posed[0]).y, c.height) << c.model << " " << static_cast<int>(c.asked);
    }
}

} // namespace
