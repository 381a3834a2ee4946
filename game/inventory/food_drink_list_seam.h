#pragma once
// Where a consumed portion asks the tool panel (MechanicSelectionManager) to
// rebuild the HUD's food-and-drink list with the new counts. The panel plugs
// in here when it is created; until then nobody rebuilds the list.

#include <functional>

namespace Corvane {

void ConnectFoodDrinkList(std::function<void()> rebuild);
void DisconnectFoodDrinkList();

// `MechanicSelectionManager.Update_FoodDrinkList`, when a panel answers.
void UpdateFoodDrinkList();

} // namespace Corvane
