// The local-match start picks among the lobby's selection once the lobby is registered.
#include "engine/core/ScriptableObject.h"
#include "engine/core/Testing.h"
#include "match/GameplaySettings.h"
#include "netplay/MatchHandoffHooks.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Social {
namespace {

// Registration installs the hook, and the hook reads the static selection at call time: race and
// brawl come out as brawl, race because the set iterates in sorted order, and clearing the set
// afterwards gives an empty result.
TEST(HandoffModesTest, TheLocalMatchStartReadsTheSelectedModesInSetOrder) {
    Engine::Testing::EngineScope engine;
    RegisterMatchmakingTypes();
    // No fixture resets the static selection here, so it is saved and put back by hand.
    const auto kept = EventsUI::SelectedGameEvents;
    ASSERT_TRUE(Networking::MatchHandoffHooks::selectedModes);
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    EXPECT_THAT(Networking::MatchHandoffHooks::selectedModes(), ::testing::ElementsAre("brawl", "race"));
    EventsUI::SelectedGameEvents.clear();
    EXPECT_TRUE(Networking::MatchHandoffHooks::selectedModes().empty());
    EventsUI::SelectedGameEvents = kept;
}

TEST(HandoffModesTest, AModeTheGameplaySettingsKeepOutOfLocalMatchesIsReported) {
    Engine::Testing::EngineScope engine;
    RegisterMatchmakingTypes();
    // Only the presence of this hook is checked; the cases below call the function directly, so
    // they can pass handmade settings.
    ASSERT_TRUE(Networking::MatchHandoffHooks::modeDisablesLocalGame);
    auto* settings = Engine::ScriptableObject::CreateInstance<Gameplay::GameplaySettings>();
    // Brawl keeps the default for disableLocalGame, so race is the one entry that may report true;
    // an id that is not listed reports false.
    Gameplay::GameMode brawl;
    brawl.m_Settings.mode = Gameplay::GameplayMode::Brawl;
    Gameplay::GameMode race;
    race.m_Settings.mode = Gameplay::GameplayMode::Race;
    race.m_Settings.disableLocalGame = true;
    settings->allModes = {brawl, race};
    EXPECT_FALSE(ModeDisablesLocalGame(settings, "brawl"));
    EXPECT_TRUE(ModeDisablesLocalGame(settings, "race"));
    EXPECT_FALSE(ModeDisablesLocalGame(settings, "no-such-mode"));
    EXPECT_FALSE(ModeDisablesLocalGame(nullptr, "race")) << "no settings keep nothing out";
}

} // namespace
} // namespace Vorn::Game::Social
