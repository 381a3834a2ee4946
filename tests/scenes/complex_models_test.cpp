// The complex's models in the real "GamePlay" scene: every kind is a model of
// several parts; work the player finishes stays and shows finished (the
// cleaned machine clean, the mended fence whole, also on the next start); a
// fence goes up plank by plank; the cart stands on its wheels on the ground;
// leaves lie flat; every home door point is at a building's door.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/world/city_points_manager.h"
#include "game/world/random_object_spawner.h"
#include "scenes/gameplay_items.h"
#include "scenes/gameplay_stages.h"
#include "scenes/gameplay_world.h"
#include "scenes/models/models.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::Hand_Type;
using engine::GameObject;
using engine::KeyCode;
using engine::PoseChannel;
using engine::PosedPart;
using engine::PrimitiveType;

// Length of one engine step in seconds, so a simulated second is about fifty steps and RunFor(0.2)
// about ten.
constexpr float kDt = 0.02f;

// The scene with every task before `task` done, run until `task` is handed out.
struct PlayedScene {
    // Done tasks go into the store before the scene loads, so the scene is built with them already
    // finished. PlayedScene(3) stores Task1 and Task2 and leaves task 3 to be handed out;
    // PlayedScene(1) stores nothing and plays from the beginning.
    explicit PlayedScene(int task) {
        for (int id = 1; id < task; ++id) engine.store().SetInt("Task" + std::to_string(id), 1);
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        RunFor(6); // uses are taken from 5.5 s on
    }
    // Waits on the engine's clock, not on a step count, so it ends only if steps move that clock
    // forward. A last partial step is run whole.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine.Step(kDt);
    }
    // Turns the view to a heading (0 along +z) with the mouse.
    void Face(float heading) {
        const Corvane::CameraScript& view = *Corvane::CameraScript::Instance;
        // Takes the shorter way round, as a turn between -180 and 180. From a view at 10 to a
        // heading of 350: 340 + 540 = 880, modulo 360 is 160, less 180 is -20, so the view goes 20
        // degrees back instead of 340 forward. The 540 also keeps the sum positive for ordinary
        // angles, since fmod keeps the sign of its first argument.
        const float turn = std::fmod(heading - view.h + 540.0f, 360.0f) - 180.0f;
        // Dividing by the view's own rotation speed makes this one step's mouse movement stand for
        // the whole turn.
        engine.input().SetAxis("Mouse X", turn / view.horizontalRotationSpeed);
        engine.Step(kDt);
        // The axis holds its value until it is set again; left as it was, the view would go on
        // turning at each step of the wait below.
        engine.input().SetAxis("Mouse X", 0);
        RunFor(1);
    }
    // The arguments of atan2 are x then z because heading 0 lies along +z and 90 along +x. Height
    // is ignored: only the heading is turned, not the pitch.
    void FaceTowards(glm::vec3 point) {
        const glm::vec3 from = Corvane::HeroPlayerScript::Instance->transform().position();
        Face(glm::degrees(std::atan2(point.x - from.x, point.z - from.z)));
    }
    // Moves the player there directly, without walking, then gives the game about ten steps to
    // catch up with the new place.
    void StandAt(glm::vec3 position) {
        Corvane::HeroPlayerScript::Instance->transform().SetPosition(position);
        RunFor(0.2);
    }
    void Hand(Hand_Type hand) {
        Corvane::FPSHandRotator::Instance->Switch_Hand(hand);
        RunFor(0.5);
    }
    // Name of the item the player could use now, or an empty string when there is none, so a
    // missed aim shows up as a failed name comparison and not as a null access.
    std::string Looking() const {
        const Corvane::ItemScript* item = Corvane::HeroPlayerScript::Instance->InteractableObject.Get();
        return item ? item->Name : "";
    }

    // Declared before the engine on purpose: members are built in order and destroyed in reverse,
    // so the sink exists before the engine starts and outlives its shutdown.
    engine::CapturingLogSink log;
    engine::Engine engine;
};

// The parts as the object's current pose shows them, in the object's own space. Children are not
// included. Without a MeshFilter the list is empty, which AnyDust reads as no dust and LowestY as
// the largest float.
std::vector<PosedPart> Posed(const GameObject& object) {
    std::vector<PosedPart> parts;
    if (const auto* filter = object.GetComponent<engine::MeshFilter>()) engine::PoseModel(*filter, parts);
    return parts;
}

std::string ModelOf(const GameObject& object) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    return filter ? filter->model : "";
}

// Gives -1 for an object without a MeshFilter, so the tests that expect a progress above 0.3 or
// equal to 1 fail on it.
float PoseOf(const GameObject& object, PoseChannel channel) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    return filter ? filter->pose.Get(channel) : -1;
}

