#include "engine/store.h"

#include "engine/log.h"
#include "engine/store_table_shape.h"
#include "engine/store_writer.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>

#include <cctype>
#include <cfloat>
#include <climits>
#include <initializer_list>
#include <iterator>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

// The file holds one table, one row per key:
//
//   CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
//
// type is 'int', 'float' or 'string' and value is stored as INTEGER, REAL or
// TEXT to match. A float goes in as the double that holds it exactly, so it
// comes back bit for bit (-0.0, denormals, infinities included). SQLite keeps
// no NaN: a NaN float is stored as NULL and reads back as a quiet NaN (its
// payload is lost). An 'int' or 'float' row holding the other numeric form,
// or a text that is a number, is read as that number; a number out of range
// is read as the nearest value in range, with a warning. Rows that fit none
// of this (a blob, an unknown type) are skipped with a warning.
//
// Journal mode WAL. A save's commit is written to the log, into the operating
// system's hands: from then on it survives the process being killed. The
// syncs are the writer thread's (store_writer.h): it syncs the log after
// every save, and now and then copies the log into the file, so a save
// survives a power cut once that is done; the next save waits for it. This
// connection never syncs (synchronous=OFF: even NORMAL would sync the log's
// header whenever the log starts over) and never checkpoints, except when it
// closes, with FULL again. Without WAL, or without a writer, every save is
// synchronous=FULL and syncs itself.

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
// Rides over a short write by another connection instead of failing at once.
constexpr int kBusyTimeoutMs = 100;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

struct Failure {
    int code;
    std::string message;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Paths and keys are arbitrary text: keep them from forging log lines.
void LogWarning(std::string_view line) { Log::External(LogLevel::Warning, line); }
void LogError(std::string_view line) { Log::External(LogLevel::Error, line); }

// A busy or locked file may well be fine: it must not be moved aside.
bool MayBeHealthy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

Failure LastFailure(sqlite3* connection, int code) { return {code, sqlite3_errmsg(connection)}; }

// Runs a statement to completion, then makes it ready for reuse.
int Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(size)};
}

std::string_view StorageClassName(int columnType) {
    switch (columnType) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
    }
}

// Without this, SQLite would read a relative path starting "file:" as a URI.
std::string SqliteFileName(const std::filesystem::path& path) {
    std::string name = path.string();
    if (name.starts_with("file:")) name.insert(0, "./");
    return name;
}

// The file as an SQLite URI that reads it as it stands, its name escaped.
std::string UnchangingUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// A failure that says only that the file or its directory refuses writes.
bool RefusesWrites(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

bool PathTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Moves the file and its WAL companions to "<path>.corrupt-<n>" (first n free
// for all three), so a stale WAL is never replayed into the fresh store.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& errorText) {
    constexpr std::string_view kCompanions[] = {"-wal", "-shm"};
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path aside = WithSuffix(path, ".corrupt-" + std::to_string(n));
        bool taken = PathTaken(aside);
        for (std::string_view companion : kCompanions) taken = taken || PathTaken(WithSuffix(aside, companion));
        if (taken) continue;

        std::error_code error;
        std::filesystem::rename(path, aside, error);
        if (error) {
            errorText = error.message();
            return std::nullopt;
        }
        for (std::string_view companion : kCompanions) {
            const std::filesystem::path from = WithSuffix(path, companion);
            if (!PathTaken(from)) continue;
            std::filesystem::rename(from, WithSuffix(aside, companion), error);
            if (error) {
                errorText = "moving " + Quoted(from) + ": " + error.message();
                return std::nullopt;
            }
        }
        return aside;
    }
    errorText = "no free name to move it to";
    return std::nullopt;
}


// A stored number, whichever numeric form (or text) it was kept in.
struct StoredNumber {
    bool integral = false;
    sqlite3_int64 integer = 0;
    double real = 0;
};

