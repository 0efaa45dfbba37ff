// Painting the grids through the manager (the box test, the normal test's range and strictness, repaint
// and controller ids, a sphere over two grids, a capsule judged by its ends), the client's handling of
// sync messages, and the authority's late-join send over loopback.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/ModeManagerBase.h"
#include "match/Teams.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;
using Testing::GridOf;

/// A mode manager that only holds a status; disabled, so it runs no match.
class StatusOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.PaintStatusOnly")
};

class PaintGridManagerTest : public Testing::MatchWorld {
protected:
    // The event is static and shared by all grids, so a handler left on it would outlive the test
    // that added it.
    void TearDown() override {
        PaintGrid::OnDeserialized.Clear();
        MatchWorld::TearDown();
    }
    // Makes a new player record at each call. Painting writes its controller id into
    // controllerValues and its team id into teamValues.
    static PlayerData* Painter(std::uint8_t controller, std::uint8_t team) {
        PlayerData* record = Record("painter " + std::to_string(controller));
        record->SetControllerID(controller);
        record->SetTeamID(team);
        return record;
    }
    static PaintGridManager* Manager() {
        return Engine::GameObject::Create("manager")->AddComponent<PaintGridManager>();
    }
};

TEST_F(PaintGridManagerTest, TheBoxTestLetsAHitExactlyRadiusOutsideThrough) {
    PaintGrid* grid = GridOf(1, {{0, 0, 0}, {1, 0, 0}});
    PaintGridManager* manager = Manager();
    PlayerData* painter = Painter(3, 1);
    // The start value is one that painting can't produce, so an area that was never written would
    // show.
    float area = -1.0f;
    // 2 m outside the box on x with radius 2: the box test passes, the point at 1 is exactly 2 away.
    EXPECT_EQ(manager->PaintRadius(*painter, {3, 0, 0}, {0, 1, 0}, 2.0f, 0.0f, area), 1);
    EXPECT_FLOAT_EQ(area, 0.25f);
    EXPECT_EQ(grid->teamValues, (std::vector<std::uint8_t>{0, 1}));
    // At 3.01 the hit is 2.01 from the box, more than the radius, so the grid is passed over. The
    // area must then be set back to zero, not left at the 0.25 of the call before.
    EXPECT_EQ(manager->PaintRadius(*painter, {3.01f, 0, 0}, {0, 1, 0}, 2.0f, 0.0f, area), 0);
    EXPECT_FLOAT_EQ(area, 0.0f);
}

// One row: the largest angle allowed between the hit's normal and a point's normal, and the team
// value expected at each of the four points.
struct AngleCase {
    const char* name;
    float maxAngle;
    std::vector<std::uint8_t> painted; // normals: up, sideways, down, zero
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class PaintGridNormalTest : public PaintGridManagerTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(PaintGridNormalTest, TheNormalTestIsOnOnlyStrictlyInsideItsRange) {
    // All four points lie within 0.3 of the hit and the radius is 1, so distance excludes none of
    // them and the normals alone decide.
    PaintGrid* grid = GridOf(1, {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}},
                             {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 0}});
    PaintGridManager* manager = Manager();
    float area = 0.0f;
    manager->PaintRadius(*Painter(1, 1), {0, 0, 0}, {0, 1, 0}, 1.0f, GetParam().maxAngle, area);
    EXPECT_EQ(grid->teamValues, GetParam().painted);
}

// Against the upward hit the first three normals stand at 0, 90 and 180 degrees. A limit of 180
// drops the downward one, since 180 is not below 180, and a limit of 90 drops the sideways one
// too. At 181, zero or less the test is off. The zero normal is painted in every row.
INSTANTIATE_TEST_SUITE_P(Angles, PaintGridNormalTest,
                         ::testing::Values(AngleCase{"Off181", 181.0f, {1, 1, 1, 1}},
                                           AngleCase{"OffZero", 0.0f, {1, 1, 1, 1}},
                                           AngleCase{"OffNegative", -5.0f, {1, 1, 1, 1}},
                                           AngleCase{"AllButOpposite180", 180.0f, {1, 1, 0, 1}},
                                           AngleCase{"ExactlyTheAngleIsOut90", 90.0f, {1, 0, 0, 1}},
                                           AngleCase{"JustAbove90", 90.01f, {1, 1, 0, 1}}),
                         [](const ::testing::TestParamInfo<AngleCase>& row) {
                             // gtest builds the test's name from this, which allows letters,
                             // digits and underscores only, with no duplicates.
                             return std::string(row.param.name);
                         });

