// What the clips of the "GamePlay" scene show a player: the pose each leaves
// on what it moves, played the way the game plays it.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/cabinet_script.h"
#include "game/player/door_script.h"
#include "game/player/drawer_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/world/civilian_controller.h"
#include "scenes/clips.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::Hand_Type;
using Corvane::InteractionType;

// An angle read back in [0, 360) as the signed turn it is.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Compares angles as signed turns, so a pose read back as 359.995 degrees matches one at 0: the
// two differ by 0.005, within the 0.01 allowed, where the raw values would be almost a full turn
// apart. Position is compared in local space, to a ten-thousandth of a unit.
bool SamePose(const engine::Transform& t, glm::vec3 position, glm::vec3 euler) {
    const glm::vec3 now = t.localEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(Signed(now[axis]) - Signed(euler[axis])) > 0.01f) return false;
    return glm::distance(glm::vec3(t.localPosition), position) < 1e-4f;
}

// The scene is started in the constructor, so it is already running when a derived fixture's SetUp
// or a test body begins.
class GameplayMotionTest : public GamePlaySceneFixture {
protected:
    GameplayMotionTest() {
        Start();
        // Past the one-second guard of a first try.
        RunFor(1.5);
    }
    // Walks the player's body along -x from beside the office door, past where its leaf stands shut;
    // how far along x it got.
    float WalkThroughTheOfficeDoorway() {
        engine::GameObject& player = Find("Player");
        // Each call puts the player back at the same starting point, so the walk can be repeated
        // with the door in another state and the results compared.
        player.transform().SetPosition({-2.5f, 0.05f, -0.05f});
        auto& body = *player.GetComponent<engine::CharacterController>();
        // Forty moves of 0.1 add up to 4, so an unhindered walk ends near x = -6.5 and a blocked
        // one stops at the leaf. No frame is run between the moves, so the door keeps its pose
        // throughout.
        for (int step = 0; step < 40; ++step) body.Move({-0.1f, 0, 0});
        return player.transform().position().x;
    }
    // Looks the door up by name on each call and dereferences the result, so the scene must hold
    // an "Office Door" with a DoorScript.
    Corvane::DoorScript& OfficeDoor() { return *Find("Office Door").GetComponent<Corvane::DoorScript>(); }
};

TEST_F(GameplayMotionTest, TheOfficeDoorSwingsAQuarterTurnOnItsHingeAndItsDoorwayClears) {
    Corvane::DoorScript& door = OfficeDoor();
    // A copy taken before the swing; the exact comparison further down holds only if the turn
    // leaves the door's own position untouched.
    const glm::vec3 hinge = door.transform().position();
    ASSERT_GT(WalkThroughTheOfficeDoorway(), -3.6f) << "shut, the leaf stops the player";

    ASSERT_TRUE(door.TryToOpen());
    RunFor(0.75);
    // The 2 degree margin allows for where the frames fall around the middle of the swing. The end
    // angle, read 1.75 s after the start, gets a much tighter one because the leaf has come to
    // rest.
    EXPECT_NEAR(Signed(door.transform().localEulerAngles().y), 45, 2) << "half way";
    RunFor(1);
    EXPECT_NEAR(Signed(door.transform().localEulerAngles().y), 90, 1e-3f);
    EXPECT_EQ(door.transform().position(), hinge) << "it turns about its hinge";
    EXPECT_LT(WalkThroughTheOfficeDoorway(), -6) << "open, the player walks through";

    RunFor(1);
    // The same call that opened the door shuts it again, which is why isOpened is expected to be
    // false afterwards.
    ASSERT_TRUE(door.TryToOpen());
    RunFor(1.75);
    EXPECT_FALSE(door.isOpened);
    EXPECT_NEAR(Signed(door.transform().localEulerAngles().y), 0, 1e-3f);
    EXPECT_GT(WalkThroughTheOfficeDoorway(), -3.6f) << "shut again, it blocks again";
}

TEST_F(GameplayMotionTest, TheGatesLeavesSwingTheSameWayFromOppositeHinges) {
    auto& left = *Find("Gate Left").GetComponent<Corvane::DoorScript>();
    auto& right = *Find("Gate Right").GetComponent<Corvane::DoorScript>();
    right.isLocked = false; // as the gate's key leaves it
    // Only the left leaf is told to open, yet both must end up opened: the call has to carry the
    // right leaf along.
    left.UnlockAndOpen();
    RunFor(2.5);
    ASSERT_TRUE(left.isOpened && right.isOpened);
    EXPECT_NEAR(Signed(left.transform().localEulerAngles().y), -90, 1e-3f);
    EXPECT_NEAR(Signed(right.transform().localEulerAngles().y), 90, 1e-3f);
    // Both leaves, hinged at the gate's two ends, now reach towards -x.
    for (const Corvane::DoorScript* leaf : {&left, &right}) {
        // The leaves extend from their hinges in opposite directions along local z, hence the two
        // signs. Turning 0.55 by -90 degrees and -0.55 by 90 degrees about y both give x = -0.55,
        // so one expected value serves both leaves.
        const glm::vec3 middle = leaf->transform().TransformPoint({0, 0, leaf->leftDoor ? 0.55f : -0.55f});
        EXPECT_NEAR(middle.x - leaf->transform().position().x, -0.55f, 1e-3f) << leaf->gameObject().name;
    }
}