std::optional<StoredNumber> NumberOf(sqlite3_stmt* row, int storage) {
    StoredNumber number;
    if (storage == SQLITE_INTEGER) {
        number.integral = true;
        number.integer = sqlite3_column_int64(row, 2);
        return number;
    }
    if (storage == SQLITE_FLOAT) {
        number.real = sqlite3_column_double(row, 2);
        return number;
    }
    if (storage != SQLITE_TEXT) return std::nullopt;
    std::string_view text = ColumnText(row, 2);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    if (auto [stop, error] = std::from_chars(text.data(), end, number.integer); error == std::errc() && stop == end) {
        number.integral = true;
        return number;
    }
    if (auto [stop, error] = std::from_chars(text.data(), end, number.real); error == std::errc() && stop == end)
        return number;
    return std::nullopt;
}

std::string DescribeStored(sqlite3_stmt* row, int storage) {
    if (storage == SQLITE_TEXT) return "'" + std::string(ColumnText(row, 2)) + "'";
    return std::string(ColumnText(row, 2));
}

std::optional<int> ReadInt(sqlite3_stmt* row, const std::string& key, int storage) {
    const std::optional<StoredNumber> number = NumberOf(row, storage);
    if (!number || (!number->integral && std::isnan(number->real))) {
        LogWarning("Store: skipped key '" + key + "': 'int' value stored as " + std::string(StorageClassName(storage)) +
                   (storage == SQLITE_TEXT ? " that is not a number" : ""));
        return std::nullopt;
    }
    int value = 0;
    bool exact = true;
    if (number->integral) {
        value = static_cast<int>(std::clamp<sqlite3_int64>(number->integer, INT_MIN, INT_MAX));
        exact = value == number->integer;
    } else {
        const double rounded = std::nearbyint(std::clamp(number->real, double(INT_MIN), double(INT_MAX)));
        value = static_cast<int>(rounded);
        exact = rounded == number->real;
    }
    if (!exact)
        LogWarning("Store: key '" + key + "': 'int' value " + DescribeStored(row, storage) +
                   " is out of range or not whole, read as " + std::to_string(value));
    return value;
}

std::optional<float> ReadFloat(sqlite3_stmt* row, const std::string& key, int storage) {
    if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    const std::optional<StoredNumber> number = NumberOf(row, storage);
    if (!number) {
        LogWarning("Store: skipped key '" + key + "': 'float' value stored as " +
                   std::string(StorageClassName(storage)) + (storage == SQLITE_TEXT ? " that is not a number" : ""));
        return std::nullopt;
    }
    if (number->integral) return static_cast<float>(number->integer);
    const double real = number->real;
    if (std::isfinite(real) && std::fabs(real) > FLT_MAX) {
        const float nearest = real > 0 ? FLT_MAX : -FLT_MAX;
        LogWarning("Store: key '" + key + "': 'float' value " + DescribeStored(row, storage) +
                   " is out of range, read as " + std::to_string(nearest));
        return nearest;
    }
    return static_cast<float>(real);
}

} // namespace

class Store::Database {
public:
    struct Opened {
        std::unique_ptr<Database> database; // null on failure
        Values values;
        Failure failure{SQLITE_OK, {}};
    };

    bool readOnly() const { return readOnly_; }
    bool wal() const { return wal_; }
    // Saves sync themselves (FULL) or leave every sync to the writer (OFF).
    std::optional<Failure> SetSelfSyncing(bool selfSyncing);

    // How a file is opened: ReadOnly and Unchanging are for a file whose
    // directory or file refuses writes; Unchanging (SQLite's immutable) also
    // reads a WAL file without making its companions, so only when there is
    // no log left to replay.
    enum class Access { ReadWrite, ReadOnly, Unchanging };
    static Opened Open(const std::filesystem::path& path, Access access = Access::ReadWrite);

    // One transaction; on failure nothing is written and the reason is returned.
    std::optional<Failure> Write(bool deleteAll, const std::set<std::string, std::less<>>& changedKeys,
                                 const Values& values);

private:
    std::optional<Failure> Prepare(const char* sql, Statement& statement);
    std::optional<Failure> Configure();
    std::optional<Failure> CheckTableShape(bool& exists);
    std::optional<Failure> Load(Values& values);
    int BindRow(std::string_view key, const Value& value);

    Connection connection_; // declared first so the statements are finalised before it closes
    bool readOnly_ = false;
    bool hasTable_ = true;
    bool wal_ = false;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

std::optional<Failure> Store::Database::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection_.get(), sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return LastFailure(connection_.get(), code);
    return std::nullopt;
}

