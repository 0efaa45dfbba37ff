/*
 * Connects to the backend, signs the player in and retries when the connection is lost. Connect
 * needs valid settings; without them the fetch routine asks the mirrors, and the update of the
 * settings container leads back to Connect. Once connected, the stored log-in method runs, and its
 * response settles whose data is kept on the device before the game is told. A loss passes through
 * OnDisconnected to the retry loop, which OnConnected stops. OnInitialize must come first because
 * it creates both routine holders, and the account links need a logged-in session.
 */
#include "online/LumioAuth.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "lumio/client/LumioClient.h"
#include "models/JsonReader.h"
#include "models/JsonTraits.h"
#include "netcode/StringHash.h"
#include "online/ConnectionSettingsExtensions.h"
#include "online/GooglePlayServices.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <cstdlib>
#include <exception>
#include <random>
#include <utility>

namespace Vorn::Networking {

using Lumio::Messaging::InternalMessages::ErrorResponse;
using Lumio::Shared::Queries::LinkAccountResponse;
using Lumio::Shared::Queries::LinkAccountResult;
using Lumio::Shared::Queries::LogInResponse;
using Vorn::Game::GameEvents;
using Vorn::Game::LocalData;
using Vorn::UI::ButtonStyle;
using Vorn::UI::LoKeys;
using Vorn::UI::UIPopup;

namespace {

// The one slot behind SetFacebook and Facebook. It is empty until a service is installed, so
// Facebook can return null and its callers have to check.
std::shared_ptr<Services::FacebookSignIn>& FacebookService() {
    static std::shared_ptr<Services::FacebookSignIn> facebook;
    return facebook;
}

Lumio::Messaging::NetworkClient& NetworkOf(LumioManager* manager) {
    return manager->Client.Client;
}

void ShowNotification(const std::string& title) {
    if (UIPopup* popup = UIPopup::Notification()) {
        popup->Clear().SetTitleValue(title).Open();
    }
}

std::string LinkResultName(LinkAccountResult result) {
    switch (result) {
    case LinkAccountResult::Ok:
        return "Ok";
    case LinkAccountResult::AlreadyLinkedToDifferentUser:
        return "AlreadyLinkedToDifferentUser";
    case LinkAccountResult::UnableToForceLink:
        return "UnableToForceLink";
    }
    // A value outside the known names is shown as its number instead of an empty text.
    return std::to_string(static_cast<std::int32_t>(result));
}

} // namespace

LumioAuth::LumioAuth() = default;

LumioAuth::~LumioAuth() = default;

// One container for the whole process, built on first use, so it outlives any single LumioAuth.
// Connect and the fetch routine meet here: one reads the document the other publishes.
LumioAuth::SettingsContainer& LumioAuth::ConnectionSettings() {
    static SettingsContainer container(ConnectionSettingsKey, nullptr, false);
    return container;
}

void LumioAuth::SetFacebook(std::shared_ptr<Services::FacebookSignIn> facebook) {
    FacebookService() = std::move(facebook);
}

Services::FacebookSignIn* LumioAuth::Facebook() {
    return FacebookService().get();
}

// Gives the same player the same endpoint while the list keeps its length: hash -7 with 3
// endpoints gives 7 % 3 = 1. The count must not be zero, which Connect ensures through IsValid.
std::size_t LumioAuth::EndpointIndex(std::int32_t hash, std::size_t endpointCount) {
    // The magnitude in 64 bits, so that the lowest hash has one too.
    const auto magnitude = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(hash)));
    return static_cast<std::size_t>(magnitude % endpointCount);
}

