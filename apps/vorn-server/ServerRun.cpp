#include "apps/vorn-server/ServerRun.h"

#include "apps/common/GameTypes.h"
#include "apps/common/MatchResultText.h"
#include "apps/common/PresentationCensus.h"
#include "apps/vorn-server/OrchestrationBridge.h"
#include "engine/assets/LeftOutTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/EngineSeams.h"
#include "match/GameplayManager.h"
#include "match/GameplaySettings.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "models/utility/SignInHashSettings.h"
#include "netcode/NetworkManager.h"
#include "netplay/ClusterManager.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/DiagnosticChannels.h"
#include "netplay/GSLumioManager.h"
#include "netplay/Log.h"
#include "presentation/effects/ClientEffectTypeNames.h"
#include "services/StandInOrchestrator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace Vorn::Server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* NetworkManagerTemplate = "Prefabs/NetworkManager";
// A backend that neither answers nor closes the connection must not keep an unusable server up.
constexpr std::chrono::seconds BackendLogInLimit{20};

void Fail(const std::string& reason) {
    std::fprintf(stderr, "vorn-server: %s\n", reason.c_str());
}

void RegisterTypes() {
    SharedUtility::InstallEngineSeams();
    // The arenas and templates hold the client's effects, which a server that never draws does not link;
    // before the registration, which already reads the gameplay settings and their templates.
    for (const std::string_view name : Gameplay::ClientEffectTypeNames) {
        Engine::LeftOutTypes::Add(std::string(name));
    }
    Apps::RegisterGameTypes();
}

Networking::LogLevel LevelOf(const std::string& name) {
    if (name == "None") {
        return Networking::LogLevel::None;
    }
    if (name == "Error") {
        return Networking::LogLevel::Error;
    }
    return name == "Debug" ? Networking::LogLevel::Debug : Networking::LogLevel::Warning;
}

// The proof is handed to the backend manager by file; its values are never written anywhere.
bool PrepareProof(const LaunchSettings& settings) {
    if (settings.Get("BACKEND").empty()) {
        ::unsetenv(Networking::GSLumioManager::ProofFileVariable);
        return true;
    }
    const std::string& path = settings.Get("GAME_SERVER_PROOF");
    if (path.empty()) {
        Fail("BACKEND is set but GAME_SERVER_PROOF is not");
        return false;
    }
    if (!Lumio::Utility::SignInHashSettings::Load(path)) {
        Fail("GAME_SERVER_PROOF does not name a usable proof file");
        return false;
    }
    ::setenv(Networking::GSLumioManager::ProofFileVariable, path.c_str(), 1);
    return true;
}

// The first scene of the build list, loaded; false (said why) when it is missing, not an arena, or an
// arena that cannot host a match.
bool LoadFirstArena() {
    if (!Engine::SceneFiles::AddBuildList() || Engine::SceneManager::sceneCountInBuildSettings() == 0) {
        Fail("no arena: assets/Scenes/build.json is missing or lists no scene");
        return false;
    }
    const std::string arena = Engine::SceneManager::GetBuildSceneName(0);
    Engine::SceneManager::LoadScene(0);
    if (Engine::SceneManager::GetActiveScene().name() != arena) {
        Fail("the arena '" + arena + "' did not load");
        return false;
    }
    if (!Gameplay::SceneData::HasInstanceCheck()) {
        Fail("the first scene '" + arena + "' is not an arena (it has no SceneData)");
        return false;
    }
    if (!Gameplay::SceneData::Inst()->CanHostMatch()) {
        Fail("the arena '" + arena + "' cannot host a match");
        return false;
    }
    return true;
}

// The allocation the settings ask for, checked against the loaded arena's gameplay settings once: an arena
// outside the build list, or one that does not play the mode, would otherwise be swapped or fail late.
bool AllocationIsPlayable(const LaunchSettings& settings) {
    const std::string& mode = settings.Get("ALLOCATE_MODE");
    const std::string& scene = settings.Get("ALLOCATE_SCENE");
    if (mode.empty() && scene.empty()) {
        return true;
    }
    const Gameplay::GameplaySettings* gameplay = Gameplay::SceneData::Inst()->gameplaySettings.Get();
    if (!mode.empty() && (gameplay == nullptr || gameplay->GetMode(mode) == nullptr)) {
        Fail("ALLOCATE_MODE '" + mode + "' is not a mode of the gameplay settings");
        return false;
    }
    if (scene.empty()) {
        return true;
    }
    if (!Engine::SceneManager::SceneExists(scene)) {
        Fail("ALLOCATE_SCENE '" + scene + "' is not in the build list (assets/Scenes/build.json)");
        return false;
    }
    const Gameplay::SceneSettings* arena = gameplay != nullptr ? gameplay->GetScene(scene) : nullptr;
    if (arena == nullptr || (static_cast<std::int32_t>(arena->disabled) &
                             static_cast<std::int32_t>(Gameplay::DisableScene::Online)) != 0) {
        Fail("ALLOCATE_SCENE '" + scene + "' is not an arena open to online matches");
        return false;
    }
    if (!mode.empty() && std::find(arena->supportedModes.begin(), arena->supportedModes.end(), mode) ==
                             arena->supportedModes.end()) {
        Fail("ALLOCATE_SCENE '" + scene + "' cannot host the " + mode + " mode");
        return false;
    }
    return true;
}

