/*
 * Counts grid cells by team value around each safe spot and uses the counts to rank spots by how
 * much a team has left to paint. On the server, Start sets a pace and Update refreshes spots in
 * rotation, one Refresh per interval; the static finders only score stored counts and never read
 * the grids. Their answers may thus lag the paint, and spots not yet refreshed are absent. A
 * Result points at an Info inside Infos, so it holds only while that entry stays in place.
 */
#include "bots/modes/AI_WalkPointsPaintedInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "match/Teams.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {

namespace {

constexpr int PaintedInfoQueryCapacity = 2048;
// A spot counts the grids whose bounds, widened by this, hold it.
constexpr float GridMargin = 1.0f;

std::size_t TeamSlots() {
    // One more than the number of teams, since slot 0 counts the cells whose team value is 0.
    return Teams::List().size() + 1;
}

} // namespace

// Cells of other teams weigh 1.5, cells of value 0 weigh 1, and the team's own cells add nothing.
// For team 1 and counts {10, 40, 7} that is 7 * 15 / 10 = 10, cut to a whole number, plus 10, so
// 20. For t = 0, slot 0 is its own and is left out.
std::int32_t AI_WalkPointsPaintedInfo::Info::GetUnpaintedScore(std::uint8_t t) const {
    std::int32_t score = 0;
    for (std::size_t i = 1; i < teamValues.size(); ++i) {
        if (i != t) {
            score += teamValues[i] * 15 / 10;
        }
    }
    if (t != 0 && !teamValues.empty()) {
        score += teamValues[0];
    }
    return score;
}

AI_WalkPointsPaintedInfo::AI_WalkPointsPaintedInfo() {
    ResultIndexes.reserve(128);
}

// Only the designer's period is copied; gathered counts and the update position are not.
AI_WalkPointsPaintedInfo& AI_WalkPointsPaintedInfo::operator=(const AI_WalkPointsPaintedInfo& other) {
    MonoSingleton::operator=(other);
    totalUpdatePeriod = other.totalUpdatePeriod;
    return *this;
}

const Engine::FieldTable& AI_WalkPointsPaintedInfo::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("totalUpdatePeriod", &AI_WalkPointsPaintedInfo::totalUpdatePeriod);
    return table;
}

void AI_WalkPointsPaintedInfo::Start() {
    if (!Netcode::NetworkServer::active()) {
        Engine::Object::Destroy(this);
        return;
    }
    const WalkPoint::List& spots = WalkPoint::OfType(WalkTargetType::SafeSpot);
    // Without spots working_ is not set, so Update stays idle; this also keeps the division below
    // from dividing by zero.
    if (spots.empty()) {
        Engine::Debug::LogError("WalkPoint.Filtered[WalkTargetType.SafeSpot] is empty");
        return;
    }
    if (PaintBotViews::CreateQuery) {
        Query = PaintBotViews::CreateQuery(PaintedInfoQueryCapacity);
    }
    // A period of 2 s over 40 spots gives one spot every 0.05 s. The interval is fixed here, so a
    // later change in the number of spots alters how long a full round takes.
    intervalPerPoint = totalUpdatePeriod / static_cast<float>(spots.size());
    prevUpdateTime = Engine::Time::time();
    working_ = true;
}

void AI_WalkPointsPaintedInfo::Update() {
    if (!working_) {
        return;
    }
    const WalkPoint::List& spots = WalkPoint::OfType(WalkTargetType::SafeSpot);
    // An interval of 0 or less would never let prevUpdateTime catch up with the clock, and the
    // loop below would not end.
    if (spots.empty() || intervalPerPoint <= 0.0f) {
        return;
    }
    const float now = Engine::Time::time();
    // Catches up after a long frame: with 0.05 s per spot, 0.12 s refreshes two spots. Stepping by
    // the interval instead of jumping to now keeps the remaining 0.02 s for the next frame.
    while (now > prevUpdateTime + intervalPerPoint) {
        pointIdx = (pointIdx + 1) % static_cast<int>(spots.size());
        prevUpdateTime += intervalPerPoint;
        Refresh(spots[static_cast<std::size_t>(pointIdx)]);
    }
}

AI_WalkPointsPaintedInfo::Info* AI_WalkPointsPaintedInfo::Find(const WalkPoint* point) {
    for (auto& entry : Infos) {
        if (entry.first.get() == point) {
            return &entry.second;
        }
    }
    return nullptr;
}