void LumioAuth::OnInitialize() {
    AutoReconnect = true;
    auto& network = NetworkOf(Manager());
    // The listeners are kept as members because Destroy has to hand the same ones to Remove.
    onConnected_ = Lumio::Messaging::Listener<void()>::Bind<&LumioAuth::OnConnected>(this);
    onDisconnected_ = Lumio::Messaging::Listener<void()>::Bind<&LumioAuth::OnDisconnected>(this);
    onLogInResponse_ =
        Lumio::Messaging::Listener<void(const LogInResponse&)>::Bind<&LumioAuth::OnLogInResponse>(this);
    onLogInError_ =
        Lumio::Messaging::Listener<void(const ErrorResponse&)>::Bind<&LumioAuth::OnLogInError>(this);
    network.OnConnected.Add(onConnected_);
    network.OnDisconnected.Add(onDisconnected_);
    Manager()->Client.Auth.OnLogInResponse.Add(onLogInResponse_);
    Manager()->Client.Auth.OnLogInError.Add(onLogInError_);
    network.Messages().AddListener<Lumio::Shared::Messages::MultipleSessionsDetectedMessage>(
        Lumio::Messaging::MessageListener<
            Lumio::Shared::Messages::MultipleSessionsDetectedMessage,
            std::int32_t>::Bind<&LumioAuth::OnMultipleSessionsDetectedMessage>(this));
    subscribed_ = true;

    Reconnect.emplace(Manager());
    FetchSettings.emplace(Manager());

    auto& settings = ConnectionSettings();
    settings.Load();
    if (Extensions::HasParameter(settings.Value, MaintenanceState::MAINTENANCE)) {
        // Without settings Connect finds no valid endpoint, so the next Start fetches a fresh
        // document instead of using the stored one.
        settings.UpdateValue(nullptr);
        settings.Save();
    }
    // Added after the load and the clearing above, so neither of them can reach OnSettingsUpdated,
    // and through it Connect, in the middle of set-up.
    onSettingsUpdated_ = Engine::Action<const SettingsPtr&>::Bind<&LumioAuth::OnSettingsUpdated>(this);
    settings.AddListener(onSettingsUpdated_, ShouldRaise::False);
}

void LumioAuth::Start() {
    if (!NetworkOf(Manager()).Connected()) {
        Connect();
    }
}

void LumioAuth::Connect() {
    const SettingsPtr settings = ConnectionSettings().Value;
    if (!Extensions::IsValid(settings)) {
        // Nothing waits for the fetch here: a good result updates the container, which calls
        // OnSettingsUpdated and from there Connect again.
        StartFetchSettings();
        State.TryUpdateValue(AuthState::FetchingEndpoints);
        return;
    }
    auto& network = NetworkOf(Manager());
    if (network.Connected()) {
        return;
    }
    try {
        const auto& endpoints = settings->endpoints;
        const std::string playerId = LocalData::PlayerID();
        std::size_t index = 0;
        // A device without a player id draws a random endpoint, while a known player gets the one
        // its id hashes to. IsValid has already ruled out an empty list, so size() - 1 cannot wrap
        // around.
        if (playerId.empty()) {
            static std::mt19937 random{std::random_device{}()};
            index = std::uniform_int_distribution<std::size_t>(0, endpoints.size() - 1)(random);
        } else {
            index = EndpointIndex(Netcode::StringHash::GetStableHashCode(playerId), endpoints.size());
        }
        if (auto started = Manager()->Client.Start(endpoints[index]); !started) {
            // Thrown to the handler just below, so a refused start and an exception from the
            // client take the same path.
            throw std::runtime_error("Unable to connect to \"" + endpoints[index] +
                                     "\": " + started.GetError().message);
        }
        State.TryUpdateValue(AuthState::Connecting);
    } catch (const std::exception&) {
        Engine::Debug::LogException(std::current_exception());
        // A failed start is treated like a lost connection: State goes back to None and, with
        // AutoReconnect on, the retry loop begins unless it is already running.
        OnDisconnected();
    }
}

// Unlike TryReconnect this replaces a loop that is already waiting, so the next attempt comes now
// and not at the end of ReconnectInterval. It does not raise OnLumioDisconnected itself.
void LumioAuth::ForceReconnect() {
    if (NetworkOf(Manager()).Connected()) {
        return;
    }
    StartFetchSettings();
    Reconnect->Stop();
    StartReconnectLoop();
}