TEST_F(GameplayMotionTest, TheDrawerSlidesOutByItsDistanceAndBackIn) {
    auto& drawer = *Find("Desk Drawer").GetComponent<Corvane::DrawerScript>();
    const glm::vec3 shut = drawer.transform().localPosition;
    ASSERT_TRUE(drawer.Interact());
    RunFor(0.3);
    const float halfWay = drawer.transform().localPosition.z - shut.z;
    // Wide bounds around the middle of the 0.3 slide: they show that the drawer is on its way,
    // neither jumped to the end nor still shut, without fixing the shape of its motion.
    EXPECT_GT(halfWay, 0.05f);
    EXPECT_LT(halfWay, 0.25f);
    RunFor(0.5);
    EXPECT_EQ(glm::vec3(drawer.transform().localPosition), shut + glm::vec3(0, 0, 0.3f));

    // Out, it still leaves the rose it holds to be picked from the start.
    RunFor(0.5);
    // From the near plane, as the camera casts it.
    const glm::vec3 eyes = Corvane::HeroPlayerScript::Instance->MainCamera->transform().position();
    // Normalised so that multiplying it by the near plane's distance below moves the ray's start
    // by exactly that distance along the line of sight.
    const glm::vec3 towards = glm::normalize(drawer.itemInDrawer->transform().position() - eyes);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({eyes + engine::Camera::main()->nearClipPlane * towards, towards}, hit, 10,
                                         Corvane::HeroPlayerScript::Instance->LayersToCheck));
    // The ray must report the rose itself; a hit on the drawer's own collider would mean that the
    // open drawer hides what it holds.
    EXPECT_EQ(hit.collider->gameObject().name, "Rose");

    ASSERT_TRUE(drawer.Interact());
    RunFor(0.8);
    // Exact equality, so that opening and shutting leaves no drift that could build up over
    // repeated uses.
    EXPECT_EQ(glm::vec3(drawer.transform().localPosition), shut);
}

TEST_F(GameplayMotionTest, TheCabinetsLeavesSwingOutwards) {
    auto& cabinet = *Find("Wall Cabinet").GetComponent<Corvane::CabinetScript>();
    engine::Transform& left = *cabinet.transform().Find(clips::kCabinetLeftLeaf);
    engine::Transform& right = *cabinet.transform().Find(clips::kCabinetRightLeaf);
    // Measured while shut, on the left leaf only, and used as the starting depth for both leaves.
    const float front = left.TransformPoint({0.225f, 0, 0}).z;
    ASSERT_TRUE(cabinet.Open());
    RunFor(1.2);
    EXPECT_NEAR(Signed(left.localEulerAngles().y), -100, 1e-3f);
    EXPECT_NEAR(Signed(right.localEulerAngles().y), 100, 1e-3f);
    // Each leaf's middle has come out into the room.
    EXPECT_GT(left.TransformPoint({0.225f, 0, 0}).z, front + 0.2f);
    // The right leaf's middle lies on the other side of its hinge, hence the negative x. At 100
    // degrees a point 0.225 from the hinge comes out by 0.225 * sin(100), about 0.22, just over
    // the 0.2 asked for.
    EXPECT_GT(right.TransformPoint({-0.225f, 0, 0}).z, front + 0.2f);
}

struct ToolCase {
    const char* model;
    // A pointer to member, since the table is built without any scene; each test applies it to the
    // rotator of the scene it has started.
    engine::Ref<engine::GameObject> Corvane::FPSHandRotator::*field;
    Hand_Type hand;
    InteractionType use;
    // The stroke's duration in seconds, from which the test works out when to look at the pose.
    float length;
};
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.model; }

class GameplayToolMotionTest : public GameplayMotionTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(GameplayToolMotionTest, AStrokeMovesTheToolAwayFromRestAndBringsItBack) {
    const ToolCase& c = GetParam();
    auto& rotator = *Find("Player").GetComponent<Corvane::FPSHandRotator>();
    rotator.Switch_Hand(c.hand);
    // One frame lets the switch take effect before the model is checked and its rest pose is read.
    Frames(1);
    ASSERT_TRUE(rotator.*c.field);
    engine::GameObject& model = *(rotator.*c.field);
    ASSERT_TRUE(model.activeInHierarchy()) << "in hand";
    // Both halves of the rest pose are copied after the switch and before the stroke, so they
    // describe the tool as held, whatever offset it is held at.
    const glm::vec3 restPosition = model.transform().localPosition;
    const glm::vec3 restAngles = model.transform().localEulerAngles();

