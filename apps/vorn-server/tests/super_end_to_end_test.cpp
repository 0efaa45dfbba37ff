// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero an ice ball that any landed or taken blow
// pays for: the player presses "super" on its button kit, the dedicated server freezes the nearest bot,
// and this client sees that bot's copy frozen once.

#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "apps/vorn-server/tests/ChildProcess.h"
#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "models/utility/Logger.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"
#include "presentation/effects/EffectTypes.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace Vorn::Server::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kDelta = 1.0f / 60.0f;

/// The game's backend content with the new player's hero given a cheap ice ball: every blow landed or
/// taken gives half a bar and a freeze costs one point.
void WriteContent(const std::filesystem::path& to) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json iceBall;
    for (const auto& item : catalog) {
        if (item.at("id") == "h_penguin") {
            iceBall = nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(iceBall.is_null());
    auto& energy = iceBall["config"]["energy"];
    energy = {{"energyConsumption", 1},
              {"punchValue", 50},
              {"headbuttValue", 50},
              {"kickValue", 50},
              {"damageReceivedValue", 50}};
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({iceBall});
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

class SuperEndToEndTest : public ::testing::Test {
protected:
    SuperEndToEndTest() {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("vorn-super-end-to-end-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "proof.json")
            << "{\"multiplier\": 131, \"modulus\": 1000000007, \"secret\": \"game server proof of the "
               "super test\", \"alphabet\": \"ABCDEFGHJKLMNPQRSTUVWXYZ23456789\"}";
        WriteContent(folder / "content");
        Lumio::Utility::Logger::SetSink([](Lumio::Utility::LogType, std::string_view) {});
        Lumio::Backend::LumioBackendConfig config{folder / "backend.sqlite",
                                                  Lumio::Backend::Testing::TestSettings()};
        config.settings.contentDir = folder / "content";
        config.settings.gameServerSignIn =
            Lumio::Utility::SignInHashSettings::Load(folder / "proof.json").Value();
        auto created = Lumio::Backend::LumioBackend::Create(config);
        if (created) {
            backend = std::move(created).Value();
            started = backend->Start(0, "127.0.0.1");
        }
    }
    ~SuperEndToEndTest() override {
        server.reset();
        Engine::Application::Shutdown();
        Engine::VirtualInput::Reset();
        backend.reset();
        Lumio::Utility::Logger::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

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
    std::string SignIn() {
        SharedUtility::InstallEngineSeams();
        SharedUtility::SecurePrefsSettings::Load();
        Gameplay::RegisterEffectTypes();
        Apps::RegisterGameTypes();
        Engine::PlayerPrefs::SetString(Networking::LumioAuth::ConnectionSettingsKey,
                                       "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) +
                                           "\"],\"parameters\":{}}");
        Client::RegisterBootScene("super-player");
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
        SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
        return Networking::LumioManager::Inst()->Client.Auth.UserId();
    }

    // Starts the server with the player on its roster; its port once it is signed in to the backend.
    int StartServer(const std::string& player) {
        server = std::make_unique<ChildProcess>(
            VORN_SERVER_PROGRAM,
            std::vector<std::string>{"--port", "0", "--backend",
                                     "127.0.0.1:" + std::to_string(backend->Port()), "--game-server-proof",
                                     (folder / "proof.json").string()},
            std::map<std::string, std::string>{{"ASSIGNED_USERS", player},
                                               {"XDG_DATA_HOME", (folder / "server-data").string()}});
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

    // This client's copy of its own hero, and of its Super once that has started.
    static Character::Hero* OwnHero() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static Character::Superpower* OwnSuper() {
        Character::Hero* hero = OwnHero();
        return hero != nullptr && hero->Status() != nullptr ? hero->Status()->superpower.Get() : nullptr;
    }
    /// The heroes this client sees frozen by its own ice ball (the bots' Supers may freeze others).
    static int FrozenBots() {
        int frozen = 0;
        for (const auto* controller : Gameplay::Super::IceBallTargetController::Spawned) {
            const Character::Superpower* by = controller->Manager();
            frozen += controller->IsFrozen() && by != nullptr && by == OwnSuper() ? 1 : 0;
        }
        return frozen;
    }

    std::filesystem::path folder;
    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    bool started = false;
    std::unique_ptr<ChildProcess> server;
};

TEST_F(SuperEndToEndTest, TheClientsIceBallFreezesABotOnItsServerAndItsCopyShowsIt) {
    ASSERT_TRUE(started);
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn();
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(Play([&] { return OwnSuper() != nullptr && OwnSuper()->IsReady(); }, Allowance(60)))
        << server->err;

    // Hit tapped until a blow lands or one is taken: the energy arrives as the replicated whole number,
    // and the Super button shows ready.
    int frame = 0;
    const auto tapHit = [&] {
        if (frame++ % 30 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 30 == 15) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
    };
    ASSERT_TRUE(Play([&] { return OwnSuper()->UIReadyToUse(); }, Allowance(60), tapHit)) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");
    EXPECT_EQ(FrozenBots(), 0);

    Engine::VirtualInput::SetButtonDown("super");
    Play([] { return false; }, std::chrono::milliseconds(200));
    Engine::VirtualInput::SetButtonUp("super");
    EXPECT_TRUE(Play([] { return FrozenBots() == 1; }, Allowance(10))) << server->err;

    server->Signal(SIGTERM);
    Play([&] { return server->ExitCode().has_value(); }, Allowance(10));
}

} // namespace
} // namespace Vorn::Server::Testing
