/*
 * Draws missions by weight from a bucket's templates. Each draw fills a temporary pool and removes
 * every template it takes, so one that yields no mission is not tried again and a list entry is
 * used at most once per pool. The pools hold pointers into the generator lists, which must stay
 * unchanged while a draw runs.
 */
#include "missions/MissionBucket.h"

#include "models/utility/RandomDrop.h"

namespace Vorn::Gameplay::Missions {

namespace {

using Pool = Lumio::Utility::RandomDrop<const MissionGenerator*>;

Pool Fill(const std::vector<MissionGenerator>& generators) {
    Pool pool;
    for (const auto& generator : generators) {
        // Templates with a weight of zero or less never enter the pool, which switches them off.
        if (generator.dropWeight > 0) {
            pool.Add(&generator, generator.dropWeight);
        }
    }
    return pool;
}

/// Draws templates out of the pool until `missions` holds `until` or the pool runs dry.
void DrawInto(Pool& pool, std::vector<Lumio::Custom::Mission>& missions, std::size_t until,
              const MissionUnlocks& unlocks) {
    while (pool.Count() > 0 && missions.size() < until) {
        const MissionGenerator* generator = pool.DropAndRemove();
        if (generator == nullptr) {
            return;
        }
        if (auto mission = generator->TryGenerate(unlocks)) {
            missions.push_back(std::move(*mission));
        }
    }
}

// Clamps before the cast: -1 would otherwise become a huge unsigned target and drain the whole
// pool.
std::size_t Count(int drawn) {
    return drawn > 0 ? static_cast<std::size_t>(drawn) : 0;
}

} // namespace

std::vector<Lumio::Custom::Mission> MissionBucket::Generate(const MissionUnlocks& unlocks) const {
    std::vector<Lumio::Custom::Mission> missions;
    Pool pool = Fill(generators);
    DrawInto(pool, missions, Count(dropCount.Drop()), unlocks);
    pool = Fill(impossibleGenerators);
    const std::size_t ordinary = missions.size();
    // The target is a total size based on what was really drawn. With 4 ordinary missions out of 5
    // wanted and 2 impossible ones, it is 6, so impossible missions do not fill the ordinary
    // shortfall.
    DrawInto(pool, missions, ordinary + Count(impossibleDropCount.Drop()), unlocks);
    return missions;
}

std::optional<Lumio::Custom::Mission>
MissionBucket::GenerateSingle(const std::vector<MissionGenerator>& generators,
                              const MissionUnlocks& unlocks) {
    Pool pool = Fill(generators);
    while (pool.Count() > 0) {
        const MissionGenerator* generator = pool.DropAndRemove();
        if (generator == nullptr) {
            return std::nullopt;
        }
        if (auto mission = generator->TryGenerate(unlocks)) {
            return mission;
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Gameplay::Missions
