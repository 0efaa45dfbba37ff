#pragma once
// The scene's one way to paint the grids: a sphere around a hit (projectiles) or a capsule between two
// positions (trails, rollers), on every machine that simulates the shot, each on its own grids. Both
// report the points that changed team and the area they stand for; every point reached takes the
// painter's controller id, so scores follow whoever painted last. The manager also counts points over all
// grids and carries the late-join sync: the client's handler of the sync message and the authority's
// sender to a player who connects mid-match. Main thread.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "paint/grid/KDQuery.h"
#include "paint/grid/PaintGridSyncMessage.h"

#include <cstdint>
#include <vector>

namespace Netcode {
class NetworkConnection;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Painting {

class PaintGridManager : public SharedUtility::MonoSingleton<PaintGridManager> {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintGridManager")
public:
    /// Seconds the authority waits after a player connects before sending it the paint.
    static constexpr float LateJoinDelay = 0.5f;

    PaintGridManager() = default;

    /// Paints the points within `radius` of `worldPos`; with 0 < normalMaxAngle < 180.01, only those whose
    /// normal makes less than that angle with `worldNormal`. Returns how many changed team.
    std::int32_t PaintRadius(const PlayerData& playerData, const Engine::Vector3& worldPos,
                             const Engine::Vector3& worldNormal, float radius, float normalMaxAngle,
                             float& totalPaintedArea);
    /// Paints the points within `radius` of the segment; a grid is skipped only when neither end is near it.
    std::int32_t PaintCapsule(const PlayerData& playerData, const Engine::Vector3& worldStartPos,
                              const Engine::Vector3& worldEndPos, float radius, float& totalPaintedArea);

    static std::int32_t GetTotalNodeCount();
    static std::int32_t GetTotalNodeCountByTeamId(std::uint8_t teamId);
    static std::int32_t GetTotalNodeCountByControllerId(std::uint8_t controllerId);

    /// The client's handler: applies a sync message to its grid (logged when there is none).
    void OnPaintGridSyncMessage(Netcode::NetworkConnection& connection, PaintGridSyncMessage& message);
    /// The authority's sender: a connecting player during an Active match with paint down gets, half a
    /// second later, one message per grid and painted team.
    void OnPlayerConnectionChange(PlayerData* player);

    /// Every received sync message, before it is applied, also those that are not.
    Engine::Event<const PaintGridSyncMessage&> OnPaintGridSyncMessageReceived;

    KDQuery Query{2048};
    std::vector<std::int32_t> ResultIndexes;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Engine::Routine SendPaint(Engine::Ref<PlayerData> player);

    bool handlerRegistered_ = false;
    bool senderSubscribed_ = false;
};

} // namespace Vorn::Gameplay::Painting
