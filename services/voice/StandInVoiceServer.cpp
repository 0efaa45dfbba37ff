/*
 * Decides on logins and joins and keeps, for each channel name, weak pointers to its sessions in
 * joining order. A client's queued step calls CheckLogin or CheckJoin; an accepted join goes on to
 * Enter, which makes the newcomer and the members known to each other, and Exit takes a session
 * out again. Members are reached through Live, whose locked copies keep them alive while their
 * handlers run. Enter, Exit and Speak call the sessions directly; only what is posted to Queue
 * waits for the next frame.
 */
#include "services/voice/StandInVoiceServer.h"

#include "engine/core/Time.h"
#include "services/voice/StandInVoiceClient.h"
#include "services/voice/VoiceToken.h"

#include <algorithm>
#include <utility>

namespace Services::Voice {

// Key and issuer must equal those the tokens were signed with, or CheckToken refuses them.
StandInVoiceServer::StandInVoiceServer(std::string signingKey, std::string uri, std::string issuer)
    : key_(std::move(signingKey)), uri_(std::move(uri)), issuer_(std::move(issuer)) {}

std::string StandInVoiceServer::CheckToken(const std::string& token, const std::string& action,
                                           const std::string& account, const std::string& channel) const {
    const auto claims = VerifyToken(key_, token);
    if (!claims) {
        return "Invalid token";
    }
    // All four claims have to match, so a login token cannot be used to join, nor a token for one
    // channel to enter another.
    if (claims->action != action || claims->issuer != issuer_ || claims->account != account ||
        claims->channel != channel) {
        return "Token not valid for this request";
    }
    // A token that expires at 5000 still passes at 4999 and is refused at 5000.
    if (claims->expiresAtMs <= Engine::Time::UtcNowMilliseconds()) {
        return "Token expired";
    }
    return std::string();
}

std::string StandInVoiceServer::CheckLogin(const std::string& uri, const std::string& token,
                                           const std::string& account) {
    // Checked before the scripted refusals, so a wrong address does not use one up.
    if (uri != uri_) {
        return "Unknown server " + uri;
    }
    // After FailNextLogins(2) two logins are refused without a look at their tokens, and the third
    // is judged by its token.
    if (failLogins_ > 0) {
        --failLogins_;
        return "Login refused";
    }
    std::string error = CheckToken(token, "login", account, std::string());
    if (error.empty()) {
        ++loginsAccepted_;
    }
    return error;
}

std::string StandInVoiceServer::CheckJoin(const std::string& token, const std::string& account,
                                          const std::string& channel) {
    if (failJoins_ > 0) {
        --failJoins_;
        return "Join refused";
    }
    std::string error = CheckToken(token, "join", account, channel);
    if (error.empty()) {
        ++joinsAccepted_;
    }
    return error;
}

std::vector<std::shared_ptr<StandInChannelSession>>
StandInVoiceServer::Live(const std::string& channel) const {
    std::vector<std::shared_ptr<StandInChannelSession>> live;
    if (const auto found = channels_.find(channel); found != channels_.end()) {
        for (const auto& weak : found->second) {
            // A session destroyed without leaving shows up here as expired and is skipped.
            if (auto session = weak.lock()) {
                live.push_back(std::move(session));
            }
        }
    }
    return live;
}

void StandInVoiceServer::Enter(const std::shared_ptr<StandInChannelSession>& session) {
    const std::string& name = session->Channel().name;
    // Taken before the newcomer is stored, so it is not among those present. With A and B inside,
    // the entry of C gives A and B one Added for C each, and C the list A, B, C.
    const auto present = Live(name);
    channels_[name].push_back(session);
    for (const auto& other : present) {
        other->Added(session->Self());
    }
    for (const auto& other : present) {
        session->Added(other->Self());
    }
    session->Added(session->Self());
}

void StandInVoiceServer::Exit(const StandInChannelSession& session) {
    const std::string& name = session.Channel().name;
    auto& members = channels_[name];
    // Sweeps out expired entries too. The leaver is gone before the others are told and gets no
    // Removed itself; clearing its own list is left to the session.
    std::erase_if(members, [&](const std::weak_ptr<StandInChannelSession>& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == &session;
    });
    for (const auto& other : Live(name)) {
        other->Removed(session.Self().name);
    }
}

bool StandInVoiceServer::Speak(const std::string& account, double energy) {
    bool heard = false;
    for (const auto& [name, members] : channels_) {
        const auto live = Live(name);
        const auto speaker = std::find_if(
            live.begin(), live.end(), [&](const auto& session) { return session->Self().name == account; });
        // A muted client or an absent account skips only this channel; the result is true once a
        // single channel was reached.
        if (speaker == live.end() || (*speaker)->InputMuted()) {
            continue;
        }
        heard = true;
        // The speaker's own session is included, so its own participant shows the energy as well.
        for (const auto& session : live) {
            session->Spoke(account, energy);
        }
    }
    return heard;
}

std::vector<std::string> StandInVoiceServer::Members(const std::string& channel) const {
    std::vector<std::string> names;
    for (const auto& session : Live(channel)) {
        names.push_back(session->Self().name);
    }
    return names;
}

void StandInVoiceServer::Register(StandInVoiceClient* client) {
    // Not owned; the client takes itself out in its destructor.
    clients_.push_back(client);
}

void StandInVoiceServer::Unregister(StandInVoiceClient* client) {
    std::erase(clients_, client);
}

} // namespace Services::Voice
