#include "game/inventory/food_drink_list_seam.h"

#include <utility>

namespace Corvane {
namespace {

std::function<void()>& Rebuild() {
    static std::function<void()> rebuild;
    return rebuild;
}

} // namespace

void ConnectFoodDrinkList(std::function<void()> rebuild) { Rebuild() = std::move(rebuild); }

void DisconnectFoodDrinkList() { Rebuild() = {}; }

void UpdateFoodDrinkList() {
    // A copy: the rebuild may disconnect and connect again.
    if (const std::function<void()> rebuild = Rebuild()) rebuild();
}

} // namespace Corvane