// Failed attempts of the loop itself also end up here, through Connect and OnDisconnected, so each
// half first checks that its routine is not running. The event goes out only when this method
// begins a loop, not again for every failed round.
void LumioAuth::TryReconnect() {
    if (!IsFetchingSettings()) {
        StartFetchSettings();
    }
    if (!IsReconnecting() && !startingReconnect_) {
        StartReconnectLoop();
        GameEvents::OnLumioDisconnected.Invoke();
    }
}

void LumioAuth::StopReconnect() {
    // The holder is empty before OnInitialize, and an early call then does nothing.
    if (Reconnect) {
        Reconnect->Stop();
    }
}

void LumioAuth::StartReconnectLoop() {
    // The loop's first attempt runs inside Start; a failing attempt must not start the loop again.
    startingReconnect_ = true;
    Reconnect->Start(ReconnectLoop(this));
    startingReconnect_ = false;
}

void LumioAuth::StartFetchSettings() {
    FetchSettings->Start(FetchSettingsRoutine(this));
}

void LumioAuth::SetLogInMethod(Engine::Action<> method) {
    // Stored even when it runs at once, because OnConnected calls it again after a reconnect and
    // the new connection needs its own log-in.
    logInMethod = std::move(method);
    // Before set-up (a scene still being built) the method is only stored.
    if (logInMethod && Manager() != nullptr && NetworkOf(Manager()).Connected()) {
        logInMethod();
        State.TryUpdateValue(AuthState::Authenticating);
    }
}

void LumioAuth::OnSettingsUpdated(const SettingsPtr& settings) {
    // A cleared container and an update during a live connection are both ignored; new endpoints
    // then wait for the next Connect.
    if (Extensions::IsValid(settings) && !NetworkOf(Manager()).Connected()) {
        Connect();
    }
}

void LumioAuth::OnConnected() {
    if (Reconnect->Stop()) {
        GameEvents::OnLumioReconnected.Invoke();
    }
    State.TryUpdateValue(AuthState::Connected);
    if (logInMethod) {
        logInMethod();
        State.TryUpdateValue(AuthState::Authenticating);
    }
}

void LumioAuth::OnDisconnected() {
    State.TryUpdateValue(AuthState::None);
    // With AutoReconnect off the client stays at None until some other path calls Connect.
    if (AutoReconnect) {
        TryReconnect();
    }
}

Engine::Routine LumioAuth::ReconnectLoop(LumioAuth* self) {
    auto& network = NetworkOf(self->Manager());
    while (!network.Connected()) {
        // Each round begins with a disconnect, so an attempt that did not get through within the
        // interval is dropped before the next one starts.
        network.Disconnect();
        Engine::Debug::Log("Lumio disconnected, reconnecting ...");
        // If the settings are not valid, Connect only starts a fetch, and this round waits just
        // like one whose attempt failed.
        self->Connect();
        const float started = Engine::Time::time();
        // Ends the wait early on a connection; otherwise it lasts ReconnectInterval, which keeps a
        // dead backend from being tried in every frame.
        auto waited = [&network, started] {
            return network.Connected() || Engine::Time::time() - started >= ReconnectInterval;
        };
        co_await Engine::WaitUntil(waited);
    }
}

