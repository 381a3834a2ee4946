/*
 * Tests the key-value store from its typed values in memory to its SQLite file on disk. Most file
 * tests write through one Store, close it or kill its process, and judge by a newly opened one;
 * RawDatabase looks at the same file from outside and builds files of other shapes. Bad files must
 * be moved aside unchanged and replaced by a fresh store, whereas locked, read-only or merely
 * differently written ones must stay where they are. The fixture gives each test its own
 * directory, and log sinks check what the player would be told.
 */
#include "engine/store.h"
#include "engine/store_writer.h"

#include "engine/log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A second, plain SQLite connection: builds files the store did not write and
// plays another writer. The store itself never hands SQLite out.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& path) {
        // sqlite3_open creates a missing file, which is how the builders below start from nothing.
        EXPECT_EQ(sqlite3_open(path.c_str(), &connection_), SQLITE_OK) << path;
    }
    ~RawDatabase() { sqlite3_close(connection_); }
    // A copy would hold the same connection and close it a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        // SQLite allocates the message, so it has to go back through sqlite3_free, which accepts
        // null when there was no error.
        sqlite3_free(error);
    }

    // -1 when the query fails.
    long long Number(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        long long number = -1;
        if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            number = sqlite3_column_int64(statement, 0);
        // A failed prepare leaves the statement null, and finalizing null does nothing, so one
        // line cleans up on every path.
        sqlite3_finalize(statement);
        return number;
    }
    long long RowCount() { return Number("SELECT count(*) FROM prefs"); }

private:
    sqlite3* connection_ = nullptr;
};

// Reads the raw bytes for exact comparisons. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary: it flushes and closes at the end of the statement, so the bytes
    // are in place when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
    // The fixed seed gives the same garbage on every run with the same standard library, so a
    // failing case can be repeated.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    // The distribution is not defined for char types, hence the draw as int and the cast.
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// The parts must all occur in one line of exactly this level; parts spread over two lines do not
// count. An empty list matches any line of the level.
bool LoggedLineWith(const CapturingLogSink& log, LogLevel level, const std::vector<std::string>& parts) {
    for (const LogLine& line : log.Lines()) {
        if (line.level != level) continue;
        bool all = true;
        for (const std::string& part : parts) all = all && line.text.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Every test gets its own directory under the system temporary directory.
class StoreFileTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests contain slashes, which would otherwise become
        // subdirectories. The cast to unsigned char matters because isalnum is undefined for
        // negative values.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        // The process id keeps test programs that run at the same time out of each other's
        // directories.
        directory_ = fs::temp_directory_path() / ("caretaker-store-" + std::to_string(getpid()) + "-" + name);
        std::error_code error;
        // Leftovers must go first: create_directories returns false for a directory that already
        // exists, and the assertion below would fail.
        fs::remove_all(directory_, error);
        ASSERT_TRUE(fs::create_directories(directory_, error)) << directory_ << ": " << error.message();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    fs::path StorePath() const { return directory_ / "prefs.db"; }
    // Where a bad file ends up: prefs.db becomes prefs.db.corrupt-1, then -2 and so on.
    fs::path Aside(int n) const { return StorePath().string() + ".corrupt-" + std::to_string(n); }

    std::unique_ptr<Store> OpenStore() {
        std::unique_ptr<Store> store = Store::Open(StorePath());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. That is why callers check for null again.
        EXPECT_NE(store, nullptr);
        return store;
    }

    fs::path directory_;
};

// --- values in memory --------------------------------------------------------

TEST(StoreValues, MissingKeysGiveTheDefaults) {
    // A default-constructed store has no file behind it, so its path is empty.
    Store store;
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_TRUE(store.Path().empty());
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(StoreValues, ReadWithAnotherTypeGivesTheDefault) {
    enum class Kind { Int, Float, String };
    const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
    // Each stored type is read back as all three. Nothing is converted: an int 42 read as a float
    // gives the caller's default of -1, not 42.
    for (Kind stored : kinds) {
        Store store;
        switch (stored) {
        case Kind::Int: store.SetInt("k", 42); break;
        case Kind::Float: store.SetFloat("k", 1.5f); break;
        case Kind::String: store.SetString("k", "abc"); break;
        }
        SCOPED_TRACE(static_cast<int>(stored));
        EXPECT_TRUE(store.HasKey("k"));
        EXPECT_EQ(store.GetInt("k", -1), stored == Kind::Int ? 42 : -1);
        EXPECT_EQ(store.GetFloat("k", -1.0f), stored == Kind::Float ? 1.5f : -1.0f);
        EXPECT_EQ(store.GetString("k", "default"), stored == Kind::String ? "abc" : "default");
    }
}

TEST(StoreValues, SettingAnotherTypeReplacesTheValue) {
    Store store;
    store.SetInt("k", 3);
    store.SetString("k", "three");
    // A key holds one value of one type, so the int is gone once the string is set, not kept
    // beside it.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
    store.SetFloat("k", 3.0f);
    EXPECT_EQ(store.GetString("k", "gone"), "gone");
    EXPECT_EQ(store.GetFloat("k"), 3.0f);
}

TEST(StoreValues, DeleteKeyAndDeleteAll) {
    Store store;
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.DeleteKey("a");
    // Deleting a key that was never set is allowed and leaves the others alone.
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("c", 3);
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST(StoreValues, InMemorySaveClearsPendingChanges) {
    Store store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // With no file to write, saving succeeds and simply marks the values as saved; they stay
    // readable.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("a"), 1);
    store.DeleteAll();
    EXPECT_TRUE(store.HasUnsavedChanges());
}

// --- persistence -------------------------------------------------------------

TEST_F(StoreFileTest, SavedValuesAreReadBackByANewStore) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Path(), StorePath());
        store->SetInt("coins", 1250);
        // The smallest int would show a loss in sign or width on the way through the file.
        store->SetInt("negative", std::numeric_limits<int>::min());
        store->SetFloat("volume", 0.75f);
        store->SetString("name", "Keeper");
        store->SetString("empty", "");
        // The key changes its type before the save, so a single row, the int, may reach the file.
        store->SetString("replaced", "was a string");
        store->SetInt("replaced", 9);
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("coins"), 1250);
    EXPECT_EQ(store->GetInt("negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
    EXPECT_EQ(store->GetString("name"), "Keeper");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetInt("replaced"), 9);
    EXPECT_EQ(store->GetString("replaced", "default"), "default");
    // Seven sets on six different keys: the replaced key counts once.
    EXPECT_EQ(RawDatabase(StorePath()).RowCount(), 6);
}

TEST_F(StoreFileTest, DestroyingTheStoreSavesPendingChanges) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // No Save follows: the end of the block destroys the store, and that has to write the
        // value.
        store->SetInt("level", 4);
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("level"), 4);
}

