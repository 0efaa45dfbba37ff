// vorn-client: the game. For now it runs without a window only: it loads its first scene, runs frames
// for the requested time on the null graphics backend and reports what it did. The first scene's backend
// manager signs in through the sign-in dialog (as a guest, by the install's device id); with --backend it
// uses that endpoint and reports the player id and balances once signed in. With --connect it joins a game
// server and reports what it saw of the match. With --local-match it hosts a match against bots on this
// device, as a phone without a server does, hands its own hero to a bot too, plays the match through as fast
// as the machine allows and reports the result and whether the backend accepted it.

#include "apps/common/GameTypes.h"
#include "apps/common/MatchResultText.h"
#include "apps/vorn-client/BootScene.h"
#include "apps/vorn-client/ClientWindow.h"
#include "apps/vorn-client/MatchWatch.h"
#include "apps/vorn-client/TelemetryEcho.h"
#include "bots/AI_Controller.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/Hero.h"
#include "match/MatchBackendManager.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkTime.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/effects/GameplaySlowMotion.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/sound/GameplaySfxManager.h"
#include "presentation/supers/MatchSuperPresentation.h"
#include "social/voice/LocalVoiceService.h"
#include "ui/UILoadingWindow.h"
#if VORN_HAS_DEVTOOLS
#include "apps/vorn-client/DevHighlightSwitch.h"
#include "engine/core/Find.h"
#include "telemetry/devtools/DevtoolsRegistration.h"
#include "telemetry/devtools/NetworkConnectionUI.h"
#endif
#include "ui/UISceneLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vorn-client [--no-window] [--seconds <s>] [--fps <n>]\n"
    "\n"
    "  --no-window     run on the null graphics backend (no window, no sound)\n"
    "  --seconds <s>   how long to run, in seconds of game time (default 3 without a window; a window\n"
    "                  stays open until it is closed)\n"
    "  --fps <n>       frames per second to simulate (default 60); in a window, the frame-rate cap\n"
    "                  (without it frames follow the display's refresh)\n"
    "  --backend <host:port>  the backend to sign in to (stored as the connection settings); waits\n"
    "                         for the sign-in and prints the player id and balances\n"
    "  --device-id <id>       the device id to sign in with (default: the one made for this install)\n"
    "  --connect <host:port>  join the game server there (after signing in with --backend); prints a\n"
    "                         summary at exit, stops once the match's result has come, and exits 3\n"
    "                         when the connection is refused or lost before it;\n"
    "                         the telemetry overlay's lines go to standard error\n"
    "  --local-match <mode>   host a match of that mode against bots here (after signing in with\n"
    "                         --backend), play it to its end as fast as the machine allows and\n"
    "                         print its result; exits 4 when it does not finish or is not reported\n"
    "  --scene <name>         start on that scene (an arena of the build list, \"MainMenu\", or a scene\n"
    "                         file assets/Scenes/<name>.json) instead of the main menu; without a\n"
    "                         window its frames follow real time, as a match across programs needs\n"
    "  --screenshot <frame>:<file>  in a window, write the picture of that frame to a PNG file\n"
    "                               (repeatable)\n"
    "  --help          print this text\n"
    "\n"
    "In a window the keyboard and mouse play: W A S D move, Space jumps, Left Shift dives, E fires the\n"
    "Super, Q aims, the left mouse button hits and the right one lifts; the on-screen controls take the\n"
    "mouse too.\n";

struct Options {
    bool noWindow = false;
    double seconds = 3.0;
    bool secondsGiven = false;
    int fps = 60;
    bool fpsGiven = false;
    std::vector<std::pair<int, std::string>> screenshots;
    std::string backend;
    std::string deviceId;
    std::string connect;
    std::string localMode;
    std::string scene;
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

// A scene's name: letters, digits, '_' and '-' only, so that it never names a file outside the scenes.
bool IsSceneName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}

