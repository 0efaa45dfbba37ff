/*
 * Runs one worker thread that sleeps until a commit's log size sets a flag, then checkpoints
 * through a connection that no other thread touches while it runs. The flags under the mutex are
 * the only state the threads share, and stopping wins over a pending request. If the connection
 * cannot be set up, no thread starts and Running stays false.
 */
#include "backend/core/Checkpointer.h"

#include "models/utility/Logger.h"

#include <sqlite3.h>
#include <string>

namespace Lumio::Backend {

Checkpointer::Checkpointer(const std::filesystem::path& path) {
    const std::string name = path.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        Utility::Logger::Error("Checkpoints run with the commits: cannot open " + name + ": " +
                               (db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory"));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 5000);
    // A connection sees the log only once it has read the file; until then a checkpoint does nothing.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Utility::Logger::Error("Checkpoints cannot run: " + std::string(sqlite3_errmsg(db_)));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Started last: the connection has no mutex of its own (NOMUTEX), so its setup must be over
    // before the thread uses it.
    thread_ = std::thread(&Checkpointer::Run, this);
}

Checkpointer::~Checkpointer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        due_.notify_one();
        thread_.join();
    }
    // Closed only after the join; after a failed open this is a null pointer, which SQLite
    // ignores.
    sqlite3_close(db_);
}

void Checkpointer::Request(int logPages) {
    if (logPages < kPages) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    due_.notify_one();
}

void Checkpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        due_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) {
            return;
        }
        // Cleared before the checkpoint, so requests arriving during it merge into one more pass.
        requested_ = false;
        // Unlocked while the disk works, or Request would hold up the committing thread.
        lock.unlock();
        const int result =
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY) {
            Utility::Logger::Error(std::string("Checkpoint failed: ") + sqlite3_errmsg(db_));
        }
        lock.lock();
    }
}

} // namespace Lumio::Backend
