#pragma once

#include <string>

namespace Corvane {

// Cache of the stored balances and the hero's health; refreshed in place by
// AdvancedGameManager::UpdatePlayerValues and never written back.
struct PlayerValues {
    float Health = 0;
    int Money = 0;
    int Experience = 0;
    std::string Name;
};

} // namespace Corvane
