#pragma once
// The dedicated server's own backend client: it fetches the connection settings, signs the server in
// with the deployment's proof, applies the title data and catalog it receives, reports the allocation
// state and the players coming and going, and clears tickets and the room assignment before the process
// quits. Without an orchestration provider or a proof (phones, tests) it destroys its object when it is
// created. Main thread; the client's callbacks arrive inside Update.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/client/GameServerClient.h"
#include "lumio/schema/GameServerMessages.h"
#include "models/utility/RecordFields.h"
#include "online/containers/DataContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {

/// The backend connection-settings document: "host:port" endpoints and free parameters.
struct ServerConnectionSettings {
    std::vector<std::string> endpoints;
    std::map<std::string, std::string> parameters;

    bool IsValid() const { return !endpoints.empty(); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("endpoints", self.endpoints);
        visit("parameters", self.parameters);
    }
    LUMIO_VISIT_FIELDS
};

/// The match event hub's player records as the dedicated server reports them; the hub, which lives
/// above this folder, raises these.
struct MatchPlayerEvents {
    /// Player id, ticket id.
    static inline Engine::ClassEvent<std::string, std::string> OnPlayerCreated;
    /// Player id.
    static inline Engine::ClassEvent<std::string> OnPlayerDestroyed;
};

class GSLumioManager : public SharedUtility::MonoSingleton<GSLumioManager> {
    ENGINE_TYPE("Vorn.Networking.GSLumioManager")
public:
    using AllocationState = Lumio::Shared::Queries::AllocationState;

    /// The environment variable that names the proof file, taking precedence over `proofFile`.
    static constexpr const char* ProofFileVariable = "VORN_GAME_SERVER_PROOF";

    // Designer-set.
    /// Used instead of fetching when valid.
    ServerConnectionSettings overrideSettings;
    /// Where the connection settings are fetched from, tried in order; https only.
    std::vector<std::string> settingsUrls;
    /// The deployment's proof file (multiplier, modulus, secret, alphabet); never part of the build.
    std::string proofFile;

    DataContainer<ServerConnectionSettings> Settings;
    /// Raised when the backend refuses the server's log-in (the error is logged by the client).
    Engine::Event<> OnLogInRefused;
    Lumio::Shared::Queries::GameServerState State;

    GSLumioManager() = default;
    /// Instantiate copies the designer's fields only; the connection belongs to one instance.
    GSLumioManager& operator=(const GSLumioManager& other) {
        Behaviour::operator=(other);
        overrideSettings = other.overrideSettings;
        settingsUrls = other.settingsUrls;
        proofFile = other.proofFile;
        return *this;
    }

    /// The proof file and settings URLs; the override settings are set in code (tests, tools).
    static const Engine::FieldTable& DesignerFields();

    /// Null before Awake, and on a manager that removed itself.
    Lumio::GameServerClient::LumioGameServerClient* Client() const { return client_.get(); }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FetchSettings(std::size_t index);
    void OnSettingsUpdated(const ServerConnectionSettings& settings);
    void Connect();
    void OnLogInResponse(const Lumio::Shared::Queries::GameServerLogInResponse& response);
    void OnLoggedOut();
    void OnDisconnected();
    void OnCombinedDataMessage(const Lumio::Shared::Messages::CombinedDataMessage& message);
    void AllocationStateUpdated(AllocationState state, AllocationState old);
    void SendState();
    void ApplicationExit();
    void DestroyTickets();
    void OnPlayerCreated(std::string playerId, std::string ticketId);
    void OnPlayerDestroyed(std::string playerId);

    std::unique_ptr<Lumio::GameServerClient::LumioGameServerClient> client_;
    bool subscribed_ = false;
};

} // namespace Vorn::Networking