std::optional<Failure> Store::Database::Configure() {
    sqlite3* connection = connection_.get();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Everything that may reject the file runs before anything writes to it,
    // and closing a rejected file must not checkpoint its WAL either, so a
    // rejected file is moved aside exactly as it was found. The check
    // also reads the whole file: reading the rows alone would miss a damaged
    // key index, which would only show later as every Save failing. The full
    // check, not the quick one: a key index that disagrees with its rows (an
    // index entry "Money" for the row "7oney") makes a save of "Money"
    // update the other row, and the save is lost.
    Statement check;
    if (auto failure = Prepare("PRAGMA integrity_check(1)", check)) return failure;
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return LastFailure(connection, code);
    if (ColumnText(check.get(), 0) != "ok")
        return Failure{SQLITE_CORRUPT, "integrity check: " + std::string(ColumnText(check.get(), 0))};
    check.reset();
    bool tableExists = false;
    if (auto failure = CheckTableShape(tableExists)) return failure;
    if (sqlite3_db_readonly(connection, "main") == 1) {
        // Readable but not writable: play from it, never move it aside.
        readOnly_ = true;
        hasTable_ = tableExists; // without one, an empty store
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return std::nullopt;
    }

    Statement journalMode;
    if (auto failure = Prepare("PRAGMA journal_mode=WAL", journalMode)) return failure;
    code = sqlite3_step(journalMode.get());
    if (code != SQLITE_ROW) return LastFailure(connection, code);
    const std::string_view mode = ColumnText(journalMode.get(), 0);
    wal_ = mode == "wal";
    if (!wal_) {
        // Still durable with synchronous=FULL, only slower.
        LogWarning("Store: journal mode WAL unavailable, using '" + std::string(mode) + "'");
    }
    journalMode.reset();

    if (auto failure = SetSelfSyncing(true)) return failure;
    code = sqlite3_exec(connection, kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return LastFailure(connection, code);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

// With a writer, only the writer copies the log into the file: a save never
// checkpoints (wal_autocheckpoint=0) nor syncs.
std::optional<Failure> Store::Database::SetSelfSyncing(bool selfSyncing) {
    const char* sql = selfSyncing ? "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=1000"
                                  : "PRAGMA synchronous=OFF; PRAGMA wal_autocheckpoint=0";
    const int code = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return LastFailure(connection_.get(), code);
    return std::nullopt;
}

std::optional<Failure> Store::Database::CheckTableShape(bool& exists) {
    const TableShapeVerdict verdict = CheckPrefsTableShape(connection_.get());
    exists = verdict.exists;
    if (verdict.errorCode != 0) return LastFailure(connection_.get(), verdict.errorCode);
    if (verdict.fault) return Failure{SQLITE_ERROR, *verdict.fault};
    return std::nullopt;
}

std::optional<Failure> Store::Database::Load(Values& values) {
    Statement rows;
    if (auto failure = Prepare("SELECT key, type, value FROM prefs", rows)) return failure;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            LogWarning("Store: skipped a row whose key is stored as " +
                       std::string(StorageClassName(sqlite3_column_type(row, 0))));
            continue;
        }
        std::string key(ColumnText(row, 0));
        const std::string type(ColumnText(row, 1));
        const int storage = sqlite3_column_type(row, 2);
        auto skip = [&](std::string_view why) { LogWarning("Store: skipped key '" + key + "': " + std::string(why)); };

        if (type == "int") {
            if (const std::optional<int> number = ReadInt(row, key, storage)) values.insert_or_assign(std::move(key), *number);
        } else if (type == "float") {
            if (const std::optional<float> number = ReadFloat(row, key, storage))
                values.insert_or_assign(std::move(key), *number);
        } else if (type == "string") {
            // A number kept in a 'string' row reads as its text.
            if (storage == SQLITE_TEXT || storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                values.insert_or_assign(std::move(key), std::string(ColumnText(row, 2)));
            else skip("'string' value stored as " + std::string(StorageClassName(storage)));
        } else {
            skip("unknown type '" + type + "'");
        }
    }
    if (code != SQLITE_DONE) return LastFailure(connection_.get(), code);
    return std::nullopt;
}

Store::Database::Opened Store::Database::Open(const std::filesystem::path& path, Access access) {
    Opened opened;
    auto database = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::Unchanging ? UnchangingUri(path) : SqliteFileName(path);
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    database->connection_.reset(raw); // a handle comes back even on failure
    if (code != SQLITE_OK) {
        opened.failure = raw ? LastFailure(raw, code) : Failure{code, sqlite3_errstr(code)};
        return opened;
    }

    std::optional<Failure> failure = database->Configure();
    if (!failure && database->hasTable_) failure = database->Load(opened.values);
    if (!failure) failure = database->Prepare("BEGIN IMMEDIATE", database->begin_);
    if (!failure) failure = database->Prepare("COMMIT", database->commit_);
    if (!failure) failure = database->Prepare("ROLLBACK", database->rollback_);
    // An upsert, not INSERT OR REPLACE: a changed key updates its row in place, so a
    // save writes one page into the log instead of the row's and the key index's.
    if (!failure)
        failure = database->Prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                    database->upsert_);
    if (!failure) failure = database->Prepare("DELETE FROM prefs WHERE key = ?1", database->remove_);
    if (!failure) failure = database->Prepare("DELETE FROM prefs", database->removeAll_);
    if (failure) {
        opened.values.clear();
        opened.failure = std::move(*failure);
        return opened;
    }
    opened.database = std::move(database);
    return opened;
}

