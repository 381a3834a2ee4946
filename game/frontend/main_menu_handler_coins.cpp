// The menu coin balance: only ever added to, doubled and shown.

#include <cstdint>
#include <limits>

#include "engine/prefs.h"
#include "game/core/scene_field.h"
#include "game/core/stored_key_constants.h"
#include "game/frontend/main_menu_handler.h"

namespace {

constexpr int kFreeCoins = 100;

int Balance() { return engine::Prefs().GetInt(StoredKeyConstants::coin, 0); }

// The balance is a 32-bit int; a sum or a doubling beyond it stops at the
// limit instead of wrapping round to a negative balance.
int Saturated(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Saved at once, as gameplay money is: a crash right after a credit must not take it back.
void StoreBalance(std::int64_t balance) {
    engine::Store& store = engine::Prefs();
    store.SetInt(StoredKeyConstants::coin, Saturated(balance));
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(store.Save());
}

} // namespace

void MainMenuHandler::RefreshCoin() {
    if (!_Coin) {
        ReportMissingField("MainMenuHandler", "_Coin");
        return;
    }
    _Coin->text = std::to_string(Balance());
}

void MainMenuHandler::UpdateCoin(int coins) {
    StoreBalance(static_cast<std::int64_t>(Balance()) + coins);
    RefreshCoin();
}

void MainMenuHandler::freecoinEvent() {
    StoreBalance(static_cast<std::int64_t>(Balance()) + kFreeCoins);
    RefreshCoin();
}

void MainMenuHandler::rewadedad2XClaim() {
    StoreBalance(static_cast<std::int64_t>(Balance()) * 2);
    RefreshCoin();
}

void MainMenuHandler::ClaimButton() {
    StoreBalance(static_cast<std::int64_t>(Balance()) + kFreeCoins);
    RefreshCoin();
    main_menu::PlayButtonSound();
}
