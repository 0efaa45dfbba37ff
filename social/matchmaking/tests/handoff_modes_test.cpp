// The local-match start picks among the lobby's selection once the lobby is registered.
#include "engine/core/Testing.h"
#include "netplay/MatchHandoffHooks.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Social {
namespace {

TEST(HandoffModesTest, TheLocalMatchStartReadsTheSelectedModesInSetOrder) {
    Engine::Testing::EngineScope engine;
    RegisterMatchmakingTypes();
    const auto kept = EventsUI::SelectedGameEvents;
    ASSERT_TRUE(Networking::MatchHandoffHooks::selectedModes);
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    EXPECT_THAT(Networking::MatchHandoffHooks::selectedModes(), ::testing::ElementsAre("brawl", "race"));
    EventsUI::SelectedGameEvents.clear();
    EXPECT_TRUE(Networking::MatchHandoffHooks::selectedModes().empty());
    EventsUI::SelectedGameEvents = kept;
}

} // namespace
} // namespace Vorn::Game::Social
