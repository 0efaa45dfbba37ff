#pragma once
// The voice service in this process, for local runs and tests: one server whose channels every stand-in
// client of the test shares. It checks each login and join token's signature, action, account, channel
// and expiry (the engine's UTC clock) under the key it shares with the issuer, and can be scripted to
// refuse logins and joins and to make a participant speak. Everything it reports reaches the clients on
// the main thread in the next frame.

#include "services/voice/NextFrameQueue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Services::Voice {

class StandInChannelSession;
class StandInVoiceClient;

class StandInVoiceServer {
public:
    static constexpr const char* DefaultUri = "voice://stand-in";
    static constexpr const char* DefaultIssuer = "vorn";

    explicit StandInVoiceServer(std::string signingKey, std::string uri = DefaultUri,
                                std::string issuer = DefaultIssuer);
    StandInVoiceServer(const StandInVoiceServer&) = delete;
    StandInVoiceServer& operator=(const StandInVoiceServer&) = delete;

    const std::string& Uri() const { return uri_; }
    const std::string& Issuer() const { return issuer_; }

    /// The next n logins (or joins) are refused whatever their token.
    void FailNextLogins(int count) { failLogins_ = count; }
    void FailNextJoins(int count) { failJoins_ = count; }
    /// The account's audio reaches every channel it is connected to with this energy; false when its
    /// client's input is muted or it is in no channel.
    bool Speak(const std::string& account, double energy);

    /// Account names connected to a channel, in joining order.
    std::vector<std::string> Members(const std::string& channel) const;
    int LoginsAccepted() const { return loginsAccepted_; }
    int JoinsAccepted() const { return joinsAccepted_; }

    // The stand-in clients' side: an empty text is accepted, otherwise the refusal.
    std::string CheckLogin(const std::string& uri, const std::string& token, const std::string& account);
    std::string CheckJoin(const std::string& token, const std::string& account, const std::string& channel);
    void Enter(const std::shared_ptr<StandInChannelSession>& session);
    void Exit(const StandInChannelSession& session);
    void Register(StandInVoiceClient* client);
    void Unregister(StandInVoiceClient* client);
    NextFrameQueue& Queue() { return queue_; }

private:
    std::string CheckToken(const std::string& token, const std::string& action, const std::string& account,
                           const std::string& channel) const;
    std::vector<std::shared_ptr<StandInChannelSession>> Live(const std::string& channel) const;

    std::string key_;
    std::string uri_;
    std::string issuer_;
    int failLogins_ = 0;
    int failJoins_ = 0;
    int loginsAccepted_ = 0;
    int joinsAccepted_ = 0;
    std::map<std::string, std::vector<std::weak_ptr<StandInChannelSession>>> channels_;
    std::vector<StandInVoiceClient*> clients_;
    NextFrameQueue queue_;
};

} // namespace Services::Voice