#if VORN_HAS_DEVTOOLS
// What the developer's connection panels show, one line each: the state text while a peer runs (its line
// breaks written as \n), "(choice)" while none does.
std::vector<std::string> PanelLines() {
    std::vector<std::string> lines;
    for (const auto* panel : Engine::FindObjectsOfType<Vorn::Testing::NetworkConnectionUI>(true)) {
        const auto* text = panel->stateDescriptionText.Get();
        std::string state =
            text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : "(choice)";
        for (std::size_t at = state.find('\n'); at != std::string::npos; at = state.find('\n', at + 2)) {
            state.replace(at, 1, "\\n");
        }
        lines.push_back(std::move(state));
    }
    return lines;
}

// Prints the panels' lines when they differ from the last ones printed.
void EchoPanels(std::vector<std::string>& last) {
    std::vector<std::string> lines = PanelLines();
    if (lines == last) {
        return;
    }
    for (const std::string& line : lines) {
        std::printf("vorn-client: connection panel '%s'\n", line.c_str());
    }
    std::fflush(stdout);
    last = std::move(lines);
}
#endif

// Returns the exit code to stop with, or -1 to run.
int Parse(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        int frame = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--no-window") {
            options.noWindow = true;
        } else if (arg == "--seconds" && hasValue && ParseNumber(args[i + 1], options.seconds) &&
                   options.seconds >= 0.0) {
            options.secondsGiven = true;
            ++i;
        } else if (arg == "--fps" && hasValue && ParseNumber(args[i + 1], options.fps) && options.fps > 0 &&
                   options.fps <= 1000) {
            options.fpsGiven = true;
            ++i;
        } else if (arg == "--backend" && hasValue && IsEndpoint(args[i + 1])) {
            options.backend = args[++i];
        } else if (arg == "--connect" && hasValue && IsEndpoint(args[i + 1])) {
            options.connect = args[++i];
        } else if (arg == "--local-match" && hasValue && !args[i + 1].empty()) {
            options.localMode = args[++i];
        } else if (arg == "--scene" && hasValue && IsSceneName(args[i + 1])) {
            options.scene = args[++i];
        } else if (arg == "--device-id" && hasValue && !args[i + 1].empty()) {
            options.deviceId = args[++i];
        } else if (arg == "--screenshot" && hasValue && args[i + 1].find(':') != std::string::npos &&
                   ParseNumber(std::string_view(args[i + 1]).substr(0, args[i + 1].find(':')), frame) &&
                   frame > 0 && args[i + 1].find(':') + 1 < args[i + 1].size()) {
            const std::string& value = args[++i];
            options.screenshots.emplace_back(frame, value.substr(value.find(':') + 1));
        } else if (arg == "-batchmode") {
            // accepted: the engine reads it from the command line
        } else {
            std::fprintf(stderr, "vorn-client: bad argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (!options.localMode.empty() && (options.backend.empty() || !options.connect.empty())) {
        std::fprintf(stderr, "vorn-client: --local-match needs --backend and no --connect\n%s", kUsage);
        return 2;
    }
    if (!options.scene.empty() && (!options.connect.empty() || !options.localMode.empty())) {
        std::fprintf(stderr, "vorn-client: --scene goes with neither --connect nor --local-match\n%s",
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
bool WaitForSignIn(float delta, std::chrono::seconds limit, Vorn::Client::ClientWindow* window) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto* manager = Vorn::Networking::LumioManager::Inst();
        if (manager != nullptr &&
            manager->Auth.State.Value == Vorn::Networking::LumioAuth::AuthState::Authenticated &&
            manager->Inventory.IsFetched()) {
            return true;
        }
        if (window != nullptr) {
            if (!window->Frame()) {
                return false;
            }
            continue;
        }
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::duration<float>(delta));
    }
    return false;
}

