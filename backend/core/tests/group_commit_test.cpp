/*
 * Tests how requests that share one database transaction are committed and answered. Each run
 * opens a member of the group, writes a row, optionally keeps it, and defers a pair of callbacks
 * that note the outcome in a shared list. Finishing the group settles the commit and runs one
 * callback of each pair, so the tests compare that list with the rows left in the table.
 */
#include "backend/core/GroupCommit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Backend {
namespace {

class GroupCommitTest : public ::testing::Test {
protected:
    GroupCommitTest() {
        // The deferred foreign key lets a grant for a missing owner be inserted without complaint
        // and fails only at the commit, which is how a test provokes a failing commit.
        db.Execute("CREATE TABLE owners (id INTEGER PRIMARY KEY);"
                   "CREATE TABLE grants (n INTEGER, owner INTEGER REFERENCES owners (id)"
                   " DEFERRABLE INITIALLY DEFERRED)");
        // Written outside any group, so the owner survives when a group is rolled back.
        db.Execute("INSERT INTO owners (id) VALUES (1)");
    }

    // One request of the group: writes a grant (for `owner`), kept or not, its answer deferred.
    void Run(int n, bool keep, int owner = 1) {
        GroupCommit::Member member(group);
        db.Prepare("INSERT INTO grants (n, owner) VALUES (?1, ?2)").Bind(1, n).Bind(2, owner).Run();
        if (keep) {
            member.Keep();
        }
        // Deferred whether or not the write was kept: a refused request still gets its answer,
        // hence "sent 2" without a row 2.
        group.Defer([this, n] { seen.push_back("sent " + std::to_string(n)); },
                    [this, n] { seen.push_back("failed " + std::to_string(n)); });
    }

    std::vector<std::int64_t> Grants() {
        std::vector<std::int64_t> grants;
        Statement& select = db.Prepare("SELECT n FROM grants ORDER BY n");
        while (select.Step()) {
            grants.push_back(select.Int64(0));
        }
        select.Reset();
        return grants;
    }

    Database db{":memory:"};
    // Declared after the database it refers to, so it is destroyed first.
    GroupCommit group{db};
    std::vector<std::string> seen;
};

TEST_F(GroupCommitTest, AnswersWaitForTheCommitAndARefusedRequestLeavesNoWrites) {
    Run(1, true);
    Run(2, false);
    Run(3, true);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(db.InTransaction());
    group.Finish();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(seen, (std::vector<std::string>{"sent 1", "sent 2", "sent 3"}));
    EXPECT_EQ(Grants(), (std::vector<std::int64_t>{1, 3}));
}

// A commit that fails takes the whole group with it, and every request hears of it.
TEST_F(GroupCommitTest, AFailedCommitAnswersEveryRequestWithItsFailure) {
    Run(1, true);
    Run(2, true, 99); // breaks a constraint checked only at the commit
    group.Finish();
    EXPECT_EQ(seen, (std::vector<std::string>{"failed 1", "failed 2"}));
    EXPECT_TRUE(Grants().empty());
    EXPECT_FALSE(db.InTransaction());
    // The next group starts afresh.
    seen.clear();
    Run(3, true);
    group.Finish();
    EXPECT_EQ(seen, (std::vector<std::string>{"sent 3"}));
    EXPECT_EQ(Grants(), (std::vector<std::int64_t>{3}));
}

TEST_F(GroupCommitTest, AGroupLeftOpenIsRolledBack) {
    {
        GroupCommit open(db);
        GroupCommit::Member member(open);
        db.Prepare("INSERT INTO grants (n, owner) VALUES (7, 1)").Run();
        member.Keep();
        // The fixture's own group shares this database, where `open` already holds the
        // transaction.
        EXPECT_THROW(GroupCommit::Member{group}, DatabaseError) << "one transaction at a time";
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_TRUE(Grants().empty());
}

} // namespace
} // namespace Lumio::Backend
