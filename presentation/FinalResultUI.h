#pragma once
// The end-of-match screen's receiving end: on a client it takes the match result from its channel, keeps
// a copy, tells the application (the backend report and mission trackers follow it) and has the match
// hand-off disconnect a few seconds later. Main thread.

#include "engine/core/Behaviour.h"
#include "match/MatchResultMessage.h"
#include "netplay/MessageListeners.h"

namespace Netcode {
class NetworkClient;
}

namespace Vorn::Gameplay {

class FinalResultUI : public Engine::Behaviour, public Networking::IClientListener<MatchResultMessage> {
    ENGINE_TYPE("Vorn.Gameplay.FinalResultUI")
public:
    /// Seconds between the result's arrival and the disconnect.
    static constexpr float DisconnectDelay = 3.0f;

    /// The last result received; empty until one arrives.
    const MatchResultMessage& Result() const { return result_; }
    bool HasResult() const { return hasResult_; }

    void OnClientReceive(Netcode::NetworkConnection& connection, MatchResultMessage& message) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenOnActiveClient();

    MatchResultMessage result_;
    bool hasResult_ = false;
    // Compared only, never followed: the client whose handler table holds the channel's handler.
    const Netcode::NetworkClient* listenedClient_ = nullptr;
};

} // namespace Vorn::Gameplay
