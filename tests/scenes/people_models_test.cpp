// The models of the people, the cart and the tools: each kind registered and
// built of several parts, the scenes' objects naming them, and in the played
// "GamePlay" scene a walking civilian's legs swinging, the seller talking and
// the cart's wheels turning with the road driven.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/item_script.h"
#include "game/world/civilian_controller.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/person_pose.h"
#include "tests/scenes/gameplay_scene_fixture.h"
#include "tests/scenes/person_parts.h"

namespace {

using engine::ModelLibrary;
using engine::PoseChannel;
using engine::PrimitiveType;

// The counts are lower bounds, so a design may gain parts without touching the table.
TEST(PeopleModelsTest, EveryKindIsRegisteredAndBuiltOfSeveralParts) {
    RegisterModels();
    const struct {
        const char* kind;
        std::size_t fewestParts;
    } cases[] = {{model::kCivilian, 15}, {model::kSeller, 15},
                 {model::kHeldWrench, 6}, {model::kHeldHammer, 6}, {model::kHeldBroom, 6}, {model::kBroom, 3}};
    for (const auto& c : cases) {
        const engine::ModelDesign* design = ModelLibrary::Find(c.kind);
        ASSERT_NE(design, nullptr) << c.kind;
        EXPECT_GE(design->parts.size(), c.fewestParts) << c.kind;
        // Comparing every part with the first is enough: if none differs from it, all are the same
        // primitive.
        const bool shapes = std::any_of(design->parts.begin(), design->parts.end(),
                                        [&](const auto& part) { return part.shape != design->parts[0].shape; });
        EXPECT_TRUE(shapes) << c.kind << " is more than one kind of primitive";
    }
}

// Seen from afar a person is fewer parts, all boxes, standing as tall, its
// legs in the trousers' colour, its body in its clothes and its head bare on
// top of it; the distant one walks and talks as the full one does.
TEST(PeopleModelsTest, FromAfarAPersonIsAFewBoxesThatStillReadAsThem) {
    RegisterModels();
    using engine::ModelDetail;
    // Builds one pose at the chosen detail. Stride is the same 1.2 in every call, so the full and
    // distant figures are caught at the same point of the step and their leg angles can be
    // compared; speed and talk alone vary.
    const auto posed = [](const char* kind, ModelDetail detail, float speed, float talk) {
        engine::MeshFilter filter;
        filter.model = kind;
        filter.size = {0.8f, 1.8f, 0.8f};
        filter.pose.Set(PoseChannel::Speed, speed);
        filter.pose.Set(PoseChannel::Stride, 1.2f);
        filter.pose.Set(PoseChannel::Talk, talk);
        filter.pose.Set(PoseChannel::Breath, 1);
        std::vector<engine::PosedPart> parts;
        engine::PoseModel(filter, parts, detail);
        return parts;
    };
    // Lowest and highest point, as x and y of the result. A part's own axis runs from -0.5 to 0.5
    // and its matrix scales and places it: an upright part 0.8 high with its middle at 0.4 gives 0
    // and 0.8.
    const auto span = [](const std::vector<engine::PosedPart>& parts) {
        float low = 1e9f, high = -1e9f;
        for (const auto& part : parts)
            for (const float end : {-0.5f, 0.5f}) {
                const float y = glm::vec3(part.local * glm::vec4(0, end, 0, 1)).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        return glm::vec2(low, high);
    };
    // The part covering a point of the body, by the middle nearest to it.
    const auto at = [](const std::vector<engine::PosedPart>& parts, glm::vec3 point) {
        // local[3] is the matrix's translation, the middle of the part. The nearest middle wins
        // even if the part does not reach the point, and the list must not be empty.
        return *std::min_element(parts.begin(), parts.end(), [&](const auto& a, const auto& b) {
            return glm::distance(glm::vec3(a.local[3]), point) < glm::distance(glm::vec3(b.local[3]), point);
        });
    };
    const struct {
        ModelDetail detail;
        std::size_t mostParts;
    } details[] = {{ModelDetail::Distant, 13}, {ModelDetail::Far, 3}};
    for (const char* kind : {model::kCivilian, model::kSeller}) {
        const auto full = posed(kind, ModelDetail::Full, 0, 0);
        for (const auto& d : details) {
            const auto parts = posed(kind, d.detail, 0, 0);
            const std::string what = std::string(kind) + " at detail " + std::to_string(static_cast<int>(d.detail));
            EXPECT_LE(parts.size(), d.mostParts) << what;
            // At most two thirds of the full figure, written without a division that would round:
            // 13 parts give 39, which needs a full figure of at least 20 parts, giving 40.
            EXPECT_LE(parts.size() * 3, full.size() * 2) << what;
            EXPECT_TRUE(std::all_of(parts.begin(), parts.end(), [](const auto& p) { return p.shape == PrimitiveType::Box; }))
                << what;
            // Compared with the full figure and not with a fixed height, so both may change
            // together; the feet are held to 0.01 and the top of the head to 0.06.
            EXPECT_NEAR(span(parts).x, span(full).x, 0.01f) << what << " stands on the ground";
            EXPECT_NEAR(span(parts).y, span(full).y, 0.06f) << what << " is as tall";
            // The probe points differ slightly because the middle of a leg part need not lie at
            // the same spot in the two figures. The leg has to bring its own colour, with slot -1,
            // while the body below takes slot 0.
            const engine::PosedPart leg = at(parts, {0.1f, 0.45f, 0});
            EXPECT_EQ(leg.materialSlot, -1) << what;
            EXPECT_EQ(leg.color, at(full, {0.11f, 0.5f, 0}).color) << what << ": trousers";
            EXPECT_EQ(at(parts, {0, 1.2f, 0}).materialSlot, 0) << what << ": clothes";
            EXPECT_EQ(at(parts, {0, 1.62f, 0.05f}).color, look::kSkin) << what << ": a bare face";
        }
        // Walking, the distant legs swing as the full ones; talking, the
        // forearm comes up before the chest.
        const auto walking = posed(kind, ModelDetail::Distant, 1.1f, 0);
        const auto walkingFull = posed(kind, ModelDetail::Full, 1.1f, 0);
        // Checked before the comparison, since two figures with legs hanging straight would agree
        // at 0 and prove nothing about the swing.
        EXPECT_GT(std::abs(people_test::LegAngle(walking, 0)), 10) << kind;
        // The distant figure's legs are found as numbers 0 and 1, the full one's through the named
        // indices, as the two lists of parts are ordered differently.
        EXPECT_NEAR(people_test::LegAngle(walking, 0), people_test::LegAngle(walkingFull, people_test::kLeftLeg), 0.01f)
            << kind;
        EXPECT_NEAR(people_test::LegAngle(walking, 1), people_test::LegAngle(walkingFull, people_test::kRightLeg), 0.01f)
            << kind;
        // Counts skin-coloured parts whose middle is over 0.2 in front of the body and between 1.1
        // and 1.45 high. The upper bound keeps out the face, which was looked for at 1.62.
        const auto raised = [](const std::vector<engine::PosedPart>& parts) {
            return std::count_if(parts.begin(), parts.end(), [](const auto& p) {
                return p.color == look::kSkin && p.local[3].z > 0.2f && p.local[3].y > 1.1f && p.local[3].y < 1.45f;
            });
        };
        // None may be raised at rest; without this a part that is always there would satisfy the
        // talking checks.
        EXPECT_EQ(raised(posed(kind, ModelDetail::Distant, 0, 0)), 0) << kind;
        EXPECT_GE(raised(posed(kind, ModelDetail::Distant, 0, 1)), 1) << kind << " talking";
        EXPECT_GE(raised(posed(kind, ModelDetail::Full, 0, 1)), 1) << kind << " talking in full";
    }
}

// What a player tells a held tool by: its outline, top to bottom.
struct Outline {
    // Kept in the order of the design's parts, so two tools differ if the order differs, even with
    // the same primitives.
    std::vector<PrimitiveType> shapes;
    float height = 0;
    float width = 0;
};

// OfTheHand compares colours across this whole list, so a tool added here can change which parts
// count as hand for the others.
constexpr const char* kHeldTools[] = {model::kHeldWrench, model::kHeldHammer, model::kHeldBroom};

// The hand and sleeve: in the colours every held tool has.
bool OfTheHand(const engine::PartDesign& part) {
    // A part belongs to the hand if its colour occurs in all the tools: a colour found in the
    // wrench and hammer but not in the broom stays part of the tool. It follows that a tool part
    // in a colour shared by all of them is left out of the outline. The designs must be registered
    // before this is called.
    return std::all_of(std::begin(kHeldTools), std::end(kHeldTools), [&](const char* kind) {
        const auto& parts = ModelLibrary::Find(kind)->parts;
        return std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return p.color == part.color; });
    });
}

