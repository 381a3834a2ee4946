/*
 * Runs the hero's vitals, damage, death, keys and control switching inside a loaded gameplay
 * scene, and checks the hero, the HUD bars and the time scale against each other. A test first
 * sets options_ or beforeAwake_ if the scene must start differently, then calls LoadGameplay, and
 * after that writes the hero's public values directly. That order matters, because scene start
 * takes the totals from the values it finds, so a value written earlier would move the ceiling
 * too. RunFor and RunUntil then let game time pass, and the timed checks sit a little before and a
 * little after a tick so that frame rounding cannot decide the result.
 */
#include "game/player/hero_player_script.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

class HeroPlayerScriptTest : public GameplayFixture {
protected:
    bool BloodShown() { return canvas().Image_Sprite_Blood->gameObject().activeSelf(); }
};

TEST_F(HeroPlayerScriptTest, SceneStartTakesTotalsFromTheValuesAndPlaysAtNormalSpeed) {
    // The clock starts slowed down so that the scale of 1 checked below must have been written by
    // the scene start.
    engine::Time::SetTimeScale(0.5f);
    // The totals end up as 120 and 300 instead of the 100 and 1000 the other tests see, which
    // shows they are read from the current values. The bars are emptied so that a full bar
    // afterwards proves a refresh.
    beforeAwake_ = [](GameplayScene& s) {
        s.hero->Health = 120;
        s.hero->Stamina = 300;
        s.canvas->Image_Health->SetFillAmount(0);
        s.canvas->Image_Stamina->SetFillAmount(0);
    };
    LoadGameplay();

    EXPECT_FLOAT_EQ(hero().TotalHealth, 120);
    EXPECT_FLOAT_EQ(hero().TotalStamina, 300);
    EXPECT_FLOAT_EQ(hero().TotalFullness, 100);
    EXPECT_FLOAT_EQ(hero().TotalHydration, 100);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(canvas().Image_Health->fillAmount(), 1);
    EXPECT_FLOAT_EQ(canvas().Image_Stamina->fillAmount(), 1);
    EXPECT_EQ(HeroPlayerScript::Instance.Get(), &hero());
}

// One row of the vitals table: prepare puts the hero into a state, act makes the call under test,
// and vital and bar read back the two results to compare.
struct VitalCase {
    std::string name;
    std::function<void(HeroPlayerScript&)> prepare;
    std::function<void(HeroPlayerScript&)> act;
    std::function<float(const HeroPlayerScript&)> vital;
    float expected;
    std::function<float(const GameCanvas&)> bar;
    float expectedFill;
};
// GoogleTest finds this overload by argument lookup and prints the row's name on a failure, not
// the raw bytes of the struct.
void PrintTo(const VitalCase& c, std::ostream* os) { *os << c.name; }

class HeroVitalTest : public HeroPlayerScriptTest, public ::testing::WithParamInterface<VitalCase> {};

// prepare runs after the load, when the totals are already fixed, so lowering a value here leaves
// its ceiling alone.
TEST_P(HeroVitalTest, ChangesTheVitalWithinItsCeilingAndRefreshesItsBar) {
    LoadGameplay();
    GetParam().prepare(hero());

    GetParam().act(hero());

    EXPECT_FLOAT_EQ(GetParam().vital(hero()), GetParam().expected);
    EXPECT_FLOAT_EQ(GetParam().bar(canvas()), GetParam().expectedFill);
}

float StaminaOf(const HeroPlayerScript& h) { return h.Stamina; }
float HealthOf(const HeroPlayerScript& h) { return h.Health; }
float FullnessOf(const HeroPlayerScript& h) { return h.Fullness; }
float HydrationOf(const HeroPlayerScript& h) { return h.Hydration; }
float StaminaBar(const GameCanvas& c) { return c.Image_Stamina->fillAmount(); }
float HealthBar(const GameCanvas& c) { return c.Image_Health->fillAmount(); }
float HungerBar(const GameCanvas& c) { return c.Image_Hungriness->fillAmount(); }
float ThirstBar(const GameCanvas& c) { return c.Image_Thirst->fillAmount(); }

