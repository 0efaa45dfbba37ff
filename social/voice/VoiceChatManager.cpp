/*
 * Runs the voice login for as long as some channel wants to be connected. StartUp waits for the
 * settings, initializes the voice client, waits for a player id and creates the login session.
 * From then on CheckState is the one place that decides between LogIn, a delayed LogOut and
 * nothing; it is called from events and every 180 frames from Update. Channels register through
 * Add and Remove, and ShouldLogIn asks them what they want. Each logout replaces the session, and
 * channels notice this by comparing their owner with Session.
 */
#include "social/voice/VoiceChatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/OnlineTeardown.h"
#include "online/containers/Title.h"
#include "services/voice/MicrophonePermission.h"
#include "services/voice/VoiceTokenIssuer.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceMute.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace Vorn::Game::Social {

using Services::Voice::LoginState;
using SharedUtility::Tools::SafeInvoke;

namespace {

float Now() {
    return Engine::Time::realtimeSinceStartup();
}

} // namespace

// Kept between runs, so a permission changed while the game was closed is noticed at the first
// check.
const SharedUtility::PersistentBool VoiceChatManager::PrevHasPermissions("prev_mic_permission", false);

// Copies only the two designer fields; the session, channels and timers of the target stay its
// own.
VoiceChatManager& VoiceChatManager::operator=(const VoiceChatManager& other) {
    Engine::Behaviour::operator=(other);
    mute = other.mute;
    verbose = other.verbose;
    return *this;
}

const Engine::FieldTable& VoiceChatManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("mute", &VoiceChatManager::mute)
                                  .Field("verbose", &VoiceChatManager::verbose);
    return table;
}

const Lumio::Shared::Models::VoiceChatSettings& VoiceChatManager::Settings() const {
    return Networking::Title::Settings::VoiceChat().Value;
}

// Null until initialization has finished, which also holds ShouldLogIn at false until then.
// StartUp and ShutDown use Installed() instead, because they deal with a client that may not be
// initialized.
Services::Voice::VoiceClient* VoiceChatManager::Client() {
    Services::Voice::VoiceClient* client = Services::Voice::VoiceClient::Installed();
    return client != nullptr && client->IsInitialized() ? client : nullptr;
}

void VoiceChatManager::OnAwake() {
    // The static copy is what VoiceChannel reads, so it has no need of an instance to decide on
    // logging.
    Verbose = verbose;
    // The handlers are only built here. They are added later, in StartUp and CreateSession, once
    // there is something to listen to.
    onSessionProperty_ =
        Engine::Action<const std::string&>::Bind<&VoiceChatManager::OnSessionPropertyChanged>(this);
    onShouldConnect_ = Engine::Action<VoiceChannel*>([this](VoiceChannel*) { CheckState(); });
    onPermission_ = Engine::Action<bool>::Bind<&VoiceChatManager::OnPermissionChanged>(this);
    onSettings_ = Engine::Action<const Lumio::Shared::Models::VoiceChatSettings&>(
        [this](const auto&) { CheckState(); });
    Networking::OnlineTeardown::Join(Networking::OnlineTeardown::Slot::VoiceChatManager, gameObject());
}

void VoiceChatManager::Start() {
    if (!isBeingDestroyed) {
        StartCoroutine(StartUp());
    }
}

