/*
 * Checks how the manager keeps the player's balances in step across the store, its playerValues
 * cache, the HUD texts, the sounds and the spend/get notice. Spend, Get and Set_ProfileName change
 * the store, save it and refresh what is shown. Further tests cover the state in which the scene
 * starts, the settings that depend on options_, and running with scene objects missing or
 * destroyed. Store entries, options_ and beforeAwake_ have to be set before LoadGameplay, because
 * the start already uses them.
 */
#include "game/player/advanced_game_manager.h"

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/input.h"
#include "engine/objects.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

namespace AudioJournal = engine::AudioJournal;

// Does not load the scene by itself, unlike a fixture that loads in its constructor: each test
// first prepares its store, options or hook and then calls LoadGameplay.
class AdvancedGameManagerTest : public GameplayFixture {
protected:
    // Gives null while nothing has been played, so the tests assert a sound count of one before
    // they dereference the result.
    const engine::PlayedSound* LastSound() const {
        const auto& entries = AudioJournal::Entries();
        return entries.empty() ? nullptr : &entries.back();
    }
    engine::Animation& SpendGetAnimation() { return AnimationOn(*canvas().Panel_SpendGetNotification); }
};

TEST_F(AdvancedGameManagerTest, FirstRunShowsStartingBalancesWithoutWritingThem) {
    LoadGameplay();

    EXPECT_EQ(canvas().Text_Money->text, "1000");
    EXPECT_EQ(canvas().Text_Experience->text, "1");
    EXPECT_EQ(manager().playerValues.Money, 1000);
    EXPECT_EQ(manager().playerValues.Experience, 1);
    EXPECT_EQ(manager().playerValues.Name, "");
    // The starting 1000 and 1 are fallbacks for missing keys. Loading shows them but leaves the
    // store empty, so a key appears with the first change to its balance.
    EXPECT_FALSE(store().HasKey("Money"));
    EXPECT_FALSE(store().HasKey("Experience"));
}

TEST_F(AdvancedGameManagerTest, StoredBalancesAreShownAndTheHeroHealthIsCached) {
    store().SetInt("Money", 35);
    store().SetInt("Experience", 7);
    store().SetString("ProfileName", "Ada");
    beforeAwake_ = [](GameplayScene& s) { s.hero->Health = 64; };
    LoadGameplay();

    EXPECT_EQ(canvas().Text_Money->text, "35");
    EXPECT_EQ(canvas().Text_Experience->text, "7");
    EXPECT_EQ(manager().playerValues.Name, "Ada");
    EXPECT_FLOAT_EQ(manager().playerValues.Health, 64);
    // The cache holds a copy of the hero's health, so the new value is fetched with an explicit
    // UpdatePlayerValues.
    hero().Health = 20;
    manager().UpdatePlayerValues();
    EXPECT_FLOAT_EQ(manager().playerValues.Health, 20);
}

TEST_F(AdvancedGameManagerTest, SpendStoresSavesRefreshesAndPlaysTheCoin) {
    LoadGameplay();
    // Taken after loading, so that the test counts just the plays caused by the call below,
    // whatever the start did with this animation.
    const int playsBefore = SpendGetAnimation().PlayCount();

    manager().Spend(200);

    EXPECT_EQ(store().GetInt("Money"), 800);
    // Writing the key is not enough; Spend must also save, or the new balance would still be
    // pending here.
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(canvas().Text_Money->text, "800");
    EXPECT_EQ(manager().playerValues.Money, 800);
    ASSERT_EQ(AudioJournal::CountOf("Coin"), 1u);
    EXPECT_FLOAT_EQ(LastSound()->volume, 0.5f);
    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "-200");
    EXPECT_EQ(SpendGetAnimation().PlayCount(), playsBefore + 1);
}

TEST_F(AdvancedGameManagerTest, SpendDoesNotTestTheBalance) {
    store().SetInt("Money", 50);
    LoadGameplay();

    manager().Spend(80);

    // 50 - 80 = -30 is stored and shown as it is. A caller that must not let the player go into
    // debt has to compare the balance before calling Spend.
    EXPECT_EQ(store().GetInt("Money"), -30);
    EXPECT_EQ(canvas().Text_Money->text, "-30");
}