TEST_F(PaintGridManagerTest, RepaintingOwnPaintCountsNothingButMovesTheControllerIds) {
    PaintGrid* first = GridOf(1, {{0, 0, 0}, {0.5f, 0, 0}});
    PaintGrid* second = GridOf(2, {{1.5f, 0, 0}});
    // Giving the second grid a spacing of its own lets the area show which grid each point was
    // counted with.
    second->Data.spacing = 1.0f;
    PaintGridManager* manager = Manager();
    float area = 0.0f;
    // The points lie 0.9, 0.4 and 0.6 from the hit, all within the radius of 1.
    EXPECT_EQ(manager->PaintRadius(*Painter(1, 1), {0.9f, 0, 0}, {0, 1, 0}, 1.0f, 0.0f, area), 3)
        << "one sphere over two grids";
    EXPECT_FLOAT_EQ(area, 0.25f + 0.25f + 1.0f) << "each grid's own spacing";
    // Same team, other controller: no point changes team, so count and area are zero, yet the
    // points now carry the id 7.
    EXPECT_EQ(manager->PaintRadius(*Painter(7, 1), {0.9f, 0, 0}, {0, 1, 0}, 1.0f, 0.0f, area), 0);
    EXPECT_FLOAT_EQ(area, 0.0f);
    EXPECT_EQ(first->controllerValues, (std::vector<std::uint8_t>{7, 7}));
    // These counts are static and run over both grids: two points in the first and one in the
    // second.
    EXPECT_EQ(PaintGridManager::GetTotalNodeCountByControllerId(7), 3);
    EXPECT_EQ(PaintGridManager::GetTotalNodeCountByControllerId(1), 0);
    EXPECT_EQ(PaintGridManager::GetTotalNodeCount(), 3);
    EXPECT_EQ(PaintGridManager::GetTotalNodeCountByTeamId(1), 3);
    // A radius of 0.1 at the origin reaches the first point alone, which passes from team 1 to
    // team 2.
    EXPECT_EQ(manager->PaintRadius(*Painter(2, 2), {0, 0, 0}, {0, 1, 0}, 0.1f, 0.0f, area), 1)
        << "another team's";
    EXPECT_EQ(PaintGridManager::GetTotalNodeCountByTeamId(2), 1);
}

TEST_F(PaintGridManagerTest, ACapsuleIsJudgedByItsEndsNotByTheSegment) {
    PaintGrid* grid = GridOf(1, {{0, 0, 0}, {0.5f, 0, 0}});
    PaintGridManager* manager = Manager();
    float area = 0.0f;
    // Both ends far outside on either side: the segment crosses the grid, which is left alone.
    EXPECT_EQ(manager->PaintCapsule(*Painter(1, 1), {-10, 0, 0}, {10, 0, 0}, 0.5f, area), 0);
    EXPECT_EQ(grid->TeamTotalScores[1], 0);
    // The near end is 0.5 from the box, exactly the radius, and that lets the grid in. Its points
    // are then measured against the segment: the one at 0.5 is a full unit from the near end and
    // is painted all the same.
    EXPECT_EQ(manager->PaintCapsule(*Painter(1, 1), {-0.5f, 0, 0}, {10, 0, 0}, 0.5f, area), 2);
    EXPECT_FLOAT_EQ(area, 0.5f);
}

