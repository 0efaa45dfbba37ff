#pragma once
// The football's event hub: the match hub plus goalkeeper, ball-owner, crossbar, ball-event and
// round-reset events. Ball events and round resets come from the authority and reach every peer once;
// the others are raised by each peer from its own synchronised state. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "match/ModeEventsBase.h"
#include "match/modes/football/FootballEventType.h"

#include <cstdint>

namespace Vorn::Gameplay {

class BallController;
class LocalTeamGoalpost;

class FootballModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.FootballModeEvents")
public:
    static inline Engine::ClassEvent<int, PlayerData*, PlayerData*> OnGoalkeeperChanged;
    static inline Engine::ClassEvent<BallController*, LocalTeamGoalpost*> OnBallHitCrossbar;
    static inline Engine::ClassEvent<PlayerData*, PlayerData*> OnBallOwnerChanged;
    static inline Engine::ClassEvent<FootballEventType, PlayerData*> OnFootballEvent;
    static inline Engine::ClassEvent<> OnRoundReset;

    /// The scene's hub; logs when there is none.
    static FootballModeEvents* Instance();
    static bool HasInstance();

    static void RaiseOnGoalkeeperChanged(int teamID, std::uint8_t oldGoalkeeperControllerId,
                                         std::uint8_t goalkeeperControllerId);
    static void RaiseOnBallOwnerChanged(std::uint8_t oldControllerId, std::uint8_t ownerControllerId);
    static void RaiseOnBallHitCrossbar(BallController* ball, LocalTeamGoalpost* goalpost);

    /// Authority: raised here on a dedicated server and sent to every client.
    void RaiseOnFootballEvent(FootballEventType eventType, PlayerData* player);
    void RaiseOnRoundReset();

    /// Every football event emptied (tests).
    static void ClearFootballEvents();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RpcOnFootballEvent(std::uint8_t eventType, std::uint32_t playerNetId);
    void RpcOnRoundReset();

    static inline Engine::Ref<FootballModeEvents> m_instance;
};

} // namespace Vorn::Gameplay
