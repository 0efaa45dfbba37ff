// A client joining a paint match in a process of its own, for the late-join test: its own engine, the
// shared grids, the grid manager's sync handler and the texture repaint.
//
//   vorn_paint_grid_client_process <port> [seconds]
//
// It connects to 127.0.0.1:<port> and writes lines to standard output: "grid id=... values=... totals=..."
// each time a grid's state changes, "stamp ..." for each stamp of the repaint, and
// "state received=<messages> stamps=<count> painting=<0|1>" when that changes. It exits 0 when the server
// closes the link, 1 on a time-out or a failed start.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintManager.h"
#include "paint/grid/tests/LateJoinWorld.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    using namespace Vorn::Gameplay;
    using namespace Vorn::Gameplay::Painting;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <port> [seconds]\n", argv[0]);
        return 1;
    }
    const int port = std::atoi(argv[1]);
    const double seconds = argc > 2 ? std::atof(argv[2]) : 30.0;
    if (port <= 0 || port > 65535) {
        std::fprintf(stderr, "bad port %s\n", argv[1]);
        return 1;
    }
    Engine::Testing::EngineScope engine;
    Testing::AddLateJoinScene();
    Testing::AddJoinerTemplate();
    Testing::InstallTeamColours();

    Netcode::NetworkClient client;
    bool wasConnected = false;
    bool closed = false;
    client.OnConnected().Add([&] { wasConnected = true; });
    client.OnDisconnected().Add([&] { closed = true; });
    if (!client.Connect("127.0.0.1", static_cast<std::uint16_t>(port))) {
        return 1;
    }

    // What the scene holds is made once the client has loaded it, as the server said.
    std::vector<PaintGrid*> grids;
    std::vector<std::string> gridLines;
    Testing::StampLines* repaint = nullptr;
    int received = 0;
    const auto build = [&] {
        grids = Testing::LateJoinGrids();
        gridLines.assign(grids.size(), std::string());
        // The manager registers its sync handler on the client that is active when it wakes.
        Engine::GameObject::Create("paint grid manager")
            ->AddComponent<PaintGridManager>()
            ->OnPaintGridSyncMessageReceived.Add(Engine::Action<const PaintGridSyncMessage&>(
                [&](const PaintGridSyncMessage&) { ++received; }));
        repaint = Engine::GameObject::Create("repaint")->AddComponent<Testing::StampLines>();
        Engine::GameObject::Create("paint manager")->AddComponent<PaintManager>()->gridToPaint = repaint;
    };

    std::size_t stampsSaid = 0;
    std::string lastState;
    const auto start = std::chrono::steady_clock::now();
    while (!closed) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) {
            std::fprintf(stderr, "client process: timed out\n");
            return 1;
        }
        Engine::Application::Step(1.0f / 60.0f);
        if (repaint == nullptr) {
            if (client.isReady()) {
                build();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        for (std::size_t i = 0; i < grids.size(); ++i) {
            if (std::string line = Testing::GridLine(*grids[i]); line != gridLines[i]) {
                Say(line);
                gridLines[i] = std::move(line);
            }
        }
        for (; stampsSaid < repaint->stamps.size(); ++stampsSaid) {
            Say(repaint->stamps[stampsSaid]);
        }
        const bool painting = repaint->IsPainting() || repaint->PendingTasks() > 0;
        std::string state = "state received=" + std::to_string(received) +
                            " stamps=" + std::to_string(repaint->stamps.size()) +
                            " painting=" + (painting ? "1" : "0");
        if (state != lastState) {
            Say(state);
            lastState = std::move(state);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return wasConnected ? 0 : 1;
}
