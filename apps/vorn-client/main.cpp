// vorn-client: the game. For now it runs without a window only: it loads its first scene, runs frames
// for the requested time on the null graphics backend and reports what it did. The first scene's backend
// manager signs in by device id; with --backend it uses that endpoint and reports the player id and
// balances once signed in. With --connect it joins a game server and reports what it saw of the match.

#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "apps/vorn-client/MatchWatch.h"
#include "apps/vorn-client/TelemetryEcho.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "netplay/GameServerConnector.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vorn-client --no-window [--seconds <s>] [--fps <n>]\n"
    "\n"
    "  --no-window     run on the null graphics backend (no window, no sound)\n"
    "  --seconds <s>   how long to run, in seconds of game time (default 3)\n"
    "  --fps <n>       frames per second to simulate (default 60)\n"
    "  --backend <host:port>  the backend to sign in to (stored as the connection settings); waits\n"
    "                         for the sign-in and prints the player id and balances\n"
    "  --device-id <id>       the device id to sign in with (default: headless-<host name>)\n"
    "  --connect <host:port>  join the game server there (after signing in with --backend); prints a\n"
    "                         summary at exit, and exits 3 when the connection is refused or lost;\n"
    "                         the telemetry overlay's lines go to standard error\n"
    "  --help          print this text\n";

struct Options {
    bool noWindow = false;
    double seconds = 3.0;
    int fps = 60;
    std::string backend;
    std::string deviceId;
    std::string connect;
};

bool ParseNumber(std::string_view text, double& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseNumber(std::string_view text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "host:port" with a port from 1 to 65535.
bool IsEndpoint(std::string_view text) {
    const auto colon = text.rfind(':');
    int port = 0;
    return colon != std::string_view::npos && colon > 0 && ParseNumber(text.substr(colon + 1), port) &&
           port > 0 && port <= 65535;
}

// Returns the exit code to stop with, or -1 to run.
int Parse(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--no-window") {
            options.noWindow = true;
        } else if (arg == "--seconds" && hasValue && ParseNumber(args[i + 1], options.seconds) &&
                   options.seconds >= 0.0) {
            ++i;
        } else if (arg == "--fps" && hasValue && ParseNumber(args[i + 1], options.fps) && options.fps > 0 &&
                   options.fps <= 1000) {
            ++i;
        } else if (arg == "--backend" && hasValue && IsEndpoint(args[i + 1])) {
            options.backend = args[++i];
        } else if (arg == "--connect" && hasValue && IsEndpoint(args[i + 1])) {
            options.connect = args[++i];
        } else if (arg == "--device-id" && hasValue && !args[i + 1].empty()) {
            options.deviceId = args[++i];
        } else if (arg == "-batchmode") {
            // accepted: the engine reads it from the command line
        } else {
            std::fprintf(stderr, "vorn-client: bad argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (!options.noWindow) {
        std::fprintf(stderr, "vorn-client: this build has no window backend yet; run with --no-window\n%s",
                     kUsage);
        return 2;
    }
    return -1;
}

// What the manager's containers hold once signed in.
void ReportSignIn(const Vorn::Networking::LumioManager& manager, bool newAccount) {
    const auto& inventory = manager.Inventory;
    std::printf("vorn-client: signed in as player %s%s\n", manager.Client.Auth.UserId().c_str(),
                newAccount ? " (new account)" : "");
    std::printf("vorn-client: balances CO=%d GE=%d KE=%d KT=%d TI=%d\n", inventory.Coins.Value,
                inventory.Gems.Value, inventory.Keys.Value, inventory.KeyTokens.Value,
                inventory.Tickets.Value);
}

// Frames in real time until the manager is signed in with its containers filled, or the time is up.
bool WaitForSignIn(float delta, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto* manager = Vorn::Networking::LumioManager::Inst();
        if (manager != nullptr &&
            manager->Auth.State.Value == Vorn::Networking::LumioAuth::AuthState::Authenticated &&
            manager->Inventory.IsFetched()) {
            return true;
        }
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::duration<float>(delta));
    }
    return false;
}

// Joins the game server and runs frames in real time until the time is up or the connection ends.
int PlayMatch(const Options& options, float delta) {
    auto* connectorObject = Engine::GameObject::Create("GameServerConnector");
    auto* connector = connectorObject->AddComponent<Vorn::Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect(options.connect);
    Vorn::Client::MatchWatch watch(options.connect);
    Vorn::Client::TelemetryEcho telemetry;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    // The transport would keep trying for half a minute; a server that does not answer by then is not there.
    const auto connectLimit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && !watch.Ended()) {
        Engine::Application::Step(delta);
        watch.Sample();
        telemetry.Sample();
        if (!watch.Connected() && !watch.Ended() && std::chrono::steady_clock::now() > connectLimit) {
            watch.GiveUp("no answer from " + options.connect);
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(delta));
    }
    watch.PrintSummary();
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    return watch.Ended() ? 3 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    Options options;
    if (const int exit = Parse(args, options); exit >= 0) {
        return exit;
    }
    if (options.deviceId.empty()) {
        char host[256] = {};
        gethostname(host, sizeof(host) - 1);
        options.deviceId = std::string("headless-") + host;
    }

    Engine::Application::SetCommandLine(args);
    SharedUtility::InstallEngineSeams();
    SharedUtility::SecurePrefsSettings::Load();
    Vorn::Apps::RegisterGameTypes();
    if (!options.backend.empty()) {
        const nlohmann::ordered_json settings = {{"endpoints", {options.backend}},
                                                 {"parameters", nlohmann::ordered_json::object()}};
        Engine::PlayerPrefs::SetString(Vorn::Networking::LumioAuth::ConnectionSettingsKey, settings.dump());
        Engine::PlayerPrefs::Save();
    }
    bool newAccount = false;
    Vorn::Client::RegisterBootScene(options.deviceId);
    if (std::filesystem::exists(
            "assets/Scenes/build.json")) { // run from the repository: the scene files follow
        Engine::SceneFiles::AddBuildList();
    }
    Engine::SceneManager::LoadScene(0);
    Vorn::PlayerPrefsExtension::Init(); // the expiring-keys sweep, once the first scene is in

    const float delta = 1.0f / static_cast<float>(options.fps);
    if (!options.backend.empty()) {
        if (auto* manager = Vorn::Networking::LumioManager::Inst()) {
            manager->Client.Auth.OnLogInResponse.Add(
                [&newAccount](const Lumio::Shared::Queries::LogInResponse& response) {
                    newAccount = response.newlyCreated;
                });
        }
        if (!WaitForSignIn(delta, std::chrono::seconds(15))) {
            std::fprintf(stderr, "vorn-client: not signed in to the backend at %s\n",
                         options.backend.c_str());
            Engine::Application::Shutdown();
            return 1;
        }
        ReportSignIn(*Vorn::Networking::LumioManager::Inst(), newAccount);
    }
    if (!options.connect.empty()) {
        return PlayMatch(options, delta);
    }
    Engine::Application::StepFor(static_cast<float>(options.seconds), delta);

    const auto scene = Engine::SceneManager::GetActiveScene();
    std::printf("vorn-client: ran %d frames (%.2f s of game time) in scene '%s' without a window\n",
                Engine::Time::frameCount(), Engine::Time::timeAsDouble(), scene.name().c_str());
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    return 0;
}