TEST_F(StoreFileTest, UnsavedChangesAreNotOnDisk) {
    auto writer = OpenStore();
    ASSERT_NE(writer, nullptr);
    writer->SetInt("saved", 1);
    ASSERT_TRUE(writer->Save());
    writer->SetInt("pending", 2);
    // Changed and then deleted with no save in between. The reader must still see 1, and after the
    // next save the key must be gone, so the last change wins.
    writer->SetInt("saved", 10);
    writer->DeleteKey("saved");

    // A separate connection sees the file as it is, not the writer's memory.
    auto reader = OpenStore();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetInt("saved"), 1);
    EXPECT_FALSE(reader->HasKey("pending"));
    EXPECT_EQ(RawDatabase(StorePath()).RowCount(), 1);

    ASSERT_TRUE(writer->Save());
    // Opened after the save, so it shows what the file holds now: the deletion and the new key
    // together.
    auto later = OpenStore();
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->HasKey("saved"));
    EXPECT_EQ(later->GetInt("pending"), 2);
}

TEST_F(StoreFileTest, DeleteKeyAndDeleteAllArePersistedBySave) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("b");
        // The second save holds nothing but a deletion, so a removal on its own has to reach the
        // file too.
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("c"), 3);
        // A set after DeleteAll outlives it; a set before does not.
        store->SetInt("before", 1);
        // Order counts within one save: "before" and "c" go, while "after" and the new value of
        // "a" are set later and stay. That leaves two rows.
        store->DeleteAll();
        store->SetInt("after", 2);
        store->SetInt("a", 11);
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("before"));
        EXPECT_FALSE(store->HasKey("c"));
        EXPECT_EQ(store->GetInt("after"), 2);
        EXPECT_EQ(store->GetInt("a"), 11);
        EXPECT_EQ(RawDatabase(StorePath()).RowCount(), 2);
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(RawDatabase(StorePath()).RowCount(), 0);
}

TEST_F(StoreFileTest, ArbitraryKeysAndStringsRoundTrip) {
    // Keys that would end a quoted SQL literal, look like bound parameters, or be cut short as C
    // strings. The explicit length of 10 keeps the zero byte and what follows it in the key.
    const std::vector<std::string> keys = {
        "",
        " ",
        "with spaces ",
        "it's",
        "\"double\" 'single' `back`",
        "x'); DROP TABLE prefs;--",
        "'; DELETE FROM prefs WHERE ''='",
        "?1 :name @p $v %",
        "ключ",
        "日本語のキー",
        "\xF0\x9F\x8E\xAE controller",
        "tab\there\nnew line",
        std::string("nul\0inside", 10),
        "\xFF\xFE not utf-8",
        std::string(4000, 'k'),
    };
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // The value repeats the key, so the same awkward bytes are tried as stored text as well.
        for (const std::string& key : keys) store->SetString(key, "value of " + key);
        // An ordinary row that would vanish if one of the keys were run as SQL.
        store->SetInt("sentinel", 1);
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), "value of " + key) << key;
        EXPECT_EQ(store->GetInt("sentinel"), 1);
        EXPECT_EQ(RawDatabase(StorePath()).RowCount(), static_cast<long long>(keys.size()) + 1);
        store->DeleteKey("x'); DROP TABLE prefs;--");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("x'); DROP TABLE prefs;--"));
    EXPECT_EQ(store->GetString("it's"), "value of it's");
    // One awkward key was deleted but the sentinel is still there, so the count equals the number
    // of keys again.
    EXPECT_EQ(RawDatabase(StorePath()).RowCount(), static_cast<long long>(keys.size()));
}

