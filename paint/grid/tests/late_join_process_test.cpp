// A player joining an Active paint match from a process of its own: the authority here paints a pattern
// over two grids, the client program connects, and half a second after its player connects it is sent the
// paint. Its grids then hold the authority's teams and totals, and its repaint stamps the cells the
// authority's own repaint of the same grids stamps.

#include "engine/core/ChildProcess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "match/ModeManagerBase.h"
#include "match/Teams.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/LateJoinWorld.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;

/// A mode manager that only holds a status; disabled, so it runs no match.
class ActiveOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.PaintActiveOnly")
};

class LateJoinProcessTest : public Gameplay::Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Testing::AddLateJoinScene();
        Engine::SceneManager::LoadScene(Testing::LateJoinScene);
        Listen();
        Testing::AddJoinerTemplate();
        Testing::InstallTeamColours();
        auto* mode = Engine::GameObject::Create("mode")->AddComponent<ActiveOnly>();
        mode->SetEnabled(false);
        mode->SetMatchStatus(MatchStatus::Active);
        Teams::GetTeam(1);
        Teams::GetTeam(2);
        grids = Testing::LateJoinGrids();
        manager = Engine::GameObject::Create("paint grid manager")->AddComponent<PaintGridManager>();
    }
    void TearDown() override {
        Character::TeamGraphics::Reset();
        PaintGrid::OnDeserialized.Clear();
        MatchWorld::TearDown();
        Engine::SceneManager::ClearBuild();
    }
    static PlayerData* Painter(std::uint8_t controller, std::uint8_t team) {
        PlayerData* record = Record("painter " + std::to_string(controller));
        record->SetControllerID(controller);
        record->SetTeamID(team);
        return record;
    }
    /// Blobs of both teams on the floor, team 2 over part of team 1's, and a stripe of team 1 on the wall.
    void PaintPattern() {
        PlayerData* red = Painter(1, 1);
        PlayerData* blue = Painter(2, 2);
        float area = 0.0f;
        for (const Vector3& at : {Vector3(3, 0, 3), Vector3(8, 0, 4), Vector3(4, 0, 9)}) {
            manager->PaintRadius(*red, at, {0, 1, 0}, 1.6f, 0.0f, area);
        }
        for (const Vector3& at : {Vector3(5, 0, 4), Vector3(10, 0, 10)}) {
            manager->PaintRadius(*blue, at, {0, 1, 0}, 1.3f, 0.0f, area);
        }
        manager->PaintCapsule(*red, {0.5f, 2.0f, 12.0f}, {4.5f, 2.0f, 12.0f}, 0.6f, area);
    }
    /// The stamps this machine's repaint makes of its own grids, each painted team in the order it is sent.
    std::set<std::string> OwnStamps() {
        auto* repaint = Engine::GameObject::Create("own repaint")->AddComponent<Testing::StampLines>();
        const Character::TeamGraphics::ColorReference paint{"paint"};
        for (PaintGrid* grid : grids) {
            for (const std::uint8_t team : {std::uint8_t{1}, std::uint8_t{2}}) {
                if (grid->TeamTotalScores[team] != 0) {
                    repaint->PaintTeam(*grid, team, paint.Get(Teams::GetLocalizedIndex(team)));
                }
            }
        }
        StepUntil([&] { return !repaint->IsPainting() && repaint->PendingTasks() == 0; });
        return {repaint->stamps.begin(), repaint->stamps.end()};
    }
    /// Frames here until `done`, reading the client between them, within a real-time limit.
    bool PlayUntil(Engine::Testing::ChildProcess& client, const std::function<bool()>& done, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            if (done()) {
                return true;
            }
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    /// The last line the client wrote that starts with `prefix`.
    static std::string Last(const std::string& text, const std::string& prefix) {
        std::string found;
        for (const std::string& line : Lines(text)) {
            found = line.starts_with(prefix) ? line : found;
        }
        return found;
    }

    std::vector<PaintGrid*> grids;
    PaintGridManager* manager = nullptr;
};

TEST_F(LateJoinProcessTest, AClientJoiningDuringActiveGetsTheAuthoritysPaintAndRepaintsItsCells) {
    PaintPattern();
    ASSERT_GT(grids[0]->TeamTotalScores[1], 0);
    ASSERT_GT(grids[0]->TeamTotalScores[2], 0);
    ASSERT_GT(grids[1]->TeamTotalScores[1], 0);
    const std::set<std::string> expectedStamps = OwnStamps();
    ASSERT_FALSE(expectedStamps.empty());

    const std::size_t before = server.Connections().size();
    Engine::Testing::ChildProcess client(VORN_PAINT_GRID_CLIENT_PROCESS,
                                         {std::to_string(server.Port()), "60"});
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(PlayUntil(
        client,
        [&] {
            const auto connections = server.Connections();
            return connections.size() == before + 1 && connections.back()->isReady();
        },
        30))
        << client.err;

    // The joiner's player object on its connection, and its record connecting as the match hands it over.
    Engine::GameObject* joiner = Engine::Instantiate(Netcode::SpawnRegistry::Find(Testing::JoinerAsset));
    ASSERT_TRUE(server.Spawn(joiner, server.Connections().back()));
    auto* player = joiner->GetComponent<Networking::NetworkPlayer>();
    player->SetPlayerID("joiner");
    PlayerData* record = Record("joiner record");
    record->SetPlayerID("joiner");
    record->SetIsConnected(true);

    // Floor teams 1 and 2, wall team 1: three messages, then the repaint runs to its end.
    ASSERT_TRUE(PlayUntil(
        client,
        [&] {
            return Last(client.out, "state ") ==
                   "state received=3 stamps=" + std::to_string(expectedStamps.size()) + " painting=0";
        },
        60))
        << client.out << client.err;
    for (const PaintGrid* grid : grids) {
        EXPECT_EQ(Last(client.out, "grid id=" + std::to_string(grid->gridId) + " "),
                  Testing::GridLine(*grid));
    }
    std::set<std::string> stamps;
    for (const std::string& line : Lines(client.out)) {
        if (line.starts_with("stamp ")) {
            stamps.insert(line);
        }
    }
    EXPECT_EQ(stamps, expectedStamps);

    server.Shutdown();
    ASSERT_TRUE(PlayUntil(
        client, [&] { return client.ExitCode().has_value(); }, 20));
    EXPECT_EQ(client.ExitCode(), 0) << client.err;
}

} // namespace
} // namespace Vorn::Gameplay::Painting
