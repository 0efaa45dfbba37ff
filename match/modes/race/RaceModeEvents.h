#pragma once
// The race's event hub: the match hub plus the checkpoint passes. The authority raises a pass once per
// machine: a dedicated server raises it itself, then every client (a host's own included) raises it from
// the call "RpcPlayerReachedCheckpoint" on channel 0. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "match/ModeEventsBase.h"

#include <cstdint>

namespace Vorn::Gameplay {

class PlayerData;
class RaceCheckpoint;

class RaceModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.RaceModeEvents")
public:
    /// The player (null when a client cannot resolve it), the checkpoint (null when none here has the
    /// id) and the points the pass earned.
    static inline Engine::ClassEvent<PlayerData*, RaceCheckpoint*, int> OnPlayerReachedCheckpoint;

    /// The scene's race hub, found and kept on first use; logs and gives null when there is none.
    static RaceModeEvents* Instance();
    /// The same without logging.
    static bool HasInstance();

    /// Authority only.
    void RaisePlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint,
                                      std::int16_t scoreReward);

    /// The client end of the call (public for the wire tests).
    void RpcPlayerReachedCheckpoint(std::uint8_t checkpointId, std::int16_t scoreReward,
                                    std::uint32_t playerNetId);

    /// The race's events emptied (tests).
    static void ClearAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<RaceModeEvents> m_instance;
};

} // namespace Vorn::Gameplay
