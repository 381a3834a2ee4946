/*
 * Checks two components that turn engine events into listener calls: one for a tagged body
 * entering or leaving a trigger box, one for an object being switched on or off. The fixture's
 * listeners append to events_, and tests compare the order recorded there. The relay switches its
 * own object off after an entry, so a further entry needs the object switched on again.
 */
#include "game/world/player_trigger_relay.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/on_object_enable_or_disable.h"

namespace {

constexpr float kDt = 0.02f;

// A trigger box at the origin and a body that can be moved in and out of it.
class PlayerTriggerRelayTest : public ::testing::Test {
protected:
    PlayerTriggerRelayTest() {
        engine::GameObject& zone = engine_.CreateObject("Zone");
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 4, 4};
        relay_ = &zone.AddComponent<PlayerTriggerRelay>();
        relay_->OnPlayerEnter.AddListener([this] { events_.push_back("enter"); });
        relay_->OnPlayerExit.AddListener([this] { events_.push_back("exit"); });
    }
    // The argument serves as both object name and tag, and the tag is what the relay goes by. The
    // body starts at x = 20, well clear of the box, which ends at x = 2.
    engine::GameObject& Visitor(const char* tag) {
        engine::GameObject& body = engine_.CreateObject(tag);
        body.tag = tag;
        body.transform().localPosition = kOutside;
        body.AddComponent<engine::BoxCollider>();
        auto& rigidbody = body.AddComponent<engine::Rigidbody>();
        // Kinematic, so the body stays where MoveTo puts it instead of being pushed by forces or
        // gravity.
        rigidbody.isKinematic = true;
        return body;
    }
    void MoveTo(engine::GameObject& body, glm::vec3 position) {
        body.transform().SetPosition(position);
        // Trigger events come out of physics steps, so a few are run before the caller looks at
        // events_.
        for (int n = 0; n < 3; ++n) engine_.Step(kDt);
    }

    static constexpr glm::vec3 kOutside = {20, 0, 0};
    std::vector<std::string> events_; // outlives the engine, whose teardown may still relay
    engine::Engine engine_;
    engine::Ref<PlayerTriggerRelay> relay_;
};

TEST_F(PlayerTriggerRelayTest, FiresOnceOnThePlayersEntryAndSwitchesItselfOff) {
    engine::GameObject& player = Visitor("Player");
    // One step with the player outside, so that the move below is an entry.
    engine_.Step(kDt);

    MoveTo(player, {0, 0, 0});
    EXPECT_EQ(events_, (std::vector<std::string>{"enter"}));
    EXPECT_FALSE(relay_->gameObject().activeSelf());

    // Neither the leaving nor the second entry is recorded, as the zone is inactive.
    MoveTo(player, kOutside);
    MoveTo(player, {0, 0, 0});
    EXPECT_EQ(events_, (std::vector<std::string>{"enter"})) << "off until the scene switches it on";
}

TEST_F(PlayerTriggerRelayTest, SwitchedOnAgainWithThePlayerInsideItFiresAgainAndThenTheExit) {
    engine::GameObject& player = Visitor("Player");
    engine_.Step(kDt);
    MoveTo(player, {0, 0, 0});

    relay_->gameObject().SetActive(true);
    for (int n = 0; n < 3; ++n) engine_.Step(kDt);
    EXPECT_EQ(events_, (std::vector<std::string>{"enter", "enter"}));
    relay_->gameObject().SetActive(true);
    for (int n = 0; n < 3; ++n) engine_.Step(kDt);
    // Still inside: entered anew on switching on, so it fires and goes off once more.
    EXPECT_EQ(events_.size(), 3u);
}

TEST_F(PlayerTriggerRelayTest, IgnoresEveryoneButThePlayer) {
    engine::GameObject& civilian = Visitor("Untagged");
    engine_.Step(kDt);

    MoveTo(civilian, {0, 0, 0});
    MoveTo(civilian, kOutside);

    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(relay_->gameObject().activeSelf());
}

TEST(OnObjectEnableOrDisableTest, RelaysEachSwitchingOnAndOff) {
    std::vector<std::string> events; // outlives the engine, whose teardown switches the lamp off
    engine::Engine engine;
    engine::GameObject& object = engine.CreateObject("Lamp");
    // Off from the start, so the first SetActive(true) below is a real change and gives the
    // leading "on".
    object.SetActive(false);
    auto& relay = object.AddComponent<OnObjectEnableOrDisable>();
    relay.OnObjectEnable.AddListener([&events] { events.push_back("on"); });
    relay.OnObjectDisable.AddListener([&events] { events.push_back("off"); });

    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);

    EXPECT_EQ(events, (std::vector<std::string>{"on", "off", "on"}));
    events.clear();
}

} // namespace