class StoreFloatRoundTrip : public StoreFileTest, public testing::WithParamInterface<float> {};

TEST_P(StoreFloatRoundTrip, ExactThroughAFile) {
    const float value = GetParam();
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetFloat("f", value);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Comparing the bits tells -0.0 from 0.0, which == would call equal. The odd default makes a
    // missing row visible even for the zero case.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f", 12345.0f)), std::bit_cast<std::uint32_t>(value));
}

// The list covers both zeros, fractions without an exact binary form, the largest values,
// subnormals below FLT_MIN and the infinities. The literal 16777217.0f is 2^24 + 1, which a float
// cannot hold, so 16777216 is what gets stored.
INSTANTIATE_TEST_SUITE_P(StoreFloats, StoreFloatRoundTrip,
                         testing::Values(0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.0f / 3.0f, 16777217.0f, 3.14159274f,
                                         FLT_MIN, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
                                         -std::numeric_limits<float>::denorm_min(), FLT_MIN / 3.0f, FLT_MAX,
                                         -FLT_MAX, std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(), std::nextafter(1.0f, 2.0f)));

TEST_F(StoreFileTest, NaNReadsBackAsNaN) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // SQLite turns a bound NaN into NULL, so reading has to turn NULL under the float type
        // back into NaN.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

// --- durability --------------------------------------------------------------

TEST_F(StoreFileTest, AKilledProcessLosesNothingItSaved) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves through _exit or a signal, so it does not run the exit handlers and test
    // teardown it inherited from the parent.
    if (child == 0) {
        // No assertions here: the parent judges by what reaches the file.
        std::unique_ptr<Store> store = Store::Open(StorePath());
        if (!store) _exit(2);
        store->SetInt("coins", 10);
        store->SetString("name", "first");
        if (!store->Save()) _exit(3);
        store->SetInt("coins", 20);
        store->SetFloat("volume", 0.5f);
        if (!store->Save()) _exit(3);
        // These two are set after the last save and must be missing from the file.
        store->SetInt("coins", 999);
        store->SetInt("never saved", 1);
        // SIGKILL cannot be caught, so no destructor gets to save. The exit below is reached only
        // if the signal could not be raised.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // 20 comes from the second save: 10 would mean that save was lost, 999 that an unsaved value
    // got through.
    EXPECT_EQ(store->GetInt("coins"), 20);
    EXPECT_EQ(store->GetString("name"), "first");
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("never saved"));
}

TEST_F(StoreFileTest, FailedSaveKeepsTheChangesForTheNextSave) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Save());

    RawDatabase otherWriter(StorePath());
    // Takes SQLite's single write lock, so the store's save cannot start its own transaction.
    otherWriter.Exec("BEGIN IMMEDIATE");
    store->SetInt("kept", 2);
    store->SetInt("new", 3);
    {
        // The sink lives for the failing save only, so the error it finds belongs to that call.
        CapturingLogSink log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(LoggedLineWith(log, LogLevel::Error, {StorePath().string()}));
    }
    // Had the failed save cleared the pending changes, the next one would succeed without writing
    // them.
    EXPECT_TRUE(store->HasUnsavedChanges());
    otherWriter.Exec("ROLLBACK");

    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("kept"), 2);
    EXPECT_EQ(reopened->GetInt("new"), 3);
}

// A failed sync may have lost what it was to make safe (the kernel can drop
// the pages it could not write, and a second sync would then succeed): the
// store says so once, plays on, and writes its whole state again until a sync
// of it goes through.
std::atomic<int> syncsToFail{0};
// fetch_sub returns the old value: set to 2, the first two calls see 2 and 1 and fail with EIO.
// From the third on the count is 0 or less, and the real sync runs.
int SyncFailingAtFirst(int fd) {
    if (syncsToFail.fetch_sub(1) > 0) {
        errno = EIO;
        return -1;
    }
    return ::fdatasync(fd);
}

