// Stores holding values no healthy game writes: counts of two billion or
// below zero, NaN and infinite floats, numbers kept as text. Each is started
// into play by the `caretaker` binary for ten seconds: the game starts and
// plays with sane values (a warning names the key), saves, and a new store
// opened on the file afterwards reads every hostile value as before.

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store.h"
#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"

namespace {

// The test puts quotes round the key and type when it builds the INSERT, but splices the value in
// bare. A text value must therefore bring its own SQL quotes: '1100' is stored as text, 1100 as a
// number.
struct Row {
    const char* key;
    const char* type;  // as stored: 'int', 'float', 'string'
    const char* value; // an SQL expression: 2147483647, NULL, 9e999 (infinity), '1100'
};

using StatusLine = std::map<std::string, std::string>;

// The cases fill this by position, so one that sets the timeline must also spell out the check and
// the scene before it.
struct HostileStore {
    const char* name;
    std::vector<Row> rows;
    std::vector<const char*> warnedKeys; // each named by a warning
    // The default does nothing, so the test can call it for every case; an empty std::function
    // would throw when called.
    std::function<void(const StatusLine& last)> check = [](const StatusLine&) {};
    const char* scene = "GamePlay";
    const char* timeline = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages,
// not the raw bytes of the struct.
void PrintTo(const HostileStore& store, std::ostream* out) { *out << store.name; }

// ASSERT_EQ needs a void function and returns from this one only: after a failed statement the
// test is marked failed, but the caller runs on.
void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << "\n" << sql;
}

// What a store reads for a key, whatever its type, as text to compare.
std::string ReadBack(const engine::Store& store, const Row& row) {
    // Asked first, so that a key gone from the store reads differently from one that holds the
    // fallback -1 or an empty string.
    if (!store.HasKey(row.key)) return "<absent>";
    // The declared type picks the getter, not the form of the value: '1100' in an int row is read
    // with GetInt.
    const std::string type = row.type;
    if (type == "float") {
        const float value = store.GetFloat(row.key, -1);
        // NaN is unequal even to itself, so comparing floats would fail on a value that was kept.
        // As text, "nan" equals "nan", and the infinities keep their sign.
        return std::isnan(value) ? "nan" : std::to_string(value);
    }
    if (type == "int") return std::to_string(store.GetInt(row.key, -1));
    return store.GetString(row.key);
}

// Searching the text, not parsing it, lets one check serve fields that hold several numbers, such
// as pos with "0,0.08,0". The count comes first because at() throws on a missing field.
void ExpectNumber(const StatusLine& line, const char* field) {
    ASSERT_TRUE(line.count(field)) << field;
    const std::string& text = line.at(field);
    EXPECT_EQ(text.find("nan"), std::string::npos) << field << "=" << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << field << "=" << text;
}

// GoogleTest builds a new fixture for each case, so each has its own directory and no case meets
// another's store.
class HostileStoreTest : public ::testing::TestWithParam<HostileStore> {
protected:
    std::string StorePath() const { return (dir_ / "store.db").string(); }
    TempDir dir_;
};

TEST_P(HostileStoreTest, StartsPlaysTenSecondsAndKeepsTheValues) {
    const HostileStore& c = GetParam();
    {
        // This block writes with plain SQLite and closes its connection before the store class
        // opens the same file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        // The value column has no declared type, so SQLite converts nothing on insert: '1100'
        // stays text and 7.0 stays a real. It also lacks NOT NULL, which the NULL rows need.
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
        for (const Row& row : c.rows)
            Exec(db, std::string("INSERT INTO prefs VALUES('") + row.key + "', '" + row.type + "', " + row.value + ")");
        sqlite3_close(db);
    }
    // The baseline is what the store class reads before the game runs, not the SQL literal. The
    // store closes at the end of the block, before the binary starts on the file.
    std::vector<std::string> before;
    {
        const std::unique_ptr<engine::Store> store = engine::Store::Open(StorePath());
        ASSERT_TRUE(store);
        for (const Row& row : c.rows) before.push_back(ReadBack(*store, row));
    }

    std::vector<std::string> args = {"play", "--scene", c.scene, "--fixed-dt", "0.02", "--seconds", "10", "--store", StorePath()};
    // Without a timeline no file is written and no --input is passed.
    if (*c.timeline) {
        WriteFile(dir_ / "timeline.txt", c.timeline);
        args.insert(args.end(), {"--input", (dir_ / "timeline.txt").string()});
    }
    const Outcome run = RunCaretaker(dir_, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = StatusLines(run.out);
    // One status line for each second played. This must hold before lines.back() is used, which is
    // undefined on an empty vector.
    ASSERT_EQ(lines.size(), 10u) << run.out;
    EXPECT_EQ(lines.back().at("scene"), c.scene);
    // These fields are required of every case, the one that stays in the main menu included.
    for (const char* field : {"money", "xp", "health", "stamina", "pos", "yaw", "day", "task"}) ExpectNumber(lines.back(), field);
    c.check(lines.back());
    // Both quotes are part of the search, so a warning for Bench_Count does not pass for one about
    // Bench. Warnings for other keys do not fail the case: Poster_Count is planted but not listed.
    for (const char* key : c.warnedKeys)
        EXPECT_NE(run.err.find(std::string("[warning] Stored '") + key + "'"), std::string::npos) << key << "\n" << run.err;
    EXPECT_EQ(run.err.find("[error] Store"), std::string::npos) << run.err;

    // The game may play with a tamed value but must leave the stored one alone: a Task_Amount1 of
    // -2147483648 shows as task 1:0, yet still has to read -2147483648 here. Entry i of the
    // baseline belongs to row i.
    const std::unique_ptr<engine::Store> reopened = engine::Store::Open(StorePath());
    ASSERT_TRUE(reopened);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(ReadBack(*reopened, c.rows[i]), before[i]) << c.rows[i].key;
}

// The mouse axis is on from 0.5 to 0.52, one step of 0.02 s, and then the player walks for a
// second.
constexpr const char* kWalkAndTurn = "0.5 axis Mouse X 0.36\n0.52 axis Mouse X 0\n1 axis Vertical 1\n2 axis Vertical 0\n";

// Compares with the position and yaw of a player who has not moved; any other text passes, as
// ExpectNumber has already looked for nan and inf.
void Moved(const StatusLine& line) {
    EXPECT_NE(line.at("pos"), "0,0.08,0") << "the player can still walk";
    EXPECT_NE(line.at("yaw"), "90") << "and turn";
}

// Each case's name becomes part of its test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, HostileStoreTest,
    ::testing::Values(
        HostileStore{"BuiltCountsAtTheTop",
                     {{"Bench_Count", "int", "2147483647"}, {"Planter_Count", "int", "2147483647"},
                      {"Poster_Count", "int", "2147483647"}},
                     {"Bench_Count", "Planter_Count"}},
        HostileStore{"BuiltCountsOfAHundredMillion",
                     {{"Bench_Count", "int", "100000000"}, {"Planter_Count", "int", "100000000"}},
                     {"Bench_Count", "Planter_Count"}},
        HostileStore{"BuiltCountsAtTheBottom",
                     {{"Bench_Count", "int", "-2147483648"}, {"Planter_Count", "int", "-7"}},
                     {"Bench_Count", "Planter_Count"}},
        HostileStore{"BuiltPoseNotFinite",
                     {{"Bench_Count", "int", "0"}, {"Bench0_PosX", "float", "NULL"}, {"Bench0_PosY", "float", "9e999"},
                      {"Bench0_PosZ", "float", "-9e999"}, {"Bench0_RotX", "float", "NULL"}, {"Bench0_RotY", "float", "9e999"},
                      {"Bench0_RotZ", "float", "0"}, {"Bench0_ScaleX", "float", "-9e999"}, {"Bench0_ScaleY", "float", "NULL"},
                      {"Bench0_ScaleZ", "float", "1"}},
                     {"Bench0_PosX", "Bench0_PosY", "Bench0_PosZ", "Bench0_RotX", "Bench0_RotY", "Bench0_ScaleX", "Bench0_ScaleY"}},
        HostileStore{"SensitivityNaN", {{"MouseSensivity", "float", "NULL"}}, {"MouseSensivity"}, Moved, "GamePlay", kWalkAndTurn},
        HostileStore{"SensitivityInfinite", {{"MouseSensivity", "float", "9e999"}}, {"MouseSensivity"}, Moved, "GamePlay", kWalkAndTurn},
        HostileStore{"SensitivityMinusInfinite", {{"MouseSensivity", "float", "-9e999"}}, {"MouseSensivity"}, Moved, "GamePlay",
                     kWalkAndTurn},
        HostileStore{"SensitivityHuge", {{"MouseSensivity", "float", "1e38"}}, {"MouseSensivity"}, Moved, "GamePlay", kWalkAndTurn},
        HostileStore{"TaskAmountAtTheBottom",
                     {{"Task_Amount1", "int", "-2147483648"}},
                     {"Task_Amount1"},
                     [](const StatusLine& line) { EXPECT_EQ(line.at("task"), "1:0"); }},
        HostileStore{"TaskAmountAtTheTop",
                     {{"Task_Amount1", "int", "2147483647"}},
                     {"Task_Amount1"},
                     [](const StatusLine& line) { EXPECT_EQ(line.at("task"), "1:1"); }},
        HostileStore{"DayAtTheTop", {{"Day", "int", "2147483647"}}, {},
                     [](const StatusLine& line) { EXPECT_EQ(line.at("day"), "2147483647"); }},
        HostileStore{"DayBelowZero", {{"Day", "int", "-2147483648"}}, {"Day"}},
        HostileStore{"MoneyAndExperienceAtTheEnds",
                     {{"Money", "int", "2147483647"}, {"Experience", "int", "-2147483648"}},
                     {},
                     [](const StatusLine& line) {
                         // The largest 32-bit int: adding even 1 in play would not fit, so the
                         // amount must come through unchanged.
                         EXPECT_EQ(line.at("money"), "2147483647");
                         EXPECT_EQ(line.at("xp"), "-2147483648");
                     }},
        HostileStore{"StocksAndHealthAtTheEnds",
                     {{"Storage_Burger", "int", "2147483647"}, {"Storage_Water", "int", "-2147483648"},
                      {"Bench", "int", "2147483647"}, {"Planter", "int", "-2147483648"},
                      {"Bench_Count", "int", "0"}, {"Bench0_PosX", "float", "1"}, {"Bench0_PosY", "float", "0"},
                      {"Bench0_PosZ", "float", "1"}, {"Bench0_Health", "int", "-2147483648"},
                      {"quest_value_0", "int", "2147483647"}, {"quest_claimed_0", "int", "-2147483648"}},
                     {}},
        HostileStore{"StageBeyondTheLast", {{"Task", "int", "2147483647"}}, {}},
        HostileStore{"StageBelowZero", {{"Task", "int", "-2147483648"}}, {}},
        HostileStore{"NumbersKeptInTheOtherForm",
                     {{"Money", "int", "'1100'"}, {"Experience", "int", "7.0"}, {"MouseSensivity", "float", "'0.5'"},
                      {"Day", "int", "' 3 '"}},
                     {},
                     [](const StatusLine& line) {
                         // Stored as text in an int row.
                         EXPECT_EQ(line.at("money"), "1100");
                         // Stored as the real 7.0 and shown without a fraction.
                         EXPECT_EQ(line.at("xp"), "7");
                         // Stored as text with a blank on each side, which must not spoil the
                         // number.
                         EXPECT_EQ(line.at("day"), "3");
                     }},
        HostileStore{"MenuCoinsAndQuestsAtTheTop",
                     {{"TotalCoins", "int", "2147483647"}, {"quest_value_0", "int", "2147483647"},
                      {"quest_value_1", "int", "-2147483648"}, {"FirstTime", "int", "-2147483648"}},
                     {},
                     [](const StatusLine&) {},
                     "MainMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
