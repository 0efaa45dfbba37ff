/*
 * Turns a channel name and an active flag into a joined or left voice session. The setters
 * recompute shouldConnect_; a change runs CheckState and raises an event that lets
 * VoiceChatManager log in or out. Joining needs a logged-in manager, so a wish made earlier is
 * carried out by the CheckState calls the manager repeats from Update. Connect ties the session to
 * the login it was made on, asks the installed issuer for a token and then connects, with
 * joinPending_ covering the whole wait. Start registers with the manager, and Destroy and
 * OnDestroy unregister.
 */
#include "social/voice/VoiceChannel.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "services/voice/VoiceTokenIssuer.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceChatManager.h"

namespace Vorn::Game::Social {

using Services::Voice::ConnectionState;
using Services::Voice::LoginState;
using SharedUtility::Tools::SafeInvoke;

namespace {

VoiceChatManager* Manager() {
    return VoiceChatManager::HasInstanceCheck() ? VoiceChatManager::Inst() : nullptr;
}

bool LoggedIn(const VoiceChatManager* manager) {
    return manager != nullptr && manager->State() == LoginState::LoggedIn;
}

} // namespace

void VoiceChannel::SetIsActive(bool active) {
    if (isActive_ != active) {
        isActive_ = active;
        SetShouldConnect(GetShouldConnect());
    }
}

// The session keeps the id it was made with, so changing rooms takes a new component, as
// RoomVoiceChannels::Join does, not a new id on a connected one.
void VoiceChannel::SetChannelId(const std::string& id) {
    if (channelId_ != id) {
        channelId_ = id;
        SetShouldConnect(GetShouldConnect());
    }
}

bool VoiceChannel::GetShouldConnect() const {
    return isActive_ && !channelId_.empty();
}

void VoiceChannel::SetShouldConnect(bool value) {
    if (shouldConnect_ == value) {
        return;
    }
    shouldConnect_ = value;
    // When logged out this does nothing. The event after it prompts the manager to log in, and a
    // later periodic check makes the join.
    CheckState();
    SafeInvoke(VoiceChatEvents::OnShouldConnectChanged, this);
}

void VoiceChannel::Start() {
    VoiceChatManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    // ShouldLogIn looks only at registered channels, so a flag set before this point is first
    // counted at the manager's next check.
    manager->Add(this);
    if (LoggedIn(manager) || shouldConnect_) {
        CheckState();
    }
}

void VoiceChannel::CheckState() {
    if (!LoggedIn(Manager())) {
        return;
    }
    if (shouldConnect_) {
        Connect();
    } else {
        Disconnect();
    }
}

// The actions are kept in members because removal needs the same objects that were added. Call it
// with true once for each new session, since a second call would overwrite them.
void VoiceChannel::Hook(bool add) {
    if (session_ == nullptr) {
        return;
    }
    if (add) {
        onAdded_ = Engine::Action<Services::Voice::Participant&>([this](Services::Voice::Participant& p) {
            SafeInvoke(VoiceChatEvents::OnParticipantAdded, this, &p);
        });
        onRemoved_ = Engine::Action<Services::Voice::Participant&>([this](Services::Voice::Participant& p) {
            SafeInvoke(VoiceChatEvents::OnParticipantRemoved, this, &p);
        });
        onUpdated_ = Engine::Action<Services::Voice::Participant&>([this](Services::Voice::Participant& p) {
            SafeInvoke(VoiceChatEvents::OnParticipantUpdated, this, &p);
        });
        session_->OnParticipantAdded.Add(onAdded_);
        session_->OnBeforeParticipantRemoved.Add(onRemoved_);
        session_->OnParticipantUpdated.Add(onUpdated_);
    } else {
        session_->OnParticipantAdded.Remove(onAdded_);
        session_->OnBeforeParticipantRemoved.Remove(onRemoved_);
        session_->OnParticipantUpdated.Remove(onUpdated_);
    }
}

// A session of a login that has since been replaced is dropped; the next join makes one on the new login.
void VoiceChannel::Forget() {
    Hook(false);
    session_ = nullptr;
    owner_.reset();
}

void VoiceChannel::Connect() {
    VoiceChatManager* manager = Manager();
    if (!LoggedIn(manager)) {
        Engine::Debug::LogError("Can't join a channel when not logged in.");
        return;
    }
    // Sessions belong to one login. After a logout the manager holds a new LoginSession, so a
    // session of the old one cannot be used to join.
    if (session_ != nullptr && owner_ != manager->Session) {
        owner_->DeleteChannelSession(session_->Channel());
        Forget();
    }
    if (session_ == nullptr) {
        const auto& settings = manager->Settings();
        owner_ = manager->Session;
        session_ = &owner_->GetChannelSession({settings.tokenIssuer, channelId_, settings.domain, false});
        Hook(true);
    }
    const ConnectionState state = session_->State();
    // While the token is being fetched the session still reads as Disconnected. Only joinPending_
    // keeps the periodic checks from asking for a second token in that time.
    if (joinPending_ || state == ConnectionState::Connected || state == ConnectionState::Connecting) {
        return;
    }
    Services::Voice::VoiceTokenIssuer* issuer = Services::Voice::VoiceTokenIssuer::Installed();
    if (issuer == nullptr) {
        Engine::Debug::LogError("Could not connect to channel: no voice token issuer is installed");
        return;
    }
    joinPending_ = true;
    const auto owner = owner_;
    // The answer may come after the component or the login is gone. The Ref turns null for a
    // destroyed component, and the captured owner keeps the old login alive for comparison.
    issuer->RequestJoinToken(
        owner->Account(), session_->Channel(),
        [ref = Engine::Ref<VoiceChannel>(this), owner](const std::optional<std::string>& token,
                                                       const std::string& error) {
            VoiceChannel* self = ref.Get();
            if (self == nullptr) {
                return;
            }
            if (!token) {
                self->joinPending_ = false;
                Engine::Debug::LogError("Could not connect to channel: " + error);
                return;
            }
            // The token was asked for one login and one channel, so it is dropped if either
            // changed or the session is no longer Disconnected. Clearing joinPending_ lets the
            // next check start afresh.
            if (self->owner_ != owner || self->session_ == nullptr ||
                owner->State() != LoginState::LoggedIn ||
                self->session_->State() != ConnectionState::Disconnected) {
                self->joinPending_ = false;
                return;
            }
            self->session_->BeginConnect(true, false, true, *token, [ref](const std::string& failure) {
                VoiceChannel* channel = ref.Get();
                if (channel == nullptr) {
                    return;
                }
                // Cleared on success and failure alike; after a failure the manager's next
                // periodic check tries the join again.
                channel->joinPending_ = false;
                if (!failure.empty()) {
                    Engine::Debug::LogError("Could not connect to channel: " + failure);
                } else if (VoiceChatManager::Verbose) {
                    Engine::Debug::Log("VoiceChannel: joined " + channel->channelId_);
                }
            });
        });
}

// Leaves the session object in place, so a later Connect on the same login reuses it.
void VoiceChannel::Disconnect() {
    if (session_ == nullptr || !VoiceChatManager::HasInstance()) {
        return;
    }
    VoiceChatManager* manager = VoiceChatManager::Inst();
    if (manager == nullptr || manager->IsBeingDestroyed()) {
        return;
    }
    const ConnectionState state = session_->State();
    if (state == ConnectionState::Disconnected || state == ConnectionState::Disconnecting) {
        return;
    }
    // The name is copied because the component may be destroyed before the completion runs.
    session_->BeginDisconnect([name = channelId_](const std::string&) {
        if (VoiceChatManager::Verbose) {
            Engine::Debug::Log("VoiceChannel: left " + name);
        }
    });
}

void VoiceChannel::Destroy() {
    destroying_ = true;
    Disconnect();
    if (VoiceChatManager* manager = Manager()) {
        Hook(false);
        // Remove reads Session() and SessionOwner() to delete the channel session from its login,
        // so both must be cleared after this call, not before.
        manager->Remove(this);
        session_ = nullptr;
        owner_.reset();
    }
    Engine::Object::Destroy(this);
}

// Also covers components destroyed without a call to Destroy. After Destroy the session is already
// null and the channel unregistered, so these steps find nothing to do.
void VoiceChannel::OnDestroy() {
    Disconnect();
    Hook(false);
    if (VoiceChatManager* manager = Manager()) {
        manager->Remove(this);
    }
    session_ = nullptr;
    owner_.reset();
}

} // namespace Vorn::Game::Social
