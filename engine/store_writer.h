#pragma once
// The store's durability work, off the main thread. A save commits its
// transaction to the write-ahead log on the main thread, which puts it in
// the operating system's hands: from then on it survives the process being
// killed. Making it survive a power cut (syncing the log; now and then
// copying the log into the file, which syncs both) is this writer's job, on
// a thread of its own with a connection of its own.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class StoreWriter {
public:
    // Nullptr, with `error` set, when its connection cannot be opened.
    [[nodiscard]] static std::unique_ptr<StoreWriter> Start(const std::filesystem::path& path, std::string& error);
    ~StoreWriter(); // finishes what was asked, then stops the thread

    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Asks for everything committed so far to be made durable. Returns at once.
    void Sync();
    // Blocks until every Sync asked so far is done. Returns the failure of
    // the last sync, if it failed (it is then retried at the next Sync).
    std::optional<std::string> Wait();
    // Whether a Sync is still being worked on (for a caller that must not block).
    bool Busy();

    // How the log is synced: fdatasync, or a stand-in that fails on purpose.
    using LogSync = int (*)(int fd);
    static void SetLogSyncForTesting(LogSync sync); // nullptr: fdatasync again

private:
    struct Connection;
    explicit StoreWriter(std::unique_ptr<Connection> connection);
    void Run();
    static std::optional<std::string> SyncLog(Connection& connection);

    std::unique_ptr<Connection> connection_; // used by the thread only, once started
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false; // a Sync not yet taken up by the thread
    bool working_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread thread_; // last: started once everything above exists
};

} // namespace engine
