#pragma once

// Group commit: the requests handled in one pump of the backend share one write transaction, each inside
// its own savepoint, so a refused or broken request still leaves no writes. Nothing a request causes
// outside the database (its answer, its after-commit work) happens before the shared commit: an
// answered request is a committed one, as with a transaction per request, and one commit's log write and
// locks serve the whole group. When the commit fails, every request of the group is answered with its
// failure instead.

#include "backend/core/Database.h"

#include <functional>
#include <vector>

namespace Lumio::Backend {

class GroupCommit {
public:
    explicit GroupCommit(Database& db) : db_(db) {}
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;
    // An open group is rolled back: what it deferred never happens.
    ~GroupCommit();

    // One request's share of the group: opens the group's transaction when none is open, then a
    // savepoint that is rolled back unless Keep is called.
    class Member {
    public:
        explicit Member(GroupCommit& group);
        ~Member();
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;
        // The request's writes stay in the group.
        void Keep();

    private:
        GroupCommit& group_;
        bool kept_ = false;
    };

    // Runs `committed` after the group's commit, in the order deferred; `failed` instead when the
    // commit fails. With no group open (nothing written yet) they wait for the next Finish all the same,
    // so a connection's answers keep their order.
    void Defer(std::function<void()> committed, std::function<void()> failed = {});
    // Commits the open group, if any, then runs what was deferred.
    void Finish();
    bool Open() const { return open_; }

private:
    struct Deferred {
        std::function<void()> committed;
        std::function<void()> failed;
    };

    Database& db_;
    bool open_ = false;
    std::vector<Deferred> deferred_;
};

} // namespace Lumio::Backend