class Run {
public:
    explicit Run(const LaunchSettings& settings)
        : settings_(settings),
          orchestrator_({settings.GetList("ASSIGNED_USERS"), settings.GetList("ASSIGNED_TICKETS"),
                         settings.Get("ALLOCATE_MODE"), settings.Get("ALLOCATE_SCENE")}),
          bridge_(orchestrator_) {}

    int Execute() {
        if (!LoadFirstArena() || !AllocationIsPlayable(settings_)) {
            return ContentMissing;
        }
        if (!ConnectBackend()) {
            return ContentMissing;
        }
        if (const int failed = StartServer(); failed != Stopped) {
            return failed;
        }
        Loop();
        stopping_ = true; // what the tear-down reports is no longer news
        if (auto* manager = Netcode::NetworkManager::singleton()) {
            manager->StopServer();
        }
        return exitCode_;
    }

private:
    // False when a backend is set but the arena has no manager to reach it with.
    bool ConnectBackend() {
        const std::string& backend = settings_.Get("BACKEND");
        auto* lumio =
            Networking::GSLumioManager::HasInstanceCheck() ? Networking::GSLumioManager::Inst() : nullptr;
        if (backend.empty() || lumio == nullptr || lumio->Client() == nullptr) {
            if (!backend.empty()) {
                Fail("the arena has no game-server backend manager");
                return false;
            }
            // Without a backend nothing signs in: ready at once, once the first frame has started the
            // match host that listens to the allocation.
            readyAfterFirstFrame_ = true;
            return true;
        }
        // One sign-in serves the whole process: the arena switches of the match host must not take it along
        // (the next arena's copy then steps aside as a duplicate).
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        lumio->overrideSettings.endpoints = {backend};
        lumio->OnLogInRefused.Add(
            Engine::Action<>([this] { Lost("the backend refused the game-server log-in"); }));
        lumio->Client()->Client.OnDisconnected.Add([this] { Lost("the backend connection was lost"); });
        backendDeadline_ = Clock::now() + BackendLogInLimit;
        lumio_ = lumio;
        return true;
    }

    int StartServer() {
        auto* prefab = Engine::Resources::Load<Engine::GameObject>(NetworkManagerTemplate);
        auto* manager = prefab != nullptr
                            ? Engine::Instantiate(prefab)->GetComponent<Netcode::NetworkManager>()
                            : nullptr;
        if (manager == nullptr) {
            Fail(std::string("the network manager template ") + NetworkManagerTemplate +
                 " is missing or malformed");
            return ContentMissing;
        }
        const std::string& port = settings_.Get("PORT");
        const int wanted = port.empty() ? manager->settings.defaultPort : settings_.GetInt("PORT");
        if (!manager->StartServer(static_cast<std::uint16_t>(wanted))) {
            Fail("port " + std::to_string(wanted) + " cannot be opened");
            return PortUnavailable;
        }
        // The arena's diagnostics woke before the server started: their handlers are installed now, so a
        // client's developer request is heard (and, with the stream off, ignored) rather than taken for a
        // malformed message. The developer channel itself opens only when the stream is on.
        Networking::DiagnosticChannels::Listen();
        std::printf("vorn-server: listening on port %u\n", static_cast<unsigned>(manager->server()->Port()));
        std::fflush(stdout);
        return Stopped;
    }