TEST_F(StoreFileTest, AFailedSyncIsSaidOnceAndTheWholeStateIsWrittenAgainUntilOneGoesThrough) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Enough keys that writing the whole state takes several pages, while one changed key takes
    // very few. The frame counts below rely on that gap.
    for (int i = 0; i < 200; ++i) store->SetString("key number " + std::to_string(i), "some value");
    ASSERT_TRUE(store->Flush());
    const fs::path log = StorePath().string() + "-wal";
    // A frame in SQLite's log is a 24-byte header and one page, here 4096 bytes. The file's own
    // 32-byte header disappears in the integer division: 32 + 3 x 4120 = 12392, which gives 3.
    const auto frames = [&] { return static_cast<long long>(fs::file_size(log)) / (4096 + 24); };

    CapturingLogSink sink;
    syncsToFail = 2;
    // Installed after the flush, so the failures hit the saves in the loop and not the setup.
    StoreWriter::SetLogSyncForTesting(SyncFailingAtFirst);
    struct Step {
        int coins;
        bool wholeState; // the save writes every key again
    };
    // 1: its sync fails on the writer; 2: hears of it, writes everything, and
    // that sync fails too; 3: everything again, synced; 4: one key.
    for (const Step step : {Step{1, false}, Step{2, true}, Step{3, true}, Step{4, false}}) {
        SCOPED_TRACE("coins " + std::to_string(step.coins));
        const long long before = frames();
        store->SetInt("coins", step.coins);
        // Save succeeds even in the steps whose sync fails: the failure is noticed later and
        // answered by writing more, not by refusing.
        EXPECT_TRUE(store->Save());
        if (step.wholeState) EXPECT_GE(frames() - before, 3);
        else EXPECT_LE(frames() - before, 2);
    }
    // The hook is shared by all stores, so it is taken out before the closing checks and later
    // tests.
    StoreWriter::SetLogSyncForTesting(nullptr);
    // Two syncs failed, yet one error is logged; the recovery is reported once at Info level.
    EXPECT_EQ(sink.CountAtLevel(LogLevel::Error), 1);
    EXPECT_TRUE(LoggedLineWith(sink, LogLevel::Error, {StorePath().string(), "whole state"}));
    EXPECT_TRUE(LoggedLineWith(sink, LogLevel::Info, {StorePath().string(), "written again"}));
    ASSERT_TRUE(store->Flush());
    store.reset();
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("coins"), 4);
    EXPECT_EQ(reopened->GetString("key number 199"), "some value");
}

// The parent kills the child the moment it hears that a save returned, at
// every stage of the writer's work: no returned save is ever lost.
TEST_F(StoreFileTest, AProcessKilledRightAfterASaveReturnedLosesNothing) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::error_code ignored;
        // The log and the shared-memory file must go along with the database, or the new round
        // could pick up data from the last one.
        fs::remove(StorePath(), ignored);
        fs::remove(StorePath().string() + "-wal", ignored);
        fs::remove(StorePath().string() + "-shm", ignored);
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(saved[0]);
            std::unique_ptr<Store> store = Store::Open(StorePath());
            if (!store) _exit(2);
            // Runs until the parent kills it; the exits below mark a failure.
            for (int coins = 1;; ++coins) {
                store->SetInt("coins", coins);
                store->SetString("name", "save " + std::to_string(coins));
                if (!store->Save()) _exit(3);
                // Reported after Save has returned, so any number the parent reads stands for a
                // finished save.
                if (write(saved[1], &coins, sizeof coins) != sizeof coins) _exit(4);
            }
        }
        // With the parent's write end closed, a child that dies early makes read return 0 and the
        // assertion fail. Left open, the read would block for ever.
        close(saved[1]);
        int last = 0;
        // A different moment each round: after the first save, or some way into the run.
        for (int heard = 0; heard <= round * 7; ++heard)
            ASSERT_EQ(read(saved[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        // Round 0 kills after 1 report, round 19 after 134, so the kill lands at different points
        // of the writer's work.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(saved[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // The child may have finished more saves between its last report that was read and the
        // kill, so a higher number is fine and a lower one is not.
        const int coins = store->GetInt("coins");
        EXPECT_GE(coins, last) << "a save that returned was lost";
        // Both keys are set before each save, so they must carry the same number; a mismatch means
        // a save was applied in part.
        EXPECT_EQ(store->GetString("name"), "save " + std::to_string(coins)) << "half of a save";
    }
}

TEST_F(StoreFileTest, ClosingLeavesEverySaveInTheFileItself) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (int coins = 1; coins <= 300; ++coins) {
            store->SetInt("coins", coins);
            ASSERT_TRUE(store->Save());
        }
        // The last value goes through Flush instead of Save, so that path has to end up in the
        // main file as well.
        store->SetInt("coins", 301);
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_FALSE(fs::exists(StorePath().string() + "-wal")) << "the log is copied in and removed at close";
    // A reader that ignores any log (immutable) sees the last save.
    sqlite3* raw = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and reads neither log nor locks. The
    // name is treated as a URI because of the SQLITE_OPEN_URI flag.
    const std::string uri = "file:" + StorePath().string() + "?immutable=1";
    ASSERT_EQ(sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = 'coins'", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 301);
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// Root reads and writes any file, so a check of what a player may not write
// runs in a child that gives up root first. Its exit code: 0 when every step
// held, else the step that failed (-1 when the child did not run or exit).
int ExitCodeAsNobody(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == -1) return -1;
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. A run that is not root skips the step and checks as itself.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        // The check runs on the child's copy of the memory, so its result can travel back only as
        // the exit code.
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(StoreFileTest, AReadOnlyStoreIsPlayedFromWithAWarningAndNeverMovedAside) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 1234);
        store->SetFloat("volume", 0.5f);
    }
    const std::string original = ReadFile(StorePath());
    ASSERT_EQ(chmod(StorePath().c_str(), 0444), 0);
    // The directory stays writable to everyone, so moving the file aside would work; that it is
    // still in place afterwards is the store's choice.
    ASSERT_EQ(chmod(StorePath().parent_path().c_str(), 0777), 0);

    const int failedStep = ExitCodeAsNobody([&] {
        CapturingLogSink log;
        std::unique_ptr<Store> store = Store::Open(StorePath());
        if (!store) return 2;
        if (!store->IsReadOnly()) return 3;
        if (store->GetInt("coins") != 1234 || store->GetFloat("volume") != 0.5f) return 4;
        if (!LoggedLineWith(log, LogLevel::Warning, {StorePath().string(), "read-only"})) return 5;
        store->SetInt("coins", 1300);
        if (store->Save()) return 6;
        if (store->GetInt("coins") != 1300) return 7; // plays on with what it was given
        // Opening gave the one warning allowed. The refused save must add neither a warning nor an
        // error.
        if (log.CountAtLevel(LogLevel::Warning) != 1 || log.CountAtLevel(LogLevel::Error) != 0) return 8;
        return 0;
    });
    EXPECT_EQ(failedStep, 0) << "the child's check that failed";
    EXPECT_FALSE(fs::exists(Aside(1)));
    // Byte for byte, so not even a header field may have been touched.
    EXPECT_EQ(ReadFile(StorePath()), original);
}