// Dust is recognised by the surface name of a part, so a model's dust parts must keep the surface
// "Dust" for the cleaning tests to mean anything.
bool AnyDust(const std::vector<PosedPart>& parts) {
    return std::any_of(parts.begin(), parts.end(), [](const PosedPart& part) { return part.surface == "Dust"; });
}

// Points on the part's surface, in its own unit shape, enough to find its lowest point.
std::vector<glm::vec3> OutlinePoints(PrimitiveType shape) {
    std::vector<glm::vec3> points;
    // Points on a circle, 7.5 degrees apart. The lowest spot of a circle is at most 3.75 degrees
    // from a point, which misses by 0.5 * (1 - cos 3.75°), about 0.001 of the diameter, well
    // inside the 0.03 the wheel test allows.
    constexpr int kRound = 48;
    switch (shape) {
    case PrimitiveType::Sphere:
        // Rings from the top pole to the bottom one; the <= takes in both, as i = 0 gives y = 0.5
        // and i = 24 gives y = -0.5.
        for (int i = 0; i <= kRound / 2; ++i)
            for (int j = 0; j < kRound; ++j) {
                const float polar = glm::pi<float>() * static_cast<float>(i) / (kRound / 2);
                const float around = glm::two_pi<float>() * static_cast<float>(j) / kRound;
                points.push_back(0.5f * glm::vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                                                  std::sin(polar) * std::sin(around)));
            }
        break;
    // All three get the same two end rims, 96 points. A cylinder's lowest point lies on a rim
    // however it is tilted, so points along its side would add nothing.
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
    case PrimitiveType::Cone:
        for (float y : {-0.5f, 0.5f})
            for (int j = 0; j < kRound; ++j) {
                const float around = glm::two_pi<float>() * static_cast<float>(j) / kRound;
                points.push_back({0.5f * std::cos(around), y, 0.5f * std::sin(around)});
            }
        break;
    // Flat in x and y, while the Plane below is flat in x and z; mixing them up would stand a
    // lying part on edge.
    case PrimitiveType::Quad:
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f}) points.push_back({x, y, 0});
        break;
    case PrimitiveType::Plane:
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) points.push_back({x, 0, z});
        break;
    // Other shapes are taken as a unit box. Its eight corners are enough, since moving, turning
    // and scaling a box leaves its lowest point at a corner.
    default:
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) points.push_back({x, y, z});
    }
    return points;
}

// Lowest world height of the object's own model. Parts that are separate objects, such as the
// cart's tyres, have to be measured on their own.
float LowestY(const GameObject& object) {
    float lowest = std::numeric_limits<float>::max();
    // Points go from the part's unit shape through part.local into the object's space, then
    // through this matrix into the world; the order of the product matters.
    const glm::mat4 world = object.transform().localToWorldMatrix();
    for (const PosedPart& part : Posed(object))
        for (glm::vec3 point : OutlinePoints(part.shape))
            lowest = std::min(lowest, glm::vec3(world * part.local * glm::vec4(point, 1)).y);
    return lowest;
}

