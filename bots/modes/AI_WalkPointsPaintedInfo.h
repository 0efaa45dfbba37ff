#pragma once
// How much paint lies around each safe spot: for every SafeSpot walk point, how many grid points within
// its radius each team has painted (entry 0: unpainted), refreshed one spot at a time so that all are
// refreshed once per period. The paint bots ask it for the least painted spots of their team. A scene
// singleton; works on the match server only.

#include "bots/IBotPaintWeapon.h"
#include "bots/WalkPoint.h"
#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

class AI_WalkPointsPaintedInfo : public SharedUtility::MonoSingleton<AI_WalkPointsPaintedInfo> {
    ENGINE_TYPE("Vorn.Gameplay.AI_WalkPointsPaintedInfo")
public:
    /// The radius of a lone safe spot, which has no neighbour to size it by.
    static constexpr float LoneSpotRadius = 5.0f;
    /// A spot's radius as a share of the distance to its nearest neighbour.
    static constexpr float RadiusShare = 0.6816901f;

    struct Info {
        float radius = 1.0f;
        /// By team id; entry 0 counts unpainted points.
        std::vector<std::int32_t> teamValues;

        /// Other teams' points count 1.5 (truncated per team), unpainted points 1 unless t is 0, t's own 0.
        std::int32_t GetUnpaintedScore(std::uint8_t t) const;
    };
    using Result = std::pair<std::shared_ptr<WalkPoint>, const Info*>;
    /// By score ascending, one entry per score.
    using SortedList = std::map<std::int32_t, Result>;

    AI_WalkPointsPaintedInfo();
    AI_WalkPointsPaintedInfo& operator=(const AI_WalkPointsPaintedInfo& other);
    static const Engine::FieldTable& DesignerFields();

    static bool TryFindMaxUnpainted(std::uint8_t teamIdx, Result& result);
    static bool TryFindMinUnpainted(std::uint8_t teamIdx, Result& result);
    /// Keeps in `sortedList` the highest distinct scores of the spots within `maxDistance` of `origin`, at
    /// most `maxCount`; answers how many it holds.
    static int FindUnpaintedSorted(std::uint8_t teamIdx, const Engine::Vector3& origin, float maxDistance,
                                   int maxCount, SortedList& sortedList);
    /// The sorted-list step of FindUnpaintedSorted over scores in order.
    static int KeepHighestScores(const std::vector<std::pair<std::int32_t, Result>>& scored, int maxCount,
                                 SortedList& sortedList);

    /// Recounts the paint around one spot.
    void Refresh(const std::shared_ptr<WalkPoint>& point);

    float totalUpdatePeriod = 5.0f;
    float intervalPerPoint = 0.1f;
    float prevUpdateTime = 0.0f;
    int pointIdx = 0;
    /// In the order the spots were first refreshed; entries stay where they are as more are added.
    std::deque<std::pair<std::shared_ptr<WalkPoint>, Info>> Infos;
    std::unique_ptr<IBotGridQuery> Query;
    std::vector<std::int32_t> ResultIndexes;

protected:
    void Start() override;
    void Update() override;

private:
    Info* Find(const WalkPoint* point);
    bool working_ = false;
};

} // namespace Vorn::Gameplay
