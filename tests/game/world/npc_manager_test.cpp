/*
 * Checks a schedule that sends civilians home through doors at night and lets them out again in
 * the morning, each change happening once. Some tests let engine time run until the repeating
 * check comes round at 10 s; others set the game clock and call CheckTimeAndDecide directly.
 * SendEveryoneToHome remembers the last decision, so the state left by one check matters to the
 * next one within a test.
 */
#include "game/world/npc_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/time.h"
#include "tests/game/world/civilians_fixture.h"

namespace Corvane::testing {
namespace {

constexpr float kHour = 3600;

class NPCManagerTest : public CiviliansFixture {
protected:
    NPCManagerTest() {
        civilianCount_ = 3;
        LoadGameplay();
    }

    // Compares pointers: the target has to be one of the door transforms themselves, not just a
    // point near one.
    bool AtADoor(std::size_t index) {
        const engine::Transform* target = civilian(index).target.Get();
        const auto& doors = points().Doors;
        return std::any_of(doors.begin(), doors.end(), [&](const auto& door) { return door.Get() == target; });
    }
    // A civilian who has gone in through a door is switched off, so home means inactive.
    bool AllAtHome() {
        for (std::size_t i = 0; i < civilians_.size(); ++i)
            if (civilian(i).gameObject().activeSelf()) return false;
        return true;
    }
};

TEST_F(NPCManagerTest, TheFirstTestOfTheDayLeavesEveryoneOut) {
    RunFor(10.1);
    EXPECT_FALSE(schedule().SendEveryoneToHome);
    for (std::size_t i = 0; i < civilians_.size(); ++i) {
        EXPECT_FALSE(civilian(i).isGoingHome);
        EXPECT_TRUE(civilian(i).gameObject().activeSelf());
    }
}

TEST_F(NPCManagerTest, TheRepeatingTestAfterEightPmSendsEveryoneHomeThroughADoor) {
    // Past 20:00 five seconds in; the first test comes at 10 s.
    clock().time = 20 * kHour - 5 * 128;
    // The clock starts 640 game seconds short of 20:00 and gains 128 a second; after 9.9 s it
    // stands about 627 s past the hour, with no check made yet.
    RunFor(9.9);
    EXPECT_GT(clock().time, 20 * kHour);
    EXPECT_FALSE(schedule().SendEveryoneToHome) << "no test before 10 s";
    RunFor(0.2);
    EXPECT_TRUE(schedule().SendEveryoneToHome);
    for (std::size_t i = 0; i < civilians_.size(); ++i) {
        EXPECT_TRUE(civilian(i).isGoingHome);
        EXPECT_TRUE(AtADoor(i)) << "civilian " << i;
        EXPECT_GE(agentOf(i).speed, 1.5f);
    }
    EXPECT_TRUE(RunUntil([&] { return AllAtHome(); }, 80)) << "all go in through their doors";
}

TEST_F(NPCManagerTest, TwoTestsAfterEightPmSendEveryoneHomeOnlyOnce) {
    clock().time = 21 * kHour;
    schedule().CheckTimeAndDecide();
    ASSERT_TRUE(schedule().SendEveryoneToHome);
    // Re-aimed by hand: a second send would draw a door again.
    civilian(0).target = points().TargetPoints[0];
    clock().time = 22 * kHour;
    schedule().CheckTimeAndDecide();
    EXPECT_EQ(civilian(0).target.Get(), points().TargetPoints[0].Get());
    EXPECT_TRUE(schedule().SendEveryoneToHome);
}

TEST_F(NPCManagerTest, TheMorningTestLetsEveryoneOutOnceAndNotBeforeEight) {
    clock().time = 21 * kHour;
    schedule().CheckTimeAndDecide();
    ASSERT_TRUE(RunUntil([&] { return AllAtHome(); }, 80));

    clock().time = 3 * kHour;
    schedule().CheckTimeAndDecide();
    EXPECT_TRUE(AllAtHome()) << "between midnight and 08:00 they stay in";
    EXPECT_TRUE(schedule().SendEveryoneToHome);

    // One second past 08:00, 28801 s into the day, is enough to let them out.
    clock().time = 8 * kHour + 1;
    schedule().CheckTimeAndDecide();
    EXPECT_FALSE(schedule().SendEveryoneToHome);
    for (std::size_t i = 0; i < civilians_.size(); ++i) {
        EXPECT_TRUE(civilian(i).gameObject().activeSelf());
        EXPECT_FALSE(civilian(i).isGoingHome);
    }
    // Marked by hand: a second let-out would clear it.
    civilian(0).hasPath = true;
    clock().time = 9 * kHour;
    schedule().CheckTimeAndDecide();
    EXPECT_TRUE(civilian(0).hasPath);
}

TEST_F(NPCManagerTest, AMissingCivilianIsLoggedAndTheOthersStillGoHome) {
    // The empty entry goes in front, so the log calls it civilian 0, while the fixture's
    // civilian(0) is still a real one.
    schedule().Civilians.insert(schedule().Civilians.begin(), engine::Ref<CivilianController>());
    clock().time = 21 * kHour;
    schedule().CheckTimeAndDecide();
    EXPECT_TRUE(civilian(0).isGoingHome);
    EXPECT_TRUE(civilian(2).isGoingHome);
    bool logged = false;
    for (const auto& line : log_.Lines())
        logged |= line.level == engine::LogLevel::Error && line.text.find("civilian 0 is missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace Corvane::testing
