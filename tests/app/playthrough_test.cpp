// The whole game played from a fresh store by the shipped timeline
// examples/whole-game.timeline, with the example ad settings: through the
// ads and the offline covers on the way, the menu chain and the first-run
// cut-scene, every task in order with its pay, to the reload after the last
// task and task 1 handed out again; then the store of that run, read here by
// a new process.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store.h"
#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"

namespace {

constexpr int kStartingMoney = 1000;
constexpr int kTaskCount = 9;
// Each task's coins and objectives, by ID from 1.
constexpr int kCoins[kTaskCount] = {100, 150, 150, 150, 200, 200, 250, 300, 400};
constexpr int kObjectives[kTaskCount] = {1, 1, 2, 2, 3, 1, 2, 1, 1};
// Spent at the seller along the way: a bench for task 2, a poster for task 6.
constexpr int kBenchPrice = 300;
constexpr int kPosterPrice = 200;
// What the player looks at in the stage of each task from 3 on, as the
// status line's first word of it: only a switched-on stage shows it.
const std::map<int, std::string> kSeenInStage = {{3, "\"Broken"},  {4, "\"Plastic"},      {5, "\"Dirty"},
                                                 {7, "\"Visitor"}, {8, "MainBuilding"}, {9, "GroundFloor"}};
constexpr const char* kTutorialKeys[] = {"HandTutorial",
                                         "HandTutorialDispatch",
                                         "HandTutorialBuild",
                                         "HandTutorialBuild2",
                                         "HandTutorialcleanMachine",
                                         "HandTutorialcleanMachine1",
                                         "HandTutorialcleanMachinetol",
                                         "HandTutorialPoolMachine",
                                         "HandTutorialPoolMachine11"};

using StatusLine = std::map<std::string, std::string>;

// "3:2" as task 3; "-" as 0.
int TaskId(const StatusLine& line) {
    const std::string& task = line.at("task");
    return task == "-" ? 0 : std::stoi(task.substr(0, task.find(':')));
}
int Remaining(const StatusLine& line) {
    const std::string& task = line.at("task");
    return std::stoi(task.substr(task.find(':') + 1));
}

class PlaythroughTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        const std::string store = (*dir_ / "store.db").string();
        *outcome_ = RunCaretaker(*dir_, {"play", "--fixed-dt", "0.02", "--seconds", "222", "--settings",
                                         std::string(CARETAKER_EXAMPLES) + "/ads-settings.json", "--store", store,
                                         "--input", std::string(CARETAKER_EXAMPLES) + "/whole-game.timeline"});
        lines_ = StatusLines(outcome_->out);
        // The new process reads what the run left.
        *storeOfRun_ = engine::Store::Open(store);
    }
    static void TearDownTestSuite() {
        storeOfRun_->reset();
        delete dir_;
    }

    static inline TempDir* dir_ = nullptr;
    static inline auto outcome_ = std::make_unique<Outcome>();
    static inline std::vector<StatusLine> lines_;
    static inline auto storeOfRun_ = std::make_unique<std::unique_ptr<engine::Store>>();
    const Outcome& run() const { return *outcome_; }
    engine::Store& store() const { return **storeOfRun_; }
};

