#pragma once
// The match's particle pools: the hit sparks and ball kicks seen in the local side's and the other side's
// colours, the crown's change of owner, a chicken brought home, a racer at a checkpoint, and the named
// pools the Supers share. Systems handed out by GetFromPool are taken back under this object
// once they stop; the hit sparks stay under the aggressor until a pool hands them out again. On a machine
// that draws it also serves the match objects' named particles. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "match/IMatchPresentation.h"
#include "match/MatchTypes.h"
#include "match/modes/football/FootballEventType.h"
#include "presentation/particles/ParticlePool.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Vorn::Gameplay {
class ChickenArenaBase;
class ChickenObject;
class CrownObject;
class PlayerData;
class RaceCheckpoint;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Other {

class GameplayParticles : public SharedUtility::MonoSingleton<GameplayParticles> {
    ENGINE_TYPE("Vorn.Gameplay.Other.GameplayParticles")
public:
    GameplayParticles() = default;
    GameplayParticles& operator=(const GameplayParticles& other);

    ParticlePool crownOwnerChanged;
    ParticlePool chickenDelivered;
    ParticlePool checkpointReached;
    bool alwaysPlayCheckpoints = false;
    bool playCheckpointsOnScored = false;
    bool playCheckpointsOnFinish = false;
    std::vector<ParticlePool> blueHit;
    std::vector<ParticlePool> redHit;
    std::vector<ParticlePool> blueBallKick;
    std::vector<ParticlePool> redBallKick;

    /// The Supers' named pools.
    std::map<std::string, std::vector<ParticlePool>> Pools;

    /// One new pool per template under the id, replacing what it held.
    void CreatePool(const std::string& id, const std::vector<Engine::ParticleSystem*>& templates);
    /// A system of a random pool of the id, tracked until it stops; unplayed. Null for an id never created
    /// (logged once per id) or one without pools.
    Engine::ParticleSystem* GetFromPool(const std::string& id);
    /// A random pool of `blue` or `red` by the actor's team as seen from the local team; null when that
    /// array is empty.
    ParticlePool* GetParticlePool(std::vector<ParticlePool>& blue, std::vector<ParticlePool>& red,
                                  std::uint8_t teamId);
    /// A pool index below `count`, drawn from the particles' own generator.
    std::size_t Pick(std::size_t count);
    /// Whether an actor of `teamId` is shown in the blue colours with the local player on `localTeam`.
    static bool SeenAsBlue(std::uint8_t teamId, std::uint8_t localTeam);

    /// The hit sparks of one damage report.
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t damageType, std::uint8_t flags);

    /// Follows the events of the mode now played that have an effect here.
    void OnGameplayModeChanged(GameplayMode mode);
    void OnCrownOwnerChanged(PlayerData* newOwner, PlayerData* oldOwner, CrownObject* crown);
    void OnChickenEnteredBase(PlayerData* carrier, ChickenObject* chicken, ChickenArenaBase* base);
    void OnPlayerReachedCheckpoint(PlayerData* racer, RaceCheckpoint* checkpoint, int reward);
    void FootballEvent(FootballEventType type, PlayerData* player);

    /// Systems handed out by GetFromPool and not yet taken back.
    std::size_t PlayingCount() const { return playing.size(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Plays a system of the pool at `position` under `parent`, tracked until it stops.
    void PlayTracked(ParticlePool& pool, const Engine::Vector3& position, Engine::Transform* parent);
    void UnsubscribeModes();

    std::vector<Engine::Ref<Engine::ParticleSystem>> playing;
    bool crownSubscribed_ = false;
    bool chickenSubscribed_ = false;
    bool raceSubscribed_ = false;
    bool footballSubscribed_ = false;
    std::set<std::string> reportedIds_;
    /// The pools' picks: never the game's generator, whose draws decide the match.
    std::minstd_rand draws_{1};
    bool subscribed_ = false;
};

/// The match objects' named particles ("blueHit", "redHit", or a Super's pool) played at a point through
/// the scene's GameplayParticles; sounds and slow motion go on to `next`.
class ParticlesMatchPresentation : public IMatchPresentation {
public:
    explicit ParticlesMatchPresentation(IMatchPresentation& next) : next_(next) {}
    void PlaySound(const std::string& set, const Engine::Vector3& at) override { next_.PlaySound(set, at); }
    void PlayParticle(const std::string& pool, const Engine::Vector3& at) override;
    void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset) override {
        next_.PlaySlowMotion(hero, preset);
    }

private:
    IMatchPresentation& next_;
};

} // namespace Vorn::Gameplay::Other