// A store in a directory the player cannot write: the file may still be
// writable, but its log cannot be made beside it. It is played from, never
// moved aside (which would fail there too and end the game).
struct UnwritableDirectory {
    // Names the case in test output; the mode is what the file gets once it has been written.
    const char* name;
    mode_t fileMode;
};

// GoogleTest finds this overload by the parameter's type and prints the name instead of the
// object's raw bytes.
void PrintTo(const UnwritableDirectory& place, std::ostream* out) { *out << place.name; }

class StoreInUnwritableDirectory : public StoreFileTest, public testing::WithParamInterface<UnwritableDirectory> {};

TEST_P(StoreInUnwritableDirectory, IsPlayedFromWithAWarning) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 1234);
    }
    const std::string original = ReadFile(StorePath());
    ASSERT_EQ(chmod(StorePath().c_str(), GetParam().fileMode), 0);
    // Without write permission on the directory nothing can be created, renamed or removed in it,
    // whatever the file's own mode says.
    ASSERT_EQ(chmod(StorePath().parent_path().c_str(), 0555), 0);

    const int failedStep = ExitCodeAsNobody([&] {
        CapturingLogSink log;
        std::unique_ptr<Store> store = Store::Open(StorePath());
        if (!store) return 2;
        if (!store->IsReadOnly()) return 3;
        if (store->GetInt("coins") != 1234) return 4;
        if (!LoggedLineWith(log, LogLevel::Warning, {StorePath().string(), "read-only"})) return 5;
        store->SetInt("coins", 1300);
        if (store->Save()) return 6;
        if (store->GetInt("coins") != 1300) return 7;
        if (log.CountAtLevel(LogLevel::Error) != 0) return 8;
        return 0;
    });
    // Restored before the checks, so that a failing one cannot leave behind a directory that
    // TearDown is unable to empty.
    ASSERT_EQ(chmod(StorePath().parent_path().c_str(), 0755), 0);
    EXPECT_EQ(failedStep, 0) << "the child's check that failed";
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(ReadFile(StorePath()), original);
}

INSTANTIATE_TEST_SUITE_P(StoreFiles, StoreInUnwritableDirectory,
                         testing::Values(UnwritableDirectory{"WritableFile", 0666},
                                         UnwritableDirectory{"ReadOnlyFile", 0444}),
                         [](const testing::TestParamInfo<UnwritableDirectory>& info) {
                             return std::string(info.param.name);
                         });

// --- bad files ---------------------------------------------------------------

struct BadFile {
    // The name becomes part of the test's name, and the function builds the file at the path it is
    // given.
    const char* name;
    std::function<void(const fs::path&)> write;
};

