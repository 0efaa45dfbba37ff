// The development debugger of a paint grid: gone outside development builds, its request's bytes and an
// id of its own, and over loopback the authority's "debug" answers kept beside the client's grid, which
// they never change, answered at most once per interval.

#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/MatchResultMessage.h"
#include "match/Teams.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkWriter.h"
#include "netplay/DeveloperMessage.h"
#include "netplay/InputMessage.h"
#include "netplay/LogMessage.h"
#include "netplay/NetworkTransform.h"
#include "netplay/SerializerMessage.h"
#include "netplay/TelemtryMessage.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintGridServerDebugger.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Request = PaintGridServerDebugger::RequestPaintGridSyncMessage;

class PaintGridDebuggerTest : public Testing::MatchWorld {
protected:
    // The build flag is set through static calls and would otherwise carry over into the next
    // test.
    void TearDown() override {
        Engine::BuildInfo::Reset();
        MatchWorld::TearDown();
    }
    // Makes a loaded grid of points one unit apart along x, with normals pointing up. The data
    // takes the way of a real resource, encoded and then read by Load, rather than being assigned
    // directly.
    static PaintGrid* GridOf(std::uint32_t id, int count) {
        PaintGrid* grid = nullptr;
        {
            // The grid has no resource when its component is added and logs that. The capture ends
            // with this block, so later messages still reach a test's own capture.
            const Engine::Testing::LogCapture quiet;
            grid = Engine::GameObject::Create("grid " + std::to_string(id))->AddComponent<PaintGrid>();
        }
        grid->gridId = id;
        PaintGridData data;
        for (int i = 0; i < count; ++i) {
            data.points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
            data.normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
        auto loaded = PaintGrid::Load(PaintGridDataCodec::EncodeRecord(data));
        // An ASSERT can't be used here, because it returns without a value and this helper returns
        // a pointer.
        EXPECT_TRUE(loaded.IsOk());
        grid->OnLoaded(std::move(loaded).Value());
        return grid;
    }
    // The parent is set before the component is added, so the debugger sits below its grid from
    // its first moment.
    static PaintGridServerDebugger* DebuggerUnder(PaintGrid* grid) {
        Engine::GameObject* object = Engine::GameObject::Create("debugger");
        object->transform()->SetParent(grid->transform(), false);
        return object->AddComponent<PaintGridServerDebugger>();
    }
};

TEST_F(PaintGridDebuggerTest, OutsideDevelopmentBuildsItSaysSoAndRemovesItself) {
    // The flag is set before the debugger exists, so the component never sees a development build.
    Engine::BuildInfo::SetDevelopmentBuild(false);
    PaintGrid* grid = GridOf(1, 4);
    const Engine::Testing::LogCapture log;
    PaintGridServerDebugger* debugger = DebuggerUnder(grid);
    // One step is enough for the debugger to log its line and go. The pointer kept above is not
    // used after this.
    Step();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"ERROR: PaintGridServerDebugger exists in a non DEVELOPMENT_BUILD"});
    EXPECT_EQ(grid->GetComponentInChildren<PaintGridServerDebugger>(true), nullptr);
    (void)debugger;
}

