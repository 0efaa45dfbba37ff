/*
 * Lets several requests share one SQLite write transaction. The first Member begins it, and each
 * Member puts its writes in a savepoint that Keep merges into the transaction and the destructor
 * otherwise undoes. Finish commits, then runs the deferred callbacks, choosing the failure one
 * when the commit threw. Member and Finish share open_, which tells whether this group has begun a
 * transaction.
 */
#include "backend/core/GroupCommit.h"

#include "models/utility/Logger.h"

#include <exception>
#include <string>
#include <utility>

namespace Lumio::Backend {

GroupCommit::~GroupCommit() {
    if (open_) {
        try {
            db_.Prepare("ROLLBACK").Run();
        } catch (const DatabaseError& error) {
            Utility::Logger::Error(error.what());
        }
    }
}

GroupCommit::Member::Member(GroupCommit& group) : group_(group) {
    if (!group_.open_) {
        if (group_.db_.InTransaction()) {
            throw DatabaseError("a transaction is already open");
        }
        group_.db_.Prepare("BEGIN IMMEDIATE").Run();
        // Set only after BEGIN succeeded, so after a failed BEGIN the next Member tries again.
        group_.open_ = true;
    }
    group_.db_.Prepare("SAVEPOINT request").Run();
}

GroupCommit::Member::~Member() {
    if (kept_) {
        return;
    }
    // Counted before the rollback is tried, so caches drop their rows even if the statements below
    // throw.
    group_.db_.NoteRollback();
    try {
        group_.db_.Prepare("ROLLBACK TO request").Run();
        // ROLLBACK TO undoes the writes but leaves the savepoint in place; RELEASE removes it.
        group_.db_.Prepare("RELEASE request").Run();
    } catch (const DatabaseError& error) {
        Utility::Logger::Error(error.what());
    }
}

void GroupCommit::Member::Keep() {
    group_.db_.Prepare("RELEASE request").Run();
    // If RELEASE throws, kept_ stays false and the destructor rolls the savepoint back.
    kept_ = true;
}

void GroupCommit::Defer(std::function<void()> committed, std::function<void()> failed) {
    deferred_.push_back({std::move(committed), std::move(failed)});
}

void GroupCommit::Finish() {
    bool committed = true;
    if (open_) {
        open_ = false;
        try {
            db_.Prepare("COMMIT").Run();
        } catch (const DatabaseError& error) {
            Utility::Logger::Error(std::string("Group commit failed: ") + error.what());
            committed = false;
            db_.NoteRollback(); // also when SQLite has rolled back on its own
            if (db_.InTransaction()) {
                try {
                    db_.Prepare("ROLLBACK").Run();
                } catch (const DatabaseError& rollback) {
                    Utility::Logger::Error(rollback.what());
                }
            }
        }
    }
    // What runs here may defer more (a session closing inside an after-commit action); that waits for
    // the next Finish.
    for (Deferred& next : std::exchange(deferred_, {})) {
        const auto& run = committed ? next.committed : next.failed;
        if (!run) {
            continue;
        }
        try {
            run();
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
        }
    }
}

} // namespace Lumio::Backend