Engine::Routine VoiceChatManager::StartUp() {
    auto& settings = Networking::Title::Settings::VoiceChat();
    // The limit counts from the start of the game, not of this routine: a manager started at 170
    // seconds waits at most about 10 more.
    while (settings.Value.serverUri.empty() && Now() < 180.0f) {
        co_await Engine::WaitForSecondsRealtime(0.1f);
    }
    if (settings.Value.serverUri.empty()) {
        Engine::Debug::LogError("Title.Settings.VoiceChat.Value is not set");
        co_return;
    }
    settings.AddListener(onSettings_, Networking::ShouldRaise::True);
    settingsListened_ = true;

    Services::Voice::VoiceClient* client = Services::Voice::VoiceClient::Installed();
    if (client == nullptr) {
        // A platform without voice: nothing to report beyond this line.
        Engine::Debug::Log("VoiceChatManager: no voice client, voice chat is off");
        co_return;
    }
    // Shared with the completion, which may outlive this routine.
    const auto answer = std::make_shared<std::optional<std::string>>();
    const Lumio::Shared::Models::VoiceChatSettings& value = settings.Value;
    client->BeginInitialize({value.serverUri, value.domain, value.tokenIssuer},
                            [answer](const std::string& error) { *answer = error; });
    const Engine::Func<bool> ready = [answer] { return answer->has_value(); };
    co_await Engine::WaitUntil(ready);
    if (!answer->value().empty()) {
        Engine::Debug::LogError("VoiceChatManager: the voice platform did not start: " + answer->value());
        co_return;
    }
    client->StartClient();

    VoiceChatEvents::OnShouldConnectChanged.Add(onShouldConnect_);
    VoiceChatEvents::OnMicrophonePermissionChanged.Add(onPermission_);
    listening_ = true;

    // The login account is built from the player id, so no session can be made before there is
    // one. This wait has no time limit.
    while (LocalData::PlayerID().empty()) {
        co_await Engine::WaitForSecondsRealtime(0.1f);
    }
    CreateSession();
    // Channels may have registered during the waits above, and this check acts on them without
    // waiting for Update.
    CheckState();
}

void VoiceChatManager::Update() {
    // At 60 frames a second this is one pass every three seconds. It also drives login retries,
    // the delayed logout and rejoining of channels, none of which has a timer of its own.
    if (Engine::Time::frameCount() % 180 != 0) {
        return;
    }
    // The permission can change while the app is away; this is where a change is noticed.
    HasPermissions();
    CheckState();
    // Works on a copy, so a callback that adds or removes a channel cannot invalidate the loop.
    const auto channels = Channels;
    for (const auto& channel : channels) {
        if (channel) {
            channel->CheckState();
        }
    }
}

void VoiceChatManager::Add(VoiceChannel* channel) {
    if (channel == nullptr) {
        return;
    }
    const auto found =
        std::find_if(Channels.begin(), Channels.end(),
                     [channel](const Engine::Ref<VoiceChannel>& ref) { return ref.Get() == channel; });
    // Adding a channel twice keeps one entry.
    if (found == Channels.end()) {
        Channels.emplace_back(channel);
    }
}

// The caller must still hold its session here, since it is deleted through the channel's own
// owner, which may be an older login than Session. A second call for the same channel finds no
// entry and returns.
void VoiceChatManager::Remove(VoiceChannel* channel) {
    const auto found =
        std::find_if(Channels.begin(), Channels.end(),
                     [channel](const Engine::Ref<VoiceChannel>& ref) { return ref.Get() == channel; });
    if (found == Channels.end()) {
        return;
    }
    Channels.erase(found);
    // Entries whose channel has been destroyed are dropped along the way.
    std::erase_if(Channels, [](const Engine::Ref<VoiceChannel>& ref) { return !ref; });
    if (channel->Session() != nullptr && channel->SessionOwner()) {
        channel->SessionOwner()->DeleteChannelSession(channel->Session()->Channel());
    }
}

// Having no session reads as logged out, so callers need no null check.
LoginState VoiceChatManager::State() const {
    return Session ? Session->State() : LoginState::LoggedOut;
}

bool VoiceChatManager::ShouldLogIn() const {
    if (Client() == nullptr || !Settings().enabled || Channels.empty()) {
        return false;
    }
    return std::any_of(Channels.begin(), Channels.end(), [](const Engine::Ref<VoiceChannel>& channel) {
        return channel && channel->ShouldConnect();
    });
}

