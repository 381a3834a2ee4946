#include "app/status_line.h"

#include "engine/format.h"
#include "game/core/enums.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/hero_player_script.h"

namespace {

constexpr const char* kAbsent = "-";

void Field(std::string& line, const char* key, const std::string& value) {
    line += ' ';
    line += key;
    line += '=';
    line += value;
}

} // namespace

std::string StatusLine(int second, engine::Engine& engine) {
    std::string line = "t=" + engine::FormatNumber(second);
    Field(line, "scene", engine.activeScene().name());

    // The store holds the balances; the manager's cache may be older.
    const Corvane::AdvancedGameManager* manager = Corvane::AdvancedGameManager::Instance.Get();
    const engine::Store& store = engine.store();
    Field(line, "money", manager ? engine::FormatNumber(store.GetInt("Money", manager->StartingMoneyAmount)) : kAbsent);
    Field(line, "xp", manager ? engine::FormatNumber(store.GetInt("Experience", manager->StartingExpAmount)) : kAbsent);

    const Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get();
    Field(line, "health", hero ? engine::FormatNumber(hero->Health) : kAbsent);
    Field(line, "stamina", hero ? engine::FormatNumber(hero->Stamina) : kAbsent);
    Field(line, "fullness", hero ? engine::FormatNumber(hero->Fullness) : kAbsent);
    Field(line, "hydration", hero ? engine::FormatNumber(hero->Hydration) : kAbsent);

    Field(line, "mode", manager ? std::string(Corvane::ToString(manager->CurrentMode)) : kAbsent);
    return line;
}
