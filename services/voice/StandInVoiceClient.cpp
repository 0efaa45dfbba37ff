/*
 * Runs logins, channel joins and participant lists against the in-process server. A login, logout,
 * connect or disconnect sets its transitional state at once and posts the rest to the server's
 * queue. The posted step goes on only if its session still exists and is still in that state, so a
 * later call or a shutdown cancels it. It then raises the event for that state, does its work and
 * raises the final one before any completion. Participant lists follow the server's calls to
 * Added, Removed and Spoke.
 */
#include "services/voice/StandInVoiceClient.h"

#include <algorithm>
#include <utility>

namespace Services::Voice {

// Reports only a real change, while SetEnergy reports every call. The flag belongs to this
// session's participant object, so nobody else in the channel sees it.
void StandInParticipant::SetLocalMute(bool mute) {
    if (localMute_ != mute) {
        localMute_ = mute;
        session_.OnParticipantUpdated.Invoke(*this);
    }
}

void StandInParticipant::SetEnergy(double energy) {
    // An energy of 1.7 is stored as 1.0, and -0.2 as 0.0.
    energy_ = std::clamp(energy, 0.0, 1.0);
    session_.OnParticipantUpdated.Invoke(*this);
}

StandInChannelSession::StandInChannelSession(StandInVoiceServer& server, StandInLoginSession& login,
                                             ChannelId channel)
    : server_(server), login_(login), channel_(std::move(channel)) {}

const AccountId& StandInChannelSession::Self() const {
    return login_.Account();
}

bool StandInChannelSession::InputMuted() const {
    // Muting is a switch of the whole client, so it holds for all channels of its logins alike.
    return login_.Client().InputMuted();
}

// The vector is a copy, but the participants stay owned by the session; a pointer ends with that
// participant's removal.
std::vector<Participant*> StandInChannelSession::Participants() const {
    std::vector<Participant*> list;
    for (const auto& participant : participants_) {
        list.push_back(participant.get());
    }
    return list;
}

void StandInChannelSession::SetState(ConnectionState state) {
    state_ = state;
    OnStateChanged.Invoke();
}

// The three flags have no effect here; only the token decides about the join.
void StandInChannelSession::BeginConnect(bool, bool, bool, const std::string& joinToken,
                                         Completion completion) {
    auto& queue = server_.Queue();
    // Refusals are posted as well, so the completion does not run inside the call that passed it.
    if (login_.State() != LoginState::LoggedIn) {
        queue.Post([completion] { completion("Not logged in"); });
        return;
    }
    if (state_ != ConnectionState::Disconnected) {
        queue.Post([completion] { completion("Already connected"); });
        return;
    }
    // Assigned without SetState: a second call in the same frame must already see Connecting,
    // while listeners hear of it in the next frame.
    state_ = ConnectionState::Connecting;
    std::weak_ptr<StandInChannelSession> weak = weak_from_this();
    queue.Post([this, weak, joinToken, completion] {
        const auto self = weak.lock();
        // The pointer is tested first because state_ may be read only while the session exists;
        // self then keeps it alive through the handlers below. If a disconnect came in between,
        // the state has moved on and the join ends here without its completion.
        if (!self || state_ != ConnectionState::Connecting) {
            return;
        }
        OnStateChanged.Invoke();
        const std::string error = server_.CheckJoin(joinToken, Self().name, channel_.name);
        if (!error.empty()) {
            SetState(ConnectionState::Disconnected);
            completion(error);
            return;
        }
        SetState(ConnectionState::Connected);
        // Entering follows the state change, so listeners hear of Connected before the first
        // participant, and the completion finds the list filled.
        server_.Enter(self);
        completion(std::string());
    });
}

void StandInChannelSession::BeginDisconnect(Completion completion) {
    if (state_ == ConnectionState::Disconnected || state_ == ConnectionState::Disconnecting) {
        return;
    }
    state_ = ConnectionState::Disconnecting;
    std::weak_ptr<StandInChannelSession> weak = weak_from_this();
    server_.Queue().Post([this, weak, completion] {
        if (!weak.lock() || state_ != ConnectionState::Disconnecting) {
            return;
        }
        OnStateChanged.Invoke();
        Drop();
        if (completion) {
            completion(std::string());
        }
    });
}

void StandInChannelSession::Drop() {
    if (state_ == ConnectionState::Disconnected) {
        return;
    }
    // Leaving the server comes first, so no Added or Spoke from it arrives while the list is being
    // emptied.
    server_.Exit(*this);
    while (!participants_.empty()) {
        // The participant is still in the list while handlers run, so they can read it; pop_back
        // then destroys it.
        OnBeforeParticipantRemoved.Invoke(*participants_.back());
        participants_.pop_back();
    }
    SetState(ConnectionState::Disconnected);
}

// Raises neither OnBeforeParticipantRemoved nor OnStateChanged here, but the others in the channel
// are still told through Exit.
void StandInChannelSession::Silence() {
    if (state_ != ConnectionState::Disconnected) {
        server_.Exit(*this);
    }
    participants_.clear();
    state_ = ConnectionState::Disconnected;
}

void StandInChannelSession::Added(const AccountId& account) {
    participants_.push_back(std::make_unique<StandInParticipant>(account, account == Self(), *this));
    OnParticipantAdded.Invoke(*participants_.back());
}

void StandInChannelSession::Removed(const std::string& account) {
    const auto found = std::find_if(participants_.begin(), participants_.end(), [&](const auto& participant) {
        return participant->Account().name == account;
    });
    if (found == participants_.end()) {
        return;
    }
    OnBeforeParticipantRemoved.Invoke(**found);
    // Searched again because handlers ran since the first search, and a change they made to the
    // vector could invalidate that iterator.
    participants_.erase(
        std::find_if(participants_.begin(), participants_.end(),
                     [&](const auto& participant) { return participant->Account().name == account; }));
}

void StandInChannelSession::Spoke(const std::string& account, double energy) {
    for (const auto& participant : participants_) {
        if (participant->Account().name == account) {
            participant->SetEnergy(energy);
        }
    }
}

void StandInLoginSession::SetState(LoginState state) {
    state_ = state;
    OnPropertyChanged.Invoke("State");
}

void StandInLoginSession::BeginLogin(const std::string& serverUri, const std::string& loginToken,
                                     Completion completion) {
    if (state_ != LoginState::LoggedOut) {
        server_.Queue().Post([completion] { completion("Already logged in"); });
        return;
    }
    state_ = LoginState::LoggingIn;
    std::weak_ptr<StandInLoginSession> weak = weak_from_this();
    server_.Queue().Post([this, weak, serverUri, loginToken, completion] {
        const auto self = weak.lock();
        if (!self || state_ != LoginState::LoggingIn) {
            return;
        }
        OnPropertyChanged.Invoke("State");
        const std::string error = server_.CheckLogin(serverUri, loginToken, account_.name);
        // A refused login goes back to LoggedOut, from where BeginLogin can be called again.
        SetState(error.empty() ? LoginState::LoggedIn : LoginState::LoggedOut);
        completion(error);
    });
}

// Also cancels a login that is still waiting: its posted step finds LoggingOut instead of
// LoggingIn and stops.
void StandInLoginSession::Logout() {
    if (state_ == LoginState::LoggedOut || state_ == LoginState::LoggingOut) {
        return;
    }
    state_ = LoginState::LoggingOut;
    std::weak_ptr<StandInLoginSession> weak = weak_from_this();
    server_.Queue().Post([this, weak] {
        const auto self = weak.lock();
        if (!self || state_ != LoginState::LoggingOut) {
            return;
        }
        OnPropertyChanged.Invoke("State");
        // The channels are dropped while the login still reads LoggingOut, so their Disconnected
        // reports come before LoggedOut.
        for (const auto& [name, channel] : channels_) {
            channel->Drop();
        }
        SetState(LoginState::LoggedOut);
    });
}

ChannelSession& StandInLoginSession::GetChannelSession(const ChannelId& channel) {
    // For a new name operator[] inserts a null pointer, which is filled below; later calls with
    // that name get the same session.
    auto& session = channels_[channel.name];
    if (!session) {
        session = std::make_shared<StandInChannelSession>(server_, *this, channel);
    }
    return *session;
}

void StandInLoginSession::DeleteChannelSession(const ChannelId& channel) {
    const auto found = channels_.find(channel.name);
    if (found == channels_.end()) {
        return;
    }
    // Leaving without reports: the owner has stopped listening.
    const auto session = found->second;
    // The local copy keeps the session alive past the erase, since Exit still needs it.
    channels_.erase(found);
    if (session->State() != ConnectionState::Disconnected) {
        server_.Exit(*session);
    }
}

void StandInLoginSession::Drop() {
    // The channel sessions stay valid for whoever still holds this login; they are only cut off.
    for (const auto& [name, channel] : channels_) {
        channel->Silence();
    }
    // Set without an event. A login or logout still in the queue finds its transitional state gone
    // and stops.
    state_ = LoginState::LoggedOut;
}

StandInVoiceClient::StandInVoiceClient(StandInVoiceServer& server) : server_(server) {
    server_.Register(this);
}

// Shutting down still calls into the server, so the server must outlive its clients.
StandInVoiceClient::~StandInVoiceClient() {
    Uninitialize();
    server_.Unregister(this);
}

void StandInVoiceClient::BeginInitialize(const Credentials& credentials, Completion completion) {
    server_.Queue().Post([this, credentials, completion] {
        if (credentials.serverUri != server_.Uri()) {
            completion("Unknown server " + credentials.serverUri);
            return;
        }
        // Reached only with the server's own address; after a mismatch the flag stays as it was.
        initialized_ = true;
        completion(std::string());
    });
}

std::shared_ptr<LoginSession> StandInVoiceClient::GetLoginSession(const AccountId& account) {
    auto& session = logins_[account.name];
    if (!session) {
        session = std::make_shared<StandInLoginSession>(server_, *this, account);
    }
    return session;
}

StandInLoginSession* StandInVoiceClient::Login(const std::string& account) const {
    const auto found = logins_.find(account);
    return found == logins_.end() ? nullptr : found->second.get();
}

void StandInVoiceClient::Uninitialize() {
    // Counts only shutdowns that had something to end, so the destructor adds nothing after an
    // explicit call unless the client was used again.
    if (initialized_ || !logins_.empty()) {
        ++uninitializeCount_;
    }
    for (const auto& [name, login] : logins_) {
        login->Drop();
    }
    // Whoever still holds a login keeps a cut-off session; the next GetLoginSession for that
    // account builds a new one.
    logins_.clear();
    initialized_ = false;
    started_ = false;
}

} // namespace Services::Voice
