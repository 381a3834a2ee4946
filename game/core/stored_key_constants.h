#pragma once
// Names of the stored settings and of the menu coin balance, and the names of
// every other stored key of the game, which the equipment kinds' own keys
// (each starting with the kind's name) must keep clear of.

#include <string>
#include <string_view>

class StoredKeyConstants {
public:
    static inline const std::string coin = "TotalCoins";
    static inline const std::string Level = "Task";
    static inline const std::string vibrate = "vibrate";
    static inline const std::string sound = "sound";
    static inline const std::string music = "music";

    // Keys stored under their name alone.
    static constexpr std::string_view kNamedKeys[] = {
        "TotalCoins", "Task", "vibrate", "sound", "music", "Money", "Experience", "Day", "Level", "Modes",
        "firsttime", "Reward", "ProfileName", "MouseSensivity", "Meet_Before_Seller", "sign_up_time",
        "next_reward_time", "HandTutorial", "HandTutorialDispatch", "HandTutorialBuild", "HandTutorialBuild2",
        "HandTutorialcleanMachine", "HandTutorialcleanMachinetol", "HandTutorialPoolMachine"};
    // Stems of keys followed by a number: task 3's "Task3", "TaskAssigned3" ...
    static constexpr std::string_view kNumberedKeyStems[] = {
        "Task", "Task_Amount", "TaskAssigned", "TaskPayout", "quest_value_", "quest_claimed_", "reward_claimed_"};
    // Stems of keys followed by any name: the food and drink stocks.
    static constexpr std::string_view kNamedKeyStems[] = {"Storage_"};
    // Endings of keys after any name or number: a board's poster, a painted surface.
    static constexpr std::string_view kKeyEndings[] = {"_PosterPlaced", "_PosterPlaced_Texture", "textureChanged"};
};
