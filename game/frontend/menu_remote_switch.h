#pragma once
// Where the menu reads the remote switch ShowOnlyTwoAdsPanal of the remote
// configuration (RemoteConfigurationSetting::instance), which arrives later.
// The remote configuration connects a reader here when it starts; until then,
// as before the first fetch, the switch reads off.

#include <functional>

void ConnectShowOnlyTwoAdsPanal(std::function<bool()> reader);
void DisconnectShowOnlyTwoAdsPanal();

// Off while nothing is connected.
bool ReadShowOnlyTwoAdsPanal();