// Starts inside out, with min at the largest float and max at the most negative, so the first
// point added sets both. It has to be lowest() for max, as a float's min() is a tiny positive
// number.
struct WorldBox {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};
// The box follows the world's axes, so it fits a part closely only when the part is square to
// them; a part turned by 45 degrees gets a much thicker box.
WorldBox BoxOf(const glm::mat4& world, const PosedPart& part) {
    WorldBox box;
    for (glm::vec3 corner : OutlinePoints(part.shape)) {
        const glm::vec3 at = world * part.local * glm::vec4(corner, 1);
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    return box;
}

// --- the library ---------------------------------------------------------------------

TEST(ComplexModelsTest, EveryKindIsAModelOfSeveralParts) {
    // The library has to be filled before it is asked: tests that pose a model without loading a
    // scene register the models themselves.
    RegisterModels();
    const char* kinds[] = {model::kBuilding, model::kFence,    model::kBench,      model::kMachine,   model::kLockers,
                           model::kShower,   model::kBin,      model::kBinBoxes,   model::kBinBags,   model::kBox,
                           model::kRubbish,  model::kFountain, model::kPlanter,    model::kWelcomeSign, model::kLeaf,
                           model::kLeafPile, model::kPosterBoard, model::kCabinet, model::kDrawer,    model::kDesk,
                           model::kDoor,     model::kGate,     model::kKey,        model::kNote,      model::kTable,
                           model::kBed,      model::kOldPaper, model::kStand,      model::kBadge,     model::kMedKit,
                           model::kMoneyBag, model::kBurger,   model::kSoda,       model::kRose,      model::kBandages,
                           model::kCart,     model::kCartWheel};
    for (const char* kind : kinds) {
        const engine::ModelDesign* design = engine::ModelLibrary::Find(kind);
        ASSERT_NE(design, nullptr) << kind;
        // Counts the parts in the design, not those one pose happens to show.
        EXPECT_GE(design->parts.size(), 3u) << kind;
    }
}

// Shown as it stands in the stage: broken at 0, whole at 1, a plank more at each step.
TEST(ComplexModelsTest, AFenceShowsMorePartsAsItGoesUp) {
    RegisterModels();
    engine::MeshFilter fence;
    fence.model = model::kFence;
    fence.size = {1.6f, 1.8f, 0.2f};
    std::size_t planksBefore = 0;
    for (float progress : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        SCOPED_TRACE(progress);
        fence.pose.Set(PoseChannel::Progress, progress);
        std::vector<PosedPart> parts;
        engine::PoseModel(fence, parts);
        // Planks standing: tall, thin parts in the fence's own colour.
        const auto planks = static_cast<std::size_t>(std::count_if(parts.begin(), parts.end(), [](const PosedPart& p) {
            // local[1][1] is the height component of the part's y axis, since glm stores columns
            // first. It is large only for a part that is both long and upright: a 1.5 plank tilted
            // by 60 degrees gives 0.75 and is not counted. The abs lets a plank stand upside down.
            return p.materialSlot == -1 && std::abs(p.local[1][1]) > 1.3f;
        }));
        // Progress 0 has nothing before it to compare with; its count becomes the base. Five
        // strict rises ending at 7 mean that at most two planks stand on the broken fence.
        if (progress > 0) {
            EXPECT_GT(planks, planksBefore);
        }
        planksBefore = planks;
    }
    EXPECT_EQ(planksBefore, 7u) << "whole: every plank up";
}

TEST(ComplexModelsTest, AMachineIsDustyThenCleanAndSmokesOnlyWhenBroken) {
    RegisterModels();
    engine::MeshFilter machine;
    machine.model = model::kMachine;
    machine.size = {1.5f, 2, 1.5f};
    // Every call sets the state on the one shared machine and returns a fresh list, so lists from
    // earlier calls are not changed by later ones.
    auto posed = [&](float state) {
        machine.pose.Set(PoseChannel::State, state);
        std::vector<PosedPart> parts;
        engine::PoseModel(machine, parts);
        return parts;
    };
    // Smoke is counted as the parts that can be seen through, with an alpha below 1, so any other
    // translucent part on this model would count as smoke too.
    auto smoke = [](const std::vector<PosedPart>& parts) {
        return std::count_if(parts.begin(), parts.end(), [](const PosedPart& p) { return p.color.a < 1; });
    };
    EXPECT_TRUE(AnyDust(posed(model::kStateDusty)));
    EXPECT_TRUE(AnyDust(posed(0.5f))) << "half cleaned";
    EXPECT_FALSE(AnyDust(posed(model::kStateClean)));
    EXPECT_EQ(smoke(posed(model::kStateClean)), 0);
    EXPECT_GE(smoke(posed(model::kStateBroken)), 2);
}

// --- finished work stays ------------------------------------------------------------

TEST(ComplexModelsTest, TheCleanedMachineStaysCleanAfterItsStageGoes) {
    PlayedScene scene(1);
    scene.Hand(Hand_Type::Clean);
    scene.Face(0);
    // Stops the test if the aim is off, as holding the key would then work on something else or on
    // nothing.
    ASSERT_EQ(scene.Looking(), "Dusty Machine");
    const GameObject* dusty = scene.engine.FindActive("Dusty Machine");
    ASSERT_NE(dusty, nullptr);
    EXPECT_EQ(ModelOf(*dusty), model::kMachine);
    EXPECT_TRUE(AnyDust(Posed(*dusty)));
    EXPECT_EQ(scene.engine.FindActive("Clean Machine"), nullptr) << "not before it is cleaned";

    // The key stays down over both waits, 1.2 + 1.8 = 3 seconds in all, with a look at the
    // half-done state between them.
    scene.engine.input().Press(KeyCode::E);
    scene.RunFor(1.2);
    EXPECT_GT(PoseOf(*dusty, PoseChannel::State), 0.2f) << "the dust goes as it is cleaned";
    scene.RunFor(1.8);
    scene.engine.input().Release(KeyCode::E);
    scene.RunFor(0.5);
    // The machine is off or gone from here on, so `dusty` is not read again.
    EXPECT_EQ(scene.engine.FindActive("Dusty Machine"), nullptr);
    // The next task is handed out and stage 0 goes with it.
    scene.RunFor(6);
    // Needed for the checks below to prove anything: with stage 0 still on, a clean machine
    // belonging to that stage would be found as well.
    ASSERT_FALSE(GameManager::Instance->IsStageActive(0));
    const GameObject* clean = scene.engine.FindActive("Clean Machine");
    ASSERT_NE(clean, nullptr);
    EXPECT_TRUE(clean->activeInHierarchy());
    EXPECT_EQ(ModelOf(*clean), model::kMachine);
    // An exact comparison, so the state has to be the constant itself and not a sum that comes
    // close to it.
    EXPECT_EQ(PoseOf(*clean, PoseChannel::State), model::kStateClean);
    EXPECT_FALSE(AnyDust(Posed(*clean)));
    EXPECT_NEAR(glm::distance(clean->transform().position(), kDustyMachinePosition), 0, 1e-4f);
}

TEST(ComplexModelsTest, TheMendedFenceStandsWholeAndGoesUpWhileHeld) {
    PlayedScene scene(3);
    // Task 3 plays in the layout at index 2, as layouts count from 0 and tasks from 1.
    scene.StandAt(kStageLayouts[2].points[1]);
    scene.Hand(Hand_Type::Build);
    // The fence stands 1.5 to the left and 2.6 ahead of the point, 3 units off over the ground, so
    // FaceTowards turns to a heading of about -30 degrees.
    const glm::vec3 fenceAt = kStageLayouts[2].points[1] + glm::vec3(-1.5f, 0.9f, 2.6f);
    scene.FaceTowards(fenceAt);
    // Also guards the access below: with nothing in view, Looking gives an empty string and the
    // test ends here.
    ASSERT_EQ(scene.Looking(), kBrokenFence);
    // Gone once mended: read only while the hold lasts.
    const GameObject* broken = &Corvane::HeroPlayerScript::Instance->InteractableObject->gameObject();
    EXPECT_EQ(ModelOf(*broken), model::kFence);
    // Taken before the key goes down, as the base that both the half-built and the mended fence
    // must exceed.
    const std::size_t brokenParts = Posed(*broken).size();

    scene.engine.input().Press(KeyCode::E);
    scene.RunFor(0.8);
    EXPECT_GT(PoseOf(*broken, PoseChannel::Progress), 0.3f);
    EXPECT_GT(Posed(*broken).size(), brokenParts) << "planks go up as it is built";
    scene.RunFor(1.2);
    scene.engine.input().Release(KeyCode::E);
    scene.RunFor(0.5);

    const GameObject* mended = scene.engine.FindActive("Mended Fence");
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(ModelOf(*mended), model::kFence);
    EXPECT_EQ(PoseOf(*mended, PoseChannel::Progress), 1);
    EXPECT_GT(Posed(*mended).size(), brokenParts);
    EXPECT_NEAR(mended->transform().position().x, fenceAt.x, 1e-4f);
}

// On the next start the work of the done tasks stands finished, its stages off.
TEST(ComplexModelsTest, WorkOfTasksDoneBeforeStandsFinishedFromTheStart) {
    // Tasks 1 to 5 are stored as done, and no work is done in this test: whatever stands finished
    // was set up from the store.
    PlayedScene scene(6);
    for (const char* name : {"Clean Machine", "Mended Fence", "Clean Pool Machine", "Clean Lockers", "Clean Shower"}) {
        const GameObject* done = scene.engine.FindActive(name);
        ASSERT_NE(done, nullptr) << name;
        EXPECT_FALSE(AnyDust(Posed(*done))) << name;
    }
    // The unfinished counterparts must not be active as well, or both would stand in the same
    // place.
    for (const char* name : {"Dusty Machine", kBrokenFence, "Dirty Lockers"})
        EXPECT_EQ(scene.engine.FindActive(name), nullptr) << name;
}

// --- standing right --------------------------------------------------------------

TEST(ComplexModelsTest, TheCartStandsOnItsWheelsOnTheGroundAsItDrives) {
    PlayedScene scene(1);
    GameObject* cart = scene.engine.FindActive("Service Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(ModelOf(*cart), model::kCart);
    // Looks three times, 2.5 seconds apart, so that a cart that sinks, rises or leaves its wheels
    // behind while driving is caught.
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        // Starts from the body and takes in the tyres, so the check after the loop also fails if
        // any part of the body dips below the road.
        float lowest = LowestY(*cart);
        for (const char* tyre : {"Tyre Front Left", "Tyre Front Right", "Tyre Rear Left", "Tyre Rear Right"}) {
            const GameObject* wheel = scene.engine.FindActive(tyre);
            ASSERT_NE(wheel, nullptr);
            EXPECT_NEAR(LowestY(*wheel), 0, 0.03f) << tyre << " on the ground";
            lowest = std::min(lowest, LowestY(*wheel));
        }
        EXPECT_NEAR(lowest, 0, 0.03f);
        EXPECT_GT(LowestY(*cart), 0.05f) << "the body clear of the road";
        scene.RunFor(2.5);
    }
}

TEST(ComplexModelsTest, LeavesLieFlatOnTheGround) {
    PlayedScene scene(1);
    auto* spawner = scene.engine.FindObjectOfType<RandomObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    spawner->spawnInterval = 0.1f; // a few at once rather than one every ten seconds
    scene.RunFor(1.5);
    // Without spawned leaves the loop below would pass having checked nothing.
    ASSERT_GE(spawner->activeSpawns.size(), 2u);
    for (const auto& spawn : spawner->activeSpawns) {
        ASSERT_TRUE(spawn);
        SCOPED_TRACE(spawn->name);
        const glm::mat4 world = spawn->transform().localToWorldMatrix();
        const std::vector<PosedPart> parts = Posed(*spawn);
        ASSERT_FALSE(parts.empty());
        for (const PosedPart& part : parts) {
            // Dropping to a 3x3 matrix removes the position and leaves the part's axes as world
            // directions, still scaled, hence the normalize below.
            const glm::mat3 axes = glm::mat3(world * part.local);
            // A quad faces its -z; every other shape's up is its y.
            const glm::vec3 up = part.shape == PrimitiveType::Quad ? -glm::cross(axes[0], axes[1]) : axes[1];
            // A dot product of 0.999 allows a tilt of about 2.5 degrees, and a part lying face
            // down gives -1 and fails. The height check after it is needed too, because a tall
            // upright block also points straight up.
            EXPECT_GT(glm::dot(glm::normalize(up), glm::vec3(0, 1, 0)), 0.999f);
            const WorldBox box = BoxOf(world, part);
            EXPECT_LT(box.max.y - box.min.y, 0.15f) << "flat";
        }
    }
}

// Civilians go in where a home's door stands: each door point is on the
// ground in front of a door, within its width and a step of it.
TEST(ComplexModelsTest, EveryHomeDoorPointIsAtABuildingsDoor) {
    PlayedScene scene(1);
    // The civilians' root, with their points, is switched on later in the game.
    const auto* points = scene.engine.FindObjectOfType<Corvane::CityPointsManager>(true);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Doors.size(), std::size(kHomeDoorPoints));
    std::vector<const GameObject*> buildings;
    for (int i = 1; i <= 2; ++i)
        if (const GameObject* home = scene.engine.FindActive("Home " + std::to_string(i))) buildings.push_back(home);
    ASSERT_EQ(buildings.size(), 2u);
    for (const auto& door : points->Doors) {
        ASSERT_TRUE(door);
        const glm::vec3 point = door->position();
        // Only a label to tell the points apart in a failure message.
        SCOPED_TRACE(point.x + point.z);
        bool atDoor = false;
        for (const GameObject* building : buildings) {
            EXPECT_EQ(ModelOf(*building), model::kBuilding);
            const glm::mat4 world = building->transform().localToWorldMatrix();
            for (const PosedPart& part : Posed(*building)) {
                const WorldBox box = BoxOf(world, part);
                const glm::vec3 extent = box.max - box.min;
                const float width = std::max(extent.x, extent.z);
                // A door is known by its measures alone: 1.9 to 2.5 high, 0.8 to 1.6 wide and less
                // than 0.2 thick. This relies on the homes standing square to the axes: a door 1
                // wide turned by 45 degrees would have a box about 0.7 thick and be passed over.
                const bool doorSized = extent.y > 1.9f && extent.y < 2.5f && width > 0.8f && width < 1.6f &&
                                       std::min(extent.x, extent.z) < 0.2f;
                // The homes face west: across the door is z, out of it -x.
                const bool onStep = point.z > box.min.z && point.z < box.max.z && point.x < box.min.x &&
                                    box.min.x - point.x <= kHomeDoorStep + 0.05f &&
                                    std::abs(point.y - box.min.y) < 0.1f;
                // Both conditions must hold for the same part. box.min.x is the door's outer face,
                // so a point on it or east of it fails, as does one farther west than the step
                // plus 0.05.
                if (doorSized && onStep) atDoor = true;
            }
        }
        EXPECT_TRUE(atDoor) << "a door at " << point.x << ", " << point.z;
    }
}

} // namespace