// Delays logout so that a short gap between channels does not cost a new login. With a logOutDelay
// of 30, the last channel going at second 100 sets the deadline to 130; the first check from then
// on logs out, while a channel wanted at 120 sets it back to Forever.
void VoiceChatManager::CheckState() {
    if (ShouldLogIn()) {
        keepLoggedInUntil = Forever;
        LogIn();
    } else if (State() == LoginState::LoggedIn && keepLoggedInUntil == Forever) {
        // The comparison with Forever above makes this run once per idle period. Otherwise every
        // check would push the deadline further away.
        keepLoggedInUntil = Now() + Settings().logOutDelay;
    } else if (Now() >= keepLoggedInUntil) {
        LogOut();
    }
}

// Expects no session; DestroySession must come first so that the old one loses its handler.
void VoiceChatManager::CreateSession() {
    if (Session) {
        Engine::Debug::LogError("Session should be null");
        return;
    }
    Services::Voice::VoiceClient* client = Client();
    if (client == nullptr) {
        return;
    }
    const std::string playerId = LocalData::PlayerID();
    Session = client->GetLoginSession({Settings().tokenIssuer, playerId, Settings().domain, playerId});
    if (Session) {
        Session->OnPropertyChanged.Add(onSessionProperty_);
    }
}

void VoiceChatManager::DestroySession() {
    if (Session) {
        // The handler goes before the reference is released, since others, such as a channel or a
        // pending login, may keep the session alive.
        Session->OnPropertyChanged.Remove(onSessionProperty_);
    }
    Session.reset();
}

void VoiceChatManager::LogIn() {
    if (!Session) {
        Engine::Debug::LogError("VoiceChatManager.LogIn: the login session is missing");
        return;
    }
    // CheckState calls this again and again, so a running attempt, a session not fully logged out
    // and the wait after a failure all end it quietly here.
    if (loginPending_ || Session->State() != LoginState::LoggedOut || Now() < delayLoginUntil) {
        return;
    }
    Services::Voice::VoiceTokenIssuer* issuer = Services::Voice::VoiceTokenIssuer::Installed();
    if (issuer == nullptr) {
        Engine::Debug::LogError("VoiceChatManager.LogIn: no voice token issuer is installed");
        return;
    }
    // Stays set from the token request until the login completes. The session reads as LoggedOut
    // while the token is on its way, so its state alone could not prevent a second request.
    loginPending_ = true;
    const auto session = Session;
    issuer->RequestLoginToken(
        session->Account(), [ref = Engine::Ref<VoiceChatManager>(this),
                             session](const std::optional<std::string>& token, const std::string& error) {
            VoiceChatManager* self = ref.Get();
            if (self == nullptr) {
                return;
            }
            if (!token) {
                self->loginPending_ = false;
                self->OnLoginFailed("no login token: " + error);
                return;
            }
            // The session may have been replaced while the token was fetched. The token was
            // requested for the old session's account, so the attempt is dropped without counting
            // as a failure.
            if (self->Session != session || session->State() != LoginState::LoggedOut) {
                self->loginPending_ = false;
                return;
            }
            session->BeginLogin(self->Settings().serverUri, *token, [ref](const std::string& failure) {
                VoiceChatManager* manager = ref.Get();
                if (manager == nullptr) {
                    return;
                }
                manager->loginPending_ = false;
                if (failure.empty()) {
                    // A success clears the back-off, so the next failure starts again from the
                    // shortest wait.
                    manager->logInFailCount = 0;
                    manager->delayLoginUntil = 0;
                } else {
                    manager->OnLoginFailed(failure);
                }
            });
        });
}

void VoiceChatManager::OnLoginFailed(const std::string& error) {
    Engine::Debug::LogError("VoiceChatManager.LogIn: " + error);
    ++logInFailCount;
    // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the second,
    // up to 128 from the seventh on. The power is capped, the counter is not.
    delayLoginUntil = Now() + std::pow(2.0f, static_cast<float>(std::min(logInFailCount, 7)));
}

