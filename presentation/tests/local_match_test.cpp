// A whole local match on a phone: signed in to the stand-in backend, the player hosts a match in the
// arena, bots fill it, the scripted clock runs it to its end, and the backend holds the match as started
// and finished under the local match id.

#include "LocalMatchFixture.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchBackendManager.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/GameServerConnector.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/FinalResultUI.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// The backend's record of a played match, beside the match's own status of the same name.
using RecordedStatus = Lumio::Shared::Models::MatchStatus;

using LocalMatchTest = Testing::LocalMatchFixture;

TEST_F(LocalMatchTest, ASignedInPlayerHostsAMatchAgainstBotsAndTheBackendRecordsIt) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("local-match-device");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();
    const std::string matchId = Game::LocalData::MatchID.value_or("");
    ASSERT_TRUE(matchId.starts_with("L.")) << matchId;

    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == Gameplay::MatchStatus::Active;
        },
        2000))
        << Dump();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rooftop");
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    const auto bots =
        std::count_if(PlayerData::Created.begin(), PlayerData::Created.end(), [](PlayerData* record) {
            return record->Backend() != nullptr && record->Backend()->IsAI();
        });
    EXPECT_EQ(bots, 5);
    // The player's record carries the actions the player has unlocked (not the double jump, 300 trophies
    // away on the trophy road), as bots read them when one plays it.
    ASSERT_NE(Human(), nullptr);
    EXPECT_EQ(Human()->GetDataOrDefault<std::vector<std::string>>("ragdoll_actions", {}),
              (std::vector<std::string>{"jump_kick", "throw_objects", "power_punch", "revive_teammates"}));

    const double activeAt = clock;
    int finishedResponses = 0;
    MatchBackendManager::LatestSetMatchFinishedResponse.OnValueUpdated.Add(
        Engine::Action<const Lumio::Shared::Queries::SetMatchFinishedResponse&>(
            [&](const Lumio::Shared::Queries::SetMatchFinishedResponse&) { ++finishedResponses; }));
    ASSERT_TRUE(Play([&] { return finishedResponses > 0; }, 8000));
    EXPECT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), Gameplay::MatchStatus::Finished);
    // Nobody scores against stand-in heroes, so the clock ends the match.
    EXPECT_GT(clock - activeAt, ModeManagerBase::Inst()->MatchMaxDuration);
    const auto* screen = Engine::FindObjectOfType<FinalResultUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->HasResult());
    EXPECT_EQ(screen->Result().result.teams.size(), 2u);
    const auto& response = MatchBackendManager::LatestSetMatchFinishedResponse.Value;
    ASSERT_TRUE(response.matchInfo);
    EXPECT_EQ(response.matchInfo->id, matchId);

    const auto player = backend->Host().Players().Load(Game::LocalData::PlayerID());
    ASSERT_TRUE(player);
    const auto& matches = player->data.stats.latestMatches;
    const auto match =
        std::find_if(matches.begin(), matches.end(), [&](const auto& m) { return m.id == matchId; });
    ASSERT_NE(match, matches.end());
    EXPECT_EQ(match->type, Lumio::Shared::Models::MatchType::Event);
    EXPECT_EQ(match->mode, "brawl");
    EXPECT_EQ(match->heroId, "h_panda");
    EXPECT_TRUE(match->status == RecordedStatus::Won || match->status == RecordedStatus::Lost ||
                match->status == RecordedStatus::Draw);
}

// The player leaves the match it hosts: the mode ends while the server still runs, and nothing on the
// way takes the phone for a client.
TEST_F(LocalMatchTest, LeavingAHostedMatchEndsItsModeWithoutComplaint) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("local-match-leaver");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Networking::GameServerConnector* connector = Testing::StartLocalMatch();
    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == Gameplay::MatchStatus::Active;
        },
        2000))
        << Dump();
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    const std::size_t warnings = log.Messages(Engine::LogType::Warning).size();
    const std::size_t errors = log.Messages(Engine::LogType::Error).size();

    connector->Disconnect();
    Frame(Delta);
    EXPECT_FALSE(Netcode::NetworkServer::active());
    EXPECT_EQ(ModeManagerBase::Inst(), nullptr);
    const auto since = [](std::vector<std::string> lines, std::size_t from) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(from));
        return lines;
    };
    EXPECT_EQ(since(log.Messages(Engine::LogType::Warning), warnings), std::vector<std::string>{});
    EXPECT_EQ(since(log.Messages(Engine::LogType::Error), errors), std::vector<std::string>{});
}

} // namespace
} // namespace Vorn::Gameplay
