#pragma once
// Names of the stored settings and of the menu coin balance.

#include <string>

class StoredKeyConstants {
public:
    static inline const std::string coin = "TotalCoins";
    static inline const std::string Level = "Task";
    static inline const std::string vibrate = "vibrate";
    static inline const std::string sound = "sound";
    static inline const std::string music = "music";
};
