#include "engine/store_writer.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Copying the log into the file makes the next save rewrite the log from its
// start, which costs that save several times more on the main thread; so the
// log grows for this many saves (a few hundred kilobytes) between copies.
constexpr int kSyncsPerCheckpoint = 200;

std::atomic<StoreWriter::LogSync> logSyncForTesting{nullptr};

int SyncData(int fd) {
    const StoreWriter::LogSync sync = logSyncForTesting.load();
    return sync ? sync(fd) : ::fdatasync(fd);
}

} // namespace

void StoreWriter::SetLogSyncForTesting(LogSync sync) { logSyncForTesting.store(sync); }

struct StoreWriter::Connection {
    sqlite3* db = nullptr;
    std::string walPath;
    int walFd = -1; // opened at the first sync: the log exists once a save committed
    int syncsSinceCheckpoint = 0;
    ~Connection() {
        if (walFd >= 0) ::close(walFd);
        sqlite3_close_v2(db);
    }
};

std::unique_ptr<StoreWriter> StoreWriter::Start(const std::filesystem::path& path, std::string& error) {
    auto connection = std::make_unique<Connection>();
    std::string name = path.string();
    if (name.starts_with("file:")) name.insert(0, "./");
    int code = sqlite3_open_v2(name.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // FULL: the checkpoint syncs the log before copying it and the file after.
    // The read opens the write-ahead log on this connection.
    if (code == SQLITE_OK) code = sqlite3_exec(connection->db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(connection->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        error = connection->db ? sqlite3_errmsg(connection->db) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(connection->db, 1000);
    connection->walPath = name + "-wal";
    return std::unique_ptr<StoreWriter>(new StoreWriter(std::move(connection)));
}

StoreWriter::StoreWriter(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void StoreWriter::Sync() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_all();
}

std::optional<std::string> StoreWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !requested_ && !working_; });
    return failure_;
}

bool StoreWriter::Busy() {
    const std::lock_guard lock(mutex_);
    return requested_ || working_;
}

// The saves so far are in the log: syncing it makes them survive a power cut.
// Now and then the log is also copied into the file (passive: never in the
// way of a save that commits meanwhile), which syncs both.
std::optional<std::string> StoreWriter::SyncLog(Connection& connection) {
    if (connection.walFd < 0) connection.walFd = ::open(connection.walPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (connection.walFd < 0) return std::string("cannot open the log: ") + std::strerror(errno);
    // A failed sync is not retried here: the kernel may have dropped the pages
    // it could not write and a second sync would report them safe. The store
    // writes its whole state again instead.
    if (SyncData(connection.walFd) != 0) return std::string(std::strerror(errno));
    if (++connection.syncsSinceCheckpoint < kSyncsPerCheckpoint) return std::nullopt;
    connection.syncsSinceCheckpoint = 0;
    if (sqlite3_wal_checkpoint_v2(connection.db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        return std::string(sqlite3_errmsg(connection.db));
    return std::nullopt;
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (!requested_) return; // stopping, with nothing left to do
        requested_ = false;
        working_ = true;
        lock.unlock();
        std::optional<std::string> failure = SyncLog(*connection_);
        lock.lock();
        failure_ = std::move(failure);
        working_ = false;
        changed_.notify_all();
    }
}

} // namespace engine
