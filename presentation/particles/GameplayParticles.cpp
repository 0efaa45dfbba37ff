/*
 * Plays the particle effects of a match in answer to damage, crown, chicken, race and football
 * events. OnAwake subscribes to damage and mode changes and passes the current mode to
 * OnGameplayModeChanged, which adds that mode's handlers; OnDestroy takes them all off again. A
 * handler works out a position, takes a system from a pool, hangs it on a hero or object and plays
 * it. Systems entered in the playing list are watched by Update, which brings them back under this
 * object once they stop. Other match code can ask for an effect by name through
 * ParticlesMatchPresentation::PlayParticle.
 */
#include "presentation/particles/GameplayParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "hero/ChickenObject.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/InteractableObject.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <limits>
#include <optional>
#include <random>

namespace Vorn::Gameplay::Other {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using ModeHandler = Engine::Action<GameplayMode>;
using CrownHandler = Engine::Action<PlayerData*, PlayerData*, CrownObject*>;
using ChickenHandler = Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*>;
using CheckpointHandler = Engine::Action<PlayerData*, RaceCheckpoint*, int>;
using FootballHandler = Engine::Action<FootballEventType, PlayerData*>;
using Bones = Character::HeroRenderBones;

/// Sparks of a hit sit this far above the victim's head.
const Engine::Vector3 AboveHead{0.0f, 0.2f, 0.0f};
/// A paint-melee spark sits this far from the victim's head towards the aggressor's.
constexpr float PaintMeleeReach = 0.4f;

// Gives null at whichever link is missing: no record, no character yet, or a character without a
// Hero.
Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

/// The interactable object (not a body part) nearest to `point`, or null.
Engine::Transform* NearestObject(const Engine::Vector3& point) {
    // Squared distances are enough to find the smallest and spare a square root. On a tie the
    // earlier object stays, and an empty list gives null, which the thrown-object case answers
    // with the aggressor's head.
    Engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (PhysicsUtility::InteractableObject* object :
         PhysicsUtility::InteractableObject::SpawnedObjectsOnly.ItemsList) {
        const float distance = (object->transform()->position() - point).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = object->transform();
        }
    }
    return nearest;
}

// A world position and the size factor handed on to the pool; the factor stays 1 except for thrown
// objects.
struct Placement {
    Engine::Vector3 position;
    float scale = 1.0f;
};