TEST_F(PaintGridDebuggerTest, TheRequestsBytesAndAnIdNoOtherMessageHas) {
    Request request;
    request.gridId = 1;
    request.label = "debug";
    Netcode::NetworkWriter writer;
    request.Serialize(writer);
    // The grid id is four bytes with the low one first, then 01 says that a label is present, 05
    // is its length and the rest spells "debug".
    EXPECT_EQ(writer.ToArray(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x05, 0x64, 0x65, 0x62, 0x75, 0x67}));

    // An id has only 16 bits and names the message type on the wire, so two types sharing one
    // could not be told apart. A new message type belongs in this list.
    const std::vector<std::uint16_t> ids{
        Netcode::MessageId<Request>(),
        Netcode::MessageId<PaintGridSyncMessage>(),
        Netcode::MessageId<Netcode::AddPlayerMessage>(),
        Netcode::MessageId<Netcode::CommandMessage>(),
        Netcode::MessageId<Netcode::DisconnectMessage>(),
        Netcode::MessageId<Netcode::EntityStateMessage>(),
        Netcode::MessageId<Netcode::NetworkPingMessage>(),
        Netcode::MessageId<Netcode::NetworkPongMessage>(),
        Netcode::MessageId<Netcode::ObjectDestroyMessage>(),
        Netcode::MessageId<Netcode::ReadyMessage>(),
        Netcode::MessageId<Netcode::RpcMessage>(),
        Netcode::MessageId<Netcode::SceneMessage>(),
        Netcode::MessageId<Netcode::SpawnMessage>(),
        Netcode::MessageId<Networking::InputMessage>(),
        Netcode::MessageId<MatchResultMessage>(),
        Netcode::MessageId<Networking::DeveloperMessage>(),
        Netcode::MessageId<Networking::LogMessage>(),
        Netcode::MessageId<Networking::TelemtryMessage>(),
        Netcode::MessageId<Networking::SerializerMessage<Networking::NetworkTransform>>()};
    // The set drops duplicates, so equal sizes mean that no two ids match.
    EXPECT_EQ(std::set<std::uint16_t>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(PaintGridDebuggerTest, TheAuthoritysAnswersAreKeptBesideTheGridAtMostOncePerInterval) {
    Engine::BuildInfo::SetDevelopmentBuild(true);
    Listen();
    Connect(a);
    // Both teams are asked for before the fetch. The authority answers with one message per team,
    // which is why one answer gives two labels below.
    Teams::GetTeam(1);
    Teams::GetTeam(2);
    PaintGrid* grid = GridOf(1, 20);
    grid->SetTeamValue(3, 1);
    grid->SetTeamValue(4, 2);
    // Index 19 is the last of the 20 points, so the answer must cover the final, partly filled
    // byte of the bitset.
    grid->SetTeamValue(19, 2);
    Engine::GameObject::Create("manager")->AddComponent<PaintGridManager>();
    std::vector<std::optional<std::string>> labels;
    PaintGridManager::Inst()->OnPaintGridSyncMessageReceived.Add(Engine::Action<const PaintGridSyncMessage&>(
        [&](const PaintGridSyncMessage& m) { labels.push_back(m.label); }));
    PaintGridServerDebugger* debugger = DebuggerUnder(grid);
    // With automatic fetching off, the only requests are those this test makes, and the labels can
    // be counted exactly.
    debugger->autoFetch = false;
    Step();

    // This is a copy, so later changes to the grid don't move the values it is compared with.
    const auto authority = grid->teamValues;
    debugger->Fetch();
    // The request has to reach the authority and its answers have to come back, so several steps
    // run before anything is checked.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(labels, (std::vector<std::optional<std::string>>{"debug", "debug"}));
    EXPECT_EQ(debugger->ServerTeamValues, authority);
    EXPECT_EQ(debugger->ServerTeamTotalScores[1], 1);
    EXPECT_EQ(debugger->ServerTeamTotalScores[2], 2);
    EXPECT_EQ(grid->teamValues, authority) << "the answers change nothing";

    // Asked again within the interval: not answered; a request labelled "sync" is still answered "debug".
    labels.clear();
    Request request;
    request.gridId = 1;
    request.label = "sync";
    ASSERT_TRUE(a.Send(request));
    // Two requests go out back to back. If both were answered there would be four labels instead
    // of two.
    ASSERT_TRUE(a.Send(request));
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(labels, (std::vector<std::optional<std::string>>{"debug", "debug"})) << "one answer, two teams";

    // The capture starts only now, so the comparison sees just the error for the grid id that has
    // no debugger.
    const Engine::Testing::LogCapture log;
    request.gridId = 7;
    ASSERT_TRUE(a.Send(request));
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find the PaintGridServerDebugger instance with Grid ID 7"});

    // Point 3 belonged to team 1. Changing it makes the grid differ from the values the debugger
    // kept, so applying them has something to restore.
    grid->SetTeamValue(3, 2);
    debugger->ApplyValues();
    EXPECT_EQ(grid->teamValues, authority) << "by hand, the authority's values win";
}

} // namespace
} // namespace Vorn::Gameplay::Painting