// Each action has one row that would pass its ceiling or one that stays below it. Rest adds 50:
// 990 would give 1040 and stops at 1000, while 500 becomes 550 and fills 550 / 1000 = 0.55 of the
// bar. Heal also adds 50, so 80 stops at 100 and 20 becomes 70.
INSTANTIATE_TEST_SUITE_P(
    Caps, HeroVitalTest,
    ::testing::Values(
        VitalCase{"RestNearTheTop", [](auto& h) { h.Stamina = 990; }, [](auto& h) { h.Rest(); }, StaminaOf, 1000,
                  StaminaBar, 1},
        VitalCase{"RestFromHalf", [](auto& h) { h.Stamina = 500; }, [](auto& h) { h.Rest(); }, StaminaOf, 550,
                  StaminaBar, 0.55f},
        VitalCase{"HealCapsAtTheTotal", [](auto& h) { h.Health = 80; }, [](auto& h) { h.Heal(); }, HealthOf, 100,
                  HealthBar, 1},
        VitalCase{"HealFromLow", [](auto& h) { h.Health = 20; }, [](auto& h) { h.Heal(); }, HealthOf, 70, HealthBar,
                  0.7f},
        VitalCase{"EatCapsAtOneHundred", [](auto& h) { h.Fullness = 90; }, [](auto& h) { h.Eat(30); }, FullnessOf,
                  100, HungerBar, 1},
        VitalCase{"DrinkBelowTheCap", [](auto& h) { h.Hydration = 40; }, [](auto& h) { h.Drink(25); }, HydrationOf,
                  65, ThirstBar, 0.65f}),
    [](const auto& info) { return info.param.name; });

// The ticks fall at 1 s, 1.25 s, 1.5 s and so on, each adding one point. The checks are at 0.9 s
// (no tick), 1.1 s (one tick, 501) and 2.1 s (four more, 505).
TEST_F(HeroPlayerScriptTest, StaminaRefillStartsAfterOneSecondAndTicksEveryQuarter) {
    LoadGameplay();
    hero().Stamina = 500;

    RunFor(0.9);
    EXPECT_FLOAT_EQ(hero().Stamina, 500);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(hero().Stamina, 501);
    EXPECT_FLOAT_EQ(canvas().Image_Stamina->fillAmount(), 0.501f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hero().Stamina, 505);
}

TEST_F(HeroPlayerScriptTest, StaminaRefillStopsAtTheTotal) {
    LoadGameplay();
    // The half point makes the last step overshoot: 998.5, 999.5, then 1000.5 if it were not held
    // at 1000.
    hero().Stamina = 998.5f;

    RunFor(3);

    EXPECT_FLOAT_EQ(hero().Stamina, 1000);
}

TEST_F(HeroPlayerScriptTest, LeftShiftStopsTheRefillUntilTheNextTickAfterRelease) {
    LoadGameplay();
    hero().Stamina = 500;
    // Waiting for a real tick fixes the phase of the timer, so the times below can be counted from
    // lastTick.
    ASSERT_TRUE(RunUntil([&] { return hero().Stamina > 500; }, 2));
    const double lastTick = engine::Time::time();
    const float stamina = hero().Stamina;

    input().Press(engine::KeyCode::LeftShift);
    RunFor(1.1); // four ticks pass while held
    EXPECT_FLOAT_EQ(hero().Stamina, stamina);
    input().Release(engine::KeyCode::LeftShift);

    ASSERT_TRUE(RunUntil([&] { return hero().Stamina > stamina; }, 1));
    // The ticks at 0.25, 0.5, 0.75 and 1.0 s fall while the key is down and add nothing, so the
    // next gain comes at 1.25 s. Holding the key therefore skips ticks without restarting the
    // one-second delay. The tolerance is one frame, since a tick is seen at the end of the frame
    // it falls in.
    EXPECT_NEAR(engine::Time::time() - lastTick, 1.25, kDt + 1e-4);
    EXPECT_FLOAT_EQ(hero().Stamina, stamina + 1);
}