TEST_F(PaintGridManagerTest, TheClientAppliesSyncMessagesButNotTheDebuggers) {
    Listen();
    Connect(a);
    Netcode::NetworkConnection& connection = *a.connection();
    PaintGrid* grid = GridOf(1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    PaintGridManager* manager = Manager();
    std::vector<std::uint32_t> received;
    // This listener hears of each message before or apart from whether the grid takes it, which
    // the last check relies on.
    manager->OnPaintGridSyncMessageReceived.Add(Engine::Action<const PaintGridSyncMessage&>(
        [&](const PaintGridSyncMessage& m) { received.push_back(m.gridId); }));
    PaintGridSyncMessage message;
    message.gridId = 1;
    message.teamValue = 2;
    // 0x05 has bits 0 and 2 set, which marks the first and third of the three points.
    message.payload = {0x05};
    message.label = "debug";
    manager->OnPaintGridSyncMessage(connection, message);
    EXPECT_EQ(grid->TeamTotalScores[2], 0) << "the debugger's answer changes nothing";
    // The team rises by one each round, from 2 to 3 and then 4, so the final 4, 0, 4 shows that
    // the last message was applied over the one before.
    for (const char* label : {"", "sync"}) {
        message.label = label;
        message.teamValue = static_cast<std::uint8_t>(message.teamValue + 1);
        manager->OnPaintGridSyncMessage(connection, message);
    }
    EXPECT_EQ(grid->teamValues, (std::vector<std::uint8_t>{4, 0, 4}));

    const Engine::Testing::LogCapture log;
    message.gridId = 9;
    // Without a label the message counts as one to apply, so the search for its grid runs and
    // fails with an error.
    message.label.reset();
    manager->OnPaintGridSyncMessage(connection, message);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"OnPaintGridSyncMessage: Grid is not found with gridId 9"});
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 1, 1, 9})) << "every message is announced";
}

TEST_F(PaintGridManagerTest, ALatePlayerGetsEachPaintedTeamOfEachGridHalfASecondAfterConnecting) {
    Listen();
    Connect(a);
    auto* mode = Engine::GameObject::Create("mode")->AddComponent<StatusOnly>();
    mode->SetEnabled(false);
    // The teams are asked for out of order, while the messages expected at the end still have team
    // 1 before team 2.
    Teams::GetTeam(2);
    Teams::GetTeam(1);
    Teams::GetTeam(3); // a team without paint gets nothing
    PaintGrid* one = GridOf(1, {{0, 0, 0}, {1, 0, 0}});
    PaintGrid* two = GridOf(2, {{5, 0, 0}, {6, 0, 0}});
    Manager();
    // Recorded on the joiner's side in place of the manager's own handler (both machines share the grids).
    std::vector<std::pair<std::uint32_t, std::uint8_t>> received;
    a.RegisterHandler<PaintGridSyncMessage>(
        Engine::Action<Netcode::NetworkConnection&, PaintGridSyncMessage&>(
            [&](Netcode::NetworkConnection&, PaintGridSyncMessage& m) {
                received.emplace_back(m.gridId, m.teamValue);
            }));

    // The joiner's player object on its own connection, and its record.
    Engine::GameObject* object = Engine::GameObject::Create("joiner");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    // The only client is the last connection, and spawning the object for it makes this the
    // joiner's own player.
    ASSERT_TRUE(server.Spawn(object, server.Connections().back()));
    // The player object and the record carry the same player id, which ties the connection change
    // on the record to the object on the connection.
    player->SetPlayerID("joiner");
    PlayerData* record = Record("joiner record");
    record->SetPlayerID("joiner");
    // Going through false first makes each call a real change, even when the record is already
    // connected.
    const auto connects = [&] {
        record->SetIsConnected(false);
        record->SetIsConnected(true); // raises the connection change
    };
    // Steps whole frames until at least the given time has passed.
    const auto settle = [&](float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            Step();
        }
    };

    mode->SetMatchStatus(MatchStatus::Active);
    connects();
    settle(1.0f);
    EXPECT_TRUE(received.empty()) << "nothing painted yet";

    mode->SetMatchStatus(MatchStatus::Preparation);
    for (PaintGrid* grid : {one, two}) {
        // Both grids get one point of each team, so four messages are due: two grids times two
        // teams.
        grid->SetTeamValue(0, 2);
        grid->SetTeamValue(1, 1);
    }
    connects();
    // A full second is well past the delay, so this rules out a late send as well as an immediate
    // one.
    settle(1.0f);
    EXPECT_TRUE(received.empty()) << "not during preparation";

    mode->SetMatchStatus(MatchStatus::Active);
    connects();
    // The two waits fall on either side of the half second: nothing after 0.4, everything by 1.0.
    settle(0.4f);
    EXPECT_TRUE(received.empty()) << "half a second later";
    settle(0.6f);
    EXPECT_EQ(received,
              (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));

    // A player whose connection is gone by then is sent nothing.
    received.clear();
    connects();
    // The player's object goes while the delay is still running, so the send must cope with
    // finding no player when its time comes.
    Engine::Object::DestroyImmediate(object);
    settle(1.0f);
    EXPECT_TRUE(received.empty());
}

} // namespace
} // namespace Vorn::Gameplay::Painting