TEST_F(AdvancedGameManagerTest, GetZeroMoneyStillSavesPlaysAndAsksForTheNotice) {
    LoadGameplay();
    const int playsBefore = SpendGetAnimation().PlayCount();

    manager().Get(CollactableType::Money, 0);

    // An amount of zero is not skipped: 1000 + 0 is written, which creates the key that loading
    // alone leaves out.
    EXPECT_TRUE(store().HasKey("Money"));
    EXPECT_EQ(store().GetInt("Money"), 1000);
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 1u);
    EXPECT_EQ(SpendGetAnimation().PlayCount(), playsBefore + 1);
}

TEST_F(AdvancedGameManagerTest, GetMoneyAddsAndShowsThePlusNotice) {
    LoadGameplay();

    manager().Get(CollactableType::Money, 150);

    EXPECT_EQ(store().GetInt("Money"), 1150);
    EXPECT_EQ(canvas().Text_Money->text, "1150");
    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "+150");
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 1u);
    EXPECT_EQ(AudioJournal::CountOf("Mana"), 0u);
}

TEST_F(AdvancedGameManagerTest, GetExperiencePlaysManaAndShowsNoNotice) {
    LoadGameplay();
    const int playsBefore = SpendGetAnimation().PlayCount();

    manager().Get(CollactableType::Experience, 5);

    // The starting experience of 1 plus 5, although no key existed before the call.
    EXPECT_EQ(store().GetInt("Experience"), 6);
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(canvas().Text_Experience->text, "6");
    // The fallback of -1 tells a missing key from a stored balance: reading -1 back means Money
    // was never written.
    EXPECT_EQ(store().GetInt("Money", -1), -1) << "money is not touched";
    ASSERT_EQ(AudioJournal::CountOf("Mana"), 1u);
    EXPECT_FLOAT_EQ(LastSound()->volume, 0.5f);
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 0u);
    // The notice belongs to money, so neither its animation nor its panel may react to experience.
    EXPECT_EQ(SpendGetAnimation().PlayCount(), playsBefore);
    EXPECT_FALSE(canvas().Panel_SpendGetNotification->activeSelf());
}

TEST_F(AdvancedGameManagerTest, BalancesSaturateInsteadOfOverflowing) {
    // One below the largest int, so adding 10 would pass the limit by 9; the sum has to stop at
    // the limit instead of wrapping to a negative balance.
    store().SetInt("Money", std::numeric_limits<int>::max() - 1);
    LoadGameplay();

    manager().Get(CollactableType::Money, 10);
    EXPECT_EQ(store().GetInt("Money"), std::numeric_limits<int>::max());

    // Spending a negative amount adds money. The smallest int is the hardest case, since its
    // negation is one more than an int can hold; both the balance and the number in the notice
    // must therefore be clamped to the largest int.
    manager().Spend(std::numeric_limits<int>::min());
    EXPECT_EQ(store().GetInt("Money"), std::numeric_limits<int>::max());
    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "+" + std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(AdvancedGameManagerTest, SetProfileNameStoresSavesAndRefreshes) {
    LoadGameplay();

    manager().Set_ProfileName("Bea");

    EXPECT_EQ(store().GetString("ProfileName"), "Bea");
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(manager().playerValues.Name, "Bea");
}

TEST_F(AdvancedGameManagerTest, SceneStartShowsTheDayAndHandsControlToThePlayer) {
    LoadGameplay();

    EXPECT_TRUE(canvas().Crosshair->activeSelf());
    EXPECT_TRUE(scene_.cameraMain->activeInHierarchy());
    EXPECT_TRUE(canvas().image_Blinking->gameObject().activeSelf());
    EXPECT_TRUE(AnimationOn(canvas().image_Blinking->gameObject()).IsPlaying("Blink"));
    EXPECT_TRUE(scene_.controller->IsEnabled());
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(CameraScript::Instance);
    EXPECT_TRUE(CameraScript::Instance->IsEnabled());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    // A complete scene must start without a single error; the incomplete scenes are tested
    // separately below.
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// Two switches and the speeds expected from them. An active need keeps its speed, 1 for hunger and
// 2 for thirst, while an inactive one must read 0 whatever the other does.
struct SpeedCase {
    bool hungrinessActive;
    bool thirstActive;
    float hungerSpeed;
    float thirstSpeed;
};
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "hunger " << c.hungrinessActive << ", thirst " << c.thirstActive;
}

class AdvancedGameManagerSpeedTest : public AdvancedGameManagerTest,
                                     public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AdvancedGameManagerSpeedTest, InactiveNeedsHaveTheirSpeedForcedToZero) {
    // The speeds are settled while the scene loads, so the switches have to be in place first.
    options_.hungrinessActive = GetParam().hungrinessActive;
    options_.thirstActive = GetParam().thirstActive;
    LoadGameplay();

    EXPECT_FLOAT_EQ(manager().HungerSpeed, GetParam().hungerSpeed);
    EXPECT_FLOAT_EQ(manager().ThirstSpeed, GetParam().thirstSpeed);
}