TEST_F(PlaythroughTest, TheRunEndsNormallyThroughTheFrontEndWithNoWarnings) {
    ASSERT_EQ(run().exitCode, 0) << run().err;
    ASSERT_EQ(lines_.size(), 222u) << run().out;
    std::vector<std::string> scenes;
    for (const StatusLine& line : lines_)
        if (scenes.empty() || scenes.back() != line.at("scene")) scenes.push_back(line.at("scene"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Splash", "MainMenu", "CutScene", "GamePlay"}));

    // A healthy game logs nothing above information; the first task's marker,
    // told at each of the two gameplay starts, is information.
    std::istringstream log(run().err);
    int markers = 0;
    for (std::string line; std::getline(log, line);) {
        EXPECT_NE(line.substr(0, 9), "[warning]") << line;
        EXPECT_NE(line.substr(0, 7), "[error]") << line;
        if (line == "[info] Dusty Machine") ++markers;
    }
    EXPECT_EQ(markers, 4); // the marker's name, then the marker found, at each start
    // The guide destinations of stages 4, 6 and 7 cleared the guide as the player reached them.
    for (const char* reached : {"[info] level 5\n", "[info] level 7\n", "[info] level 8\n"})
        EXPECT_NE(run().err.find(reached), std::string::npos) << reached;
    EXPECT_NE(run().err.find("[info] Restart level.\n"), std::string::npos);
}

// The tasks come in order, each counted down from its objectives to done, and
// each is paid before the next one is handed out.
TEST_F(PlaythroughTest, EveryTaskIsDoneInOrderAndPaidBeforeTheNextIsHandedOut) {
    ASSERT_FALSE(lines_.empty());
    std::vector<int> handedOut;
    std::map<int, int> lowestRemaining;
    std::map<int, int> moneyAtHandOut;
    std::map<int, bool> seen;
    for (const StatusLine& line : lines_) {
        const int id = TaskId(line);
        if (id == 0) continue;
        if (handedOut.empty() || handedOut.back() != id) {
            handedOut.push_back(id);
            if (handedOut.size() > 1) moneyAtHandOut[static_cast<int>(handedOut.size())] = std::stoi(line.at("money"));
            EXPECT_EQ(Remaining(line), kObjectives[id - 1]) << "task " << id << " starts from all its objectives";
        }
        const int remaining = Remaining(line);
        if (!lowestRemaining.count(id) || remaining < lowestRemaining[id]) lowestRemaining[id] = remaining;
        if (kSeenInStage.count(id) && line.at("looking").rfind(kSeenInStage.at(id), 0) == 0) seen[id] = true;
    }
    EXPECT_EQ(handedOut, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));

    int paid = kStartingMoney;
    for (int id = 1; id <= kTaskCount; ++id) {
        SCOPED_TRACE("task " + std::to_string(id));
        paid += kCoins[id - 1];
        if (id == 2) paid -= kBenchPrice;
        if (id == 6) paid -= kPosterPrice;
        // The (id + 1)-th hand-out comes after task id's pay.
        EXPECT_EQ(moneyAtHandOut[id + 1], paid);
        if (kSeenInStage.count(id)) {
            EXPECT_TRUE(seen[id]) << "its stage was switched on";
        }
    }
    EXPECT_EQ(lines_.back().at("money"), std::to_string(paid));
    EXPECT_EQ(lines_.back().at("task"), "1:1");
}

// After the first task, whose stage holds the first things, each kind of
// thing is used in a later stage: the stages' shares, and the rubbish and
// the bin of task 4. A use reports the interaction's name and then the
// thing's, one line after the other.
struct KindUsed {
    const char* kind;
    const char* interaction;
    const char* name;
};
const KindUsed kKindsUsedLater[] = {
    {"Door", "Open", "Shed Door"},
    {"Key", "Grab", "Shed Key"},
    {"Note", "Read", "Caretaker Note"},
    {"Drawer", "Open", "Tool Drawer"},
    {"Cabinet", "Open", "Supply Cabinet"},
    {"MoneyBag", "Grab", "Money Bag"},
    {"Food", "Grab", "Burger"},
    {"Drink", "Grab", "Soda"},
    {"MedKit", "Grab", "Med Kit"},
    {"Box", "Carry", "Plastic Barrel Trash"},
    // The bin of stage 3 reports each bag it swallows.
    {"Bin", nullptr, "Binned Rubbish"},
};

TEST_F(PlaythroughTest, EachKindOfThingIsUsedAfterTheFirstTask) {
    std::vector<std::string> log;
    std::istringstream err(run().err);
    for (std::string line; std::getline(err, line);) log.push_back(line);
    const auto firstDone = std::find(log.begin(), log.end(), "[info] Objective: Dusty Machine");
    ASSERT_NE(firstDone, log.end()) << "task 1 is done";
    for (const KindUsed& used : kKindsUsedLater) {
        SCOPED_TRACE(used.kind);
        const auto at = std::find(firstDone, log.end(), std::string("[info] Objective: ") + used.name);
        ASSERT_NE(at, log.end()) << used.name << " is used after task 1";
        if (used.interaction) {
            EXPECT_EQ(*(at - 1), std::string("[info] Objective: ") + used.interaction);
        }
    }
    // The burger and the soda went to the stocks; the money bag's 200 bought a
    // second poster, which waits in storage.
    EXPECT_EQ(store().GetInt("Storage_Burger"), 1);
    EXPECT_EQ(store().GetInt("Storage_Soda"), 1);
    EXPECT_EQ(store().GetInt("Poster_Sunset"), 1);
}

TEST_F(PlaythroughTest, TheStoreOfTheRunHoldsThePayAndTheListStartedAgain) {
    ASSERT_NE(storeOfRun_->get(), nullptr);
    int coins = 0;
    for (int coin : kCoins) coins += coin;
    EXPECT_EQ(store().GetInt("Money", -1), kStartingMoney + coins - kBenchPrice - kPosterPrice);
    for (int id = 1; id <= kTaskCount; ++id) {
        SCOPED_TRACE("task " + std::to_string(id));
        const std::string suffix = std::to_string(id);
        EXPECT_FALSE(store().HasKey("TaskPayout" + suffix)) << "no pay left pending";
        EXPECT_FALSE(store().HasKey("Task" + suffix)) << "cleared by the restart of the list";
        EXPECT_FALSE(store().HasKey("Task_Amount" + suffix));
        EXPECT_EQ(store().HasKey("TaskAssigned" + suffix), id == 1) << "only task 1 handed out again";
    }
    EXPECT_EQ(store().GetInt("TaskAssigned1"), 1);
    // What the tasks built stays: the bench in the shop area and the poster on the board.
    EXPECT_TRUE(store().HasKey("Bench0_PosX"));
    EXPECT_EQ(store().GetInt("Board_Lobby_PosterPlaced"), 1);
    EXPECT_EQ(store().GetInt("Meet_Before_Seller"), 1);
    EXPECT_EQ(store().GetInt("firsttime"), 1);
    // The paint of both buildings is cleared with the list.
    EXPECT_EQ(store().GetInt("1textureChanged", -1), 0);
    EXPECT_EQ(store().GetInt("2textureChanged", -1), 0);
    // Every hand tutorial met on the way.
    for (const char* key : kTutorialKeys) EXPECT_EQ(store().GetInt(key), 2) << key;
}

} // namespace
