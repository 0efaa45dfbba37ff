#pragma once

// The backend's storage: one SQLite file, written through prepared statements with bound parameters only.
// Statements are prepared once per SQL text and kept; `Prepare` hands back the cached statement, reset and
// with its bindings cleared, so a statement must be finished with before the same text is prepared again.
// Checkpoints of the write-ahead log run on a thread of their own (Checkpointer). Every failure of SQLite
// throws DatabaseError; the request router turns it into an error answer and rolls
// the request's transaction back.

#include "backend/core/Checkpointer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Lumio::Backend {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as SQLite numbers them. Each returns the statement for chaining.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::int32_t value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, std::span<const std::uint8_t> blob);
    Statement& Bind(int index, const std::vector<std::uint8_t>& blob) {
        return Bind(index, std::span<const std::uint8_t>(blob));
    }
    Statement& BindNull(int index);

    // True while a row is available; false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    bool IsNull(int column) const;
    std::int64_t Int64(int column) const;
    std::int32_t Int32(int column) const { return static_cast<std::int32_t>(Int64(column)); }
    double Double(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;
    // The column's bytes in place: valid until the next Step, Reset or read of that column.
    std::span<const std::uint8_t> BlobView(int column) const;

    void Reset();

private:
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    // Opens (creating when missing) the file; ":memory:" gives a private in-memory database.
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // For fixed schema texts only (several statements, no parameters).
    void Execute(std::string_view sql);
    // The cached statement of this text, reset.
    Statement& Prepare(std::string_view sql);

    std::int64_t Changes() const;
    bool InTransaction() const;

    // Counts the rollbacks of this connection: whole transactions (asked for or forced by an error, which
    // SQLite reports) and savepoints (which it does not: whoever rolls one back calls NoteRollback). A
    // cache of stored rows drops what it holds when the count moves, as those rows may have been undone.
    std::uint64_t Rollbacks() const { return rollbacks_; }
    void NoteRollback() { ++rollbacks_; }

private:
    static int OnCommitted(void* self, sqlite3* db, const char* name, int logPages);
    static void OnRolledBack(void* self);

    // Looked up by the caller's text as it is, without copying it into a string first.
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view>{}(sql); }
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>, SqlHash, std::equal_to<>> statements_;
    // Null for an in-memory database, which has no log to copy back.
    std::unique_ptr<Checkpointer> checkpointer_;
    std::uint64_t rollbacks_ = 0;
};

// BEGIN IMMEDIATE on construction, ROLLBACK on destruction unless committed. Nested use is refused.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

} // namespace Lumio::Backend
