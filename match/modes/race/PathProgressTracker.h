#pragma once
// The race's standing: the scene singleton on the course path's object keeps one progress record per
// player record (PlayerProgress::List) and, at its interval and only while the match is Active, measures
// each hero along the path, sorts the list best first and announces it. Processes with a client update
// often (the HUD shows the places); a dedicated server seldom, since only the ranking matters there.
// Runs on every process. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"

#include <functional>

namespace Vorn::Gameplay {

class PathBase;
class PlayerData;

class PathProgressTracker : public SharedUtility::MonoSingleton<PathProgressTracker> {
    ENGINE_TYPE("Vorn.Gameplay.PathProgressTracker")
public:
    PathProgressTracker() = default;
    PathProgressTracker& operator=(const PathProgressTracker& other);

    float clientUpdateInterval = 0.5f;
    float serverUpdateInterval = 3.5f;

    /// The path on the same object, found on first use; null when there is none.
    PathBase* Path();
    /// The closest distance along the path over its length, rounded to 5 decimals (halves to even); 0
    /// without a path or on a path without length.
    float CalculateProgress(const Engine::Vector3& position);

    /// Tells a shadow clone's player record (the Supers fill it); such records get no progress.
    static inline std::function<bool(const PlayerData&)> IsShadowClone;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawned(PlayerData* player);
    void OnPlayerDestroyed(PlayerData* player);
    void UpdateProgress();

    Engine::Ref<PathBase> m_path;
    float nextUpdate = 0.0f;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
