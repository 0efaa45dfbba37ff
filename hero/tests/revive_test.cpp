// Reviving teammates: who counts as a knocked-out teammate or a guarding enemy, and when standing close
// keeps a teammate's revive running.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/RagdollExtraActions.h"
#include "hero/ReviveTeammatesAction.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using Testing::HeroSandbox;
using Testing::SandboxRecord;

// Drives one hero's revive action by hand: the tests knock heroes out, place their breasts at
// chosen points and force a check, then read the mark left on the teammate's status. Health states
// reach the action's lists through a static event that SetUp wires to the match. SetUp leaves the
// action idle, so checks begin with a test's first knocked-out teammate.
class ReviveTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        match.healthStateChanged = [](Networking::NetworkCharacter& c, HealthState state) {
            SandboxMatch::OnHealthStateChange.Invoke(&c, state);
        };
        // The second number is the team: teammates below are spawned with 1, enemies with 2. The
        // record is kept because one test destroys it and leaves the hero standing.
        ownRecord = SpawnRecord(1, 1);
        reviver = SpawnHero(ownRecord);
        RagdollExtraActions::Create(*reviver, {"revive_teammates"});
        revive = reviver->Movement.GetAction<ReviveTeammatesAction>();
        ASSERT_NE(revive, nullptr);
        // The largest float stands for "no check scheduled", since the game time never reaches it.
        EXPECT_EQ(revive->nextCheckTime, std::numeric_limits<float>::max()) << "nobody is down";
    }

    // Goes through the status instead of writing a state, so the change is announced and the lists
    // are already up to date when this returns, with no frame in between.
    static void KnockOut(Hero* hero) {
        hero->Status()->KnockOut(DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
    }
    static void BreastAt(Hero* hero, const Vector3& at) { hero->Body.Breast.trans->SetPosition(at); }
    /// One check at once, with every breast where the test put it.
    float CheckNow() {
        // FixedUpdate does nothing before nextCheckTime, so the check is made due now. No frame
        // runs here, so the time returned is the time of the check.
        revive->nextCheckTime = Engine::Time::time();
        revive->FixedUpdate();
        return Engine::Time::time();
    }
    // A successful check marks the teammate for half a second: a check at 3.0 must leave at least
    // 3.4999, the slack being for float rounding. The mark outlasts the 0.1 s between checks, so
    // checks that keep succeeding leave no gap.
    static bool Reviving(Hero* hero, float at) {
        return hero->Status()->beingRevivedByTeammateUntil >= at + 0.5f - 1e-4f;
    }

    SandboxRecord* ownRecord = nullptr;
    Hero* reviver = nullptr;
    ReviveTeammatesAction* revive = nullptr;
};

TEST_F(ReviveTest, TheListsFollowHealthStatesAndHeroes) {
    Hero* teammate = SpawnHero(2, 1);
    Hero* enemy = SpawnHero(3, 2);
    EXPECT_EQ(revive->HealthyEnemies, std::vector<Hero*>{enemy});
    EXPECT_TRUE(revive->KOTeammates.empty());
    KnockOut(teammate);
    EXPECT_EQ(revive->KOTeammates, std::vector<Hero*>{teammate});
    EXPECT_EQ(revive->nextCheckTime, Engine::Time::time()) << "checks start at once";
    KnockOut(enemy);
    EXPECT_TRUE(revive->HealthyEnemies.empty());
    Engine::Object::DestroyImmediate(teammate->gameObject());
    EXPECT_TRUE(revive->KOTeammates.empty());
    EXPECT_EQ(revive->nextCheckTime, std::numeric_limits<float>::max());
    // Without this call the enemy spawned next would join HealthyEnemies, as the first one did.
    revive->Destroy();
    Hero* later = SpawnHero(4, 2);
    EXPECT_TRUE(revive->HealthyEnemies.empty()) << "no longer listening";
    (void)later;
}