Engine::Routine LumioAuth::FetchSettingsRoutine(LumioAuth* self) {
    // The time moves forward only after a valid fetch. A failed one can therefore be repeated at
    // once, while a good one holds further fetches off for FetchSettingsInterval.
    if (Engine::Time::realtimeSinceStartup() < self->nextFetchSettingsTime) {
        co_return;
    }
    const LumioConnectionSettings::Mirrors mirrors = LumioConnectionSettings::URIs();
    SettingsPtr fetched;
    // Mirrors are asked in order, and only a failed request moves on to the next. The first
    // successful response ends the search even if its text does not parse; fetched then stays null
    // and the check after the loop reports the failure.
    for (const std::string& uri : mirrors.uris) {
        auto request = Engine::WebRequest::Get(uri);
        request->SetTimeout(mirrors.requestTimeoutSeconds);
        request->SetHttpsOnly(true);
        request->SetMaxResponseBytes(static_cast<std::size_t>(mirrors.maxResponseBytes));
        if (!mirrors.caFile.empty()) {
            request->SetCaFile(mirrors.caFile);
        }
        request->Send();
        auto isDone = [request] { return request->IsDone(); };
        co_await Engine::WaitUntil(isDone);
        if (request->result() == Engine::WebRequest::Result::Success) {
            auto parsed = std::make_shared<LumioConnectionSettings>();
            if (auto read = Lumio::Utility::JsonReader::ParseInto(request->text(), *parsed); read) {
                fetched = std::move(parsed);
            } else {
                Engine::Debug::LogError(uri + ": " + read.GetError().message);
            }
            request->Dispose();
            break;
        }
        Engine::Debug::LogWarning(uri + ": " + request->error());
        request->Dispose();
    }

    if (!Extensions::IsValid(fetched)) {
        Engine::Debug::LogError("Unable to fetch valid settings " +
                                Lumio::Utility::Json(mirrors.uris).dump());
        self->OnUnableToFetchSettings.Invoke();
        co_return;
    }
    auto& container = ConnectionSettings();
    // The update calls OnSettingsUpdated, which connects with the new endpoints when the client is
    // offline.
    container.UpdateValue(fetched);
    // A maintenance announcement is for this run only.
    if (!Extensions::HasParameter(fetched, MaintenanceState::MAINTENANCE)) {
        container.Save();
    }
    self->nextFetchSettingsTime = Engine::Time::realtimeSinceStartup() + FetchSettingsInterval;
    // A loop still waiting out its interval is replaced, so that its first round runs now and
    // reads the settings just published.
    if (self->IsReconnecting()) {
        self->Reconnect->Stop();
        self->StartReconnectLoop();
    }
}

// Decides whether the device's stored keys belong to the account that just signed in. If A signed
// out and B signs in, the keys are deleted; if A comes back, they stay and the id is stored again.
// On a fresh device both ids are empty, so the new id is stored without deleting anything.
void LumioAuth::ForgetPlayerIfAnother(const std::string& userId) {
    const std::string stored = LocalData::PlayerID();
    if (stored == userId) {
        return;
    }
    // After a sign-out the stored id is empty; the id it cleared still tells whether this is another
    // account whose player must not inherit the last one's stored keys.
    const std::string previous = stored.empty() ? Engine::PlayerPrefs::GetString(LastPlayerIdKey) : stored;
    if (!previous.empty() && previous != userId) {
        PlayerPrefsExtension::DeleteAll();
    }
    Engine::PlayerPrefs::DeleteKey(LastPlayerIdKey);
    // Written after the deletion, which therefore cannot take the new id with it.
    LocalData::SetPlayerID(userId);
}

void LumioAuth::OnLogInResponse(const LogInResponse& response) {
    // Runs before the sign-in data is applied, so that deleting another player's keys cannot
    // remove anything that data stores.
    ForgetPlayerIfAnother(response.userId.value_or(std::string()));
    if (response.data && !Manager()->User.OnCombinedDataMessage(*response.data)) {
        // Half-applied sign-in data would leave the game waiting; show it and sign in afresh.
        Manager()->Error.OnError(
            ErrorResponse::Create(0, std::string("Unable to apply the sign-in data"), std::nullopt));
        // The disconnect leads to OnDisconnected and, with AutoReconnect on, to a new connection
        // and log-in. Returning here keeps the game from hearing of a sign-in that did not
        // complete.
        NetworkOf(Manager()).Disconnect();
        return;
    }
    // Listeners hear of the sign-in only after any data sent with it has been applied.
    GameEvents::OnBackendAuthenticated.Invoke();
    State.TryUpdateValue(AuthState::Authenticated);
}

void LumioAuth::OnLogInError(const ErrorResponse& error) {
    // A refused log-in other than a ban (shown by the ban tracker) would leave the sign-in waiting for
    // good: drop the connection, the reconnect loop signs in again.
    if (error.code != 403) {
        NetworkOf(Manager()).Disconnect();
    }
}

