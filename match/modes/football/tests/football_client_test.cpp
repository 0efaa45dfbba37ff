// What a connected client sees of the football manager and hub: the goalkeeper and ball-owner ids with
// their events raised by the client copy too, and the authority's ball events and round resets.

#include "FootballWorld.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using FootballClientTest = Testing::FootballWorld;

TEST_F(FootballClientTest, TheClientMirrorsTheIdsAndRaisesTheirEventsOnce) {
    Player keeper = Join(3, 1, {0.0f, 0.0f, -18.0f});
    Player other = Join(4, 2, {0.0f, 0.0f, 18.0f});
    Step();
    Connect(a);
    FootballModeManager* copy = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (copy = CopyOn<FootballModeManager>(a, manager->netId())) != nullptr; }));
    std::vector<std::tuple<int, PlayerData*, PlayerData*>> keepers;
    FootballModeEvents::OnGoalkeeperChanged.Add(
        [&keepers](int team, PlayerData* old, PlayerData* now) { keepers.emplace_back(team, old, now); });
    std::vector<std::pair<PlayerData*, PlayerData*>> owners;
    FootballModeEvents::OnBallOwnerChanged.Add(
        [&owners](PlayerData* old, PlayerData* now) { owners.emplace_back(old, now); });

    manager->SetRedGoalkeeperControllerId(4);
    manager->SetBlueGoalkeeperControllerId(3);
    manager->SetBallOwnerControllerId(3);
    manager->SetBallOwnerControllerId(3);
    ASSERT_EQ(keepers.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return copy->BallOwnerControllerId() == 3; }, 100));
    StepFor(0.2f);

    EXPECT_EQ(copy->BlueGoalkeeperControllerId(), 3);
    EXPECT_EQ(copy->RedGoalkeeperControllerId(), 4);
    using Change = std::tuple<int, PlayerData*, PlayerData*>;
    // The authority's two, then the client's in bit order: blue before red.
    EXPECT_EQ(keepers, (std::vector<Change>{{2, nullptr, other.record},
                                            {1, nullptr, keeper.record},
                                            {1, nullptr, keeper.record},
                                            {2, nullptr, other.record}}));
    EXPECT_EQ(owners.size(), 2u);
}

TEST_F(FootballClientTest, BallEventsAndRoundResetsReachTheClient) {
    Step();
    Connect(a);
    FootballModeEvents* copy = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (copy = CopyOn<FootballModeEvents>(a, hub->netId())) != nullptr; }));
    std::vector<FootballEventType> events;
    FootballModeEvents::OnFootballEvent.Add(
        [&events](FootballEventType type, PlayerData*) { events.push_back(type); });
    int resets = 0;
    FootballModeEvents::OnRoundReset.Add([&resets] { ++resets; });

    hub->RaiseOnFootballEvent(FootballEventType::Pass, nullptr);
    hub->RaiseOnRoundReset();
    // The authority without a client of its own raises both at once; the client copy on arrival.
    EXPECT_EQ(events, std::vector<FootballEventType>{FootballEventType::Pass});
    EXPECT_EQ(resets, 1);
    ASSERT_TRUE(StepUntil([&] { return resets == 2; }, 100));
    EXPECT_EQ(events, (std::vector<FootballEventType>{FootballEventType::Pass, FootballEventType::Pass}));
}

} // namespace
} // namespace Vorn::Gameplay
