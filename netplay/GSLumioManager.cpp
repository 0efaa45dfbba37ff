#include "netplay/GSLumioManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/core/TaskMaster.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "models/utility/Envir.h"
#include "models/utility/SignInHashSettings.h"
#include "netplay/ClusterManager.h"
#include "netplay/IOrchestrationProvider.h"
#include "netplay/ServerSettings.h"
#include "online/containers/Title.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

namespace Vorn::Networking {

namespace {

using Lumio::GameServerClient::LumioGameServerClient;
using Lumio::GameServerClient::LumioGameServerClientSettings;

constexpr float QuitDelaySeconds = 0.3f;

// The proof comes from the deployment: the file the environment names, else the designer's path. Its
// values are never logged; a failure names the file and the member only.
std::optional<LumioGameServerClientSettings> LoadProof(const std::string& designerPath) {
    std::string path;
    if (!Lumio::Utility::Envir::TryGetStringVariable(GSLumioManager::ProofFileVariable, path) ||
        path.empty()) {
        path = designerPath;
    }
    if (path.empty()) {
        return std::nullopt;
    }
    auto loaded = Lumio::Utility::SignInHashSettings::Load(path);
    if (!loaded) {
        Engine::Debug::LogError("Game server proof unreadable: " + path + ": " + loaded.GetError().message);
        return std::nullopt;
    }
    LumioGameServerClientSettings settings;
    settings.AuthSecret = loaded.Value().secret;
    settings.AuthAlphabet = loaded.Value().alphabet;
    settings.AuthRolling = loaded.Value().rolling;
    if (!settings.HasAuth()) {
        Engine::Debug::LogError("Game server proof incomplete: " + path);
        return std::nullopt;
    }
    return settings;
}

bool IsHttps(const std::string& url) {
    return url.starts_with("https://");
}

} // namespace

const Engine::FieldTable& GSLumioManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("settingsUrls", &GSLumioManager::settingsUrls)
                                  .Field("proofFile", &GSLumioManager::proofFile);
    return table;
}

void GSLumioManager::OnAwake() {
    std::optional<LumioGameServerClientSettings> proof;
    if (IOrchestrationProvider::Current() != nullptr) {
        proof = LoadProof(proofFile);
    }
    if (!proof) {
        Engine::Debug::Log("#GAME SERVER directive is disabled");
        isBeingDestroyed = true;
        Engine::Object::Destroy(gameObject());
        return;
    }
    client_ = std::make_unique<LumioGameServerClient>(
        std::move(*proof), std::make_unique<Lumio::Messaging::TcpClientTransport>());
    // Joined before any title data can arrive.
    ServerSettings::Container();
}

void GSLumioManager::Start() {
    if (!client_) {
        return;
    }
    auto& auth = client_->Auth;
    client_->Client.OnConnected.Add(
        [this] { client_->Auth.LogIn(std::nullopt, {}, [this](const auto&) { OnLogInRefused.Invoke(); }); });
    client_->Client.OnDisconnected.Add([this] { OnDisconnected(); });
    auth.OnLogInResponse.Add([this](const Lumio::Shared::Queries::GameServerLogInResponse& response) {
        OnLogInResponse(response);
    });
    auth.OnLoggedOut.Add([this] { OnLoggedOut(); });
    client_->Data.OnCombinedDataMessage.Add(
        [this](const Lumio::Shared::Messages::CombinedDataMessage& message) {
            OnCombinedDataMessage(message);
        });

    if (ClusterManager* cluster = ClusterManager::Inst()) {
        State.allocationState = cluster->AllocationState.Value;
        cluster->AllocationState.OnUpdated.Add(
            Engine::Action<AllocationState, AllocationState>::Bind<&GSLumioManager::AllocationStateUpdated>(
                this));
    }
    MatchPlayerEvents::OnPlayerCreated.Add(
        Engine::Action<std::string, std::string>::Bind<&GSLumioManager::OnPlayerCreated>(this));
    MatchPlayerEvents::OnPlayerDestroyed.Add(
        Engine::Action<std::string>::Bind<&GSLumioManager::OnPlayerDestroyed>(this));
    subscribed_ = true;

    Settings.AddListener(
        DataContainer<ServerConnectionSettings>::ValueListener::Bind<&GSLumioManager::OnSettingsUpdated>(
            this),
        ShouldRaise::IfNonDefaultValue);
    FetchSettings(0);
    Engine::Debug::Log("GS Application Version: " + std::string(VORN_APPLICATION_VERSION));
}

void GSLumioManager::Update() {
    if (client_) {
        client_->Update();
    }
}

void GSLumioManager::OnDestroy() {
    if (subscribed_) {
        MatchPlayerEvents::OnPlayerCreated.Remove(
            Engine::Action<std::string, std::string>::Bind<&GSLumioManager::OnPlayerCreated>(this));
        MatchPlayerEvents::OnPlayerDestroyed.Remove(
            Engine::Action<std::string>::Bind<&GSLumioManager::OnPlayerDestroyed>(this));
        if (ClusterManager::HasInstance()) {
            ClusterManager::Inst()->AllocationState.OnUpdated.Remove(
                Engine::Action<AllocationState,
                               AllocationState>::Bind<&GSLumioManager::AllocationStateUpdated>(this));
        }
        Settings.RemoveListener(
            DataContainer<ServerConnectionSettings>::ValueListener::Bind<&GSLumioManager::OnSettingsUpdated>(
                this));
        subscribed_ = false;
    }
    MonoSingleton::OnDestroy();
}