// Only starts the logout; the session is replaced when its LoggedOut state arrives in
// OnSessionPropertyChanged.
void VoiceChatManager::LogOut() {
    if (Session && Session->State() != LoginState::LoggedOut && Session->State() != LoginState::LoggingOut) {
        Session->Logout();
    }
}

void VoiceChatManager::OnSessionPropertyChanged(const std::string& property) {
    if (property != "State" || !Session) {
        return;
    }
    const LoginState state = Session->State();
    if (Verbose) {
        Engine::Debug::Log(std::string("VoiceChatManager: login state ") + Services::Voice::ToString(state));
    }
    // Listeners are told first, while Session is still the one whose state changed.
    SafeInvoke(VoiceChatEvents::OnLogInStateChange, state);
    if (state == LoginState::LoggedOut) {
        // A logged-out session is not used again. The fresh one makes pending token answers for
        // the old login drop out, and makes VoiceChannel::Connect ask for a new channel session.
        DestroySession();
        CreateSession();
    }
}

bool VoiceChatManager::HasPermissions() {
    const bool granted = Services::Voice::MicrophonePermission::Granted();
    if (granted == PrevHasPermissions.Value()) {
        return granted;
    }
    if (Verbose) {
        Engine::Debug::Log(std::string("Permission changed Microphone: ") + (granted ? "True" : "False"));
    }
    // Stored before the event is raised, so a listener that calls HasPermissions sees no change
    // and does not raise it again.
    PrevHasPermissions.SetValue(granted);
    SafeInvoke(VoiceChatEvents::OnMicrophonePermissionChanged, granted);
    return granted;
}

void VoiceChatManager::RequestPermissions(const Engine::Action<bool>& callback) {
    if (HasPermissions()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    if (Verbose) {
        Engine::Debug::Log("Requesting permissions Microphone");
    }
    Services::Voice::MicrophonePermission::RequestInstalled();
    if (callback) {
        // The callback gets the state as read right after the request. A grant that comes later is
        // noticed by the check in Update.
        callback(HasPermissions());
    }
}

void VoiceChatManager::OnPermissionChanged(bool granted) {
    // Only a grant needs action; a withdrawn permission leaves the channels as they are.
    if (!granted || Channels.empty()) {
        return;
    }
    if (Verbose) {
        Engine::Debug::Log("Microphone Permission was granted, reconnecting all the cahnnels");
    }
    const auto channels = Channels;
    for (const auto& channel : channels) {
        if (channel) {
            // Only leaves. Channels that should connect are joined again by their CheckState in a
            // later Update pass.
            channel->Disconnect();
        }
    }
}

// Can run on quit and again on destruction, so each flag is cleared after its handlers are
// removed.
void VoiceChatManager::ShutDown() {
    if (listening_) {
        VoiceChatEvents::OnShouldConnectChanged.Remove(onShouldConnect_);
        VoiceChatEvents::OnMicrophonePermissionChanged.Remove(onPermission_);
        listening_ = false;
    }
    if (settingsListened_) {
        Networking::Title::Settings::VoiceChat().RemoveListener(onSettings_);
        settingsListened_ = false;
    }
    // Comes before Uninitialize: with the handler still attached, a LoggedOut raised during the
    // client's shutdown would make OnSessionPropertyChanged create a new session.
    DestroySession();
    if (Services::Voice::VoiceClient* client = Services::Voice::VoiceClient::Installed()) {
        client->Uninitialize();
    }
}

void VoiceChatManager::OnApplicationQuit() {
    if (!isBeingDestroyed) {
        ShutDown();
    }
}

void VoiceChatManager::OnDestroy() {
    // Read before the base class runs, as that may change the flag. An instance already marked as
    // being destroyed skips ShutDown and so does not uninitialize the shared client.
    const bool bound = !isBeingDestroyed;
    MonoSingleton::OnDestroy();
    if (bound) {
        ShutDown();
        Networking::OnlineTeardown::Leave(Networking::OnlineTeardown::Slot::VoiceChatManager, gameObject());
    }
}

} // namespace Vorn::Game::Social
