// A server here and a client in a process of its own (its own engine and scenes), linked through a relay
// that can hold what the client sends.

#include "LoopbackRelay.h"
#include "NetTestSupport.h"
#include "TwoProcessWorld.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Netcode {
namespace {

using Testing::LoopbackRelay;

/// The client process, its state lines read as they come.
class ClientProcess {
public:
    bool Start(std::uint16_t port) {
        int out[2];
        if (::pipe(out) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = VORN_NETCODE_CLIENT_PROCESS;
        const std::string portText = std::to_string(port);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(portText.c_str()),
                        const_cast<char*>("60"), nullptr};
        const int result = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (result != 0) {
            ::close(out[0]);
            pid_ = -1;
            return false;
        }
        output_ = out[0];
        ::fcntl(output_, F_SETFL, O_NONBLOCK);
        return true;
    }

    ~ClientProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }

    /// Takes in what the process wrote; returns its last state line.
    const std::string& Read() {
        char buffer[4096];
        for (;;) {
            const auto size = ::read(output_, buffer, sizeof buffer);
            if (size <= 0) {
                break;
            }
            pending_.append(buffer, static_cast<std::size_t>(size));
        }
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            lines_.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        static const std::string none;
        return lines_.empty() ? none : lines_.back();
    }
    bool Saw(const std::string& fragment) const {
        for (const auto& line : lines_) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// Waits for the process to end, pumping the relay; its exit code, or -1.
    int Wait(LoopbackRelay& relay, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        while (pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) {
                return -1;
            }
            relay.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
};

class TwoProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner = Testing::AddTwoProcessWorld();
        Engine::SceneManager::LoadScene("Lobby");
        ASSERT_TRUE(server.Listen(0));
    }
    void TearDown() override {
        server.Shutdown();
        SpawnRegistry::Clear();
        Engine::SceneManager::ClearBuild();
    }

    /// "netId:sceneId,..." of the server's live objects, in net id order (the client's own format).
    std::string ServerObjects() const {
        std::string objects;
        for (const auto& [netId, ref] : server.Spawned()) {
            if (ref) {
                objects += (objects.empty() ? "" : ",") + std::to_string(netId) + ":" +
                           std::to_string(ref->sceneId());
            }
        }
        return objects;
    }

    /// Frames here (the relay pumped in each) until the client's last line is `line`, or a real-time limit.
    bool UntilClientSays(LoopbackRelay& relay, ClientProcess& client, const std::string& line,
                         double seconds = 20.0) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
            relay.Pump();
            if (client.Read() == line) {
                return true;
            }
            Engine::Application::Step(1.0f / 60.0f);
            relay.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "client's last line: " << client.Read() << "\nexpected: " << line;
        return false;
    }

    Engine::Testing::EngineScope engine;
    Engine::GameObject* runner = nullptr;
    NetworkServer server;
};

TEST_F(TwoProcessTest, AReadyHeldAcrossASceneChangeStillEndsInTheNewSceneWithEverySurvivor) {
    auto* leaver = Engine::Instantiate(runner);
    auto* stayer = Engine::Instantiate(runner);
    ASSERT_TRUE(server.Spawn(leaver));
    ASSERT_TRUE(server.Spawn(stayer));
    LoopbackRelay relay(server.Port());
    ASSERT_NE(relay.Port(), 0);
    ClientProcess client;
    ASSERT_TRUE(client.Start(relay.Port()));
    ASSERT_TRUE(UntilClientSays(relay, client, "state scene=Lobby ready=1 objects=" + ServerObjects()));

    // The client's uplink stalls: its ready for the arena is held while the server moves on to the yard.
    relay.Hold();
    server.ChangeScene("Arena");
    ASSERT_TRUE(UntilClientSays(
        relay, client, "state scene=Arena ready=1 objects=" + [&] {
            // While it loads it holds only its surviving copies.
            return std::to_string(leaver->GetComponent<NetworkIdentity>()->netId()) + ":0," +
                   std::to_string(stayer->GetComponent<NetworkIdentity>()->netId()) + ":0";
        }()));
    // What it sent after saying so comes from the frames after its load: its ready is among it.
    relay.Pump();
    const std::size_t heldAtArena = relay.HeldCount();
    const auto start = std::chrono::steady_clock::now();
    while (relay.HeldCount() <= heldAtArena &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Engine::Application::Step(1.0f / 60.0f);
        relay.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(relay.HeldCount(), heldAtArena);
    server.Destroy(leaver); // a player leaves while the others load
    server.ChangeScene("Yard");
    relay.Release();

    ASSERT_TRUE(UntilClientSays(relay, client, "state scene=Yard ready=1 objects=" + ServerObjects()));
    EXPECT_TRUE(server.Connections().front()->isReady());
    EXPECT_NE(ServerObjects().find(":" + std::to_string(Testing::PlacedSceneId("Yard"))), std::string::npos);
    EXPECT_GT(relay.FromClientCount(), 0u);

    server.Shutdown();
    EXPECT_EQ(client.Wait(relay, 20.0), 0);
}

} // namespace
} // namespace Netcode