    rotator.AnimateHand(c.use);
    // For the hammer's 0.6 s this looks at 0.24 s, then at 0.7 s, which is 0.1 s past the end.
    RunFor(c.length * 0.4f);
    EXPECT_FALSE(SamePose(model.transform(), restPosition, restAngles)) << "mid-stroke";
    RunFor(c.length * 0.6f + 0.1f);
    EXPECT_FALSE(model.GetComponent<engine::Animation>()->isPlaying());
    EXPECT_TRUE(SamePose(model.transform(), restPosition, restAngles)) << "back at rest";
}

INSTANTIATE_TEST_SUITE_P(Tools, GameplayToolMotionTest,
                         ::testing::Values(ToolCase{"Broom", &Corvane::FPSHandRotator::Broom,
                                                    Hand_Type::Clean, InteractionType::Clean, 1.0f},
                                           ToolCase{"Hammer", &Corvane::FPSHandRotator::Hammer,
                                                    Hand_Type::Build, InteractionType::Build, 0.6f},
                                           ToolCase{"Wrench", &Corvane::FPSHandRotator::Wrench,
                                                    Hand_Type::Repair, InteractionType::Repair, 0.8f}),
                         [](const auto& info) { return std::string(info.param.model); });

TEST_F(GameplayMotionTest, AnOldPapersSheetCrumplesIntoABallBeforeItFalls) {
    auto& paper = *Find("Old Paper").GetComponent<Corvane::ItemScript>();
    engine::GameObject& sheet = Find("Old Paper Sheet");
    ASSERT_EQ(glm::vec3(sheet.transform().localScale), glm::vec3(1, 1, 1)) << "flat on the wall";
    // Starts the paper's animation routine directly, so the timings below count from its first
    // step and not from a player's interaction.
    paper.StartRoutine(paper.OldPaperAnimate());
    RunFor(0.9);
    EXPECT_NEAR(sheet.transform().localScale.x, 4, 1e-4f);
    EXPECT_NEAR(sheet.transform().localScale.y, 0.4f, 1e-4f);
    EXPECT_NEAR(sheet.transform().localScale.z, 0.4f, 1e-4f);
    RunFor(0.3);
    // The reference to the sheet was taken while it was shown and is still used here, once it has
    // been switched off.
    EXPECT_FALSE(sheet.activeSelf()) << "the ball is the paper now, falling";
}

TEST_F(GameplayMotionTest, ACivilianSwaysAsItWalksAndLeansAsItTalksThenStandsUpright) {
    GameManager::Instance->NpcOn();
    std::vector<Corvane::CivilianController*> civilians;
    GameManager::Instance->Npcs->GetComponentsInChildren(civilians, true);
    ASSERT_FALSE(civilians.empty());
    Corvane::CivilianController& civilian = *civilians[0];
    const auto& animator = *civilian.GetComponent<engine::Animator>();
    // Packs the x turn and the z turn into a vec2, so in the checks below lean().y is the sideways
    // z angle, not a turn about y.
    auto lean = [&] {
        const glm::vec3 angles = civilian.transform().localEulerAngles();
        return glm::vec2(Signed(angles.x), Signed(angles.z));
    };

    // A civilian pauses a few seconds before it sets off.
    float widestSway = 0;
    // Stops as soon as a sway over 2 degrees is seen, with 1000 frames as the limit. Only frames
    // in the Walk state count, so a lean from another state can't satisfy the check.
    for (int n = 0; n < 1000 && widestSway <= 2; ++n) {
        Frames(1);
        if (animator.CurrentState() == "Walk") widestSway = std::max(widestSway, std::abs(lean().y));
    }
    EXPECT_GT(widestSway, 2) << "from foot to foot";

    // Places the player 3 units from the civilian before the interaction, wherever its walk has
    // taken it.
    Corvane::HeroPlayerScript::Instance->transform().SetPosition(civilian.transform().position() +
                                                                 glm::vec3(-3, 1, 0));
    civilian.GetComponent<Corvane::ItemScript>()->Interact();
    RunFor(0.4);
    const std::string talk = animator.CurrentState();
    ASSERT_TRUE(talk == "Talk0" || talk == "Talk1") << talk;
    // The length of both angles together, because either talk clip may be playing and the lean may
    // be about x or about z.
    EXPECT_GT(glm::length(lean()), 3) << "a nod or a tilt";
    RunFor(1.5);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "it stands, talked to";
    EXPECT_LT(glm::length(lean()), 1e-3f) << "upright";
}

