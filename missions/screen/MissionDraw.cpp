/*
 * Picks one mission from a pool by trying filters from strict to loose until
 * MissionBucket::GenerateSingle returns one. The filters loosen only the rule about trackers; the
 * unlocks are passed unchanged to every attempt. An empty result means that even the whole pool
 * gave nothing, and callers must handle it.
 */
#include "missions/screen/MissionDraw.h"

#include "missions/MissionBucket.h"

#include <algorithm>

namespace Vorn::Gameplay::Missions {

namespace {

bool Used(const std::vector<Lumio::Custom::Mission>& set, const std::string& tracker) {
    return std::any_of(set.begin(), set.end(),
                       [&](const Lumio::Custom::Mission& m) { return m.tracker.value_or("") == tracker; });
}

// Returns copies in pool order and leaves the pool itself unchanged.
std::vector<MissionGenerator> Where(const std::vector<MissionGenerator>& pool,
                                    const std::function<bool(const MissionGenerator&)>& keep) {
    std::vector<MissionGenerator> kept;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

std::optional<Lumio::Custom::Mission> MissionDraw::Reroll(const std::vector<MissionGenerator>& pool,
                                                          const std::vector<Lumio::Custom::Mission>& set,
                                                          const std::string& currentTracker,
                                                          const MissionUnlocks& unlocks) {
    // With trackers a, b and c in both pool and set, this filter keeps no template. When a is
    // being rerolled, the next one keeps b and c, so the player still gets a different kind of
    // mission.
    auto drawn = MissionBucket::GenerateSingle(
        Where(pool, [&](const MissionGenerator& g) { return !Used(set, g.tracker); }), unlocks);
    if (!drawn) {
        drawn = MissionBucket::GenerateSingle(
            Where(pool, [&](const MissionGenerator& g) { return g.tracker != currentTracker; }), unlocks);
    }
    if (!drawn) {
        // Last resort: the same tracker may come back, which is preferred to no mission.
        drawn = MissionBucket::GenerateSingle(pool, unlocks);
    }
    return drawn;
}

std::optional<Lumio::Custom::Mission> MissionDraw::Bonus(const std::vector<MissionGenerator>& pool,
                                                         const std::vector<Lumio::Custom::Mission>& set,
                                                         const MissionUnlocks& unlocks) {
    auto drawn = MissionBucket::GenerateSingle(
        Where(pool, [&](const MissionGenerator& g) { return !Used(set, g.tracker); }), unlocks);
    // No mission is being replaced here, so there is no middle step that excludes a current
    // tracker.
    if (!drawn) {
        drawn = MissionBucket::GenerateSingle(pool, unlocks);
    }
    return drawn;
}

} // namespace Vorn::Gameplay::Missions