    void Loop() {
        const int rate = std::max(1, settings_.GetInt("FRAME_RATE"));
        const auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const float delta = 1.0f / static_cast<float>(rate);
        auto next = Clock::now();
        while (!Engine::Application::isQuitting()) {
            if (StopRequested() && !stopping_) {
                Engine::Debug::Log("Stop signal received");
                Stop();
            }
            if (lumio_ && !stopping_ && Clock::now() > backendDeadline_ && !LoggedIn()) {
                Lost("the backend did not accept the game-server log-in in time");
            }
            Engine::Application::Step(delta);
            PrintResultOnceFinished();
            if (std::exchange(readyAfterFirstFrame_, false)) {
                if (auto* cluster = Cluster()) {
                    cluster->SetReady();
                }
            }
            next += frame;
            const auto now = Clock::now();
            if (next < now) {
                next = now; // behind: no burst of frames to catch up
            }
            std::this_thread::sleep_until(next);
        }
    }

    /// The result the match sends its players, on standard output, once per match.
    void PrintResultOnceFinished() {
        Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst();
        const bool finished =
            manager != nullptr && manager->GetMatchStatus() == Gameplay::MatchStatus::Finished;
        if (finished && !resultPrinted_) {
            for (const std::string& line :
                 Apps::MatchResultLines(Gameplay::BuildMatchResult(manager->GetHighestScoredPlayer()))) {
                std::printf("vorn-server: match result %s\n", line.c_str());
            }
            std::fflush(stdout);
        }
        resultPrinted_ = finished;
    }

    bool LoggedIn() const {
        return lumio_ && lumio_->Client() != nullptr && lumio_->Client()->Auth.IsLoggedIn();
    }

    void Lost(const std::string& reason) {
        if (stopping_) {
            return;
        }
        Fail(reason);
        exitCode_ = BackendRefused;
        Stop();
    }

    // The match host kicks everyone out while the backend can still hear of the players leaving; then the
    // allocation turns Shutdown and the backend manager quits once it has cleared the assignment, or
    // without one the quit comes at once. The network stop after the loop flushes the kicks.
    void Stop() {
        stopping_ = true;
        if (Gameplay::GameplayManager::HasInstanceCheck()) {
            Gameplay::GameplayManager::Inst()->KillServer();
        }
        if (auto* cluster = Cluster()) {
            cluster->Shutdown();
        }
        if (!lumio_) {
            Engine::Application::Quit();
        }
    }

    static Networking::ClusterManager* Cluster() {
        return Networking::ClusterManager::HasInstanceCheck() ? Networking::ClusterManager::Inst() : nullptr;
    }

    const LaunchSettings& settings_;
    Services::StandInOrchestrator orchestrator_;
    OrchestrationBridge bridge_;
    Engine::Ref<Networking::GSLumioManager> lumio_;
    Clock::time_point backendDeadline_{};
    bool readyAfterFirstFrame_ = false;
    bool stopping_ = false;
    bool resultPrinted_ = false;
    int exitCode_ = Stopped;
};

void ApplySettings(const LaunchSettings& settings) {
    if (const std::string& folder = settings.Get("DATA_DIR"); !folder.empty()) {
        Engine::Application::SetPersistentDataPath(folder);
    }
    Networking::Log::SetLevel(LevelOf(settings.Get("LOG_LEVEL")));
    // The match host reads it from the environment once the server is up.
    if (const std::string& scene = settings.Get("INITIAL_SCENE"); !scene.empty()) {
        ::setenv("INITIAL_SCENE", scene.c_str(), 1);
    } else {
        ::unsetenv("INITIAL_SCENE");
    }
    Networking::DeveloperChannel::SetSwitch(Networking::DeveloperChannel::Switch{
        settings.GetBool("DEVELOPER_STREAM"), settings.GetList("DEVELOPER_ADDRESSES")});
}

} // namespace

int RunServer(const LaunchSettings& settings) {
    // Every assigned player's record comes from the backend: without one the match could never start.
    if (!settings.Get("ASSIGNED_USERS").empty() && settings.Get("BACKEND").empty()) {
        Fail(
            "ASSIGNED_USERS is set but BACKEND is not: the server cannot read the assigned players' records");
        return BadSetting;
    }
    if (!PrepareProof(settings)) {
        return BackendRefused;
    }
    Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
    ApplySettings(settings);
    RegisterTypes();
    int code = Stopped;
    {
        Run run(settings);
        code = run.Execute();
        if (settings.GetBool("PRESENTATION_CENSUS")) {
            std::fputs(Apps::FormatPresentationCensus("vorn-server: presentation ").c_str(), stdout);
            std::fflush(stdout);
        }
        Engine::Application::Shutdown();
    }
    // Before the static lists it unregisters from are destroyed at exit.
    Networking::DeveloperChannel::Close();
    return code;
}

} // namespace Vorn::Server