// The rows share both heroes and run in order: the enemy is knocked out in the last row and stays
// down, so that row has to stay last.
TEST_F(ReviveTest, StandingCloseKeepsTheReviveRunning) {
    struct Case {
        const char* name;
        float knockedOutAgo;
        float teammateDistance;
        bool enemyNear;
        bool enemyDown;
        bool revives;
    };
    Hero* teammate = SpawnHero(2, 1);
    Hero* enemy = SpawnHero(3, 2);
    KnockOut(teammate);
    for (const Case& row : {Case{"close", 2.0f, 1.4f, false, false, true},
                            Case{"just knocked out", 0.5f, 1.0f, false, false, false},
                            Case{"out of reach", 2.0f, 1.6f, false, false, false},
                            Case{"guarded", 2.0f, 1.0f, true, false, false},
                            Case{"guard is down", 2.0f, 1.0f, true, true, true}}) {
        if (row.enemyDown) {
            KnockOut(enemy);
        }
        // Clears the mark of the row before; otherwise "just knocked out" would still read the
        // half second granted by "close".
        teammate->Status()->beingRevivedByTeammateUntil = 0.0f;
        teammate->Movement.ragdoll->stateChangeTimestamp = Engine::Time::time() - row.knockedOutAgo;
        BreastAt(reviver, {0.0f, 1.0f, 0.0f});
        BreastAt(teammate, {row.teammateDistance, 1.0f, 0.0f});
        // The guard stands 1.4 m to the side of the teammate, which is about 1.72 m from the
        // reviver at a teammate distance of 1.0.
        BreastAt(enemy, row.enemyNear ? Vector3{row.teammateDistance, 1.0f, 1.4f} : Vector3{20.0f, 1.0f, 0.0f});
        const float at = CheckNow();
        EXPECT_EQ(Reviving(teammate, at), row.revives) << row.name;
        // The next check is due 0.1 s later whether or not this one revived somebody.
        EXPECT_NEAR(revive->nextCheckTime, at + 0.1f, 1e-5f) << row.name;
    }
}

TEST_F(ReviveTest, OnlyTheFirstTeammateInReachAndOnlyAfterItsRecord) {
    Hero* first = SpawnHero(2, 1);
    Hero* second = SpawnHero(3, 1);
    KnockOut(first);
    KnockOut(second);
    ASSERT_EQ(revive->KOTeammates, (std::vector<Hero*>{first, second}));
    for (Hero* down : {first, second}) {
        down->Movement.ragdoll->stateChangeTimestamp = Engine::Time::time() - 2.0f;
    }
    // Both teammates lie exactly 1 m away on opposite sides, so the order of the list decides, not
    // the distance.
    BreastAt(reviver, {0.0f, 1.0f, 0.0f});
    BreastAt(first, {1.0f, 1.0f, 0.0f});
    BreastAt(second, {-1.0f, 1.0f, 0.0f});
    const float at = CheckNow();
    EXPECT_TRUE(Reviving(first, at));
    EXPECT_FALSE(Reviving(second, at));

    // A check waits for its time.
    first->Status()->beingRevivedByTeammateUntil = 0.0f;
    // The check above moved the due time 0.1 s ahead and no time has passed, so the cleared mark
    // must stay at zero.
    revive->FixedUpdate();
    EXPECT_EQ(first->Status()->beingRevivedByTeammateUntil, 0.0f);
}

TEST_F(ReviveTest, WithoutItsOwnRecordItRevivesNobody) {
    Hero* teammate = SpawnHero(2, 1);
    KnockOut(teammate);
    ASSERT_FALSE(revive->KOTeammates.empty());
    Engine::Object::DestroyImmediate(ownRecord->gameObject());
    revive->UpdateHeroReferences();
    EXPECT_TRUE(revive->KOTeammates.empty());
    EXPECT_TRUE(revive->HealthyEnemies.empty());
    EXPECT_EQ(revive->nextCheckTime, std::numeric_limits<float>::max());
}

} // namespace
} // namespace Vorn::Character