/// Where the sparks of a hit of `type` go, none for a type without sparks.
std::optional<Placement> SparkPlacement(Character::DamageType type, const Bones& a, const Bones& v) {
    using Character::DamageType;
    // The caller has already turned away heroes for whom Bones::Of gives nothing, so both sets of
    // bones are present here.
    const Engine::Vector3 victimHead = v[Bones::Head]->position();
    const Engine::Vector3 aggressorHead = a[Bones::Head]->position();
    switch (type) {
    case DamageType::Headbutt:
        // The lift is added after halving, so the sparks sit the full 0.2 above the point between
        // the heads.
        return Placement{(aggressorHead + victimHead) * 0.5f + AboveHead};
    case DamageType::LeftPunch:
    case DamageType::RightPunch: {
        const auto hand = type == DamageType::LeftPunch ? Bones::LeftHand : Bones::RightHand;
        // Here the lift is halved along with the rest: a hand at height 1.0 and a head at 1.6 give
        // (1.0 + 1.6 + 0.2) / 2 = 1.4, which is 0.1 above the middle. Kicks work the same way from
        // the knee.
        return Placement{(a[hand]->position() + victimHead + AboveHead) * 0.5f};
    }
    case DamageType::LeftKick:
    case DamageType::RightKick: {
        const auto knee = type == DamageType::LeftKick ? Bones::LeftKnee : Bones::RightKnee;
        return Placement{(a[knee]->position() + victimHead + AboveHead) * 0.5f};
    }
    case DamageType::ThrownObject: {
        // The damage event does not say which object was thrown, so the one nearest to the
        // victim's head is taken for it.
        const Engine::Transform* object = NearestObject(victimHead);
        return Placement{object != nullptr ? (victimHead + object->position()) * 0.5f : aggressorHead, 2.0f};
    }
    case DamageType::PaintMelee: {
        const Engine::Vector3 toAggressor = aggressorHead - victimHead;
        const float apart = toAggressor.Magnitude();
        // With the heads 2 m apart the factor is 0.4 / 2 = 0.2, which puts the spark 0.4 m from
        // the victim's head. Closer than that it goes to the aggressor's head, which also keeps a
        // distance of zero out of the division.
        return Placement{apart <= PaintMeleeReach ? aggressorHead
                                                  : victimHead + toAggressor * (PaintMeleeReach / apart)};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Copies the designer's settings and leaves the running state alone: pools by id, playing systems
// and subscription flags stay the target's own. A copied flag would make the target believe it had
// handlers it never added.
GameplayParticles& GameplayParticles::operator=(const GameplayParticles& other) {
    MonoSingleton::operator=(other);
    crownOwnerChanged = other.crownOwnerChanged;
    chickenDelivered = other.chickenDelivered;
    checkpointReached = other.checkpointReached;
    alwaysPlayCheckpoints = other.alwaysPlayCheckpoints;
    playCheckpointsOnScored = other.playCheckpointsOnScored;
    playCheckpointsOnFinish = other.playCheckpointsOnFinish;
    blueHit = other.blueHit;
    redHit = other.redHit;
    blueBallKick = other.blueBallKick;
    redBallKick = other.redBallKick;
    return *this;
}

const Engine::FieldTable& GameplayParticles::DesignerFields() {
    using P = GameplayParticles;
    // Built once, on the first call. It lists the same ten members that the assignment operator
    // copies, so a new setting has to be added in both places.
    static const auto table = Engine::FieldTable()
                                  .Field("crownOwnerChanged", &P::crownOwnerChanged)
                                  .Field("chickenDelivered", &P::chickenDelivered)
                                  .Field("checkpointReached", &P::checkpointReached)
                                  .Field("alwaysPlayCheckpoints", &P::alwaysPlayCheckpoints)
                                  .Field("playCheckpointsOnScored", &P::playCheckpointsOnScored)
                                  .Field("playCheckpointsOnFinish", &P::playCheckpointsOnFinish)
                                  .Field("blueHit", &P::blueHit)
                                  .Field("redHit", &P::redHit)
                                  .Field("blueBallKick", &P::blueBallKick)
                                  .Field("redBallKick", &P::redBallKick);
    return table;
}

void GameplayParticles::OnAwake() {
    // A headless server shows no match event.
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    // The flag keeps a second call from adding the handlers twice, which would play each effect
    // double.
    if (!subscribed_) {
        subscribed_ = true;
        ModeEventsBase::OnPlayerTookDamage.Add(
            DamageHandler::Bind<&GameplayParticles::OnPlayerTookDamage>(this));
        ModeEventsBase::OnGameplayModeChanged.Add(
            ModeHandler::Bind<&GameplayParticles::OnGameplayModeChanged>(this));
    }
    // The mode may have been set before this object subscribed, and that change will not be
    // announced again, so it is asked for here. Without a manager yet, the event brings the mode
    // later.
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        OnGameplayModeChanged(manager->GetGameplayMode());
    }
}

// Adds the handlers of a mode the first time it comes up and leaves those of earlier modes in
// place. The flags make it harmless to get the same mode twice, as can happen when OnAwake and the
// event both report it.
void GameplayParticles::OnGameplayModeChanged(GameplayMode mode) {
    switch (mode) {
    case GameplayMode::Chicken:
        // Without a template there is nothing to play, so the event is not listened to. The flag
        // stays clear, and a later change to this mode tests again.
        if (!chickenSubscribed_ && chickenDelivered.HasTemplate()) {
            chickenSubscribed_ = true;
            ChickenModeEvents::OnChickenEnteredBase.Add(
                ChickenHandler::Bind<&GameplayParticles::OnChickenEnteredBase>(this));
        }
        break;
    case GameplayMode::Crown:
        if (!crownSubscribed_ && crownOwnerChanged.HasTemplate()) {
            crownSubscribed_ = true;
            CrownModeEvents::OnCrownOwnerChanged.Add(
                CrownHandler::Bind<&GameplayParticles::OnCrownOwnerChanged>(this));
        }
        break;
    case GameplayMode::Race:
        if (!raceSubscribed_ && checkpointReached.HasTemplate()) {
            raceSubscribed_ = true;
            RaceModeEvents::OnPlayerReachedCheckpoint.Add(
                CheckpointHandler::Bind<&GameplayParticles::OnPlayerReachedCheckpoint>(this));
        }
        break;
    case GameplayMode::Football:
        // No template test here: the ball kicks have a list for each colour, and GetParticlePool
        // copes with an empty one at the time of the kick.
        if (!footballSubscribed_) {
            footballSubscribed_ = true;
            FootballModeEvents::OnFootballEvent.Add(
                FootballHandler::Bind<&GameplayParticles::FootballEvent>(this));
        }
        break;
    default:
        break;
    }
}

// Each handler is bound afresh from the same method and object, and Remove has to recognise it as
// the one added. The method and event pairs must therefore stay the same as in
// OnGameplayModeChanged.
void GameplayParticles::UnsubscribeModes() {
    if (chickenSubscribed_) {
        ChickenModeEvents::OnChickenEnteredBase.Remove(
            ChickenHandler::Bind<&GameplayParticles::OnChickenEnteredBase>(this));
    }
    if (crownSubscribed_) {
        CrownModeEvents::OnCrownOwnerChanged.Remove(
            CrownHandler::Bind<&GameplayParticles::OnCrownOwnerChanged>(this));
    }
    if (raceSubscribed_) {
        RaceModeEvents::OnPlayerReachedCheckpoint.Remove(
            CheckpointHandler::Bind<&GameplayParticles::OnPlayerReachedCheckpoint>(this));
    }
    if (footballSubscribed_) {
        FootballModeEvents::OnFootballEvent.Remove(
            FootballHandler::Bind<&GameplayParticles::FootballEvent>(this));
    }
    // Cleared so that a later mode change could subscribe again and a second call here removes
    // nothing.
    chickenSubscribed_ = crownSubscribed_ = raceSubscribed_ = footballSubscribed_ = false;
}

// The events are static and outlive this object; a handler left behind would be called on a
// destroyed component.
void GameplayParticles::OnDestroy() {
    MonoSingleton::OnDestroy();
    UnsubscribeModes();
    if (subscribed_) {
        subscribed_ = false;
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&GameplayParticles::OnPlayerTookDamage>(this));
        ModeEventsBase::OnGameplayModeChanged.Remove(
            ModeHandler::Bind<&GameplayParticles::OnGameplayModeChanged>(this));
    }
}

void GameplayParticles::CreatePool(const std::string& id,
                                   const std::vector<Engine::ParticleSystem*>& templates) {
    // Makes the entry even when no templates are given. GetFromPool then finds the id with an
    // empty list and returns null without an error, unlike an id that was never created. An
    // existing list under the id is replaced.
    std::vector<ParticlePool>& pools = Pools[id];
    pools.clear();
    for (Engine::ParticleSystem* original : templates) {
        pools.emplace_back(original);
    }
}

Engine::ParticleSystem* GameplayParticles::GetFromPool(const std::string& id) {
    auto found = Pools.find(id);
    if (found == Pools.end()) {
        // The insert succeeds only the first time, so an unknown id is reported once and not on
        // each request.
        if (reportedIds_.insert(id).second) {
            Engine::Debug::LogError("No particle pool was created under the id " + id);
        }
        return nullptr;
    }
    std::vector<ParticlePool>& pools = found->second;
    if (pools.empty()) {
        return nullptr;
    }
    Engine::ParticleSystem* system = pools[Pick(pools.size())].Get();
    if (system != nullptr) {
        // Tracked before it plays. The caller has to start it before the next Update, which would
        // otherwise take it for a finished system and drop it from the list.
        playing.emplace_back(system);
    }
    return system;
}

// Gives an index from 0 to count - 1 with equal chance. A count of 0 also gives 0, since count - 1
// would wrap round to a huge number, so callers test for an empty list first.
std::size_t GameplayParticles::Pick(std::size_t count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(draws_);
}

// Colours are relative to the viewer. For a local player of team 1, team 1 is blue and team 2 red;
// for one of team 2 it is the other way round. A local team of 0 sees the same as team 1.
bool GameplayParticles::SeenAsBlue(std::uint8_t teamId, std::uint8_t localTeam) {
    const bool red = localTeam >= 2 ? teamId != 2 : teamId == 2;
    return !red;
}

// Picks one of the effects of the colour at random. The result points into the given list, so it
// holds only while that list is unchanged; an empty list gives null and the caller plays nothing.
ParticlePool* GameplayParticles::GetParticlePool(std::vector<ParticlePool>& blue,
                                                 std::vector<ParticlePool>& red, std::uint8_t teamId) {
    std::vector<ParticlePool>& pools = SeenAsBlue(teamId, Teams::LocalTeam()) ? blue : red;
    if (pools.empty()) {
        return nullptr;
    }
    return &pools[Pick(pools.size())];
}

void GameplayParticles::Update() {
    // Goes backwards because erasing shifts just the later entries, which have been dealt with
    // already. Testing before the decrement keeps the unsigned index from wrapping, also when the
    // list is empty.
    for (auto i = playing.size(); i-- > 0;) {
        Engine::ParticleSystem* system = playing[i].Get();
        // The system is gone, for instance destroyed together with the hero or object it hung on;
        // only the entry is left to drop.
        if (system == nullptr) {
            playing.erase(playing.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!system->isPlaying()) {
            // Moved away from its former parent, so that it no longer shares that object's fate.
            system->transform()->SetParent(transform(), true);
            playing.erase(playing.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void GameplayParticles::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim,
                                           std::uint16_t /*damage*/, std::uint8_t damageType,
                                           std::uint8_t /*flags*/) {
    const auto type = static_cast<Character::DamageType>(damageType);
    Character::Hero* aggressorHero = HeroOf(aggressor);
    Character::Hero* victimHero = HeroOf(victim);
    // Both heroes are needed because the placement uses bones of each. Health lost to AgeDecay is
    // not a blow and shows no sparks.
    if (aggressorHero == nullptr || victimHero == nullptr || type == Character::DamageType::AgeDecay) {
        return;
    }
    const auto a = Bones::Of(*aggressorHero);
    const auto v = Bones::Of(*victimHero);
    if (!a || !v) {
        return;
    }
    const auto placement = SparkPlacement(type, *a, *v);
    if (!placement) {
        return;
    }
    // The colour follows the team that struck, not the one that was hit.
    ParticlePool* pool = GetParticlePool(blueHit, redHit, aggressor->TeamID());
    Engine::ParticleSystem* system =
        pool != nullptr
            ? pool->Get(placement->position, aggressor->Character()->transform(), placement->scale)
            : nullptr;
    if (system != nullptr) {
        system->Play();
    }
}

// Unlike the hit sparks and ball kicks, these systems enter the playing list, as the crown or
// chicken they hang on may go away. Play follows in the same call, so Update does not meet one
// that has not started.
void GameplayParticles::PlayTracked(ParticlePool& pool, const Engine::Vector3& position,
                                    Engine::Transform* parent) {
    if (Engine::ParticleSystem* system = pool.Get(position, parent, 1.0f)) {
        playing.emplace_back(system);
        system->Play();
    }
}

void GameplayParticles::OnCrownOwnerChanged(PlayerData* newOwner, PlayerData* /*oldOwner*/,
                                            CrownObject* crown) {
    // A change that leaves the crown without an owner shows nothing; the effect marks a new holder
    // and travels with the crown.
    if (newOwner != nullptr && crown != nullptr) {
        PlayTracked(crownOwnerChanged, crown->transform()->position(), crown->transform());
    }
}

void GameplayParticles::OnChickenEnteredBase(PlayerData* carrier, ChickenObject* chicken,
                                             ChickenArenaBase* base) {
    // Only a chicken brought to a base its carrier owns counts; walking through another base with
    // it stays silent.
    if (carrier != nullptr && chicken != nullptr && base != nullptr && base->IsOwnedBy(carrier)) {
        PlayTracked(chickenDelivered, chicken->transform()->position(), chicken->transform());
    }
}

void GameplayParticles::OnPlayerReachedCheckpoint(PlayerData* racer, RaceCheckpoint* checkpoint, int reward) {
    // Any one of the three settings is enough. With only playCheckpointsOnScored on, a reward of 5
    // shows the effect and a reward of 0 does not. The last checkpoint has its own setting and
    // needs a known checkpoint.
    const bool shown = alwaysPlayCheckpoints || (reward > 0 && playCheckpointsOnScored) ||
                       (playCheckpointsOnFinish && checkpoint != nullptr && checkpoint->isFinalCheckpoint);
    Character::Hero* hero = HeroOf(racer);
    // Empty when the racer has no hero or the hero has no breast position to give; the effect is
    // then left out.
    const auto chest = hero != nullptr ? hero->BreastPosition() : std::nullopt;
    if (shown && chest) {
        PlayTracked(checkpointReached, *chest, racer->Character()->transform());
    }
}

void GameplayParticles::FootballEvent(FootballEventType type, PlayerData* player) {
    // The event types are single bits, so several can be joined into one mask and tested with one
    // AND. Events outside these four do not show a kick.
    constexpr auto kicks = static_cast<std::uint8_t>(FootballEventType::Pass) |
                           static_cast<std::uint8_t>(FootballEventType::Shoot) |
                           static_cast<std::uint8_t>(FootballEventType::Strike) |
                           static_cast<std::uint8_t>(FootballEventType::GoalInterception);
    BallTransform* ball = BallTransform::Inst();
    if ((static_cast<std::uint8_t>(type) & kicks) == 0 || player == nullptr ||
        player->Character() == nullptr || ball == nullptr) {
        return;
    }
    if (ParticlePool* pool = GetParticlePool(blueBallKick, redBallKick, player->TeamID())) {
        // Placed at the ball but hung on the player who kicked, in the colour of that player's
        // team.
        if (Engine::ParticleSystem* system =
                pool->Get(ball->transform()->position(), player->Character()->transform(), 1.0f)) {
            system->Play();
        }
    }
}

void ParticlesMatchPresentation::PlayParticle(const std::string& pool, const Engine::Vector3& at) {
    GameplayParticles* particles = GameplayParticles::Inst();
    if (particles == nullptr) {
        return;
    }
    Engine::ParticleSystem* system = nullptr;
    // These two names choose the list directly, whoever is watching, while the damage handler goes
    // by team. Any other name is looked up among the pools made by CreatePool.
    if (pool == "blueHit" || pool == "redHit") {
        std::vector<ParticlePool>& pools = pool == "blueHit" ? particles->blueHit : particles->redHit;
        if (!pools.empty()) {
            system = pools[particles->Pick(pools.size())].Get(at, particles->transform(), 1.0f);
        }
    } else if ((system = particles->GetFromPool(pool)) != nullptr) {
        // A system from GetFromPool comes without a place, so it is moved before it plays; the hit
        // pools above were given the position in Get.
        system->transform()->SetPosition(at);
    }
    if (system != nullptr) {
        system->Play();
    }
}

} // namespace Vorn::Gameplay::Other