void AI_WalkPointsPaintedInfo::Refresh(const std::shared_ptr<WalkPoint>& point) {
    if (!point) {
        return;
    }
    const std::size_t slots = TeamSlots();
    Info* info = Find(point.get());
    if (info != nullptr) {
        // Zeroes the old counts but keeps slots that were added for team values beyond the team
        // list.
        info->teamValues.assign(std::max(slots, info->teamValues.size()), 0);
    } else {
        Info made;
        made.teamValues.assign(slots, 0);
        const std::shared_ptr<WalkPoint> other =
            WalkPoint::FindNearest(WalkPoint::OfType(WalkTargetType::SafeSpot), point->position, point.get());
        // The radius scales with the distance to the nearest other spot and is set only when the
        // entry is made; later refreshes reuse it.
        made.radius = other ? (other->position - point->position).Magnitude() * RadiusShare : LoneSpotRadius;
        Infos.emplace_back(point, std::move(made));
        info = &Infos.back().second;
    }
    // Without a query or grids the entry still exists with zero counts, so the finders can return
    // the spot with score 0.
    if (!Query || !PaintBotViews::ForEachGrid) {
        return;
    }
    PaintBotViews::ForEachGrid([&](const IBotPaintGrid& grid) {
        // The bounds are compared in the grid's own space, so the spot is converted first. The
        // margin lets in a spot slightly outside, such as one 0.6 above the top.
        const Engine::Vector3 at = grid.WorldToGridPosition(point->position);
        const Engine::Vector3 low = grid.MinPos();
        const Engine::Vector3 high = grid.MaxPos();
        if (at.x < low.x - GridMargin || at.y < low.y - GridMargin || at.z < low.z - GridMargin ||
            at.x > high.x + GridMargin || at.y > high.y + GridMargin || at.z > high.z + GridMargin) {
            return;
        }
        // The indexes mean something only within one grid, so each grid starts with an empty list,
        // while the counts add up over all grids.
        ResultIndexes.clear();
        Query->Radius(grid, at, info->radius, ResultIndexes);
        for (const std::int32_t index : ResultIndexes) {
            const std::size_t team = grid.TeamValue(index);
            if (team >= info->teamValues.size()) {
                info->teamValues.resize(team + 1, 0);
            }
            ++info->teamValues[team];
        }
    });
}

// Ties go to the entry that comes first in Infos. When it returns false, result is left as it was.
bool AI_WalkPointsPaintedInfo::TryFindMaxUnpainted(std::uint8_t teamIdx, Result& result) {
    const AI_WalkPointsPaintedInfo* self = HasInstanceCheck() ? Inst() : nullptr;
    if (self == nullptr || self->Infos.empty()) {
        return false;
    }
    std::int32_t best = std::numeric_limits<std::int32_t>::min();
    for (const auto& [point, info] : self->Infos) {
        const std::int32_t score = info.GetUnpaintedScore(teamIdx);
        if (score > best) {
            best = score;
            result = {point, &info};
        }
    }
    return true;
}

bool AI_WalkPointsPaintedInfo::TryFindMinUnpainted(std::uint8_t teamIdx, Result& result) {
    const AI_WalkPointsPaintedInfo* self = HasInstanceCheck() ? Inst() : nullptr;
    if (self == nullptr || self->Infos.empty()) {
        return false;
    }
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    for (const auto& [point, info] : self->Infos) {
        const std::int32_t score = info.GetUnpaintedScore(teamIdx);
        if (score < best) {
            best = score;
            result = {point, &info};
        }
    }
    return true;
}

// Equal scores share one key, so only the first such spot is kept. With the lowest score at the
// front, maxCount 2 and scores 5, 9, 9, 7: 5 and 9 go in, the second 9 is skipped, and 7 goes in
// and pushes out 5, leaving 7 and 9. The return value is 2; entries already in the list compete
// but are not counted.
int AI_WalkPointsPaintedInfo::KeepHighestScores(const std::vector<std::pair<std::int32_t, Result>>& scored,
                                                int maxCount, SortedList& sortedList) {
    int count = 0;
    for (const auto& [score, entry] : scored) {
        if (!sortedList.emplace(score, entry).second) {
            continue;
        }
        if (count < maxCount) {
            ++count;
        } else {
            sortedList.erase(sortedList.begin());
        }
    }
    return count;
}

int AI_WalkPointsPaintedInfo::FindUnpaintedSorted(std::uint8_t teamIdx, const Engine::Vector3& origin,
                                                  float maxDistance, int maxCount, SortedList& sortedList) {
    const AI_WalkPointsPaintedInfo* self = HasInstanceCheck() ? Inst() : nullptr;
    if (self == nullptr) {
        return 0;
    }
    std::vector<std::pair<std::int32_t, Result>> scored;
    scored.reserve(self->Infos.size());
    for (const auto& [point, info] : self->Infos) {
        // A spot exactly at maxDistance is included. The pointer needs no check, since Refresh
        // never stores a null spot.
        if ((point->position - origin).SqrMagnitude() <= maxDistance * maxDistance) {
            scored.emplace_back(info.GetUnpaintedScore(teamIdx), Result{point, &info});
        }
    }
    return KeepHighestScores(scored, maxCount, sortedList);
}

} // namespace Vorn::Gameplay