void LumioAuth::OnMultipleSessionsDetectedMessage(
    const std::int32_t&, const Lumio::Shared::Messages::MultipleSessionsDetectedMessage&) {
    if (UIPopup* popup = UIPopup::Main()) {
        popup->Clear()
            .AddText("#multiple_sessions_detected")
            .AddButton(LoKeys::Ok, {}, ButtonStyle::Red, true)
            .Open();
    }
}

// The shared ending of the Facebook and Play Games links. Only Ok raises the event. An account
// that belongs to another user offers a change of player through ForgetAndReloadScene, and the
// remaining results are shown by name.
void LumioAuth::OnLinkResult(LinkAccountResult result, const std::string& successTitle,
                             Engine::Event<bool>& linkEvent) {
    if (result == LinkAccountResult::Ok) {
        if (UIPopup* toast = UIPopup::Toast()) {
            toast->Clear().SetTitle(successTitle).Open();
        }
        // Stands outside the toast check, so listeners learn of the link even when there is no
        // toast to show.
        linkEvent.Invoke(true);
    } else if (result == LinkAccountResult::AlreadyLinkedToDifferentUser) {
        if (UIPopup* popup = UIPopup::Main()) {
            popup->Clear()
                .AddText("#AccountAlreadyLinked")
                .AddButton(LoKeys::Cancel, {}, ButtonStyle::Default, true)
                .AddButton(LoKeys::LogIn, Engine::Action<>::Bind<&LumioAuth::ForgetAndReloadScene>(this),
                           ButtonStyle::Green, true)
                .Open();
        }
    } else if (UIPopup* popup = UIPopup::Main()) {
        popup->Clear()
            .AddText(LinkResultName(result))
            .AddButton(LoKeys::Ok, {}, ButtonStyle::Default, true)
            .Open();
    }
}

void LumioAuth::LinkFacebook(bool forceLink) {
    if (!Manager()->Client.Auth.IsLoggedIn()) {
        Engine::Debug::LogError("Backend is not logged in yet.");
        return;
    }
    Services::FacebookSignIn* facebook = Facebook();
    if (facebook == nullptr) {
        Engine::Debug::LogError("LinkFacebook: no Facebook sign-in");
        return;
    }
    if (!facebook->IsLoggedIn()) {
        const std::vector<std::string> permissions(FB_PERMISSIONS.begin(), FB_PERMISSIONS.end());
        // After a successful sign-in the whole method runs again, because the backend session or
        // the service may have changed while the player was in the dialog. A declined sign-in ends
        // without a message.
        facebook->LogInWithReadPermissions(permissions,
                                           Engine::Action<bool>([this, forceLink](bool signedIn) {
                                               if (signedIn) {
                                                   LinkFacebook(forceLink);
                                               }
                                           }));
        return;
    }
    SendLinkFacebook(forceLink);
}

// Call it only with a Facebook service installed and signed in: the pointer is used unchecked,
// relying on the checks LinkFacebook has just made.
void LumioAuth::SendLinkFacebook(bool forceLink) {
    Manager()->Client.Accounts.LinkFacebookAccount.Execute(
        {Facebook()->AccessTokenText(), forceLink}, [this](const LinkAccountResponse& response) {
            OnLinkResult(response.result, "Facebook Connected", GameEvents::OnFacebookLink);
        });
}

void LumioAuth::LinkPlayServices(bool forceLink) {
    if (!Manager()->Client.Auth.IsLoggedIn()) {
        Engine::Debug::LogError("Backend is not logged in yet.");
        return;
    }
    // After a LogOut this is false even though the service may still have its player. Authenticate
    // then clears the flag and can complete within the call, and the repeated LinkPlayServices
    // passes this check and sends the request.
    if (!GooglePlayServices::IsAuthenticated()) {
        GooglePlayServices::Authenticate(
            Engine::Action<bool, std::string>([this, forceLink](bool success, std::string error) {
                if (success) {
                    LinkPlayServices(forceLink);
                } else if (!error.empty()) {
                    ShowNotification(error);
                }
            }));
        return;
    }
    SendLinkPlayServices(forceLink);
}

