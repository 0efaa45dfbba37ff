/*
 * Wraps one SQLite connection, its prepared statements and its transactions, and turns SQLite's
 * error codes into DatabaseError. A caller gets a statement from Prepare, binds its parameters,
 * steps through its rows and reads the columns of the current one. Statements are cached by their
 * SQL text and belong to the Database. A Transaction rolls back when it is destroyed unless Commit
 * has succeeded. After commits to a database file, a hook passes the log size on to the
 * Checkpointer.
 */
#include "backend/core/Database.h"

#include "models/utility/Logger.h"

#include <sqlite3.h>

namespace Lumio::Backend {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed along, so the SQL needs no terminating zero. PERSISTENT tells SQLite
    // that the statement will be kept and reused.
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        Fail("prepare");
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

// The text is the connection's latest error, so this must run before another call on the
// connection replaces it.
void Statement::Fail(std::string_view what) const {
    throw DatabaseError("database " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

// Parameters count from 1, while the columns read below count from 0.
Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::span<const std::uint8_t> blob) {
    // A zero-length blob must still be a blob, not NULL.
    static const std::uint8_t empty = 0;
    // SQLite binds NULL for a null data pointer whatever the size, so an empty span borrows the
    // address of a static byte, with size 0.
    const void* data = blob.empty() ? &empty : blob.data();
    if (sqlite3_bind_blob64(statement_, index, data, blob.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

// True means a row is ready to read, false that the statement is finished; every other result
// throws, a lock still held after the busy timeout included.
bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Fail("step");
}

// Rows, if there are any, are stepped over and lost.
void Statement::Run() {
    while (Step()) {
    }
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::Double(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Statement::Text(int column) const {
    // Text first, size second: the first call may convert the value to UTF-8, and the size must be
    // that of the converted text. A NULL column gives an empty string.
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
    const auto bytes = BlobView(column);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The view points into SQLite's memory and ends with the next Step or Reset of this statement;
// Blob makes a copy that lasts. NULL and a zero-length blob both give an empty span, and IsNull
// tells them apart.
std::span<const std::uint8_t> Statement::BlobView(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr ? std::span<const std::uint8_t>()
                           : std::span<const std::uint8_t>(data, static_cast<std::size_t>(size));
}

// sqlite3_reset alone keeps the bound values, so they are cleared too: a parameter left unbound on
// the next use is NULL, not the last caller's value.
void Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Database::Database(const std::filesystem::path& path) {
    const std::string name = path.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open database " + name + ": " + message);
    }
    // With the write-ahead log, a committed request survives a crash of the process; NORMAL syncs at
    // checkpoints rather than at every commit, which keeps thousands of requests a second possible (a power
    // cut may lose the last commits, never the file).
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    sqlite3_busy_timeout(db_, 5000);
    // SQLite calls this hook also for rollbacks it makes itself after an error, which no
    // Transaction asked for.
    sqlite3_rollback_hook(db_, &Database::OnRolledBack, this);
    // An in-memory database belongs to its own connection, so a second one could not checkpoint
    // it.
    if (name != ":memory:" && !name.empty()) {
        checkpointer_ = std::make_unique<Checkpointer>(path);
        if (checkpointer_->Running()) {
            // In place of the checkpoints SQLite would run inside our commits.
            sqlite3_wal_hook(db_, &Database::OnCommitted, this);
        } else {
            checkpointer_.reset();
        }
    }
}

Database::~Database() {
    // The order matters: sqlite3_close refuses while statements are unfinalized, and the
    // checkpointer's thread must have ended before the connection goes.
    statements_.clear();
    checkpointer_.reset();
    sqlite3_close(db_);
}

int Database::OnCommitted(void* self, sqlite3*, const char*, int logPages) {
    static_cast<Database*>(self)->checkpointer_->Request(logPages);
    // Any other code would make the statement that has just committed report an error.
    return SQLITE_OK;
}

void Database::OnRolledBack(void* self) {
    static_cast<Database*>(self)->NoteRollback();
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError("database statement failed: " + message);
    }
}

// The same SQL text gives the same Statement, reset, so preparing it again while its rows are
// still being read ends that reading. Values belong in parameters: SQL with values written into it
// would add a cache entry for each one.
Statement& Database::Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), std::make_unique<Statement>(db_, sql)).first;
    }
    found->second->Reset();
    return *found->second;
}

std::int64_t Database::Changes() const {
    return sqlite3_changes64(db_);
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

// Transactions do not nest. IMMEDIATE takes the write lock at once, so waiting for another writer
// happens here and not at the first write, after reads have been made.
Transaction::Transaction(Database& db) : db_(db) {
    if (db_.InTransaction()) {
        throw DatabaseError("a transaction is already open");
    }
    db_.Prepare("BEGIN IMMEDIATE").Run();
}

Transaction::~Transaction() {
    if (open_) {
        // A destructor must not throw, so a failed rollback is only logged, for instance when
        // SQLite has already ended the transaction itself.
        try {
            db_.Prepare("ROLLBACK").Run();
        } catch (const DatabaseError& error) {
            Utility::Logger::Error(error.what());
        }
    }
}

void Transaction::Commit() {
    db_.Prepare("COMMIT").Run();
    // Reached only when COMMIT succeeded; if it throws, the destructor still rolls back.
    open_ = false;
}

} // namespace Lumio::Backend