// The drains come at 5 s and 15 s; the checks stand at 4.9, 5.1 and 15.1 s. A tick takes 1 from
// Fullness and 2 from Hydration, and Health stays at 100 as long as neither is empty.
TEST_F(HeroPlayerScriptTest, HungerAndThirstDrainFromFiveSecondsEveryTen) {
    options_.hungrinessActive = true;
    options_.thirstActive = true;
    LoadGameplay();

    RunFor(4.9);
    EXPECT_FLOAT_EQ(hero().Fullness, 100);
    EXPECT_FLOAT_EQ(hero().Hydration, 100);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(hero().Fullness, 99);
    EXPECT_FLOAT_EQ(hero().Hydration, 98);
    RunFor(10);
    EXPECT_FLOAT_EQ(hero().Fullness, 98);
    EXPECT_FLOAT_EQ(hero().Hydration, 96);
    EXPECT_FLOAT_EQ(canvas().Image_Hungriness->fillAmount(), 0.98f);
    EXPECT_FLOAT_EQ(canvas().Image_Thirst->fillAmount(), 0.96f);
    EXPECT_FLOAT_EQ(hero().Health, 100);
}

TEST_F(HeroPlayerScriptTest, InactiveHungerAndThirstNeverChangeAndNeverStarve) {
    LoadGameplay();

    // Long enough to cover several ten-second drain periods, had either need been active.
    RunFor(65);

    EXPECT_FLOAT_EQ(hero().Fullness, 100);
    EXPECT_FLOAT_EQ(hero().Hydration, 100);
    EXPECT_FLOAT_EQ(hero().Health, 100);
    EXPECT_FALSE(canvas().isGameOver);
}

// Which needs are active, and start values that lie at most one drain away from empty.
struct StarvationCase {
    std::string name;
    bool hungrinessActive;
    bool thirstActive;
    float fullness;
    float hydration;
};
void PrintTo(const StarvationCase& c, std::ostream* os) { *os << c.name; }

class HeroStarvationTest : public HeroPlayerScriptTest, public ::testing::WithParamInterface<StarvationCase> {};

