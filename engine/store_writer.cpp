#include "engine/store_writer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

struct StoreWriter::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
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

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (!requested_) return; // stopping, with nothing left to do
        requested_ = false;
        working_ = true;
        lock.unlock();
        // Passive: never in the way of a save that commits meanwhile; that
        // save asks for its own sync.
        const int code =
            sqlite3_wal_checkpoint_v2(connection_->db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        std::optional<std::string> failure;
        if (code != SQLITE_OK) failure = sqlite3_errmsg(connection_->db);
        lock.lock();
        failure_ = std::move(failure);
        working_ = false;
        changed_.notify_all();
    }
}

} // namespace engine
