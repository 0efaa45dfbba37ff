#pragma once
// What a client run saw of its match connection, sampled once a frame: whether it connected, whether the
// connection ended and why, the scene, the match status and the player records. Printed as the exit
// summary. The match's result, when it comes, is printed as it arrives.

#include "match/MatchResultMessage.h"
#include "netplay/MessageListeners.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Vorn::Client {

class MatchWatch : public Networking::IClientListener<Gameplay::MatchResultMessage> {
public:
    explicit MatchWatch(std::string endpoint);
    ~MatchWatch() override;
    MatchWatch(const MatchWatch&) = delete;
    MatchWatch& operator=(const MatchWatch&) = delete;

    /// The server sent the match's result: the match is over.
    bool HasResult() const { return hasResult_; }
    void OnClientReceive(Netcode::NetworkConnection& connection, Gameplay::MatchResultMessage& message) override;

    /// After each frame.
    void Sample();
    /// The connection was refused or has been lost (after it was made).
    bool Ended() const { return ended_; }
    bool Connected() const { return connected_; }
    /// The server never answered: counted as refused.
    void GiveUp(std::string reason) {
        ended_ = true;
        reason_ = std::move(reason);
    }
    /// The summary lines, on standard output.
    void PrintSummary() const;

private:
    std::string endpoint_;
    std::string scene_;
    std::string status_ = "None";
    std::string reason_;
    int records_ = 0;
    int controllerId_ = 0;
    int teamId_ = 0;
    bool connected_ = false;
    bool ended_ = false;
    bool hasResult_ = false;
    const void* listenedClient_ = nullptr;
};

} // namespace Vorn::Client