Outline OutlineOf(const char* kind) {
    Outline outline;
    // Start beyond any real extent, so the first part counted sets all four limits. At least one
    // part has to remain once the hand is left out, or height and width come from these starting
    // values.
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    for (const auto& part : ModelLibrary::Find(kind)->parts) {
        if (OfTheHand(part)) continue;
        outline.shapes.push_back(part.shape);
        // Position is the middle of the part, so half the size goes to each side: a middle at 0.5
        // with a height of 0.2 reaches from 0.4 to 0.6.
        low = std::min(low, part.position.y - part.size.y / 2);
        high = std::max(high, part.position.y + part.size.y / 2);
        left = std::min(left, part.position.x - part.size.x / 2);
        right = std::max(right, part.position.x + part.size.x / 2);
    }
    outline.height = high - low;
    outline.width = right - left;
    return outline;
}

TEST(PeopleModelsTest, EachHeldToolHasItsOwnOutlineAndTheHandThatHoldsIt) {
    RegisterModels();
    const Outline wrench = OutlineOf(model::kHeldWrench);
    const Outline hammer = OutlineOf(model::kHeldHammer);
    const Outline broom = OutlineOf(model::kHeldBroom);
    EXPECT_NE(wrench.shapes, hammer.shapes);
    EXPECT_NE(hammer.shapes, broom.shapes);
    EXPECT_NE(wrench.shapes, broom.shapes);
    // Measured without the hand and sleeve, which would otherwise add the same extent to every
    // tool and blur the difference.
    EXPECT_GT(broom.height, 3 * hammer.height) << "the broom's long handle";
    EXPECT_GT(broom.width, 1.5f * hammer.width) << "the bristles wider than a hammer head";
    EXPECT_GT(hammer.width, 2 * 0.035f) << "the head across the handle";
    for (const char* kind : kHeldTools) {
        const auto& parts = ModelLibrary::Find(kind)->parts;
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p.color == look::kSkin; }))
            << kind;
    }
}

