#include "platform/render/picture_catalog.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

// The colours pictures carry of their own; the rest are white.
constexpr glm::vec3 kGold = {1.0f, 0.78f, 0.2f};
constexpr glm::vec3 kRed = {0.95f, 0.3f, 0.32f};
constexpr glm::vec3 kYellow = {1.0f, 0.88f, 0.25f};
constexpr glm::vec3 kOrange = {1.0f, 0.6f, 0.2f};
constexpr glm::vec3 kBlue = {0.35f, 0.7f, 1.0f};
constexpr glm::vec3 kCyan = {0.45f, 0.9f, 1.0f};
constexpr glm::vec3 kGreen = {0.3f, 0.85f, 0.4f};
constexpr glm::vec3 kBrown = {0.85f, 0.62f, 0.38f};
constexpr glm::vec3 kLeaf = {0.45f, 0.85f, 0.35f};
constexpr glm::vec3 kWhite = {1, 1, 1};

// One entry per icon; several names may share it.
const IconGlyph kIcons[] = {
    {"favorite", 0xe87d, kRed},               // 0 health
    {"bolt", 0xea0b, kYellow},                // 1 stamina
    {"restaurant", 0xe56c, kOrange},          // 2 fullness
    {"water_drop", 0xe798, kBlue},            // 3 hydration
    {"monetization_on", 0xe263, kGold},       // 4 coin, money
    {"star", 0xe838, kCyan},                  // 5 experience
    {"inventory_2", 0xe1a1, kBrown},          // 6 in stock
    {"check_circle", 0xe86c, kGreen},         // 7 tick
    {"lock", 0xe897, kWhite},                 // 8
    {"close", 0xe5cd, kWhite},                // 9
    {"settings", 0xe8b8, kWhite},             // 10
    {"volume_up", 0xe050, kWhite},            // 11
    {"volume_off", 0xe04f, kWhite},           // 12
    {"music_note", 0xe405, kWhite},           // 13
    {"music_off", 0xe440, kWhite},            // 14
    {"vibration", 0xe62d, kWhite},            // 15
    {"mobile_off", 0xe201, kWhite},           // 16
    {"touch_app", 0xe913, kWhite, true},      // 17 the tutorials' hand
    {"arrow_forward", 0xe5c8, kYellow, true}, // 18 target arrow: points along +x
    {"navigation", 0xe55d, kWhite},           // 19 the map's mark: points up, the player's heading
    {"back_hand", 0xe764, kWhite},            // 20 tool: hands
    {"construction", 0xea3c, kWhite},         // 21 tool: hammer
    {"build", 0xe869, kWhite},                // 22 tool: wrench
    {"cleaning_services", 0xf0ff, kWhite},    // 23 tool: broom
    {"format_paint", 0xe243, kWhite},         // 24 tool: paint roller
    {"weekend", 0xe16b, kBrown},              // 25 bench
    {"local_florist", 0xe545, kLeaf},         // 26 planter
    {"wallpaper", 0xe1bc, kOrange},           // 27 poster
    {"lunch_dining", 0xea61, kOrange},        // 28 burger
    {"local_drink", 0xe544, kBlue},           // 29 soda
    {"storefront", 0xea12, kWhite},           // 30 task: decorate
    {"fence", 0xf1f6, kBrown},                // 31 task: mend fences
    {"delete", 0xe872, kWhite},               // 32 task: rubbish
    {"pool", 0xeb48, kBlue},                  // 33 task: clean the pool side
    {"forum", 0xe0bf, kWhite},                // 34 task: visitors
    {"imagesearch_roller", 0xe9b4, kWhite},   // 35 task: ground floor
    {"diamond", 0xead5, kCyan},               // 36 gem
    {"key", 0xe73c, kGold},                   // 37 key
    {"hexagon", 0xeb39, kBlue},               // 38 stone
    {"circle", 0xef4a, kWhite},               // 39 the touch stick's base and knob
};

CatalogPicture Icon(int index) { return {CatalogPicture::Kind::Icon, kIcons[index], {}, {}}; }
CatalogPicture Drawn(DrawnPicture drawn, std::string_view name) { return {CatalogPicture::Kind::Drawn, {}, drawn, name}; }

struct Named {
    std::string_view name;
    CatalogPicture picture;
};

// The names the scenes give their sprites and textures.
const Named kNames[] = {
    {"HealthIcon", Icon(0)},
    {"StaminaIcon", Icon(1)},
    {"HungerIcon", Icon(2)},
    {"ThirstIcon", Icon(3)},
    {"Coin", Icon(4)},
    {"Experience", Icon(5)},
    {"InStock", Icon(6)},
    {"Tick", Icon(7)},
    {"Lock", Icon(8)},
    {"Close", Icon(9)},
    {"Settings", Icon(10)},
    {"SoundOn", Icon(11)},
    {"SoundOff", Icon(12)},
    {"MusicOn", Icon(13)},
    {"MusicOff", Icon(14)},
    {"VibrationOn", Icon(15)},
    {"VibrationOff", Icon(16)},
    {"Hand", Icon(17)},
    {"TargetArrow", Icon(18)},
    {"PlayerMarker", Icon(19)},
    {"ToolHands", Icon(20)},
    {"ToolBuild", Icon(21)},
    {"ToolRepair", Icon(22)},
    {"ToolClean", Icon(23)},
    {"ToolPaint", Icon(24)},
    {"BenchIcon", Icon(25)},
    {"PlanterIcon", Icon(26)},
    {"Poster_SunsetIcon", Icon(27)},
    {"BurgerIcon", Icon(28)},
    {"SodaIcon", Icon(29)},
    {"TaskIcon1", Icon(23)},
    {"TaskIcon2", Icon(30)},
    {"TaskIcon3", Icon(31)},
    {"TaskIcon4", Icon(32)},
    {"TaskIcon5", Icon(33)},
    {"TaskIcon6", Icon(27)},
    {"TaskIcon7", Icon(34)},
    {"TaskIcon8", Icon(24)},
    {"TaskIcon9", Icon(35)},
    {"quest_coin", Icon(4)},
    {"quest_gem", Icon(36)},
    {"quest_key", Icon(37)},
    {"quest_stone", Icon(38)},
    {"JoystickBase", Icon(39)},
    {"JoystickKnob", Icon(39)},
    {"Title", Drawn(DrawnPicture::Title, "title")},
    {"Logo", Drawn(DrawnPicture::Logo, "logo")},
    {"SunsetPicture", Drawn(DrawnPicture::Sunset, "sunset")},
    {"Poster_SunsetPicture", Drawn(DrawnPicture::Sunset, "sunset")},
};

// Numbered rewards: every day's and every wheel slice's prize is coins.
struct Numbered {
    std::string_view stem;
    CatalogPicture picture;
};
const Numbered kNumbered[] = {
    {"daily_reward_", Icon(4)},
    {"wheel_coins_", Icon(4)},
};

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

const CatalogPicture* FindCatalogPicture(std::string_view name) {
    for (const Named& entry : kNames)
        if (entry.name == name) return &entry.picture;
    for (const Numbered& entry : kNumbered)
        if (name.size() > entry.stem.size() && name.substr(0, entry.stem.size()) == entry.stem &&
            AllDigits(name.substr(entry.stem.size())))
            return &entry.picture;
    return nullptr;
}

std::span<const IconGlyph> CatalogIcons() { return kIcons; }

} // namespace platform
