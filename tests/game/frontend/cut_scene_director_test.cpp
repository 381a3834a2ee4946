/*
 * Runs the director's timeline in steps of simulated time and records its two events, the sky
 * change and the end, as words in one list, so that a single comparison checks both their number
 * and their order.
 */
#include "game/frontend/cut_scene_director.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

// The cut-scene's timeline on scaled time: the sky change part-way, then the end.
class CutSceneDirectorTest : public frontend_testing::FrontendFixture {
protected:
    void LoadDirector(float skyChangeAt, float length) {
        Load([&](engine::Scene& scene) {
            auto& director = scene.CreateObject("CutScene").AddComponent<CutSceneDirector>();
            director.skyChangeAt = skyChangeAt;
            director.length = length;
            director.skyChange.AddListener([this] { fired_.push_back("sky"); });
            director.end.AddListener([this] { fired_.push_back("end"); });
        });
    }
    std::vector<std::string> fired_;
};

// The checks fall at 0.9, 1.1, 2.9 and 3.1 s, on either side of the events at 1 s and 3 s, and a
// last one at 6.1 s.
TEST_F(CutSceneDirectorTest, TheSkyChangesPartWayAndTheEndFollowsAtTheLength) {
    LoadDirector(1, 3);
    RunFor(0.9);
    EXPECT_TRUE(fired_.empty());
    RunFor(0.2);
    EXPECT_EQ(fired_, std::vector<std::string>{"sky"});
    RunFor(1.8);
    EXPECT_EQ(fired_, std::vector<std::string>{"sky"});
    RunFor(0.2);
    EXPECT_EQ(fired_, (std::vector<std::string>{"sky", "end"}));
    RunFor(3);
    EXPECT_EQ(fired_.size(), 2u) << "each fires once";
}

TEST_F(CutSceneDirectorTest, APausedGameHoldsTheTimeline) {
    LoadDirector(1, 2);
    engine::Time::SetTimeScale(0);
    // Longer than the whole timeline of 2 s, so a director on unscaled time would already have
    // fired both events.
    RunFor(5);
    EXPECT_TRUE(fired_.empty());
    engine::Time::SetTimeScale(1);
    RunFor(2.1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"sky", "end"}));
}

} // namespace
