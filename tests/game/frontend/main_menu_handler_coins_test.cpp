// The menu coin balance under "TotalCoins".

#include "game/frontend/main_menu_handler.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "tests/game/frontend/main_menu_fixture.h"

namespace {

class MainMenuCoinsTest : public frontend_testing::MainMenuFixture {};

TEST_F(MainMenuCoinsTest, AFreshInstallShowsOneHundredOnTheFirstMenu) {
    LoadMenu();
    // An empty store reads as 0 and the menu's Start adds the hundred.
    EXPECT_EQ(StoredCoins(), 100);
    EXPECT_EQ(CoinLabel(), "100");
    EXPECT_EQ(MainMenuHandler::Instance, &menu());
}

TEST_F(MainMenuCoinsTest, EveryLoadOfTheMenuAddsOneHundredAndShowsItAtOnce) {
    engine_.store().SetInt("TotalCoins", 250);
    LoadMenu();
    EXPECT_EQ(CoinLabel(), "350");
    // The second load builds a new menu over the same store, so the grants add up: 250, then 350,
    // then 450.
    LoadMenu();
    EXPECT_EQ(StoredCoins(), 450);
    EXPECT_EQ(CoinLabel(), "450");
    EXPECT_EQ(ButtonSounds(), 0u);
}

TEST_F(MainMenuCoinsTest, TheLabelShowsTheStoredBalanceAsSoonAsTheMenuIsCreated) {
    engine_.store().SetInt("TotalCoins", 40);
    // Loads without stepping a frame, unlike LoadMenu, so Start has not run and the stored 40 is
    // still untouched. The label is assigned after AddComponent, so the handler must first write
    // to it once the builder has finished.
    Load([](engine::Scene& scene) {
        auto& menu = scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
        menu._Coin = &scene.CreateObject("Text_Coins").AddComponent<engine::Text>();
    });
    // Reached through Instance because this builder does not set the fixture's menu_.
    EXPECT_EQ(MainMenuHandler::Instance->_Coin->text, "40") << "before Start adds the hundred";
}

// One coin operation with the balance before and after it, and whether it plays the button sound.
struct CoinCase {
    const char* name;
    int before;
    std::function<void(MainMenuHandler&)> operation;
    int after;
    bool sounds;
};

class MainMenuCoinOperationTest : public frontend_testing::MainMenuFixture,
                                  public ::testing::WithParamInterface<CoinCase> {};

TEST_P(MainMenuCoinOperationTest, ChangesTheStoredBalanceAndTheLabel) {
    const CoinCase& c = GetParam();
    LoadMenu();
    // Written after loading, so the hundred granted by Start does not shift the numbers. The label
    // still reads 100 here, so it can only match if the operation rewrites it: the refresh case
    // must turn 100 into 77 without changing the store.
    engine_.store().SetInt("TotalCoins", c.before);
    const std::size_t soundsBefore = ButtonSounds();
    c.operation(menu());
    EXPECT_EQ(StoredCoins(), c.after);
    EXPECT_EQ(CoinLabel(), std::to_string(c.after));
    EXPECT_EQ(ButtonSounds() - soundsBefore, c.sounds ? 1u : 0u);
    EXPECT_TRUE(Events().empty()) << "no coin operation logs an event";
}

// The limit cases each go past the range of a 32-bit int. INT_MAX - 10 plus 100 is 90 too high,
// INT_MAX / 2 + 1 doubled is exactly one too high, and INT_MIN + 5 minus 10 is 5 too low.
INSTANTIATE_TEST_SUITE_P(
    Operations, MainMenuCoinOperationTest,
    ::testing::Values(
        CoinCase{"UpdateCoinAdds", 120, [](MainMenuHandler& m) { m.UpdateCoin(35); }, 155, false},
        CoinCase{"FreeCoinsAddOneHundred", 120, [](MainMenuHandler& m) { m.freecoinEvent(); }, 220, false},
        CoinCase{"ClaimAddsOneHundredWithTheButtonSound", 120, [](MainMenuHandler& m) { m.ClaimButton(); }, 220, true},
        CoinCase{"DoubleClaimDoubles", 150, [](MainMenuHandler& m) { m.rewadedad2XClaim(); }, 300, false},
        CoinCase{"DoublingZeroLeavesZero", 0, [](MainMenuHandler& m) { m.rewadedad2XClaim(); }, 0, false},
        CoinCase{"RefreshOnlyShows", 77, [](MainMenuHandler& m) { m.RefreshCoin(); }, 77, false},
        // Beyond the 32-bit range the balance stops at the limit instead of turning negative.
        CoinCase{"AdditionStopsAtTheLimit", INT_MAX - 10, [](MainMenuHandler& m) { m.UpdateCoin(100); }, INT_MAX, false},
        CoinCase{"DoublingStopsAtTheLimit", INT_MAX / 2 + 1, [](MainMenuHandler& m) { m.rewadedad2XClaim(); }, INT_MAX,
                 false},
        CoinCase{"ANegativeGrantStopsAtTheLowerLimit", INT_MIN + 5, [](MainMenuHandler& m) { m.UpdateCoin(-10); },
                 INT_MIN, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuCoinsTest, WithoutTheCoinLabelTheBalanceStillChangesAndTheGapIsLogged) {
    Load([](engine::Scene& scene) { scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>(); });
    Frames(1);
    MainMenuHandler::Instance->UpdateCoin(5);
    // The hundred from Start plus the 5 granted here; neither write depends on the label.
    EXPECT_EQ(StoredCoins(), 105);
    // A lower bound, since how often the menu tries to write the label is not part of the rule.
    EXPECT_GE(Errors(), 1);
}

} // namespace