void WriteRandomBytes(const fs::path& path) { WriteFile(path, RandomBytes(8192, 7)); }
void WriteText(const fs::path& path) { WriteFile(path, "volume=0.8\ncoins=1200\n"); }
void WriteHeaderThenGarbage(const fs::path& path) {
    // The explicit length keeps the zero byte that ends SQLite's 16-byte file signature. The file
    // looks like a database at first and fails further in.
    WriteFile(path, std::string("SQLite format 3\0", 16) + RandomBytes(8192, 11));
}
void WriteOtherShape(const fs::path& path) {
    // The table name is right but the columns are not. The row 'a' lets the test see that nothing
    // was carried over.
    RawDatabase(path).Exec("CREATE TABLE prefs(name TEXT, setting INTEGER); INSERT INTO prefs VALUES('a', 1)");
}
void WriteKeyNotUnique(const fs::path& path) {
    // Without a unique key the table could hold two rows for one key, and replacing a value by its
    // key would not work.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value)");
}
// Tables that read fine but refuse every write the store makes.
void WriteIntegerKey(const fs::path& path) {
    RawDatabase(path).Exec("CREATE TABLE prefs(key INTEGER PRIMARY KEY, type TEXT NOT NULL, value)");
}
void WriteCheck(const fs::path& path) {
    // The constraint accepts negative values only, so an ordinary save such as coins = 5 would be
    // refused.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value CHECK(value < 0))");
}
void WriteTrigger(const fs::path& path) {
    // The columns are exactly right; the refusal sits in a separate schema object, so looking at
    // the table alone would miss it.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
}
void WriteUniqueType(const fs::path& path) {
    // With a unique type the table could hold one int, one float and one string in all.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                           "CREATE UNIQUE INDEX one_per_type ON prefs(type)");
}
// Shapes that take the writes but keep them other than the store reads them.
void WriteTypedValue(const fs::path& path) {
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT)");
}
void WriteCaseFoldingKey(const fs::path& path) {
    // NOCASE makes "Money" and "money" one key, while the store treats them as two.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, type TEXT NOT NULL, value)");
}
void WriteExtraColumn(const fs::path& path) {
    // The extra column has no default and may not be null, so an insert that names the three known
    // columns fails.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, saved NOT NULL)");
}
void WriteUniqueConstraint(const fs::path& path) {
    // The same limit as a separate unique index on type, but written into the table definition,
    // where SQLite builds the index itself.
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL UNIQUE, value)");
}
void WriteCheckInCapitals(const fs::path& path) {
    // A column named "check" stands beside a real constraint in mixed case, so a plain search for
    // the word cannot tell them apart. The key "coins" has five characters and would be refused.
    RawDatabase(path).Exec("create table prefs(key text primary key, type text not null, value, \"check\" , "
                           "Check (length(key) < 4))");
}
void WriteForeignKey(const fs::path& path) {
    // The parent table is empty, so with foreign keys enforced no type would be accepted.
    RawDatabase(path).Exec("CREATE TABLE kinds(name TEXT PRIMARY KEY);"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL REFERENCES kinds(name), value)");
}
void WriteView(const fs::path& path) {
    // Reading from the view works like reading a table, but SQLite refuses inserts into a view
    // that has no INSTEAD OF trigger.
    RawDatabase(path).Exec("CREATE TABLE rows(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                           "CREATE VIEW prefs AS SELECT * FROM rows");
}
// The key index says "Money" where the row says "7oney": a quick check misses
// it, and a save of "Money" would update the other row.
void WriteKeyIndexDisagreeing(const fs::path& path) {
    RawDatabase(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                           "INSERT INTO prefs VALUES('Money', 'int', 1100)");
    // Each query uses a temporary connection that closes at the end of its statement, so the file
    // is at rest when it is read and patched below.
    const long long page = RawDatabase(path).Number("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
    const long long pageSize = RawDatabase(path).Number("PRAGMA page_size");
    std::string bytes = ReadFile(path);
    // Pages count from 1, so page n begins at (n - 1) x size. Searching from there finds the text
    // in the table's row and not the copy in the key index.
    const std::size_t at = bytes.find("Money", static_cast<std::size_t>((page - 1) * pageSize));
    ASSERT_LT(at, static_cast<std::size_t>(page * pageSize));
    // One byte for one byte: lengths and offsets inside the page stay valid, and only the
    // comparison of row and index can reveal the change.
    bytes[at] = '7';
    WriteFile(path, bytes);
}
// A real store with one page overwritten.
void DamagePageOfRealStore(const fs::path& path, const char* pageQuery) {
    {
        std::unique_ptr<Store> store = Store::Open(path);
        ASSERT_NE(store, nullptr);
        // Enough rows to spread table and index over several pages. Leaving the block saves them
        // and copies the log into the file, which is then patched directly.
        for (int i = 0; i < 300; ++i) store->SetString("key number " + std::to_string(i), "some value");
    }
    const long long page = RawDatabase(path).Number(pageQuery);
    const long long pageSize = RawDatabase(path).Number("PRAGMA page_size");
    // Page 1 holds the schema and must stay intact for this case. The assertion also catches the
    // -1 of a failed query.
    ASSERT_GT(page, 1);
    std::string bytes = ReadFile(path);
    ASSERT_GE(static_cast<long long>(bytes.size()), page * pageSize);
    // Exactly one page is swapped for noise of the same length, so the file size and all other
    // pages stay as they were.
    bytes.replace((page - 1) * pageSize, pageSize, RandomBytes(pageSize, 3));
    WriteFile(path, bytes);
}
void WriteDamagedTable(const fs::path& path) {
    DamagePageOfRealStore(path, "SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
}
// The rows still read fine; only writing would stumble on the index.
void WriteDamagedKeyIndex(const fs::path& path) {
    DamagePageOfRealStore(path, "SELECT rootpage FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'");
}

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class StoreBadFile : public StoreFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFile, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().write(StorePath());
    // A fatal assertion inside a builder leaves that builder alone, so the test has to ask whether
    // one failed before it goes on.
    if (HasFatalFailure()) return;
    const std::string original = ReadFile(StorePath());

    CapturingLogSink log;
    auto store = Store::Open(StorePath());
    ASSERT_NE(store, nullptr);
    // The closing quote after the live path matters: the aside path begins with the same text, so
    // without it that path alone would satisfy both parts.
    EXPECT_TRUE(LoggedLineWith(log, LogLevel::Warning, {StorePath().string() + "'", Aside(1).string()}));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);
    // Compared inside EXPECT_TRUE, so a mismatch prints the message and not kilobytes of binary
    // data.
    EXPECT_TRUE(ReadFile(Aside(1)) == original) << "the bad file was changed before being moved aside";
    // These keys come from the builders with readable rows; finding one would mean the bad file
    // was partly read in.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("key number 1"));

    store->SetInt("coins", 5);
    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("coins"), 5);
    // The fresh file holds the one new key and nothing brought over from the file moved aside.
    EXPECT_EQ(RawDatabase(StorePath()).RowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(StoreFiles, StoreBadFile,
                         testing::Values(BadFile{"RandomBytes", WriteRandomBytes}, BadFile{"TextFile", WriteText},
                                         BadFile{"HeaderThenGarbage", WriteHeaderThenGarbage},
                                         BadFile{"OtherTableShape", WriteOtherShape},
                                         BadFile{"KeyNotUnique", WriteKeyNotUnique},
                                         BadFile{"IntegerKey", WriteIntegerKey}, BadFile{"Check", WriteCheck},
                                         BadFile{"Trigger", WriteTrigger}, BadFile{"UniqueType", WriteUniqueType},
                                         BadFile{"View", WriteView}, BadFile{"TypedValue", WriteTypedValue},
                                         BadFile{"CaseFoldingKey", WriteCaseFoldingKey},
                                         BadFile{"ExtraColumn", WriteExtraColumn},
                                         BadFile{"UniqueConstraint", WriteUniqueConstraint},
                                         BadFile{"CheckInCapitals", WriteCheckInCapitals},
                                         BadFile{"ForeignKey", WriteForeignKey},
                                         BadFile{"KeyIndexDisagreesWithItsRows", WriteKeyIndexDisagreeing},
                                         BadFile{"DamagedTable", WriteDamagedTable},
                                         BadFile{"DamagedKeyIndex", WriteDamagedKeyIndex}),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The documented table written otherwise is the same table: its progress
// stays in the live file.
struct SameShape {
    const char* name;
    const char* createTable;
};

void PrintTo(const SameShape& shape, std::ostream* out) { *out << shape.name; }

class StoreSameShape : public StoreFileTest, public testing::WithParamInterface<SameShape> {};

TEST_P(StoreSameShape, KeepsItsProgress) {
    {
        RawDatabase raw(StorePath());
        raw.Exec(GetParam().createTable);
        // The columns are named because one of the shapes lists them in another order.
        raw.Exec("INSERT INTO prefs(key, type, value) VALUES('Money', 'int', 2400)");
    }
    CapturingLogSink log;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning) + log.CountAtLevel(LogLevel::Error), 0);
    EXPECT_EQ(store->GetInt("Money"), 2400);
    store->SetInt("Money", 2500);
    // Differs from "Money" in case alone, so it has to become a second row and leave the first at
    // 2500.
    store->SetString("money", "another key");
    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Money"), 2500);
    EXPECT_EQ(reopened->GetString("money"), "another key");
}

INSTANTIATE_TEST_SUITE_P(
    StoreFiles, StoreSameShape,
    testing::Values(
        SameShape{"LowerCase", "create table prefs(key text primary key, type text not null, value)"},
        SameShape{"SpaceBeforeColumns", "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"},
        SameShape{"NameInCapitals", "CREATE TABLE PREFS(KEY TEXT PRIMARY KEY, TYPE TEXT NOT NULL, VALUE)"},
        SameShape{"QuotedNames", "CREATE TABLE \"prefs\"(\"key\" TEXT PRIMARY KEY, [type] TEXT NOT NULL, `value`)"},
        SameShape{"KeyAsTableConstraint", "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value, PRIMARY KEY(key))"},
        SameShape{"ColumnsInAnotherOrder", "CREATE TABLE prefs(value, type TEXT NOT NULL, key TEXT PRIMARY KEY)"},
        SameShape{"WithoutRowid", "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID"},
        SameShape{"CheckOnlyInAName", "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL DEFAULT 'check', "
                                      "value)"}),
    [](const testing::TestParamInfo<SameShape>& info) { return std::string(info.param.name); });

TEST_F(StoreFileTest, BadFileGoesToTheFirstFreeName) {
    WriteText(StorePath());
    WriteFile(Aside(1), "an earlier bad file");
    // The name with 2 is free but its log is not. Moving the bad file there would pair it with a
    // foreign log, so 2 counts as taken and 3 is used.
    WriteFile(Aside(2).string() + "-wal", "left from an earlier bad file");
    WriteFile(StorePath().string() + "-wal", "stale log");
    {
        CapturingLogSink log;
        auto store = Store::Open(StorePath());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(LoggedLineWith(log, LogLevel::Warning, {Aside(3).string()}));
    }
    EXPECT_EQ(ReadFile(Aside(1)), "an earlier bad file");
    EXPECT_EQ(ReadFile(Aside(3)), "volume=0.8\ncoins=1200\n");
    // The old log moves with its file so it is never replayed into the fresh one.
    EXPECT_EQ(ReadFile(Aside(3).string() + "-wal"), "stale log");
}

TEST_F(StoreFileTest, RowsInAnotherNumericFormAreReadAndUnreadableOnesSkippedWithAWarning) {
    {
        RawDatabase raw(StorePath());
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
        // The first two rows are plain. The others pair a type with a value stored in a different
        // form, out of range, or of no use at all, and the key says which.
        raw.Exec("INSERT INTO prefs VALUES('good int', 'int', 5), ('good string', 'string', 'ok'),"
                 "('text as int', 'int', '1100'), ('whole real as int', 'int', 1100.0), ('real as int', 'int', 1.5),"
                 "('int too big', 'int', 1 << 40), ('int too small', 'int', -(1 << 40)), ('text not a number', 'int', 'lots'),"
                 "('int as float', 'float', 3), ('text as float', 'float', '0.25'), ('float too big', 'float', 1e300),"
                 "('float too small', 'float', -1e300), ('number as string', 'string', 12),"
                 "('blob as string', 'string', x'00ff'), ('unknown type', 'bool', 1),"
                 "('null float', 'float', NULL), ('null int', 'int', NULL)");
        // SQLite allows NULL in a text primary key of an ordinary table, so such a row can exist
        // and has to be skipped.
        raw.Exec("INSERT INTO prefs VALUES(NULL, 'int', 1)");
    }
    CapturingLogSink log;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(store->GetInt("good int"), 5);
    EXPECT_EQ(store->GetString("good string"), "ok");
    // NULL is how a NaN is kept, so under the float type it is a value; under int it has no
    // meaning and the row is skipped.
    EXPECT_TRUE(std::isnan(store->GetFloat("null float")));
    // The other numeric form, or a number kept as text, is that number.
    EXPECT_EQ(store->GetInt("text as int"), 1100);
    EXPECT_EQ(store->GetInt("whole real as int"), 1100);
    EXPECT_EQ(store->GetFloat("int as float"), 3.0f);
    EXPECT_EQ(store->GetFloat("text as float"), 0.25f);
    EXPECT_EQ(store->GetString("number as string"), "12");
    // Out of range or not whole: the nearest value, with a warning naming the key.
    const std::vector<std::string> nearest = {"real as int", "int too big", "int too small", "float too big",
                                              "float too small"};
    // 1.5 is not whole and becomes 2; 2^40 does not fit an int and is held at the largest one.
    EXPECT_EQ(store->GetInt("real as int"), 2);
    EXPECT_EQ(store->GetInt("int too big"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("int too small"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("float too big"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetFloat("float too small"), -std::numeric_limits<float>::max());
    const std::vector<std::string> skipped = {"text not a number", "blob as string", "unknown type", "null int"};
    for (const std::string& key : skipped) EXPECT_FALSE(store->HasKey(key)) << key;
    for (const auto* keys : {&nearest, &skipped})
        for (const std::string& key : *keys) EXPECT_TRUE(LoggedLineWith(log, LogLevel::Warning, {"'" + key + "'"})) << key;
    // Five adjusted rows, four skipped ones and the NULL key make 10 warnings. The rows that
    // converted exactly must stay silent.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), static_cast<int>(nearest.size() + skipped.size()) + 1)
        << "one each, + the NULL key";

    // A skipped row is replaced by a good one on the next set.
    store->SetInt("blob as string", 6);
    // The unreadable row is still in the file under the same key, so the save has to replace it
    // and not collide with it.
    ASSERT_TRUE(store->Save());
    store.reset();
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("blob as string"), 6);
    EXPECT_EQ(reopened->GetInt("text as int"), 1100) << "a row read is kept as it was";
}

TEST_F(StoreFileTest, UnopenablePathGivesNullptrWithAnError) {
    // One path lies in a directory that does not exist, the other is itself a directory. Neither
    // is a bad store file, so neither may be created or moved aside.
    const fs::path paths[] = {directory_ / "missing" / "prefs.db", directory_};
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        CapturingLogSink log;
        EXPECT_EQ(Store::Open(path), nullptr);
        EXPECT_TRUE(LoggedLineWith(log, LogLevel::Error, {path.string()}));
    }
    EXPECT_FALSE(fs::exists(directory_ / "missing"));
    EXPECT_TRUE(fs::is_directory(directory_));
    EXPECT_FALSE(fs::exists(directory_.string() + ".corrupt-1"));
}

TEST_F(StoreFileTest, LockedFileIsNotMovedAside) {
    RawDatabase other(StorePath());
    // In this journal mode an exclusive transaction shuts out readers as well; with a write-ahead
    // log the store could still have read the file.
    other.Exec("PRAGMA journal_mode=DELETE");
    other.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
    other.Exec("INSERT INTO prefs VALUES('coins', 'int', 70)");
    other.Exec("BEGIN EXCLUSIVE");
    {
        CapturingLogSink log;
        // Being locked says nothing about the content, so opening fails with an error instead of
        // treating the file as bad.
        EXPECT_EQ(Store::Open(StorePath()), nullptr);
        EXPECT_TRUE(LoggedLineWith(log, LogLevel::Error, {StorePath().string()}));
    }
    EXPECT_FALSE(fs::exists(Aside(1)));
    // Once the lock is gone the same file opens and still has its row.
    other.Exec("COMMIT");

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 70);
}

} // namespace
} // namespace engine