INSTANTIATE_TEST_SUITE_P(Needs, AdvancedGameManagerSpeedTest,
                         ::testing::Values(SpeedCase{false, true, 0, 2}, SpeedCase{true, false, 1, 0},
                                           SpeedCase{false, false, 0, 0}, SpeedCase{true, true, 1, 2}));

struct CursorCase {
    ControllerType controllerType;
    engine::CursorLockMode lockState;
    bool visible;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << ToString(c.controllerType); }

class AdvancedGameManagerCursorTest : public AdvancedGameManagerTest,
                                      public ::testing::WithParamInterface<CursorCase> {};

TEST_P(AdvancedGameManagerCursorTest, CursorFollowsTheInputSchemeThroughTheStart) {
    options_.controllerType = GetParam().controllerType;
    LoadGameplay();

    // The cursor is read before each of 60 frames, beginning right after loading, so a step of the
    // start that changes it for even one frame is caught.
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(engine::Cursor::lockState(), GetParam().lockState) << "frame " << frame;
        EXPECT_EQ(engine::Cursor::visible(), GetParam().visible) << "frame " << frame;
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, AdvancedGameManagerCursorTest,
                         ::testing::Values(CursorCase{ControllerType::Mobile, engine::CursorLockMode::Confined, true},
                                           CursorCase{ControllerType::PC, engine::CursorLockMode::Locked, false}));

TEST_F(AdvancedGameManagerTest, ManagerBeforeTheHeroIsLoggedAndReadsNoHealth) {
    options_.managerBeforeHero = true;
    LoadGameplay();

    EXPECT_EQ(log_.Count("AdvancedGameManager: created before HeroPlayerScript, so the player's health reads 0"), 1);
    EXPECT_FLOAT_EQ(manager().playerValues.Health, 100) << "the HUD's start refreshed it once the hero was there";
}

TEST_F(AdvancedGameManagerTest, MissingSceneDataIsLoggedAndSkipped) {
    // The references are emptied before the scene starts. Each gap must give its own message
    // without stopping the steps that follow it.
    beforeAwake_ = [](GameplayScene& s) {
        s.manager->CameraMain.Reset();
        s.canvas->Crosshair.Reset();
        s.canvas->image_Blinking.Reset();
    };
    LoadGameplay();

    EXPECT_TRUE(log_.Contains("AdvancedGameManager: no CameraMain to switch on"));
    EXPECT_TRUE(log_.Contains("AdvancedGameManager: the HUD has no Crosshair to show"));
    EXPECT_TRUE(log_.Contains("AdvancedGameManager: the HUD has no image_Blinking to play"));
    EXPECT_TRUE(scene_.controller->IsEnabled()) << "the rest of the start still runs";
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(AdvancedGameManagerTest, WorksWithoutTheHudOrTheCameraAndIsGoneWithItsScene) {
    LoadGameplay();
    engine::Destroy(canvas().gameObject());
    engine::Destroy(*scene_.cameraMain);
    // A frame runs so that the destroyed objects are gone before their Instance references are
    // asserted empty; otherwise the calls below might still reach them.
    Frames(1);
    ASSERT_FALSE(GameCanvas::Instance);
    ASSERT_FALSE(CameraScript::Instance);

    manager().Spend(10);
    manager().Get(CollactableType::Money, 3);
    manager().DailyStart();
    // 1000 - 10 + 3 = 993: the balance is kept correctly with no HUD to show it on.
    EXPECT_EQ(store().GetInt("Money"), 993);

    engine_.LoadScene(kEmptyScene);
    Frames(1);
    // The static references must empty themselves along with the scene, so that code in the next
    // scene does not reach a destroyed object.
    EXPECT_FALSE(AdvancedGameManager::Instance);
    EXPECT_FALSE(HeroPlayerScript::Instance);
}

} // namespace
} // namespace Corvane::testing