class PeopleInTheGameTest : public GamePlaySceneFixture {
protected:
    // Goes through the GameManager's Npcs, so the scene has to be started first. The order found
    // is the order by which the walking test indexes its records.
    std::vector<Corvane::CivilianController*> Civilians() {
        std::vector<Corvane::CivilianController*> found;
        GameManager::Instance->Npcs->GetComponentsInChildren(found, true);
        return found;
    }
    // The object must carry a MeshFilter; the result is dereferenced unchecked.
    static const engine::MeshFilter& FilterOf(const engine::GameObject& object) {
        return *object.GetComponent<engine::MeshFilter>();
    }
};

// The stage-6 visitors wait under a stage that is off at the start.
TEST_F(PeopleInTheGameTest, TheVisitorsArePeopleStandingOnTheGround) {
    Start();
    int found = 0;
    // Walks the scene's whole list of objects, because a search for active ones would miss
    // visitors under a stage that is off.
    for (const auto& object : engine_.activeScene().objects()) {
        // rfind from position 0 can match only at the start, so this passes over every name that
        // does not begin with the prefix.
        if (object->name.rfind("Visitor ", 0) != 0) continue;
        ++found;
        const engine::MeshFilter& filter = FilterOf(*object);
        EXPECT_EQ(filter.model, model::kCivilian) << object->name;
        EXPECT_NE(object->GetComponent<PersonPose>(), nullptr) << object->name;
        std::vector<engine::PosedPart> parts;
        engine::PoseModel(filter, parts);
        float lowest = 1e9f;
        for (const auto& part : parts)
            for (float y : {-0.5f, 0.5f})
                lowest = std::min(lowest, (object->transform().localToWorldMatrix() * part.local * glm::vec4(0, y, 0, 1)).y);
        EXPECT_NEAR(lowest, 0, 0.06f) << object->name << "'s feet";
    }
    // The exact count also keeps the test from passing when no name matched and the loop checked
    // nothing.
    EXPECT_EQ(found, 2);
}

