#pragma once
// The game's persistent key-value store. Every value lives in memory (some keys
// are read every frame); Save writes what changed since the last save to an
// SQLite file in one transaction. A save that returned survives the process
// being killed; the syncs that make it survive a power cut run on a writer
// thread (see store_writer.h), finished before the next save starts.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class StoreWriter;

class Store {
public:
    // In-memory store (tests, or when no file is wanted). Never touches disk.
    Store();
    // Opens or creates the file. A file that cannot be opened or read, or
    // whose prefs table is not the documented one, is moved aside to
    // "<path>.corrupt-<n>" (first free n) with a warning and a fresh store
    // starts at <path>. A file that can be read but not written is played
    // from with a warning: nothing is saved to it, and it is never moved aside. Returns nullptr, after logging an error, when even
    // a fresh file cannot be created, or when another connection holds the file
    // locked (a busy file is never moved aside).
    [[nodiscard]] static std::unique_ptr<Store> Open(const std::filesystem::path& path);
    ~Store(); // saves pending changes

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A read with another type than the stored one gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Setting a key with another type replaces it.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. Returns false
    // on an I/O failure; the changes then stay pending so a later Save retries.
    // After a failed write or sync the store is failing: it says so once, plays
    // on from memory and writes the whole state at the next save, until one
    // is written and synced. False, without a log line, on a read-only store.
    [[nodiscard]] bool Save();
    // Save, then wait until the writer has made every save survive a power
    // cut: at quit and focus loss.
    [[nodiscard]] bool Flush();
    bool IsReadOnly() const { return readOnly_; }
    bool HasUnsavedChanges() const;
    const std::filesystem::path& Path() const; // empty for in-memory

private:
    class Database; // the SQLite side, defined in store.cpp
    using Value = std::variant<int, float, std::string>;
    // std::less<> so a string_view lookup builds no std::string.
    using Values = std::map<std::string, Value, std::less<>>;

    Store(std::filesystem::path path, std::unique_ptr<Database> database, Values values);
    void StartWriter();
    void Set(std::string_view key, Value value);
    void StartFailing(std::string_view why);
    void StopFailing();
    bool WriteChanges();
    std::optional<std::string> WaitForWriter();

    std::filesystem::path path_;
    std::unique_ptr<Database> database_; // null for in-memory
    bool readOnly_ = false;
    // Null when in memory, read-only, or not in WAL mode (saves then sync
    // themselves). Declared after database_ so it stops before that closes.
    std::unique_ptr<StoreWriter> writer_;
    Values values_;
    // Keys set or deleted since the last save; whether a key is now in values_
    // tells which of the two it was.
    std::set<std::string, std::less<>> changedKeys_;
    // DeleteAll since the last save: every row goes before changedKeys_ are written.
    bool deleteAllPending_ = false;
    // A sync or write failed: what was saved since may be gone from the disk,
    // so the next save writes every key again; said once until one succeeds.
    bool failing_ = false;
    bool wholeStateSent_ = false; // while failing: the whole state is with the writer
};

} // namespace engine
