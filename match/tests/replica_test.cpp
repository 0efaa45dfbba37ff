// A client's copies of the state machine and of a player record follow the authority's values, and
// their hooks raise the same events there.

#include "MatchWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/ModeManagerBase.h"
#include "match/Prefabs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Follows values from the authority's objects to a client's copies of them, with both sides living
// in one process. A test spawns an object on the server, waits until the client has its copy,
// changes the original and steps the world until the change shows up on the copy. The static
// events and registries are shared by both sides, so one change can be seen twice: first from the
// original, then from the copy.
class ReplicaTest : public Testing::MatchWorld {
protected:
    // The server has to listen before the client can connect to it.
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
        Connect(a);
    }
    // Finds the client's copy through the net id, which both sides share. After a timeout it
    // records a failure but still returns null, so callers assert on the pointer before using it.
    template <class T>
    T* Seen(T* original) {
        T* copy = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (copy = CopyOn<T>(a, original->netId())) != nullptr; }));
        return copy;
    }
};

TEST_F(ReplicaTest, TheClientFollowsStatusCountdownAndTargets) {
    auto* manager = Spawn<ModeManagerBase>(Template<ModeManagerBase>("manager"));
    ModeManagerBase* copy = Seen(manager);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMatchStatus(), MatchStatus::Idle);

    std::vector<MatchStatus> onClient;
    int countdowns = 0;
    // Subscribed after the copy has appeared, so events from its initial state are not counted.
    ModeEventsBase::OnMatchStatusChange.Add([&](MatchStatus, MatchStatus now) { onClient.push_back(now); });
    ModeEventsBase::OnTargetScoreCountdownChange.Add([&](double) { ++countdowns; });
    manager->SetStatus(MatchStatus::Preparation);
    manager->SetTargetScoreCountdown(150.0);
    manager->SetMaxTeamScore(30.0f);
    // Waits for the value written last; the status and the countdown set before it are then
    // expected to have arrived too.
    ASSERT_TRUE(StepUntil([&] { return copy->MaxTeamScore() == 30.0f; }));
    EXPECT_EQ(copy->GetMatchStatus(), MatchStatus::Preparation);
    EXPECT_EQ(copy->PrevMatchStatus, MatchStatus::Idle);
    EXPECT_EQ(copy->TargetScoreCountdown(), 150.0);
    EXPECT_EQ(copy->StatusChangeTimestamp(), manager->StatusChangeTimestamp());
    // Raised once by the authority's setter and once by the client's hook.
    EXPECT_EQ(onClient, (std::vector<MatchStatus>{MatchStatus::Preparation, MatchStatus::Preparation}));
    EXPECT_EQ(countdowns, 2);
}

TEST_F(ReplicaTest, TheClientsRecordJoinsItsTeamAndRaisesItsEvents) {
    PlayerData* record = Spawn<PlayerData>(Template<PlayerBackendData, PlayerData>("record"));
    PlayerData* copy = Seen(record);
    ASSERT_NE(copy, nullptr);
    std::vector<PlayerData*> moved;
    ModeEventsBase::OnPlayerTeamChanged.Add([&](PlayerData* who, std::uint8_t) { moved.push_back(who); });

    record->SetTeamID(2);
    record->Data.Set("costume", "c1");
    ASSERT_TRUE(StepUntil([&] { return copy->TeamID() == 2 && copy->Data.ContainsKey("costume"); }));
    // The order matters: the authority's setter raises the event at once, the client's hook when
    // the update arrives.
    EXPECT_EQ(moved, (std::vector<PlayerData*>{record, copy}));
    // The copy must be listed exactly once in its team, as a join repeated by the hook would show
    // up as 2.
    EXPECT_EQ(std::count(Teams::GetTeam(2)->Players.begin(), Teams::GetTeam(2)->Players.end(), copy), 1);

    record->SetIsIgnored(true);
    ASSERT_TRUE(StepUntil([&] { return copy->IsIgnored(); }));
    // Becoming ignored takes the copy out of the list of created records, although the object
    // still exists.
    EXPECT_EQ(std::count(PlayerData::Created.begin(), PlayerData::Created.end(), copy), 0);
}

TEST_F(ReplicaTest, TheClientReadsTheTypedValuesTheAuthorityWrites) {
    PlayerData* record = Spawn<PlayerData>(Template<PlayerBackendData, PlayerData>("record"));
    PlayerData* copy = Seen(record);
    ASSERT_NE(copy, nullptr);
    int trophyChanges = 0;
    copy->Data.Callback().Add([&](Netcode::SyncDictionary::Operation, std::string key, std::string) {
        // Counts changes of this one key as the client sees them. Three keys change besides it and
        // must not affect the count.
        trophyChanges += key == "hero_trophy" ? 1 : 0;
    });

    record->SetData("hero_lvl", 4);
    record->SetData("hero_trophy", 250);
    record->SetData("hero_trophy", 250); // unchanged: nothing more to send
    record->SetData("skin", std::optional<std::vector<std::string>>(std::vector<std::string>{"s_a"}));
    record->Data.Set("ragdoll_actions", "null");
    // This key is written last, so its arrival marks the point where the earlier ones can be
    // checked.
    ASSERT_TRUE(StepUntil([&] { return copy->Data.ContainsKey("ragdoll_actions"); }));
    EXPECT_EQ(trophyChanges, 1);
    EXPECT_EQ(copy->GetDataOrDefault("hero_lvl", -1), 4);
    // Written as an int and read as a float: the stored text "250" fits both types.
    EXPECT_EQ(copy->GetDataOrDefault<float>("hero_trophy", 0.0f), 250.0f);
    EXPECT_EQ(copy->GetDataOrDefault<std::vector<std::string>>("skin", {}), std::vector<std::string>{"s_a"});
    // "null" is a value: none.
    std::optional<std::vector<std::string>> actions = std::vector<std::string>{"x"};
    // The read succeeds and replaces the earlier list with none. For an optional type, null is a
    // proper value and not a failed read that falls back to the default.
    EXPECT_TRUE(copy->TryGetData<std::optional<std::vector<std::string>>>("ragdoll_actions", actions, {}));
    EXPECT_EQ(actions, std::nullopt);

    // Zero and none remove their keys, on the client too.
    record->SetData("hero_lvl", 0);
    record->SetData("skin", std::optional<std::vector<std::string>>());
    ASSERT_TRUE(StepUntil([&] { return !copy->Data.ContainsKey("hero_lvl"); }));
    EXPECT_FALSE(copy->Data.ContainsKey("skin"));
    EXPECT_EQ(copy->GetDataOrDefault("hero_lvl", 0), 0);

    // A hero id from a player's settings never climbs out of the templates' folder.
    record->SetHeroId("../x");
    // The id reaches the client unchanged, so the refusal has to come from the template lookup and
    // not from the setter.
    ASSERT_TRUE(StepUntil([&] { return copy->HeroId() == "../x"; }));
    // Capturing starts just before the lookup, so the single warning counted below belongs to it.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Prefabs::GetCharacter<Engine::Transform>(copy->HeroId()), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

} // namespace
} // namespace Vorn::Gameplay