// The hands' heights over `seconds`, lowest and highest.
struct Span {
    // The limits start inverted so that the first sample replaces both. Until then size() is
    // negative, so it means something only after at least one sample.
    float low = 1e9f;
    float high = -1e9f;
    float size() const { return high - low; }
};

class GameplayHandBobTest : public GameplayMotionTest {
protected:
    Span HandsHeightWhile(float vertical, double seconds) {
        // The axis stays at this value after the method returns, so the next call begins with the
        // player still moving as this one left it.
        engine_.input().SetAxis("Vertical", vertical);
        Span span;
        for (int n = 0; n < static_cast<int>(seconds / kDt); ++n) {
            Frames(1);
            // The local height is read, which leaves out any rise or fall of the parent the hands
            // hang from.
            const float y = hands_->localPosition.y;
            span.low = std::min(span.low, y);
            span.high = std::max(span.high, y);
        }
        return span;
    }
    // Done here and not in a constructor because ASSERT macros return from the function, which a
    // constructor does not allow; a failure here also keeps the test body from running with hands_
    // still null.
    void SetUp() override {
        // The walk is the player's once the day has started.
        for (int n = 0; n < 500 && !Corvane::FirstPersonController::Instance->IsActiveAndEnabled(); ++n) Frames(1);
        ASSERT_TRUE(Corvane::FirstPersonController::Instance->IsActiveAndEnabled());
        hands_ = &Corvane::HeroPlayerScript::Instance->FPSHands->transform();
    }
    engine::Transform* hands_ = nullptr;
};

TEST_F(GameplayHandBobTest, TheHandsBobWhileThePlayerWalksAndStayStillWhileItStands) {
    EXPECT_LT(HandsHeightWhile(0, 1).size(), 1e-6f) << "standing";
    const Span walking = HandsHeightWhile(1, 2);
    EXPECT_GT(walking.size(), 0.02f) << "a dip with each step";
    EXPECT_LT(walking.size(), 0.03f);
    // The result is dropped on purpose: the hands may still move while the player slows, and those
    // frames would spoil the standing check that follows.
    HandsHeightWhile(0, 0.5); // slowing down to a stop
    EXPECT_LT(HandsHeightWhile(0, 1).size(), 1e-6f) << "standing again";
}

class GameplayHudMotionTest : public GameplayMotionTest {
protected:
    Corvane::GameCanvas& Hud() { return *Corvane::GameCanvas::Instance; }
};

TEST_F(GameplayHudMotionTest, TheMoneyNoticePopsUpFromNothingToItsSizeAndLeaves) {
    Hud().Show_SpendGet(25);
    engine::GameObject& notice = *Hud().Panel_SpendGetNotification;
    Frames(1);
    // Read one frame after the notice is shown, since the pop is quick: 0.12 s later the scale has
    // already passed 1, and it then settles back to exactly 1.
    EXPECT_LT(notice.transform().localScale.x, 0.3f) << "just begun";
    RunFor(0.12);
    EXPECT_GT(notice.transform().localScale.x, 1) << "a little past its size";
    RunFor(0.5);
    EXPECT_EQ(glm::vec3(notice.transform().localScale), glm::vec3(1, 1, 1));
    EXPECT_TRUE(notice.activeSelf());
    RunFor(1);
    EXPECT_FALSE(notice.activeSelf()) << "gone when its clip is over";
}

TEST_F(GameplayHudMotionTest, TheBloodFlashAndTheBlinkFade) {
    engine::Image& blood = *Hud().Image_Sprite_Blood;
    Hud().Show_Blood_Effect();
    RunFor(0.5);
    EXPECT_NEAR(blood.color.a, 0.35f, 0.02f);

    engine::Image& blink = *Hud().image_Blinking;
    // The blink's image object is activated first, so that it is active when the clip starts on
    // it.
    blink.gameObject().SetActive(true);
    Hud().Blink();
    RunFor(0.6);
    EXPECT_NEAR(blink.color.a, 0.5f, 0.02f) << "the eyes half open";
    RunFor(0.7);
    // Read 1.3 s after the blink began, when the fade is over, so the alpha is compared exactly.
    EXPECT_EQ(blink.color.a, 0);

    // Played straight on the Animation that sits beside the blink image. It starts from the clear
    // image the blink left, so an alpha of 1 can only come from this clip.
    blink.GetComponent<engine::Animation>()->Play("GotoSleep");
    RunFor(2.1);
    EXPECT_EQ(blink.color.a, 1) << "asleep";
}

} // namespace
