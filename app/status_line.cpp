/*
 * Builds one line of space-separated key=value fields from the state the game is in at the moment
 * of the call. StatusLine looks up each manager through its Instance and hands ready-made strings
 * to Field, which appends them in a fixed order. A source that does not exist gives "-" instead of
 * dropping its key, so the lines all carry the same keys. Nothing is kept here between calls, and
 * the game state is only read.
 */
#include "app/status_line.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/format.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/tasks/task_manager.h"
#include "game/world/day_night_manager.h"

namespace {

constexpr const char* kAbsent = "-";
constexpr double kHundredths = 100;
constexpr double kFullTurn = 360;

// Two decimals are enough to tell a stop at a wall; "-0" would only confuse.
double Rounded(double value) { return std::round(value * kHundredths) / kHundredths + 0.0; }

// Commas without spaces keep the three coordinates inside one field.
std::string Position(glm::vec3 p) {
    return engine::FormatNumber(Rounded(p.x)) + "," + engine::FormatNumber(Rounded(p.y)) + "," +
           engine::FormatNumber(Rounded(p.z));
}

std::string Heading(const engine::Transform& body) {
    // Rounding comes before the wrap because it can itself reach a full turn: 359.996 rounds to
    // 360, which is then written as 0.
    const double yaw = Rounded(body.eulerAngles().y);
    return engine::FormatNumber(yaw >= kFullTurn ? yaw - kFullTurn : yaw);
}

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as control
// characters; with it, UTF-8 text passes through unescaped.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Plain when it is one word; otherwise in double quotes with \" \\ \n and \xNN
// escapes, so that the line still splits into key=value fields.
std::string Quoted(std::string_view value) {
    // An empty value is not plain, so it comes out as "" and the field still has something after
    // its equals sign.
    bool plain = !value.empty();
    for (const char c : value) plain = plain && c != ' ' && c != '"' && c != '=' && c != '\\' && !IsControl(c);
    if (plain) return std::string(value);
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            // Tested before IsControl, which is also true for a newline and would turn it into
            // \x0a.
            quoted += "\\n";
        } else if (IsControl(c)) {
            // Room for a backslash, the x, two hex digits and the terminating null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// The item looked at, else the placed equipment looked at: its name, or its object's.
std::string LookingAt(const Corvane::HeroPlayerScript& hero) {
    if (const Corvane::ItemScript* item = hero.InteractableObject.Get())
        return Quoted(item->Name.empty() ? item->gameObject().name : item->Name);
    if (const Corvane::PhysicalEquipmentDetails* equipment = hero.GrableObject.Get())
        return Quoted(equipment->Name.empty() ? equipment->gameObject().name : equipment->Name);
    return kAbsent;
}

// The text of the HUD's notice panel while it is up.
std::string Notice() {
    const Corvane::GameCanvas* hud = Corvane::GameCanvas::Instance.Get();
    if (!hud || !hud->Panel_WarningPanel || !hud->Panel_WarningPanel->activeInHierarchy()) return kAbsent;
    const auto* text = hud->Panel_WarningPanel->GetComponentInChildren<engine::Text>();
    // A panel that is up but has no text component, or an empty one, counts as no notice.
    return text && !text->text.empty() ? Quoted(text->text) : kAbsent;
}

// The space goes in front, so the line must already hold its first field. The value is appended
// unescaped; LookingAt and Notice pass theirs through Quoted beforehand.
void Field(std::string& line, const char* key, const std::string& value) {
    line += ' ';
    line += key;
    line += '=';
    line += value;
}

// The assigned task as "<ID>:<objectives still needed>"; the lowest ID when
// several are out, "-" when none is.
std::string AssignedTask() {
    const Corvane::TaskManager* tasks = Corvane::TaskManager::Instance.Get();
    if (!tasks) return kAbsent;
    const Corvane::TaskItem* assigned = nullptr;
    // Null entries and finished tasks are skipped. The strict comparison keeps the earlier of two
    // equal IDs: with 7, 3, 3 the first 3 wins.
    for (const Corvane::TaskItemRef& task : tasks->Tasks)
        if (task && task->isAssigned && !task->isDone && (!assigned || task->ID < assigned->ID)) assigned = task.get();
    if (!assigned) return kAbsent;
    return engine::FormatNumber(assigned->ID) + ":" + engine::FormatNumber(assigned->Amount);
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + engine::FormatNumber(value); }

// The time of day as the HUD's clock shows it.
std::string ClockTime(const Corvane::DayNightManager& clock) {
    // Hour 7 and minute 5 give 07:05.
    return TwoDigits(clock.hour) + ":" + TwoDigits(clock.minutes);
}

} // namespace

// The label is the second just completed, while the values are those at the end of the frame that
// completed it: on a 0.4 s step, t=1 describes the game at 1.2 s.
std::string StatusLine(int second, engine::Engine& engine) {
    std::string line = "t=" + engine::FormatNumber(second);
    Field(line, "scene", engine.activeScene().name());

    // The store holds the balances; the manager's cache may be older.
    const Corvane::AdvancedGameManager* manager = Corvane::AdvancedGameManager::Instance.Get();
    const engine::Store& store = engine.store();
    // The keys and starting amounts belong to the manager, so without one both balances are "-"
    // even though the store is at hand.
    Field(line, "money", manager ? engine::FormatNumber(store.GetInt(Corvane::AdvancedGameManager::kMoneyKey, manager->StartingMoneyAmount)) : kAbsent);
    Field(line, "xp", manager ? engine::FormatNumber(store.GetInt(Corvane::AdvancedGameManager::kExperienceKey, manager->StartingExpAmount)) : kAbsent);

    const Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get();
    // A 0 here is a real reading; "-" means there is no hero.
    Field(line, "health", hero ? engine::FormatNumber(hero->Health) : kAbsent);
    Field(line, "stamina", hero ? engine::FormatNumber(hero->Stamina) : kAbsent);
    Field(line, "fullness", hero ? engine::FormatNumber(hero->Fullness) : kAbsent);
    Field(line, "hydration", hero ? engine::FormatNumber(hero->Hydration) : kAbsent);

    Field(line, "mode", manager ? std::string(Corvane::ToString(manager->CurrentMode)) : kAbsent);
    Field(line, "task", AssignedTask());

    Field(line, "pos", hero ? Position(hero->transform().position()) : kAbsent);
    Field(line, "yaw", hero ? Heading(hero->transform()) : kAbsent);
    const Corvane::FPSHandRotator* hands = Corvane::FPSHandRotator::Instance.Get();
    Field(line, "tool", hands ? std::string(Corvane::ToString(hands->Current_HandType)) : kAbsent);

    Field(line, "looking", hero ? LookingAt(*hero) : kAbsent);
    Field(line, "notice", Notice());

    const Corvane::DayNightManager* clock = Corvane::DayNightManager::Instance.Get();
    Field(line, "day", clock ? engine::FormatNumber(clock->day) : kAbsent);
    Field(line, "clock", clock ? ClockTime(*clock) : kAbsent);
    // No line break at the end: the caller adds it.
    return line;
}
