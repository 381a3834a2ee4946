/*
 * Builds small scenes, steps them through time and checks which trigger and collision messages
 * reach the objects, in what order and how often. Recorders attached with Listen write to one
 * shared log, as "<listener>.<message> <other object>", and most tests compare that whole log with
 * an expected list, so an extra, missing or swapped message fails. The log grows for the length of
 * a test, so tests that look at one phase clear it first. An object without a recorder leaves no
 * lines, which is how some tests narrow the log to one side. The first half covers triggers, the
 * second collisions between solid colliders.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using PhysicsTriggerTest = PhysicsFixture;

// Consecutive repeats of an entry folded into "<entry> xN".
EventLog Folded(const EventLog& log) {
    // An empty log gives an empty result, and {"A", "A", "B"} gives {"A x2", "B"}. Equal entries
    // that are not neighbours stay apart, so the order of events is kept.
    EventLog out;
    int repeats = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        ++repeats;
        // The bounds check comes first, so the last entry is never compared with one past the end
        // and always closes its run.
        if (i + 1 < log.size() && log[i + 1] == log[i]) continue;
        out.push_back(repeats > 1 ? log[i] + " x" + std::to_string(repeats) : log[i]);
        repeats = 0;
    }
    return out;
}

// The ball starts at x = -3 and covers 5 units in the 50 steps of 0.02 s, ending at x = 2, beyond
// the 1.5 where contact stops. That leaves room for the Exit within the run.
TEST_F(PhysicsTriggerTest, ABodyPassingThroughGetsEnterStayAndExitInThatOrder) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    Listen(area.gameObject());
    SphereCollider& ball = Sphere("Ball", {-3, 0, 0});
    Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
    // With gravity the ball would sink while it crosses; without it y stays exactly 0, which is
    // checked below without a tolerance.
    body.useGravity = false;
    Listen(ball.gameObject());
    body.SetVelocity({5, 0, 0}); // through the area in 0.4 s, then away
    Step(50);

    EXPECT_EQ(ball.transform().position().y, 0.0f);
    // Both sides hear of it in every step, the trigger first.
    EventLog areaSide, ballSide;
    // Even entries belong to the area and odd ones to the ball. One lost or doubled message would
    // shift all that follow, so the owner of each line is checked while sorting.
    for (std::size_t i = 0; i < log.size(); ++i) {
        (i % 2 == 0 ? areaSide : ballSide).push_back(log[i]);
        // rfind with start position 0 can match at the front alone, so a result of 0 means "starts
        // with".
        EXPECT_EQ(log[i].rfind(i % 2 == 0 ? "Area." : "Ball.", 0), 0u) << log[i];
    }
    // Touching from x = -1.5 to x = 1.5, 0.6 s: Enter in the first step of it.
    EXPECT_EQ(Folded(areaSide),
              (EventLog{"Area.OnTriggerEnter Ball", "Area.OnTriggerStay Ball x29", "Area.OnTriggerExit Ball"}));
    // 0.6 s of contact is 30 steps of 0.02 s: one Enter and 29 Stays.
    EXPECT_EQ(Folded(ballSide),
              (EventLog{"Ball.OnTriggerEnter Area", "Ball.OnTriggerStay Area x29", "Ball.OnTriggerExit Area"}));
}

// The sphere sits on Wheel, while the body that carries it sits on the parent Cart. Both hear of
// the area, the collider's object before the body's, but the area is told of Wheel, the object
// with the collider.
TEST_F(PhysicsTriggerTest, MessagesGoToActiveEnabledBehavioursOfTheColliderAndItsBody) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    Listen(area.gameObject(), "AreaFirst");
    // A disabled recorder on the same object as an enabled one: the object still gets the message,
    // this behaviour does not.
    Listen(area.gameObject(), "AreaOff").SetEnabled(false);
    GameObject& cart = Object("Cart", {0, 0, 0});
    cart.AddComponent<Rigidbody>().isKinematic = true;
    Listen(cart, "Cart");
    GameObject& wheel = Object("Wheel", {0, 0, 0}, &cart.transform());
    wheel.AddComponent<SphereCollider>();
    Listen(wheel, "Wheel");
    Step();
    EXPECT_EQ(log, (EventLog{"AreaFirst.OnTriggerEnter Wheel", "Wheel.OnTriggerEnter Area",
                             "Cart.OnTriggerEnter Area"}));
}

// Wall and OtherArea both lie inside the area's 4 units from the start, so the silence comes from
// the lack of a body and not from a lack of overlap.
TEST_F(PhysicsTriggerTest, StaticCollidersInAStaticTriggerSendNothing) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(4.0f), true);
    Listen(area.gameObject());
    Listen(Box("Wall", {0, 0, 0}).gameObject());
    Listen(Box("OtherArea", {1, 0, 0}, glm::vec3(1.0f), true).gameObject());
    Step(5);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    // A kinematic body is enough; two triggers touch when one of them moves.
    area.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    // The overlap is old, but the pairs count as new once the area has a body, so this step gives
    // Enter and not Stay. Wall and OtherArea still have no body between them and send nothing to
    // each other.
    Step();
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerEnter Wall", "Wall.OnTriggerEnter Area", "Area.OnTriggerEnter OtherArea",
                             "OtherArea.OnTriggerEnter Area"}));
}

// The controller has no Rigidbody, yet the static trigger notices it. Player has no recorder, so
// the log holds the area's side alone.
TEST_F(PhysicsTriggerTest, ACharacterControllerWalkingInGetsEnter) {
    BoxCollider& area = Box("Area", {0, 1, 3}, glm::vec3(2.0f), true);
    Listen(area.gameObject());
    CharacterController& player = Object("Player", {0, 0, 0}).AddComponent<CharacterController>();
    // Lifts the capsule's middle to y = 1, level with the area, while the object's own position
    // stays at y = 0.
    player.center = {0, 1, 0};
    Step();
    EXPECT_TRUE(log.empty());
    // The area's near face is at z = 2. With a radius of 0.5 the player's front goes from z = 0.5
    // to z = 2.1, just inside.
    player.Move({0, 0, 1.6f});
    Step();
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerEnter Player"}));
}

// Deactivating the ball must forget the pair; if it were kept, the return would log a Stay where a
// second Enter is expected.
TEST_F(PhysicsTriggerTest, AnObjectActivatedAgainInsideATriggerEntersAgain) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    Listen(area.gameObject());
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Listen(ball.gameObject());
    Step(2);
    // The Exit is sent from within this call, which is why it can be checked before the next step.
    ball.gameObject().SetActive(false);
    // The trigger hears at once; the inactive ball hears nothing.
    EXPECT_EQ(log.back(), "Area.OnTriggerExit Ball");
    // Steps with the ball inactive must add nothing: in the list below the area's Exit is followed
    // directly by the new Enter.
    Step(2);
    ball.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(Folded(log), (EventLog{"Area.OnTriggerEnter Ball", "Ball.OnTriggerEnter Area", "Area.OnTriggerStay Ball",
                                     "Ball.OnTriggerStay Area", "Area.OnTriggerExit Ball", "Area.OnTriggerEnter Ball",
                                     "Ball.OnTriggerEnter Area", "Area.OnTriggerStay Ball",
                                     "Ball.OnTriggerStay Area"}));
}

// A body standing still for long hears of a trigger that comes to it in
// every way a trigger can, also among many changes elsewhere in one frame.
struct ArrivalCase {
    // Also serves as the test's name suffix, so it has to be unique and made of letters and
    // digits.
    std::string name;
    glm::vec3 start;
    // False makes the area solid at first. A solid static box around a kinematic body sends no
    // messages, so the log stays empty until it is turned into a trigger.
    bool startsAsTrigger;
    bool startsActive;
    // Makes the area reach the ball at the origin by the next step; `elsewhere` holds the far
    // boxes, for cases that change many colliders in the same frame.
    std::function<void(BoxCollider& area, std::vector<BoxCollider*>& elsewhere)> arrive;
};

// GoogleTest uses this to print the parameter by its name when a case fails.
std::ostream& operator<<(std::ostream& out, const ArrivalCase& c) { return out << c.name; }

class PhysicsTriggerArrivalTest : public PhysicsFixture, public ::testing::WithParamInterface<ArrivalCase> {};

// After each kind of arrival the pair must go through a full life: Enter in the first step, Stay
// in the second, Exit once the area is gone.
TEST_P(PhysicsTriggerArrivalTest, AStillBodyHearsOfATriggerThatComesToIt) {
    const ArrivalCase& c = GetParam();
    BoxCollider& area = Box("Area", c.start, glm::vec3(2.0f), c.startsAsTrigger);
    Listen(area.gameObject());
    area.gameObject().SetActive(c.startsActive);
    std::vector<BoxCollider*> elsewhere;
    // Unit boxes 3 apart, from x = 100 to x = 337 at z = 50: they touch neither each other nor
    // anything near the origin.
    for (int i = 0; i < 80; ++i) elsewhere.push_back(&Box("Far " + std::to_string(i), {100.0f + 3 * i, 0, 50}));
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Listen(ball.gameObject());
    // 2.4 s of rest, so that the ball has long been still when the trigger comes. The empty log
    // then proves that later messages are due to the arrival.
    Step(120);
    ASSERT_TRUE(log.empty());

    c.arrive(area, elsewhere);
    Step();
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerEnter Ball", "Ball.OnTriggerEnter Area"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerStay Ball", "Ball.OnTriggerStay Area"}));
    log.clear();
    // Far enough for the largest area too: grown to 12 units its near face is at x = -24, well
    // clear of the ball.
    area.transform().SetPosition({-30, 0, 0});
    Step();
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerExit Ball", "Ball.OnTriggerExit Area"}));
}

// An area that starts at x = 5 with size 2 ends at x = 4, short of the ball's 0.5. Grown to 12 it
// spans x = -1 to 11 and covers the ball without having moved.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, PhysicsTriggerArrivalTest,
    ::testing::Values(
        ArrivalCase{"MovedOntoIt", {5, 0, 0}, true, true,
                    [](BoxCollider& area, std::vector<BoxCollider*>&) { area.transform().SetPosition({0, 0, 0}); }},
        ArrivalCase{"MovedOntoItAmongManyMovesElsewhere", {5, 0, 0}, true, true,
                    [](BoxCollider& area, std::vector<BoxCollider*>& elsewhere) {
                        // All 80 far boxes move before the area does, so the one change that
                        // matters is the last of 81 in the frame.
                        for (BoxCollider* far : elsewhere) far->transform().Translate({0, 0, 1}, true);
                        area.transform().SetPosition({0, 0, 0});
                    }},
        ArrivalCase{"GrownToReachIt", {5, 0, 0}, true, true,
                    [](BoxCollider& area, std::vector<BoxCollider*>&) { area.size = glm::vec3(12.0f); }},
        ArrivalCase{"TurnedIntoATriggerAroundIt", {0, 0, 0}, false, true,
                    [](BoxCollider& area, std::vector<BoxCollider*>&) { area.isTrigger = true; }},
        ArrivalCase{"ActivatedAroundIt", {0, 0, 0}, true, false,
                    [](BoxCollider& area, std::vector<BoxCollider*>&) { area.gameObject().SetActive(true); }}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

// A capsule 2 high of radius 0.5 (a character's, or a kinematic body's)
// standing `gap` short of a trigger's near face at z = 3, level with its
// middle: it is in the trigger once the gap closes, and not a hair before.
struct CapsuleInTriggerCase {
    enum Mover { Character, CapsuleBody };
    enum Shape { TurnedBox, Ball, Pillar };
    std::string name;
    Mover mover;
    Shape shape;
    // In world units along z; negative means the capsule already reaches that far into the
    // trigger.
    float gap;
};

std::ostream& operator<<(std::ostream& out, const CapsuleInTriggerCase& c) { return out << c.name; }

class PhysicsCapsuleInTriggerTest : public PhysicsFixture,
                                    public ::testing::WithParamInterface<CapsuleInTriggerCase> {};

// The mover stands on the line x = 0, y = 1 through the trigger's middle, where each shape's
// surface is nearest, so the gap along z is the true distance.
TEST_P(PhysicsCapsuleInTriggerTest, EntersWhereTheTriggersSurfaceIs) {
    const CapsuleInTriggerCase& c = GetParam();
    GameObject& area = Object("Area", {0, 1, 0});
    // Each branch puts the near face at z = 3: the box at 5 - 2, the ball at 4 - 1, the pillar at
    // 3.5 - 0.5. A change to a size needs a matching change to the position.
    switch (c.shape) {
    case CapsuleInTriggerCase::TurnedBox: {
        BoxCollider& box = area.AddComponent<BoxCollider>();
        box.size = {4, 2, 2};
        box.isTrigger = true;
        area.transform().SetPosition({0, 1, 5});
        // If the turn were ignored, the box would reach only 1 towards the mover and its face
        // would be at z = 4, so the cases with a negative gap would get no Enter.
        area.transform().SetEulerAngles({0, 90, 0}); // 4 long along z
        break;
    }
    case CapsuleInTriggerCase::Ball: {
        SphereCollider& ball = area.AddComponent<SphereCollider>();
        ball.radius = 1;
        ball.isTrigger = true;
        area.transform().SetPosition({0, 1, 4});
        break;
    }
    case CapsuleInTriggerCase::Pillar: {
        CapsuleCollider& pillar = area.AddComponent<CapsuleCollider>();
        // Only the height is set; the position below counts on the pillar's radius being 0.5.
        pillar.height = 3;
        pillar.isTrigger = true;
        area.transform().SetPosition({0, 1, 3.5f});
        break;
    }
    }
    Listen(area);
    // A gap of -0.005 gives z = 2.505 and a front at 3.005, inside; a gap of 0.005 gives a front
    // at 2.995, outside.
    GameObject& mover = Object("Mover", {0, 0, 3 - 0.5f - c.gap});
    if (c.mover == CapsuleInTriggerCase::Character) {
        mover.AddComponent<CharacterController>().center = {0, 1, 0};
    } else {
        mover.AddComponent<CapsuleCollider>().center = {0, 1, 0};
        // A bare collider against a static trigger sends nothing, so the capsule needs a body; the
        // character controller above does without one.
        mover.AddComponent<Rigidbody>().isKinematic = true;
    }
    Step();
    EXPECT_EQ(log, c.gap < 0 ? EventLog{"Area.OnTriggerEnter Mover"} : EventLog{});
}

// The two gaps pin the surface to a band 0.01 wide. A contact margin of 0.01 around either shape
// would be enough to turn the "ShortOf" cases into an Enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsCapsuleInTriggerTest,
    ::testing::Values(
        CapsuleInTriggerCase{"CharacterInATurnedBox", CapsuleInTriggerCase::Character, CapsuleInTriggerCase::TurnedBox,
                             -0.005f},
        CapsuleInTriggerCase{"CharacterShortOfATurnedBox", CapsuleInTriggerCase::Character,
                             CapsuleInTriggerCase::TurnedBox, 0.005f},
        CapsuleInTriggerCase{"CharacterInABall", CapsuleInTriggerCase::Character, CapsuleInTriggerCase::Ball, -0.005f},
        CapsuleInTriggerCase{"CharacterShortOfABall", CapsuleInTriggerCase::Character, CapsuleInTriggerCase::Ball,
                             0.005f},
        CapsuleInTriggerCase{"CharacterInAPillar", CapsuleInTriggerCase::Character, CapsuleInTriggerCase::Pillar,
                             -0.005f},
        CapsuleInTriggerCase{"CharacterShortOfAPillar", CapsuleInTriggerCase::Character, CapsuleInTriggerCase::Pillar,
                             0.005f},
        CapsuleInTriggerCase{"BodyInATurnedBox", CapsuleInTriggerCase::CapsuleBody, CapsuleInTriggerCase::TurnedBox,
                             -0.005f},
        CapsuleInTriggerCase{"BodyShortOfATurnedBox", CapsuleInTriggerCase::CapsuleBody,
                             CapsuleInTriggerCase::TurnedBox, 0.005f},
        CapsuleInTriggerCase{"BodyInABall", CapsuleInTriggerCase::CapsuleBody, CapsuleInTriggerCase::Ball, -0.005f},
        CapsuleInTriggerCase{"BodyShortOfAPillar", CapsuleInTriggerCase::CapsuleBody, CapsuleInTriggerCase::Pillar,
                             0.005f}),
    [](const auto& info) { return info.param.name; });

struct LeaveCase {
    std::string name;
    // Takes the ball's collider, through which a case can also reach its object and transform.
    std::function<void(Collider&)> leave;
    // The area's messages from the change onwards, over three steps.
    EventLog expected;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) { return out << c.name; }

class PhysicsTriggerLeaveTest : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

// The ball has no recorder, so only the area's side is compared. Three steps after the change show
// that Exit comes once and nothing follows it.
TEST_P(PhysicsTriggerLeaveTest, TheTriggerGetsExitWhenTheOtherColliderGoes) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    Listen(area.gameObject());
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Step(3);
    // Drops the Enter and the Stays from before the change.
    log.clear();
    GetParam().leave(ball);
    Step(3);
    EXPECT_EQ(log, GetParam().expected);
}

// Disabling, deactivating and moving away take effect before the next step's messages, so no Stay
// comes before their Exit.
INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggerLeaveTest,
    // A destroyed collider is there until the end of the frame: one more Stay.
    ::testing::Values(
        LeaveCase{"Disabled", [](Collider& c) { c.SetEnabled(false); }, {"Area.OnTriggerExit Ball"}},
        LeaveCase{"Deactivated", [](Collider& c) { c.gameObject().SetActive(false); }, {"Area.OnTriggerExit Ball"}},
        LeaveCase{"ColliderDestroyed", [](Collider& c) { Destroy(c); },
                  {"Area.OnTriggerStay Ball", "Area.OnTriggerExit Ball"}},
        LeaveCase{"ObjectDestroyed", [](Collider& c) { Destroy(c.gameObject()); },
                  {"Area.OnTriggerStay Ball", "Area.OnTriggerExit Ball"}},
        LeaveCase{"MovedAway", [](Collider& c) { c.transform().SetPosition({10, 0, 0}); },
                  {"Area.OnTriggerExit Ball"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTriggerTest, TheOtherSideGetsExitWhenTheTriggerIsDisabled) {
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    Listen(area.gameObject());
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Listen(ball.gameObject());
    Step();
    log.clear();
    // Checked without a step in between: the Exits are sent from within SetEnabled.
    area.SetEnabled(false); // its object stays active, so it hears too
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerExit Ball", "Ball.OnTriggerExit Area"}));
    Step(2);
    EXPECT_EQ(log.size(), 2u);
    // Solid now: no trigger messages when it comes back.
    area.isTrigger = false;
    // The ball is kinematic and the area has no body, so as a solid pair they send no collision
    // messages either, and the count stays at 2.
    area.SetEnabled(true);
    Step(2);
    EXPECT_EQ(log.size(), 2u);
}

// Changes the scene from inside a handler, while the messages for that same pair are still being
// handed out.
TEST_F(PhysicsTriggerTest, AMessageMayDeactivateTheOtherSide) {
    class Remover : public Behaviour {
    public:
        Ref<GameObject> victim;
        void OnTriggerEnter(Collider&) override {
            if (victim) victim->SetActive(false);
        }
    };
    BoxCollider& area = Box("Area", {0, 0, 0}, glm::vec3(2.0f), true);
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    // Added before the area's recorder, so it runs first. Its SetActive sends the Exit at once,
    // before the recorder has been given the Enter, which is why Exit stands ahead of Enter in the
    // log.
    area.gameObject().AddComponent<Remover>().victim = &ball.gameObject();
    Listen(area.gameObject());
    Listen(ball.gameObject());
    Step(3);
    // The ball went during the first message: it heard nothing, the area its exit.
    EXPECT_EQ(log, (EventLog{"Area.OnTriggerExit Ball", "Area.OnTriggerEnter Ball"}));
}

// --- collisions ------------------------------------------------------------

using PhysicsCollisionTest = PhysicsFixture;

// The crate's underside starts at y = 1 over a ground whose top is y = 0, so it falls freely
// before the first contact.
TEST_F(PhysicsCollisionTest, ABoxLandingOnTheGroundEntersStaysAndExitsWhenLifted) {
    BoxCollider& ground = Ground();
    ContactRecorder& groundSide = Listen(ground.gameObject());
    BoxCollider& crate = Box("Crate", {0, 1.5f, 0});
    Rigidbody& body = crate.gameObject().AddComponent<Rigidbody>();
    ContactRecorder& crateSide = Listen(crate.gameObject());

    // Stops at the first message, so that the log holds the landing alone; at 0.02 s a step, 0.45
    // s is about 23 steps.
    const int landed = StepUntil([&] { return !log.empty(); }, 100);
    ASSERT_GT(landed, 10); // a metre of fall takes about 0.45 s
    EXPECT_LT(landed, 30);
    EXPECT_EQ(log, (EventLog{"Ground.OnCollisionEnter Crate", "Crate.OnCollisionEnter Ground"}));
    // Each side is told about the other; the normals point towards the listener.
    EXPECT_EQ(crateSide.lastCollision.collider, &ground);
    // The ground has no Rigidbody, so a listener must expect null here, while collider and
    // transform are set.
    EXPECT_EQ(crateSide.lastCollision.rigidbody, nullptr);
    EXPECT_EQ(crateSide.lastCollision.transform, &ground.transform());
    EXPECT_EQ(groundSide.lastCollision.rigidbody, &body);
    EXPECT_EQ(&groundSide.lastCollision.gameObject(), &crate.gameObject());
    // Without this check an empty contact list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(crateSide.lastCollision.contacts.empty());
    for (const ContactPoint& contact : crateSide.lastCollision.contacts) {
        EXPECT_NEAR(glm::length(contact.normal - glm::vec3(0, 1, 0)), 0.0f, 1e-3f);
        EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    }
    for (const ContactPoint& contact : groundSide.lastCollision.contacts)
        EXPECT_NEAR(glm::length(contact.normal - glm::vec3(0, -1, 0)), 0.0f, 1e-3f);

    log.clear();
    Step(50);
    // 50 steps with one Stay for each side. The total below is also 100, so the resting crate
    // never breaks contact and enters again.
    EXPECT_EQ(Only({"OnCollisionStay"}).size(), 100u);
    EXPECT_EQ(log.size(), 100u);

    log.clear();
    crate.transform().SetPosition({0, 5, 0});
    Step();
    EXPECT_EQ(log, (EventLog{"Ground.OnCollisionExit Crate", "Crate.OnCollisionExit Ground"}));
    // An Exit carries no contact points, so a handler must not read the first one unasked.
    EXPECT_TRUE(crateSide.lastCollision.contacts.empty());
}

// The boxes overlap by half a unit, yet a kinematic body is not enough here, although it is for a
// trigger.
TEST_F(PhysicsCollisionTest, OnlyADynamicBodyMakesACollision) {
    Listen(Box("Wall", {0, 0, 0}).gameObject());
    BoxCollider& pillar = Box("Pillar", {0.5f, 0, 0});
    Listen(pillar.gameObject());
    pillar.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Step(5);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST_F(PhysicsCollisionTest, AColliderDestroyedOnContactEndsItsCollisionAtOnce) {
    BoxCollider& ground = Ground();
    Listen(ground.gameObject());
    // Its underside is level with the ground's top, so contact is made without a fall.
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    Step(3);
    log.clear();
    Destroy(crate.gameObject());
    Step(2);
    // The crate exists until the end of the frame in which it is destroyed: the first step still
    // gives a Stay, then the Exit follows, and the second step adds nothing.
    EXPECT_EQ(log, (EventLog{"Ground.OnCollisionStay Crate", "Ground.OnCollisionExit Crate"}));
}

} // namespace
} // namespace engine::test