int Store::Database::BindRow(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* number = std::get_if<int>(&value)) {
        if (code == SQLITE_OK) code = sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
        if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        if (code == SQLITE_OK) code = sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
        if (code == SQLITE_OK) code = sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        if (code == SQLITE_OK) code = sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
        if (code == SQLITE_OK)
            code = sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return code;
}

std::optional<Failure> Store::Database::Write(bool deleteAll,
                                              const std::set<std::string, std::less<>>& changedKeys,
                                              const Values& values) {
    sqlite3* connection = connection_.get();
    auto fail = [&](int code) -> std::optional<Failure> {
        Failure failure = LastFailure(connection, code);
        for (sqlite3_stmt* statement : {upsert_.get(), remove_.get()}) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
        if (!sqlite3_get_autocommit(connection)) Run(rollback_.get());
        return failure;
    };

    int code = Run(begin_.get());
    if (code != SQLITE_DONE) return fail(code);
    if (deleteAll && (code = Run(removeAll_.get())) != SQLITE_DONE) return fail(code);
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        if (found == values.end()) {
            code = sqlite3_bind_text64(remove_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (code != SQLITE_OK) return fail(code);
            code = Run(remove_.get());
        } else {
            code = BindRow(key, found->second);
            if (code != SQLITE_OK) return fail(code);
            code = Run(upsert_.get());
        }
        if (code != SQLITE_DONE) return fail(code);
    }
    code = Run(commit_.get());
    if (code != SQLITE_DONE) return fail(code);
    return std::nullopt;
}

Store::Store() = default;

Store::Store(std::filesystem::path path, std::unique_ptr<Database> database, Values values)
    : path_(std::move(path)), database_(std::move(database)), values_(std::move(values)) {}

