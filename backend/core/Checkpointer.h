#pragma once

// Copies the write-ahead log back into the database file on a thread of its own, with its own
// connection, so that the thread that answers requests never waits for a checkpoint's writes and disk
// syncs. The owner calls Request after each commit with the log's size in pages; a checkpoint runs once
// the log holds kPages or more. Passive checkpoints never block the writer: pages still in use are
// left for the next one.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace Lumio::Backend {

class Checkpointer {
public:
    // About 40 MB of log. After each complete checkpoint the next commit starts the log again and syncs
    // its header to disk, on the thread that answers requests; at a thousand pages (SQLite's own default)
    // that happened twice a second under load and held whole rounds of answers behind the disk.
    static constexpr int kPages = 10000;

    explicit Checkpointer(const std::filesystem::path& path);
    // Waits for a checkpoint under way, then closes its connection.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // False when its connection could not be opened: SQLite then checkpoints inside the commits.
    bool Running() const { return thread_.joinable(); }
    // Any thread; cheap when nothing is due.
    void Request(int logPages);

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable due_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Lumio::Backend