void GSLumioManager::FetchSettings(std::size_t index) {
    if (index == 0 && overrideSettings.IsValid()) {
        Settings.UpdateValue(overrideSettings);
        return;
    }
    for (; index < settingsUrls.size(); ++index) {
        const std::string& url = settingsUrls[index];
        if (!IsHttps(url)) {
            // The settings name the backend this server trusts with its proof: never over plain http.
            Engine::Debug::LogError("Connection settings URL refused, not https: " + url);
            continue;
        }
        auto request = Engine::WebRequest::Get(url);
        request->SetHttpsOnly(true);
        request->Send([this, alive = Engine::Ref<GSLumioManager>(this), index](Engine::WebRequest& done) {
            if (!alive) {
                return;
            }
            if (done.result() == Engine::WebRequest::Result::Success) {
                ServerConnectionSettings fetched;
                auto parsed = Lumio::Utility::JsonReader::ParseInto(done.text(), fetched);
                if (parsed && fetched.IsValid()) {
                    Settings.UpdateValue(std::move(fetched));
                    return;
                }
                Engine::Debug::LogError("Connection settings unreadable from " + done.url());
            } else {
                Engine::Debug::LogError(done.error());
            }
            FetchSettings(index + 1);
        });
        return;
    }
    Engine::Debug::LogError("Unable to fetch settings " + nlohmann::json(settingsUrls).dump());
}

void GSLumioManager::OnSettingsUpdated(const ServerConnectionSettings& settings) {
    if (!settings.IsValid()) {
        Engine::Debug::LogError("Lumio endpoints are null");
        return;
    }
    if (!client_->Client.Connected()) {
        Connect();
    }
}

void GSLumioManager::Connect() {
    const ServerConnectionSettings& settings = Settings.Value;
    if (!settings.IsValid()) {
        Engine::Debug::LogError("Error, endpoints are invalid");
        return;
    }
    if (client_->Client.Connected()) {
        return;
    }
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> pick(0, settings.endpoints.size() - 1);
    const std::string& endpoint = settings.endpoints[pick(seed)];
    if (auto started = client_->Start(endpoint); !started) {
        Engine::Debug::LogError("Lumio endpoint refused: " + endpoint + ": " + started.GetError().message);
    }
}

void GSLumioManager::OnLogInResponse(const Lumio::Shared::Queries::GameServerLogInResponse& response) {
    Engine::Debug::Log("GS Lumio Client authenticated");
    if (response.combinedData) {
        if (response.combinedData->titleData) {
            Title::Update(*response.combinedData->titleData);
        }
        if (response.combinedData->catalog) {
            (void)Lumio::Shared::Models::SharedCatalog::Update(*response.combinedData->catalog);
        }
    }
    SendState();
    if (ClusterManager* cluster = ClusterManager::Inst()) {
        cluster->SetReady();
    } else {
        Engine::Debug::LogError("Cluster manager instance is NULL");
    }
}

void GSLumioManager::OnLoggedOut() {
    if (ClusterManager* cluster = ClusterManager::Inst()) {
        cluster->Shutdown();
    } else {
        Engine::Debug::LogError("Cluster manager instance is NULL");
    }
}

void GSLumioManager::OnDisconnected() {
    if (ClusterManager* cluster = ClusterManager::Inst()) {
        cluster->Shutdown();
    }
}

void GSLumioManager::OnCombinedDataMessage(const Lumio::Shared::Messages::CombinedDataMessage& message) {
    if (message.titleData && !message.titleData->empty()) {
        Title::Update(*message.titleData);
    }
    if (message.catalog && !message.catalog->empty()) {
        (void)Lumio::Shared::Models::SharedCatalog::Update(*message.catalog);
    }
}

void GSLumioManager::AllocationStateUpdated(AllocationState state, AllocationState) {
    State.allocationState = state;
    SendState();
    if (state == AllocationState::Shutdown) {
        ApplicationExit();
    }
}

void GSLumioManager::SendState() {
    client_->Data.UpdateState(State, {}, [](const auto&, const auto& error) {
        Engine::Debug::LogError("Server state not reported: " + std::to_string(error.code) + " " +
                                error.message.value_or(""));
    });
}

void GSLumioManager::ApplicationExit() {
    Engine::Debug::Log("ApplicationExit");
    try {
        DestroyTickets();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    SharedUtility::TaskMaster::AddDelayed([] { Engine::Application::Quit(); }, QuitDelaySeconds);
}

void GSLumioManager::DestroyTickets() {
    ClusterManager* cluster = ClusterManager::Inst();
    if (cluster == nullptr) {
        return;
    }
    try {
        if (!cluster->AssignedTickets.Value.empty()) {
            const std::vector<std::string> tickets = cluster->AssignedTickets.Value;
            client_->Methods.DestroyTickets(tickets);
            Engine::Debug::Log("Destroying tickets : " + nlohmann::json(tickets).dump());
            cluster->AssignedTickets.UpdateValue({});
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    try {
        if (cluster->AssignedRoom.Value.has_value()) {
            const std::string roomId = cluster->AssignedRoom.Value->id.value_or("");
            client_->Methods.UnassignRoomMatch(roomId);
            Engine::Debug::Log("Unassign Room Match : " + roomId);
            cluster->AssignedRoom.UpdateValue(std::nullopt);
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void GSLumioManager::OnPlayerCreated(std::string playerId, std::string ticketId) {
    client_->Data.SendUserConnectedMessage(playerId, ticketId);
}

void GSLumioManager::OnPlayerDestroyed(std::string playerId) {
    client_->Data.SendUserDisconnectedMessage(playerId);
}

} // namespace Vorn::Networking
