#pragma once
// Where the HUD reaches the tool panel (MechanicSelectionManager), which
// arrives later. Until the panel connects here, toggling it does nothing.

#include <functional>

namespace Corvane {

// The panel connects itself when it is created and disconnects when it goes.
void ConnectToolPanel(std::function<void()> toggle);
void DisconnectToolPanel();

// Opens the tool panel when it is closed and closes it when it is open.
void ToggleToolPanel();

} // namespace Corvane
