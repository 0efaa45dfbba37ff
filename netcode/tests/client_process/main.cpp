// A client in a process of its own, with its own engine and scenes, for the two-process tests.
//
//   vorn_netcode_client_process <port> [seconds]
//
// It connects to 127.0.0.1:<port>, follows the server's scenes, and writes one line to standard output
// each time what it holds changes: "state scene=<active scene> ready=<0|1> objects=<netId:sceneId,...>"
// (net ids in order). It exits 0 when the server closes the link, 1 on a time-out or a failed start.

#include "../TwoProcessWorld.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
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
    Netcode::Testing::AddTwoProcessWorld();
    Netcode::NetworkClient client;
    bool wasConnected = false;
    bool closed = false;
    client.OnConnected().Add([&] { wasConnected = true; });
    client.OnDisconnected().Add([&] { closed = true; });
    if (!client.Connect("127.0.0.1", static_cast<std::uint16_t>(port))) {
        return 1;
    }
    std::string last;
    const auto start = std::chrono::steady_clock::now();
    while (!closed) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) {
            std::fprintf(stderr, "client process: timed out\n");
            return 1;
        }
        Engine::Application::Step(1.0f / 60.0f);
        std::string objects;
        for (const auto& [netId, ref] : client.Spawned()) {
            if (ref) {
                objects += (objects.empty() ? "" : ",") + std::to_string(netId) + ":" +
                           std::to_string(ref->sceneId());
            }
        }
        const std::string line = "state scene=" + Engine::SceneManager::GetActiveScene().name() +
                                 " ready=" + (client.isReady() ? "1" : "0") + " objects=" + objects;
        if (line != last) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            last = line;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return wasConnected ? 0 : 1;
}