TEST_F(PeopleInTheGameTest, TheScenesObjectsAreDrawnAsTheirKinds) {
    Start();
    for (Corvane::CivilianController* civilian : Civilians()) {
        EXPECT_EQ(FilterOf(civilian->gameObject()).model, model::kCivilian) << civilian->Name;
        EXPECT_NE(civilian->GetComponent<PersonPose>(), nullptr) << civilian->Name;
    }
    const struct {
        const char* object;
        const char* kind;
    } cases[] = {{"Seller", model::kSeller},
                 {"Service Cart", model::kCart},
                 {"Tyre Front Left", model::kCartWheel},
                 {"Tyre Rear Right", model::kCartWheel},
                 {"Broom", model::kBroom}};
    for (const auto& c : cases) EXPECT_EQ(FilterOf(Find(c.object)).model, c.kind) << c.object;
    // The held tools are reached through the rotator's own references, so what is checked is the
    // object the player's hand really uses.
    const auto* hands = Corvane::FPSHandRotator::Instance.Get();
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(FilterOf(*hands->Wrench).model, model::kHeldWrench);
    EXPECT_EQ(FilterOf(*hands->Hammer).model, model::kHeldHammer);
    EXPECT_EQ(FilterOf(*hands->Broom).model, model::kHeldBroom);
    // The seller's feet on the floor the collider stands on.
    const engine::GameObject& seller = Find("Seller");
    // Measured in the seller's own frame, with the object's height added afterwards: an origin at
    // 0.9 with feet at -0.9 stands on 0.
    float lowest = 1e9f;
    for (const auto& part : people_test::Posed(seller))
        lowest = std::min(lowest, glm::vec3(part.local * glm::vec4(0, -0.5f, 0, 1)).y);
    EXPECT_NEAR(seller.transform().position().y + lowest, 0, 0.01f);
}

TEST_F(PeopleInTheGameTest, AWalkingCivilianSwingsItsLegsAndAStandingOneHangsThemStraight) {
    Start();
    GameManager::Instance->NpcOn();
    const std::vector<Corvane::CivilianController*> civilians = Civilians();
    ASSERT_FALSE(civilians.empty());
    // Each waits out a pause of 3 to 9 s, then walks to a target point.
    std::vector<float> widest(civilians.size(), 0);
    // Remembers who was seen standing at least once. Without it, a civilian that never stood would
    // skip the straight-leg check unnoticed.
    std::vector<bool> stoodStraight(civilians.size(), false);
    // The longest pause is 9 s, so 14 s leave every civilian about 5 s in which to walk.
    const double until = engine::Time::time() + 14;
    while (engine::Time::time() < until) {
        engine_.Step(kDt);
        for (std::size_t i = 0; i < civilians.size(); ++i) {
            const engine::GameObject& body = civilians[i]->gameObject();
            const auto parts = people_test::Posed(body);
            const float left = people_test::LegAngle(parts, people_test::kLeftLeg);
            // Taken from the pose and not from the movement, so the legs must be straight in every
            // frame whose pose says standing, including the first one after a walk.
            if (FilterOf(body).pose.Get(PoseChannel::Speed) < 0.01f) {
                EXPECT_NEAR(left, 0, 1e-3f) << civilians[i]->Name << " standing";
                stoodStraight[i] = true;
            }
            // Keeps the largest swing to either side, since a leg passes through 0 in mid-step and
            // a single frame could show it straight while walking.
            widest[i] = std::max(widest[i], std::abs(left));
        }
    }
    for (std::size_t i = 0; i < civilians.size(); ++i) {
        EXPECT_TRUE(stoodStraight[i]) << civilians[i]->Name;
        EXPECT_GT(widest[i], 15) << civilians[i]->Name << " walked with its legs swinging";
    }
}

