// What this device tells the backend when the match becomes Active: the match id of the hand-off and
// its type, Room for a room's group id ("R:") and Event for everything else. A start without hero and
// endpoint is refused by the backend, and the refusal hands back the request exactly as it was sent.

#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "lumio/client/CloudRequestEvents.h"
#include "match/MatchBackendManager.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "online/tests/EndToEndFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::MatchType;
using Lumio::Shared::Queries::SetMatchStartedRequest;

class MatchReportTest : public Networking::Testing::EndToEndFixture {
protected:
    using ErrorListener = Lumio::Client::CloudRequestEvents::ErrorListener;

    MatchReportTest() { Lumio::Client::CloudRequestEvents::OnErrorResponse.Add(hook); }
    ~MatchReportTest() override {
        Lumio::Client::CloudRequestEvents::OnErrorResponse.Remove(hook);
        client.Disconnect();
        server.Shutdown();
        Game::LocalData::MatchID.reset();
    }

    std::vector<SetMatchStartedRequest> refused;
    ErrorListener hook{[this](const Lumio::Messaging::Request& request,
                              const Lumio::Messaging::InternalMessages::ErrorResponse&) {
        if (const auto* started = dynamic_cast<const SetMatchStartedRequest*>(&request)) {
            refused.push_back(*started);
        }
    }};
    Netcode::NetworkServer server;
    Netcode::NetworkClient client;
};

TEST_F(MatchReportTest, TheStartCarriesTheMatchIdAndItsType) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("report-device");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    ASSERT_TRUE(server.Listen(0));
    ASSERT_TRUE(client.ConnectHost(server));
    auto* reporter = Engine::GameObject::Create("reporter")->AddComponent<MatchBackendManager>();

    struct Case {
        std::string id;
        MatchType type;
    };
    const std::vector<Case> cases{
        {"R:ROOM:1", MatchType::Room}, {"L.ABCDE", MatchType::Event}, {"tk-42", MatchType::Event}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        refused.clear();
        Game::LocalData::MatchID = row.id;
        reporter->OnMatchStatusChange(MatchStatus::Preparation, MatchStatus::Active);
        ASSERT_TRUE(StepUntil([&] { return !refused.empty(); }));
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].id, row.id);
        EXPECT_EQ(refused[0].type, row.type);
    }
}

} // namespace
} // namespace Vorn::Gameplay