void LumioAuth::SendLinkPlayServices(bool forceLink) {
    Manager()->Client.Accounts.LinkPlayServices.Execute(
        {GooglePlayServices::PlayGamesId(), GooglePlayServices::DisplayName(), forceLink},
        [this](const LinkAccountResponse& response) {
            OnLinkResult(response.result, "Google Play Connected", GameEvents::OnPlayServicesLink);
        });
}

void LumioAuth::UnlinkFacebook() {
    // The device signs out at once, without waiting for the backend; the account record and the
    // event follow only when the backend confirms.
    if (Services::FacebookSignIn* facebook = Facebook(); facebook != nullptr && facebook->IsLoggedIn()) {
        facebook->LogOut();
    }
    Manager()->Client.Accounts.UnlinkFacebookAccount.Execute(
        {}, [this](const Lumio::Shared::Queries::OkResponse&) {
            auto& account = Manager()->User.Account;
            if (account.Value) {
                // The published record is shared, so a changed copy replaces it. Whoever holds the
                // old pointer keeps a consistent record, and the change goes through the
                // container's update.
                auto cleared = std::make_shared<Lumio::Shared::Models::UserAccountInfo>(*account.Value);
                cleared->facebookId.clear();
                account.UpdateValue(std::move(cleared));
            }
            GameEvents::OnFacebookLink.Invoke(false);
        });
}

void LumioAuth::UnlinkPlayServices() {
    if (GooglePlayServices::IsAuthenticated()) {
        GooglePlayServices::LogOut();
    }
    Manager()->Client.Accounts.UnlinkPlayServices.Execute(
        {}, [](const Lumio::Shared::Queries::OkResponse&) { GameEvents::OnPlayServicesLink.Invoke(false); });
}

void LumioAuth::LinkGameCenter(bool) {
    Engine::Debug::LogError("Attach Game Center is only available on iOS");
}

void LumioAuth::UnlinkGameCenter() {
    Engine::Debug::LogError("Attach Game Center is only available on iOS");
}

void LumioAuth::ForgetAndReloadScene() {
    if (Services::FacebookSignIn* facebook = Facebook(); facebook != nullptr && facebook->IsLoggedIn()) {
        facebook->LogOut();
    }
    GooglePlayServices::LogOut();
    // Objects kept across scene loads would carry the old player's state into the reloaded scene,
    // so they go before scene 0 loads.
    SharedUtility::DontDestroyOnLoad::RemoveAll();
    const std::string playerId = LocalData::PlayerID();
    // Keeps the id for ForgetPlayerIfAnother, which needs it at the next log-in to tell a
    // returning player from a new one. It has to be saved before the id is cleared below, and an
    // empty id must not replace one kept earlier.
    if (!playerId.empty()) {
        Engine::PlayerPrefs::SetString(LastPlayerIdKey, playerId);
    }
    LocalData::SetPlayerID(std::nullopt);
    Engine::SceneManager::LoadScene(0);
}

void LumioAuth::Destroy() {
    // The ban tear-down runs this before the manager's own destruction does; a second pass would store the
    // emptied settings over the saved ones.
    if (!subscribed_) {
        return;
    }
    auto& network = NetworkOf(Manager());
    // The listeners go before the log-out, so a disconnect caused by this tear-down cannot reach
    // OnDisconnected and start the retry loop again.
    network.OnConnected.Remove(onConnected_);
    network.OnDisconnected.Remove(onDisconnected_);
    Manager()->Client.Auth.OnLogInResponse.Remove(onLogInResponse_);
    Manager()->Client.Auth.OnLogInError.Remove(onLogInError_);
    subscribed_ = false;
    Manager()->Client.Auth.LogOut();
    ConnectionSettings().Destroy();
    // Both routines hold a plain pointer to this object across their waits, so they must be
    // stopped before it goes away.
    Reconnect->Stop();
    FetchSettings->Stop();
}

} // namespace Vorn::Networking