// Joins the game server and runs frames in real time until the time is up or the connection ends.
int PlayMatch(const Options& options, float delta, Vorn::Client::ClientWindow* window) {
    auto* connectorObject = Engine::GameObject::Create("GameServerConnector");
    auto* connector = connectorObject->AddComponent<Vorn::Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect(options.connect);
    std::printf("vorn-client: match id %s\n", Vorn::Game::LocalData::MatchID.value_or("-").c_str());
    std::fflush(stdout);
    Vorn::Client::MatchWatch watch(options.connect);
    Vorn::Client::TelemetryEcho telemetry;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    // The transport would keep trying for half a minute; a server that does not answer by then is not there.
    const auto connectLimit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((window != nullptr ? !options.secondsGiven || std::chrono::steady_clock::now() < deadline
                              : std::chrono::steady_clock::now() < deadline) &&
           !watch.Ended() && !watch.HasResult()) {
        if (window != nullptr) {
            if (!window->Frame()) {
                break;
            }
        } else {
            Engine::Application::Step(delta);
        }
        watch.Sample();
        telemetry.Sample();
        if (!watch.Connected() && !watch.Ended() && std::chrono::steady_clock::now() > connectLimit) {
            watch.GiveUp("no answer from " + options.connect);
        }
        if (window == nullptr) {
            std::this_thread::sleep_for(std::chrono::duration<float>(delta));
        }
    }
    watch.PrintSummary();
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    return watch.Ended() ? 3 : 0;
}

Vorn::Gameplay::MatchStatus StatusNow() {
    const auto* manager = Vorn::Gameplay::ModeManagerBase::Inst();
    return manager != nullptr ? manager->GetMatchStatus() : Vorn::Gameplay::MatchStatus::None;
}

// The host's own hero joins the bots: nobody holds the phone.
void HandHeroToBot() {
    for (Vorn::Gameplay::PlayerData* record : Vorn::Gameplay::PlayerData::Created) {
        Vorn::Networking::NetworkCharacter* character = record->Character();
        auto* hero = character != nullptr ? dynamic_cast<Vorn::Character::Hero*>(character->Hero()) : nullptr;
        if (record->IsBot() || hero == nullptr ||
            record->GetComponent<Vorn::Gameplay::AI_Controller>() != nullptr) {
            continue;
        }
        character->IgnoreNetworkInput = true;
        record->gameObject()->AddComponent<Vorn::Gameplay::AI_Controller>()->hero = hero;
    }
}

void PrintLocalResult(const std::string& mode) {
    auto* manager = Vorn::Gameplay::ModeManagerBase::Inst();
    std::printf("vorn-client: match id %s\n", Vorn::Game::LocalData::MatchID.value_or("-").c_str());
    std::printf("vorn-client: match mode %s arena %s\n", mode.c_str(),
                Engine::SceneManager::GetActiveScene().name().c_str());
    if (manager == nullptr) {
        return;
    }
    const auto result = Vorn::Gameplay::BuildMatchResult(manager->GetHighestScoredPlayer());
    for (const std::string& line : Vorn::Apps::MatchResultLines(result)) {
        std::printf("vorn-client: match result %s\n", line.c_str());
    }
    for (const Vorn::Gameplay::PlayerData* record : Vorn::Gameplay::PlayerData::Created) {
        const std::string name = record->Data.Get("player_name").value_or(record->PlayerID());
        std::printf("vorn-client: match player %s (%s%s) team %d score %g\n", name.c_str(),
                    record->PlayerID().c_str(), record->IsBot() ? ", bot" : "",
                    static_cast<int>(record->TeamID()), static_cast<double>(record->Score()));
    }
}

