#pragma once
// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here (its content from ContentDir, by default the game's): sign-in as the game's first
// scene does, the server started with the player on its roster, and real-time frames that pump the
// backend and read the server.

#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "apps/vorn-server/tests/ChildProcess.h"
#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "models/utility/Logger.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"
#include "presentation/effects/EffectTypes.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace Vorn::Server::Testing {

class ServerClientFixture : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;
    static constexpr float kDelta = 1.0f / 60.0f;

    void SetUp() override {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("vorn-server-client-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "proof.json")
            << "{\"multiplier\": 131, \"modulus\": 1000000007, \"secret\": \"game server proof of the "
               "client tests\", \"alphabet\": \"ABCDEFGHJKLMNPQRSTUVWXYZ23456789\"}";
        Lumio::Utility::Logger::SetSink([](Lumio::Utility::LogType, std::string_view) {});
        Lumio::Backend::LumioBackendConfig config{folder / "backend.sqlite",
                                                  Lumio::Backend::Testing::TestSettings()};
        config.settings.contentDir = ContentDir();
        config.settings.gameServerSignIn =
            Lumio::Utility::SignInHashSettings::Load(folder / "proof.json").Value();
        auto created = Lumio::Backend::LumioBackend::Create(config);
        ASSERT_TRUE(created) << created.GetError().message;
        backend = std::move(created).Value();
        ASSERT_TRUE(backend->Start(0, "127.0.0.1"));
    }
    void TearDown() override {
        server.reset();
        Engine::Application::Shutdown();
        Engine::VirtualInput::Reset();
        backend.reset();
        Lumio::Utility::Logger::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The backend's content folder; a test may write its own under `folder` first.
    virtual std::filesystem::path ContentDir() { return "assets/backend"; }

    // Frames of this client in real time, the backend pumped and the server read, until `done`.
    bool Play(const std::function<bool()>& done, std::chrono::milliseconds limit,
              const std::function<void()>& each = {}) {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            backend->Update();
            if (server) {
                server->Poll();
            }
            Engine::Application::Step(kDelta);
            if (each) {
                each();
            }
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::duration<float>(kDelta));
        }
        return false;
    }

    // Signs this process in by device id, as the game's first scene does, and returns the player id.
    std::string SignIn(const std::string& bootName) {
        SharedUtility::InstallEngineSeams();
        SharedUtility::SecurePrefsSettings::Load();
        Gameplay::RegisterEffectTypes();
        Apps::RegisterGameTypes();
        Engine::PlayerPrefs::SetString(Networking::LumioAuth::ConnectionSettingsKey,
                                       "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) +
                                           "\"],\"parameters\":{}}");
        Engine::SystemInfo::SetDeviceUniqueIdentifier(bootName);
        Client::RegisterBootScene();
        Engine::SceneFiles::AddBuildList();
        Engine::SceneManager::LoadScene(0);
        const auto signedIn = [] {
            const auto* manager = Networking::LumioManager::Inst();
            return manager != nullptr &&
                   manager->Auth.State.Value == Networking::LumioAuth::AuthState::Authenticated &&
                   manager->Inventory.IsFetched();
        };
        if (!Play(signedIn, Allowance(20))) {
            return {};
        }
        return Networking::LumioManager::Inst()->Client.Auth.UserId();
    }

    // Starts the server with the player on its roster; its port once it is signed in to the backend.
    // `environment` adds to the server's settings (e.g. the mode allocated).
    int StartServer(const std::string& player, std::map<std::string, std::string> environment = {}) {
        environment["ASSIGNED_USERS"] = player;
        environment["XDG_DATA_HOME"] = (folder / "server-data").string();
        server = std::make_unique<ChildProcess>(
            VORN_SERVER_PROGRAM,
            std::vector<std::string>{"--port", "0", "--backend",
                                     "127.0.0.1:" + std::to_string(backend->Port()), "--game-server-proof",
                                     (folder / "proof.json").string()},
            environment, serverDirectory);
        static constexpr std::string_view kListening = "vorn-server: listening on port ";
        const bool ready = Play(
            [&] {
                return server->ExitCode().has_value() ||
                       (server->out.find(kListening) != std::string::npos &&
                        server->err.find("Cluster Set Ready") != std::string::npos);
            },
            Allowance(30));
        const auto at = server->out.find(kListening);
        return ready && at != std::string::npos ? std::stoi(server->out.substr(at + kListening.size())) : 0;
    }

    /// Asks the server to stop and waits for its exit.
    void StopServer() {
        server->Signal(SIGTERM);
        Play([&] { return server->ExitCode().has_value(); }, Allowance(10));
    }

    std::filesystem::path folder;
    /// The server's working folder (its content under "assets"); this program's when empty.
    std::filesystem::path serverDirectory;
    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    std::unique_ptr<ChildProcess> server;
};

} // namespace Vorn::Server::Testing
