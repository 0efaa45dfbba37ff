#include "presentation/FinalResultUI.h"

#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchResultChannel.h"
#include "netcode/NetworkClient.h"
#include "netplay/GameServerConnector.h"

namespace Vorn::Gameplay {

void FinalResultUI::Awake() {
    MatchResultChannel::Register(this);
    ListenOnActiveClient();
}

void FinalResultUI::Update() {
    ListenOnActiveClient();
}

void FinalResultUI::OnDestroy() {
    MatchResultChannel::Unregister(this);
}

// The arena loads before a local match's client exists, so the handler is installed once a client does.
void FinalResultUI::ListenOnActiveClient() {
    Netcode::NetworkClient* client = Netcode::NetworkClient::Active();
    if (client != listenedClient_ && client != nullptr) {
        MatchResultChannel::ClientListen(client);
    }
    listenedClient_ = client;
}

void FinalResultUI::OnClientReceive(Netcode::NetworkConnection&, MatchResultMessage& message) {
    // The received message goes back to its pool when this returns.
    message.CopyTo(result_);
    hasResult_ = true;
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, result_);
    SharedUtility::TaskMaster::AddDelayed(
        [] {
            if (auto* connector = Networking::GameServerConnector::Inst()) {
                connector->Disconnect();
            }
        },
        DisconnectDelay);
}

} // namespace Vorn::Gameplay
