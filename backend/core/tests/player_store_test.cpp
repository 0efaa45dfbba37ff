/*
 * Checks that what the player store keeps in memory follows the database when a write is undone or
 * committed. The fixture saves one player and reads it back through the same store, so a stale
 * kept record shows up as a wrong coin count. Each undone case starts from a saved 10, writes 5 in
 * a unit of work that never commits, and must read 10 again.
 */
#include "backend/core/GroupCommit.h"
#include "backend/core/PlayerStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Lumio::Backend {
namespace {

// The store keeps players decoded: whatever undoes a write must also undo what it keeps.
class PlayerStoreTest : public ::testing::Test {
public:
    // The deferred foreign key is checked at the commit, not at the insert, so a case can have
    // every statement succeed and still lose the whole group.
    PlayerStoreTest() {
        db.Execute(
            "CREATE TABLE owners (id INTEGER PRIMARY KEY);"
            "CREATE TABLE grants (owner INTEGER REFERENCES owners (id) DEFERRABLE INITIALLY DEFERRED)");
    }

    void SaveCoins(std::int32_t coins) {
        PlayerRecord player;
        player.account.id = "P1";
        player.inventory.currency["CO"] = coins;
        players.Save(player);
    }

    std::int32_t Coins() {
        const auto player = players.Load("P1");
        return player ? player->inventory.currency.at("CO") : -1;
    }

    // Declared before the store, which is built on it and must be destroyed first.
    Database db{":memory:"};
    PlayerStore players{db};
};

TEST_F(PlayerStoreTest, AnUndoneSaveIsNotServedAfterwards) {
    struct Case {
        const char* name;
        std::function<void(PlayerStoreTest&)> undoneSave;
    };
    const Case cases[] = {
        {"a request's savepoint",
         [](PlayerStoreTest& t) {
             GroupCommit group(t.db);
             {
                 // Goes out of scope without Keep, so its write is undone before the group
                 // finishes.
                 GroupCommit::Member member(group);
                 t.SaveCoins(5);
                 EXPECT_EQ(t.Coins(), 5) << "the request sees its own write";
             }
             group.Finish();
         }},
        {"a transaction",
         [](PlayerStoreTest& t) {
             Transaction transaction(t.db);
             t.SaveCoins(5);
         }},
        {"a failed group commit",
         [](PlayerStoreTest& t) {
             GroupCommit group(t.db);
             GroupCommit::Member member(group);
             t.SaveCoins(5);
             t.db.Prepare("INSERT INTO grants (owner) VALUES (99)").Run(); // fails only at the commit
             member.Keep();
             group.Finish();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveCoins(10);
        c.undoneSave(*this);
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(Coins(), 10);
    }
}

TEST_F(PlayerStoreTest, AKeptSaveIsServedAndStored) {
    SaveCoins(10);
    {
        GroupCommit group(db);
        GroupCommit::Member member(group);
        SaveCoins(7);
        member.Keep();
        group.Finish();
    }
    EXPECT_EQ(Coins(), 7);
    // A second store has loaded nothing yet, so this read proves the 7 reached the database.
    PlayerStore fresh(db);
    const auto stored = fresh.Load("P1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->inventory.currency.at("CO"), 7);
    EXPECT_TRUE(players.Exists("P1"));
    EXPECT_FALSE(players.Exists("P2"));
}

} // namespace
} // namespace Lumio::Backend
