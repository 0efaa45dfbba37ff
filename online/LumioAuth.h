#pragma once
// Brings the backend connection up and keeps it up: picks an endpoint from the connection settings,
// connects, runs the stored log-in on every connection, applies the log-in response, retries every
// 7 seconds after a loss and refetches the settings at most once per 20 seconds. Also links and unlinks
// the social accounts and signs the player out.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/CoroutineX.h"
#include "foundation/core/ModuleBase.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "online/LumioConnectionSettings.h"
#include "online/containers/DataContainer.h"
#include "online/containers/PlayerPrefsDataContainer.h"
#include "services/FacebookSignIn.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

class LumioManager;

class LumioAuth : public SharedUtility::ModuleBase<LumioManager> {
public:
    enum class AuthState : std::int32_t {
        None = 0,
        FetchingEndpoints = 1,
        Connecting = 2,
        Connected = 3,
        Authenticating = 4,
        Authenticated = 5,
    };

    using SettingsPtr = std::shared_ptr<LumioConnectionSettings>;
    using SettingsContainer = PlayerPrefsDataContainer<SettingsPtr>;

    static constexpr float ReconnectInterval = 7.0f;
    static constexpr float FetchSettingsInterval = 20.0f;
    static constexpr const char* ConnectionSettingsKey = "lumio_connection";
    /// The id a sign-out cleared, so that the next sign-in can tell another account from the same one.
    static constexpr const char* LastPlayerIdKey = "last_player_id";
    static inline const std::array<std::string, 2> FB_PERMISSIONS{"public_profile", "email"};

    LumioAuth();
    ~LumioAuth() override;
    LumioAuth(const LumioAuth&) = delete;
    LumioAuth& operator=(const LumioAuth&) = delete;

    /// The current connection settings, stored under "lumio_connection"; default null, loaded by
    /// OnInitialize.
    static SettingsContainer& ConnectionSettings();

    /// The Facebook sign-in the links use; null until the game installs one.
    static void SetFacebook(std::shared_ptr<Services::FacebookSignIn> facebook);
    static Services::FacebookSignIn* Facebook();

    DataContainer<AuthState> State;
    Engine::Event<> OnUnableToFetchSettings;
    bool AutoReconnect = true;

    void Start();
    void Connect();
    void ForceReconnect();
    void TryReconnect();
    /// Stops the reconnect loop, if it runs; it starts again on the next TryReconnect or ForceReconnect.
    void StopReconnect();
    void SetLogInMethod(Engine::Action<> method);

    void LinkFacebook(bool forceLink);
    void UnlinkFacebook();
    void LinkPlayServices(bool forceLink);
    void UnlinkPlayServices();
    void LinkGameCenter(bool forceLink);
    void UnlinkGameCenter();
    void ForgetAndReloadScene();

    void Destroy() override;

    /// The endpoint a player id's stable hash leads to: its magnitude modulo the endpoint count.
    static std::size_t EndpointIndex(std::int32_t playerIdHash, std::size_t endpointCount);

    bool IsReconnecting() const { return Reconnect && Reconnect->IsStarted(); }
    bool IsFetchingSettings() const { return FetchSettings && FetchSettings->IsStarted(); }

protected:
    void OnInitialize() override;

private:
    void OnConnected();
    void OnDisconnected();
    void OnSettingsUpdated(const SettingsPtr& settings);
    void OnLogInResponse(const Lumio::Shared::Queries::LogInResponse& response);
    void OnLogInError(const Lumio::Messaging::InternalMessages::ErrorResponse& error);
    void OnMultipleSessionsDetectedMessage(const std::int32_t& sender,
                                           const Lumio::Shared::Messages::MultipleSessionsDetectedMessage&);
    void StartReconnectLoop();
    void StartFetchSettings();
    void ForgetPlayerIfAnother(const std::string& userId);
    void SendLinkFacebook(bool forceLink);
    void SendLinkPlayServices(bool forceLink);
    void OnLinkResult(Lumio::Shared::Queries::LinkAccountResult result, const std::string& successTitle,
                      Engine::Event<bool>& linkEvent);

    static Engine::Routine ReconnectLoop(LumioAuth* self);
    static Engine::Routine FetchSettingsRoutine(LumioAuth* self);

    Engine::Action<> logInMethod;
    std::optional<SharedUtility::CoroutineX> Reconnect;
    std::optional<SharedUtility::CoroutineX> FetchSettings;
    float nextFetchSettingsTime = 0.0f;
    bool startingReconnect_ = false;
    bool subscribed_ = false;

    Lumio::Messaging::Listener<void()> onConnected_;
    Lumio::Messaging::Listener<void()> onDisconnected_;
    Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::LogInResponse&)> onLogInResponse_;
    Lumio::Messaging::Listener<void(const Lumio::Messaging::InternalMessages::ErrorResponse&)> onLogInError_;
    Engine::Action<const SettingsPtr&> onSettingsUpdated_;
};

} // namespace Vorn::Networking