TEST_F(PeopleInTheGameTest, TheSellerTakesItsTalkingPoseWhileItSpeaks) {
    Start();
    // Past the player's guard on uses, which opens 5.5 s into the game.
    RunFor(5.6);
    engine::GameObject& seller = Find("Seller");
    EXPECT_FLOAT_EQ(FilterOf(seller).pose.Get(PoseChannel::Talk), 0);
    // Kept for the comparison below: talking moves the parts that are there and neither adds nor
    // removes any.
    const std::size_t idleParts = people_test::Posed(seller).size();
    seller.GetComponent<Corvane::ItemScript>()->Interact();
    // Gives the talk started by Interact time to reach the pose before it is read.
    Frames(2);
    EXPECT_FLOAT_EQ(FilterOf(seller).pose.Get(PoseChannel::Talk), 1);
    EXPECT_EQ(people_test::Posed(seller).size(), idleParts);
    // The line hides 8 s on, and the seller stands idle again.
    RunFor(8.5);
    EXPECT_FLOAT_EQ(FilterOf(seller).pose.Get(PoseChannel::Talk), 0);
    EXPECT_FLOAT_EQ(FilterOf(seller).pose.Get(PoseChannel::Speed), 0);
}

// The roll of the bar across the wheel's hub, seen in the cart's frame, in
// radians about the axle.
float HubRoll(const engine::GameObject& car, const engine::GameObject& wheel) {
    // The bar is taken as the last part of the wheel's design, so a part appended after it would
    // be measured in its place.
    const auto parts = people_test::Posed(wheel);
    // Leads from the bar to the wheel, to the world and back into the cart's frame, which takes
    // out the cart's own turning as it steers and leaves only the wheel's roll.
    const glm::mat4 inCar = glm::inverse(car.transform().localToWorldMatrix()) *
                            wheel.transform().localToWorldMatrix() * parts.back().local;
    // Column 1 is the direction of the bar's own y axis. Its length does not matter to atan2: a
    // bar pointing up gives 0, one pointing along z gives a quarter turn, about 1.57.
    const glm::vec3 bar = glm::vec3(inCar[1]);
    return std::atan2(bar.z, bar.y);
}

TEST_F(PeopleInTheGameTest, TheCartsFrontWheelsTurnWithTheRoadDriven) {
    Start();
    engine::GameObject& car = Find("Service Cart");
    engine::GameObject& wheel = Find("Tyre Front Left");
    // A wheel that does not slip turns by the distance over its radius, so 2.4 m on a radius of
    // 0.3 m would be 8 radians. Both are summed step by step to be compared at the end.
    float rolled = 0, driven = 0;
    float roll = HubRoll(car, wheel);
    glm::vec3 at = car.transform().position();
    for (int n = 0; n < 60; ++n) {
        engine_.Step(kDt);
        const float now = HubRoll(car, wheel);
        float turned = now - roll;
        // atan2 jumps by a full turn at half a turn: from 3.1 to -3.1 the difference is -6.2, and
        // adding 6.28 gives the true 0.08. This holds as long as the wheel turns less than half a
        // turn in one step.
        if (turned > 3.14159f) turned -= 6.28318f;
        if (turned < -3.14159f) turned += 6.28318f;
        rolled += turned;
        roll = now;
        // Adds up the length of each step, so the road round a bend counts in full and not just
        // the straight line from start to end.
        driven += glm::length(car.transform().position() - at);
        at = car.transform().position();
    }
    // A cart standing still would give 0 for both sums and pass the comparison below.
    ASSERT_GT(driven, 0.5f) << "the cart drove";
    // The wheel's radius is 0.3 m.
    EXPECT_NEAR(std::abs(rolled), driven / 0.3f, 0.1f * driven / 0.3f);
}

} // namespace