TEST_P(HeroStarvationTest, AnEmptyNeedKillsInTheSameTickWithFlashAndGameOver) {
    options_.hungrinessActive = GetParam().hungrinessActive;
    options_.thirstActive = GetParam().thirstActive;
    LoadGameplay();
    hero().Fullness = GetParam().fullness;
    hero().Hydration = GetParam().hydration;

    // The comparison with exactly 0 also proves the clamp: in the "Both" row 0.5 - 1 and 1.5 - 2
    // would go negative and never match. Six seconds is enough to include the first drain at 5 s.
    ASSERT_TRUE(RunUntil([&] { return hero().Fullness == 0 || hero().Hydration == 0; }, 6));
    EXPECT_FLOAT_EQ(hero().Health, 0) << "dies in the tick that empties the need";
    EXPECT_FLOAT_EQ(canvas().Image_Health->fillAmount(), 0);
    EXPECT_TRUE(BloodShown());
    EXPECT_TRUE(AnimationOn(canvas().Image_Sprite_Blood->gameObject()).IsPlaying("BloodEffect"));
    EXPECT_TRUE(canvas().isGameOver);
    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_FALSE(scene_.mover->IsEnabled());
    EXPECT_FALSE(scene_.hands->activeSelf());
    EXPECT_FALSE(scene_.look->IsEnabled());
    EXPECT_FLOAT_EQ(scene_.look->fCamShakeImpulse, 0.2f);
    // The panel waits: it is still hidden at 3.9 s after death and visible at 4.1 s. The time
    // scale stays at 1 until then, because the delay itself needs game time to pass, and drops to
    // 0 together with the panel.
    EXPECT_FALSE(canvas().Panel_GameOver->activeSelf());

    RunFor(1.1);
    EXPECT_FALSE(BloodShown()) << "the flash ends after 1 s";
    RunFor(2.8);
    EXPECT_FALSE(canvas().Panel_GameOver->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    RunFor(0.2);
    EXPECT_TRUE(canvas().Panel_GameOver->activeSelf());
    EXPECT_FALSE(canvas().Panel_GameUI->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

// An inactive need keeps its full 100, so in the first two rows death can come only from the need
// that is switched on.
INSTANTIATE_TEST_SUITE_P(Needs, HeroStarvationTest,
                         ::testing::Values(StarvationCase{"Hunger", true, false, 1, 100},
                                           StarvationCase{"Thirst", false, true, 100, 2},
                                           StarvationCase{"Both", true, true, 0.5f, 1.5f}),
                         [](const auto& info) { return info.param.name; });

// The parameter is the health the hero has when the empty need is checked.
class HeroFatalDamageTest : public HeroPlayerScriptTest, public ::testing::WithParamInterface<float> {};

// An empty need deals the health rounded (ties to even) plus one, so even a
// half that rounds down is enough.
TEST_P(HeroFatalDamageTest, AnEmptyNeedAlwaysKills) {
    LoadGameplay();
    hero().Health = GetParam();
    hero().Fullness = 0; // the need was emptied elsewhere; the check still runs

    // The check comes with the first tick at 5 s. With 2.5 health the damage is 2 + 1 = 3, and
    // with 3.4 it is 3 + 1 = 4; rounding alone would leave 0.5 and 0.4 behind.
    RunFor(5.1);

    EXPECT_FLOAT_EQ(hero().Health, 0);
    EXPECT_TRUE(canvas().isGameOver);
}

INSTANTIATE_TEST_SUITE_P(Healths, HeroFatalDamageTest, ::testing::Values(0.5f, 1.5f, 2.5f, 3.4f, 99.5f, 100.0f));

// Damage below the remaining health shares the flash and the camera impulse with death, but leaves
// the controls and the hands on.
TEST_F(HeroPlayerScriptTest, NonFatalDamageFlashesAndShakesOnly) {
    LoadGameplay();

    hero().GetDamage(30);

    EXPECT_FLOAT_EQ(hero().Health, 70);
    EXPECT_FLOAT_EQ(canvas().Image_Health->fillAmount(), 0.7f);
    EXPECT_TRUE(BloodShown());
    EXPECT_FLOAT_EQ(scene_.look->fCamShakeImpulse, 0.2f);
    EXPECT_FALSE(canvas().isGameOver);
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_TRUE(scene_.hands->activeSelf());
    RunFor(1.1);
    EXPECT_FALSE(BloodShown());
}

TEST_F(HeroPlayerScriptTest, OverkillStopsAtZeroAndEndsTheGame) {
    LoadGameplay();

    hero().GetDamage(250);

    EXPECT_FLOAT_EQ(hero().Health, 0);
    EXPECT_TRUE(canvas().isGameOver);
    EXPECT_FALSE(scene_.controller->IsEnabled());
    hero().Stamina = 10;
    // Two seconds would be enough for a running refill to add points, as it starts one second
    // after the scene does.
    RunFor(2);
    EXPECT_FLOAT_EQ(hero().Stamina, 10) << "no refill after death";
}

TEST_F(HeroPlayerScriptTest, DuplicateKeysAreKeptInPickUpOrder) {
    LoadGameplay();

    hero().Grab_Key(3);
    hero().Grab_Key(7);
    hero().Grab_Key(3);

    EXPECT_EQ(hero().Keys_Grabbed, (std::vector<int>{3, 7, 3}));
    // Picking keys up does not select one: the current key still reads -1 with three keys held.
    EXPECT_EQ(hero().GetCurrentKey(), -1);
}

TEST_F(HeroPlayerScriptTest, ChangeTagHidesThePlayerFromTaggedSearches) {
    LoadGameplay();

    hero().ChangeTag(true);
    EXPECT_EQ(hero().gameObject().tag, "Untagged");
    hero().ChangeTag(false);
    EXPECT_EQ(hero().gameObject().tag, "Player");
}

TEST_F(HeroPlayerScriptTest, DeactivateAndActivateSwitchBothControllers) {
    LoadGameplay();
    hero().transform().SetEulerAngles({10, 90, 0});

    hero().DeactivatePlayer();
    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_FALSE(scene_.mover->IsEnabled());

    hero().ActivatePlayerInputs();
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_TRUE(scene_.mover->IsEnabled());
    // This is where the two activations differ: ActivatePlayerInputs leaves the heading at 90,
    // while ActivatePlayer also turns the body to the view, as the next test shows.
    EXPECT_NEAR(hero().transform().eulerAngles().y, 90, 1e-3) << "inputs alone keep the view";

    hero().DeactivatePlayer();
    hero().ActivatePlayer();
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_TRUE(scene_.mover->IsEnabled());
}

TEST_F(HeroPlayerScriptTest, ActivatingStraightensTheBodyUnderAViewThatDoesNotMove) {
    LoadGameplay();
    RunFor(1);
    engine::Transform& view = scene_.cameraMain->transform();
    // The view at heading 150, a little down; the body tilted and turned elsewhere.
    const glm::quat sight = engine::QuaternionFromEuler({20, 150, 0});
    // The body is turned first and the view last, so the view ends up at the wanted rotation
    // whatever the body's turn did to it.
    hero().transform().SetEulerAngles({10, 40, 5});
    view.SetRotation(sight);

    hero().DeactivatePlayer();
    hero().ActivatePlayer();

    const glm::vec3 body = hero().transform().eulerAngles();
    EXPECT_NEAR(body.x, 0, 1e-3);
    EXPECT_NEAR(body.y, 150, 1e-3) << "the body faces where the view faces";
    EXPECT_NEAR(body.z, 0, 1e-3);
    // A quaternion and its negative describe the same rotation, hence the absolute value; a dot
    // product of 1 means the two are equal.
    EXPECT_NEAR(std::abs(glm::dot(view.rotation(), sight)), 1, 1e-5) << "the view itself does not move";
}

TEST_F(HeroPlayerScriptTest, MissingControllersAreLoggedAndSkipped) {
    // Only the hero's reference is cleared. The component stays in the scene, and the check below
    // shows that the other controller is still switched off.
    beforeAwake_ = [](GameplayScene& s) { s.hero->characterController.Reset(); };
    LoadGameplay();

    hero().DeactivatePlayer();

    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_EQ(log_.Count("HeroPlayerScript: no characterController to switch"), 1);
}

TEST_F(HeroPlayerScriptTest, WithoutTheHudOrTheLookTheVitalsStillWork) {
    LoadGameplay();
    engine::Destroy(canvas().gameObject());
    engine::Destroy(*scene_.cameraMain);
    // Destroyed objects go at the end of the frame, so one frame has to pass before the HUD is
    // really missing.
    Frames(1);
    ASSERT_FALSE(GameCanvas::Instance);

    hero().Eat(5);
    hero().Rest();
    hero().GetDamage(40);
    EXPECT_FLOAT_EQ(hero().Health, 60);
    hero().GetDamage(100);
    EXPECT_FLOAT_EQ(hero().Health, 0);
    EXPECT_FALSE(scene_.controller->IsEnabled());
}

TEST_F(HeroPlayerScriptTest, ReloadAfterGameOverPlaysAtNormalSpeedWithAFreshPlayer) {
    LoadGameplay();
    hero().Grab_Key(4);
    hero().GetDamage(500);
    RunFor(4.1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Taken before the reload, this reference must read as empty once the old scene's hero is
    // gone.
    engine::Ref<HeroPlayerScript> oldHero = scene_.hero;

    engine_.LoadScene(kGameplayScene);
    Frames(2);

    EXPECT_FALSE(oldHero);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(hero().Health, 100);
    EXPECT_TRUE(hero().Keys_Grabbed.empty());
    EXPECT_FALSE(canvas().isGameOver);
    hero().Stamina = 500;
    // The refill needs its first second again, so 1.1 s shows both that time moves and that the
    // new hero's timer was started.
    RunFor(1.1);
    EXPECT_GT(hero().Stamina, 500) << "the timers run again";
}

} // namespace
} // namespace Corvane::testing
