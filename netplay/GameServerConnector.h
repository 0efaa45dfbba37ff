#pragma once
// The client's bridge from matchmaking and custom rooms to a running match: connects to an assigned game
// server, or hosts a local match against bots when an assigned ticket has no match; the main menu ends
// either. A scene singleton of the menu and match scenes; client only, main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/TicketMessages.h"
#include "netplay/LocalMatchRules.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Networking {

class GameServerConnector : public SharedUtility::MonoSingleton<GameServerConnector> {
    ENGINE_TYPE("Vorn.Networking.GameServerConnector")
public:
    using Ticket = Lumio::Shared::Queries::Ticket;

    /// Scenes the next local match should use; cleared when one starts.
    static inline std::vector<std::string> LocalGamePreferredSceneIds;

    /// The game server's address, "local" for a local match, none after disconnecting.
    std::optional<std::string> Endpoint;
    /// Real time at which a pending local match starts; below 1: none pending.
    float startLocalMatchTimestamp = 0;

    void Connect(const std::string& endpoint);
    void Disconnect();
    void ExitToMenu();
    void StartLocalMatch();
    void StartLocalMatch(const std::string& modeId);

    void OnMatchCreated(const Ticket& ticket);
    void OnTicketAssigned(const Ticket& ticket);
    void OnTicketUnassigned(const Ticket&) {}
    void OnRoomUpdated(const LocalMatchRules::RoomPtr& room);
    void OnSceneLoading(std::string sceneName);

    /// The networking library's manager object, copied for each connection or local match.
    Engine::Ref<Engine::GameObject> networkManagerTemplate;

    /// The random source of scene picks and match ids (tests fix it).
    LocalMatchRules::PickIndex pickIndex;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine ReconnectWhenMenuReady(std::string endpoint);
    void Subscribe(bool add);
    static const Ticket* CurrentTicket();

    LocalMatchRules::RoomPtr prevRoom_;
    bool subscribed_ = false;
    bool startingLocalMatch_ = false;
};

} // namespace Vorn::Networking