Store::~Store() {
    if (HasUnsavedChanges() || writer_) (void)Flush();
    if (writer_) {
        writer_.reset();
        // The checkpoint on close syncs like the writer's did.
        (void)database_->SetSelfSyncing(true);
    }
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& path) {
    std::error_code error;
    // Only a file that was there before is ever moved aside: not a directory,
    // not a file SQLite itself just created.
    const bool existed = std::filesystem::is_regular_file(path, error);

    Database::Opened opened = Database::Open(path);
    if (!opened.database && existed && RefusesWrites(opened.failure.code)) {
        // Readable where nothing can be written beside it: played from as it is.
        Database::Opened readOnly = Database::Open(path, Database::Access::ReadOnly);
        if (!readOnly.database && !PathTaken(WithSuffix(path, "-wal")))
            readOnly = Database::Open(path, Database::Access::Unchanging);
        if (readOnly.database) opened = std::move(readOnly);
    }
    if (!opened.database && existed && !MayBeHealthy(opened.failure.code)) {
        std::string moveError;
        const std::optional<std::filesystem::path> aside = MoveAside(path, moveError);
        if (!aside) {
            LogError("Store: " + Quoted(path) + " cannot be read (" + opened.failure.message +
                     ") nor moved aside (" + moveError + ")");
            return nullptr;
        }
        LogWarning("Store: " + Quoted(path) + " cannot be read (" + opened.failure.message + "); moved it to " +
                   Quoted(*aside) + " and starting a fresh store");
        opened = Database::Open(path);
    }
    if (!opened.database) {
        LogError("Store: cannot open " + Quoted(path) + ": " + opened.failure.message);
        return nullptr;
    }
    auto store = std::unique_ptr<Store>(new Store(path, std::move(opened.database), std::move(opened.values)));
    if (store->database_->readOnly()) {
        store->readOnly_ = true;
        LogWarning("Store: " + Quoted(path) + " is read-only: playing on, but nothing will be saved");
    } else if (store->database_->wal()) {
        store->StartWriter();
    }
    return store;
}

void Store::StartWriter() {
    std::string error;
    std::unique_ptr<StoreWriter> writer = StoreWriter::Start(path_, error);
    if (!writer) {
        LogWarning("Store: no writer for " + Quoted(path_) + " (" + error + "); every save syncs itself");
        return;
    }
    if (database_->SetSelfSyncing(false)) {
        LogWarning("Store: cannot hand the syncs of " + Quoted(path_) + " to the writer; every save syncs itself");
        return;
    }
    writer_ = std::move(writer);
}

int Store::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void Store::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    if (changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

void Store::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    deleteAllPending_ = true;
}

void Store::StartFailing(std::string_view why) {
    if (!failing_)
        LogError("Store: writing " + Quoted(path_) + " failed (" + std::string(why) +
                 "); playing on from memory, the next saves write the whole state again");
    failing_ = true;
    wholeStateSent_ = false;
    // The disk may have lost any save since the last good sync.
    deleteAllPending_ = true;
    for (const auto& entry : values_) changedKeys_.insert(entry.first);
}

void Store::StopFailing() {
    failing_ = false;
    wholeStateSent_ = false;
    Log::External(LogLevel::Info, "Store: " + Quoted(path_) + " is written again");
}

bool Store::WriteChanges() {
    if (const std::optional<Failure> failure = database_->Write(deleteAllPending_, changedKeys_, values_)) {
        // Busy or locked: nothing reached the disk, so nothing was lost.
        if (MayBeHealthy(failure->code))
            LogError("Store: saving " + Quoted(path_) + " failed (" + failure->message +
                     "); the changes are kept for the next save");
        else StartFailing(failure->message);
        return false;
    }
    changedKeys_.clear();
    deleteAllPending_ = false;
    wholeStateSent_ = failing_;
    if (writer_) writer_->Sync();
    else if (failing_) StopFailing(); // a save without a writer syncs itself
    return true;
}

// The writer's verdict on the saves handed to it so far.
std::optional<std::string> Store::WaitForWriter() {
    std::optional<std::string> failure = writer_->Wait();
    if (failure) StartFailing(*failure);
    else if (failing_ && wholeStateSent_) StopFailing();
    return failure;
}

bool Store::Save() {
    if (readOnly_) return !HasUnsavedChanges();
    if (!database_) {
        changedKeys_.clear();
        deleteAllPending_ = false;
        return true;
    }
    if (!HasUnsavedChanges() && !failing_) return true;
    // A save returned is on disk before the next one starts.
    if (writer_) (void)WaitForWriter();
    if (!HasUnsavedChanges()) return true;
    return WriteChanges();
}

bool Store::Flush() {
    bool saved = Save();
    if (writer_ && WaitForWriter()) {
        // One more try of the whole state before giving up.
        saved = WriteChanges() && !WaitForWriter();
        if (!saved) LogError("Store: " + Quoted(path_) + " could not be saved; the game's last changes may be lost");
    }
    return saved;
}

bool Store::HasUnsavedChanges() const { return deleteAllPending_ || !changedKeys_.empty(); }

const std::filesystem::path& Store::Path() const { return path_; }

} // namespace engine