// Hosts the match as a phone does when no server is assigned and plays it through; without a window
// frames are not paced, and the network clock follows them. In a window the frames are paced and the
// player's own hero stays on the keyboard and mouse; closing the window ends the run.
int PlayLocalMatch(const Options& options, float delta, Vorn::Client::ClientWindow* window) {
    double clock = 0.0;
    Netcode::NetworkTime::SetLocalClock([&clock] { return clock; });
    bool closed = false;
    const auto frame = [&] {
        if (window != nullptr) {
            closed = closed || !window->Frame();
            clock += window->lastDelta();
            return;
        }
        clock += delta;
        Engine::Application::Step(delta);
    };
    for (const char* keeper : {"Loader", "Window"}) {
        if (Engine::GameObject::Find(keeper) == nullptr) {
            Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create(keeper));
        }
    }
    if (Engine::GameObject::Find("Loader")->GetComponent<Vorn::UI::UISceneLoader>() == nullptr) {
        Engine::GameObject::Find("Loader")->AddComponent<Vorn::UI::UISceneLoader>();
    }
    if (Engine::GameObject::Find("Window")->GetComponent<Vorn::UI::UILoadingWindow>() == nullptr) {
        Engine::GameObject::Find("Window")->AddComponent<Vorn::UI::UILoadingWindow>();
    }
    auto* connector = Vorn::Networking::GameServerConnector::Inst();
    if (connector == nullptr) {
        connector = Engine::GameObject::Create("GameServerConnector")
                        ->AddComponent<Vorn::Networking::GameServerConnector>();
        Engine::Object::DontDestroyOnLoad(connector->gameObject());
    }
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->pickIndex = [](int count) { return count > 0 ? Engine::Random::Range(0, count) : 0; };
    connector->StartLocalMatch(options.localMode);

    const auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "vorn-client: the local match %s\n", why.c_str());
        Netcode::NetworkTime::SetLocalClock({});
        Engine::Application::Shutdown();
        return 4;
    };
    if (!connector->Endpoint) {
        return fail("cannot start: no arena hosts the mode '" + options.localMode + "' on this device");
    }
    // A match's waiting, preparation and longest play, with room to spare, in frames of game time.
    const int limit = static_cast<int>(1200.0f / delta);
    int frames = 0;
    for (; frames < limit && !closed && StatusNow() != Vorn::Gameplay::MatchStatus::Finished; ++frames) {
        frame();
        if (window == nullptr) {
            HandHeroToBot();
        }
    }
    if (closed) {
        std::printf("vorn-client: the window was closed before the match ended\n");
        Netcode::NetworkTime::SetLocalClock({});
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        return 0;
    }
    if (StatusNow() != Vorn::Gameplay::MatchStatus::Finished) {
        return fail("did not finish (mode " + options.localMode + ")");
    }
    PrintLocalResult(options.localMode);
    // The report goes to the backend once the result reaches the host's own client; its answer is real
    // time away, so these frames are paced.
    auto& report = Vorn::Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse;
    const std::uint32_t before = report.UpdateCount;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (report.UpdateCount == before && std::chrono::steady_clock::now() < deadline && !closed) {
        frame();
        if (window == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (report.UpdateCount == before) {
        return fail("result was not accepted by the backend in time");
    }
    std::printf("vorn-client: the backend accepted the match report (trophies %+d)\n",
                report.Value.trophyChange);
    std::fflush(stdout);
    Netcode::NetworkTime::SetLocalClock({});
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    Options options;
    if (const int exit = Parse(args, options); exit >= 0) {
        return exit;
    }
    // The one place the graphics backend is chosen: a window unless asked for none.
    std::unique_ptr<Vorn::Client::ClientWindow> window;
    if (!options.noWindow) {
        std::string error;
        window = Vorn::Client::ClientWindow::Open(options.fpsGiven ? options.fps : 0, error);
        if (!window) {
            std::fprintf(stderr, "vorn-client: cannot open a window: %s; run with --no-window\n%s",
                         error.c_str(), kUsage);
            return 2;
        }
        for (auto& [frame, path] : options.screenshots) {
            window->AddScreenshot(frame, std::move(path));
        }
    }
    if (!options.deviceId.empty()) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(options.deviceId);
    }

    Engine::Application::SetCommandLine(args);
    SharedUtility::InstallEngineSeams();
    SharedUtility::SecurePrefsSettings::Load();
    // Before the game's types: their registration already reads templates that hold effects.
    Vorn::Gameplay::RegisterEffectTypes();
    Vorn::Apps::RegisterGameTypes();
#if VORN_HAS_DEVTOOLS
    Vorn::Testing::RegisterDevtoolsComponents();
    // The gameplay test tool reaches the Supers' highlight, which only the client links, through it.
    static Vorn::Client::DevHighlightSwitch highlightSwitch;
    Vorn::Testing::ISuperHighlightSwitch::Install(&highlightSwitch);
#endif
    // After the stand-ins: the client's slow motion replaces the match presentation's.
    Vorn::Gameplay::InstallSlowMotionHooks();
    // The match objects' particles come from the arena's pools; sounds and slow motion go on as installed.
    static Vorn::Gameplay::Other::ParticlesMatchPresentation particles(
        Vorn::Gameplay::IMatchPresentation::Get());
    Vorn::Gameplay::IMatchPresentation::Install(&particles);
    // The Supers draw on the heroes, the camera and the particles of this machine.
    static Vorn::Gameplay::Super::MatchSuperPresentation superPresentation(std::random_device{}());
    Vorn::Gameplay::Super::ISuperPresentation::Install(&superPresentation);
    // The match objects' sounds come from the arena's sound manager; the rest goes on to the particles.
    static Vorn::Gameplay::Sound::SfxMatchPresentation sounds(Vorn::Gameplay::IMatchPresentation::Get());
    Vorn::Gameplay::IMatchPresentation::Install(&sounds);
    // Voice chat of the menu's teams and rooms, on the stand-in voice service.
    const Vorn::Game::Social::LocalVoiceService voice;
    if (!options.backend.empty()) {
        const nlohmann::ordered_json settings = {{"endpoints", {options.backend}},
                                                 {"parameters", nlohmann::ordered_json::object()}};
        Engine::PlayerPrefs::SetString(Vorn::Networking::LumioAuth::ConnectionSettingsKey, settings.dump());
        Engine::PlayerPrefs::Save();
    }
    bool newAccount = false;
    Vorn::Client::RegisterBootScene();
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
        if (!WaitForSignIn(delta, std::chrono::seconds(15), window.get())) {
            std::fprintf(stderr, "vorn-client: not signed in to the backend at %s\n",
                         options.backend.c_str());
            Engine::Application::Shutdown();
            return 1;
        }
        ReportSignIn(*Vorn::Networking::LumioManager::Inst(), newAccount);
    }
    if (!options.connect.empty()) {
        return PlayMatch(options, delta, window.get());
    }
    if (!options.localMode.empty()) {
        return PlayLocalMatch(options, delta, window.get());
    }
    // The main menu follows the boot scene. It is no arena, so it stays off the arenas' build list.
    if (std::filesystem::exists("assets/Scenes/Menu/MainMenu.json")) {
        Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    }
    if (!options.scene.empty()) {
        const std::string file = "assets/Scenes/" + options.scene + ".json";
        if (!Engine::SceneManager::SceneExists(options.scene) && std::filesystem::exists(file)) {
            Engine::SceneFiles::AddScene(options.scene, file);
        }
        if (!Engine::SceneManager::SceneExists(options.scene)) {
            std::fprintf(stderr, "vorn-client: no scene named '%s'\n", options.scene.c_str());
            Engine::Application::Shutdown();
            return 2;
        }
        Engine::SceneManager::LoadScene(options.scene);
    } else if (Engine::SceneManager::SceneExists("MainMenu")) {
        Engine::SceneManager::LoadScene("MainMenu");
    }
#if VORN_HAS_DEVTOOLS
    std::vector<std::string> panelLines;
#endif
    if (window == nullptr && !options.scene.empty()) {
        // In real time: a match with another program runs on both programs' clocks.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            Engine::Application::Step(delta);
#if VORN_HAS_DEVTOOLS
            EchoPanels(panelLines);
#endif
            std::this_thread::sleep_for(std::chrono::duration<float>(delta));
        }
    } else if (window != nullptr) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
        while ((!options.secondsGiven || std::chrono::steady_clock::now() < deadline) && window->Frame()) {
        }
    } else {
        Engine::Application::StepFor(static_cast<float>(options.seconds), delta);
    }

    const auto scene = Engine::SceneManager::GetActiveScene();
#if VORN_HAS_DEVTOOLS
    EchoPanels(panelLines);
#endif
    std::printf("vorn-client: ran %d frames (%.2f s of game time) in scene '%s' %s\n",
                Engine::Time::frameCount(), Engine::Time::timeAsDouble(), scene.name().c_str(),
                window ? "in a window" : "without a window");
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    return 0;
}
