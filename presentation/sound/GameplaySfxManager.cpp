/*
 * Turns match, hero and jump events into sounds and alters the music's pitch late in a match.
 * Waking subscribes to class-wide events, the football and crown events are added once their mode
 * is seen, and destruction removes them all. A sound plays at once, as a delayed task, or from a
 * list of due times that Update fills and serves. Random picks come from a stream of the manager's
 * own, which OwnRandom swaps in and out, so the engine's shared stream goes on as if no sound had
 * drawn from it. The local hero and weapon, remembered from their events, decide whose jumps and
 * swings sound.
 */
#include "presentation/sound/GameplaySfxManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "foundation/core/TaskMaster.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroTransformSyncher.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballModeEvents.h"
#include "models/HeroConfig.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/weapons/Weapon.h"
#include "presentation/particles/PlayerParticles.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSource.h"
#include "ui/sound/SoundTypes.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Vorn::Gameplay::Sound {
namespace {

using Character::DamageFlags;
using Character::DamageType;
using Character::HealthState;

using ModeHandler = Engine::Action<GameplayMode>;
using KnockHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
using StatusHandler = Engine::Action<MatchStatus, MatchStatus>;
using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using ReviveHandler = Engine::Action<Character::Hero*, Character::Hero*>;
using ScoreHandler = Engine::Action<PlayerData*, float, float>;
using CountdownHandler = Engine::Action<double>;
using CoinHandler = Engine::Action<BrawlPointObject*>;
using CrownHandler = Engine::Action<PlayerData*, PlayerData*, CrownObject*>;
using FootballHandler = Engine::Action<FootballEventType, PlayerData*>;
using JumpHandler = Engine::Action<Other::PlayerParticles*>;
using HeroHandler = Engine::Action<Character::Hero*>;
using WeaponHandler = Engine::Action<Weapons::Weapon*>;

/// Pickups appearing together are spaced this far apart, with at most kSpawnBacklog of backlog.
constexpr float kSpawnSpacing = 0.1f;
// The limit lies half a spacing above 0.5, so rounding in the summed times cannot decide whether a
// pickup exactly five spacings behind is heard.
constexpr float kSpawnBacklog = 0.55f;
/// The whistle follows a goal by this long.
constexpr float kWhistleDelay = 4.0f;
/// Goal cheers at these absolute volumes: the scorer's own phone louder.
constexpr float kOwnGoalVolume = 0.8f;
constexpr float kOtherGoalVolume = 0.5f;
/// Landings of heroes scaled above this use the heavy sounds.
constexpr float kHeavyScale = 1.2f;
/// Seed of the manager's own random stream.
constexpr std::int32_t kRandomSeed = 0x50f7;
/// The countdown test runs this seldom.
constexpr int kCountdownFrames = 30;

// Null at any link, the record, its character or the hero component, gives null. A hero returned
// from here therefore also proves that the record and its character exist.
Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

// A hero that is missing or has no syncher counts as size 1, which gives the plain pitch and the
// light landing sounds.
float ScaleOf(const Character::Hero* hero) {
    const Character::HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    return syncher != nullptr ? syncher->Scale() : 1.0f;
}

std::optional<Engine::Vector3> BreastOf(const Character::Hero* hero) {
    return hero != nullptr ? hero->BreastPosition() : std::nullopt;
}

/// One random entry's identity id, 0 for an empty array.
std::int32_t RandomIdentity(const UI::SoundIdentityReferenceArray& array) {
    if (array.sounds.empty()) {
        return 0;
    }
    // The index relies on the int form of Range leaving out its upper bound; with 3 sounds it
    // draws 0, 1 or 2.
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.sounds.size())));
    return array.sounds[pick].identityId;
}

/// One random entry at the clip's volume times `factor`; an empty array is logged as the sound layer does.
void PlayScaled(UI::SoundIdentityReferenceArray& array, float factor, float pitch,
                std::optional<Engine::Vector3> at) {
    if (array.sounds.empty()) {
        // Called for its log message, since there is nothing in the array to play.
        array.PlayRandom();
        return;
    }
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.sounds.size())));
    array.sounds[pick].PlayWithMultipliedVolume(factor, pitch, std::nullopt, at);
}

// Ignores case, so both Music and MUSIC match, anywhere within the name.
bool ContainsMusic(const std::string& name) {
    std::string lower(name);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("music") != std::string::npos;
}

} // namespace

const Engine::FieldTable& HeroSFXReference::DesignerFields() {
    // Built at the first call and shared by later ones.
    static const auto table = Engine::FieldTable()
                                  .Field("heroId", &HeroSFXReference::heroId)
                                  .Field("sounds", &HeroSFXReference::sounds);
    return table;
}

// Copies the designer's settings and no running state. Handlers are bound to one object, so a
// copied subscription flag would claim handlers that this object never added. The random stream,
// the waiting whooshes and the countdown flags likewise stay with their owner.
GameplaySfxManager& GameplaySfxManager::operator=(const GameplaySfxManager& other) {
    MonoSingleton::operator=(other);
    crowdCountdown = other.crowdCountdown;
    crowdWon = other.crowdWon;
    crowdLost = other.crowdLost;
    teammateRevived = other.teammateRevived;
    music = other.music;
    laughs = other.laughs;
    punch = other.punch;
    heavyPunch = other.heavyPunch;
    whoosh = other.whoosh;
    jumpSfx = other.jumpSfx;
    feetLanding = other.feetLanding;
    feetLandingHeavy = other.feetLandingHeavy;
    bodyDropSfx = other.bodyDropSfx;
    bodyDropSfxHeavy = other.bodyDropSfxHeavy;
    crowdCheering = other.crowdCheering;
    pointCollect = other.pointCollect;
    pointSpawn = other.pointSpawn;
    pointDespawn = other.pointDespawn;
    goalScored = other.goalScored;
    enemyGoalScored = other.enemyGoalScored;
    footballWhistle = other.footballWhistle;
    footballKick = other.footballKick;
    onDamageLaughChance = other.onDamageLaughChance;
    onDamageLocalPlayerLaughChance = other.onDamageLocalPlayerLaughChance;
    intenseMusicPitch = other.intenseMusicPitch;
    intenseMusicVolumeMultiplier = other.intenseMusicVolumeMultiplier;
    matchCountdownSeconds = other.matchCountdownSeconds;
    maxCameraDistance = other.maxCameraDistance;
    return *this;
}

// Lists the same members that operator= copies, so a new designer field has to be added in both
// places.
const Engine::FieldTable& GameplaySfxManager::DesignerFields() {
    using M = GameplaySfxManager;
    static const auto table = Engine::FieldTable()
                                  .Field("crowdCountdown", &M::crowdCountdown)
                                  .Field("crowdWon", &M::crowdWon)
                                  .Field("crowdLost", &M::crowdLost)
                                  .Field("teammateRevived", &M::teammateRevived)
                                  .Field("music", &M::music)
                                  .Field("laughs", &M::laughs)
                                  .Field("punch", &M::punch)
                                  .Field("heavyPunch", &M::heavyPunch)
                                  .Field("whoosh", &M::whoosh)
                                  .Field("jumpSfx", &M::jumpSfx)
                                  .Field("feetLanding", &M::feetLanding)
                                  .Field("feetLandingHeavy", &M::feetLandingHeavy)
                                  .Field("bodyDropSfx", &M::bodyDropSfx)
                                  .Field("bodyDropSfxHeavy", &M::bodyDropSfxHeavy)
                                  .Field("crowdCheering", &M::crowdCheering)
                                  .Field("pointCollect", &M::pointCollect)
                                  .Field("pointSpawn", &M::pointSpawn)
                                  .Field("pointDespawn", &M::pointDespawn)
                                  .Field("goalScored", &M::goalScored)
                                  .Field("enemyGoalScored", &M::enemyGoalScored)
                                  .Field("footballWhistle", &M::footballWhistle)
                                  .Field("footballKick", &M::footballKick)
                                  .Field("onDamageLaughChance", &M::onDamageLaughChance)
                                  .Field("onDamageLocalPlayerLaughChance", &M::onDamageLocalPlayerLaughChance)
                                  .Field("intenseMusicPitch", &M::intenseMusicPitch)
                                  .Field("intenseMusicVolumeMultiplier", &M::intenseMusicVolumeMultiplier)
                                  .Field("matchCountdownSeconds", &M::matchCountdownSeconds)
                                  .Field("maxCameraDistance", &M::maxCameraDistance);
    return table;
}

namespace {

/// Adds or removes every class-wide handler of the manager.
template <class Event, class Handler>
void Toggle(Event& event, Handler handler, bool add) {
    if (add) {
        event.Add(handler);
    } else {
        // The handler given here has been bound anew, so removal relies on two binds of the same
        // method and object comparing equal.
        event.Remove(handler);
    }
}

} // namespace

// One list serves both directions, so what is added on waking is what gets removed on destruction.
// Callers guard it with subscribed_, as it does not check for a second call itself. The football
// and crown events are handled apart, in OnGameplayModeChanged.
void GameplaySfxManager::Subscribe(bool add) {
    using M = GameplaySfxManager;
    Toggle(ModeEventsBase::OnGameplayModeChanged, ModeHandler::Bind<&M::OnGameplayModeChanged>(this), add);
    Toggle(ModeEventsBase::OnPlayerKnockedOut, KnockHandler::Bind<&M::OnPlayerKnockOut>(this), add);
    Toggle(ModeEventsBase::OnPlayerKilled, KnockHandler::Bind<&M::OnPlayerKilled>(this), add);
    Toggle(ModeEventsBase::OnMatchStatusChange, StatusHandler::Bind<&M::OnMatchStatusChange>(this), add);
    Toggle(ModeEventsBase::OnPlayerTookDamage, DamageHandler::Bind<&M::OnPlayerTookDamage>(this), add);
    Toggle(ModeEventsBase::OnTeammateRevived, ReviveHandler::Bind<&M::OnTeammateRevived>(this), add);
    Toggle(ModeEventsBase::OnPlayerScoreChange, ScoreHandler::Bind<&M::OnPlayerScoreChange>(this), add);
    Toggle(ModeEventsBase::OnTargetScoreCountdownChange,
           CountdownHandler::Bind<&M::OnTargetScoreCountdownChange>(this), add);
    Toggle(BrawlModeEvents::OnPointActivityChanged, CoinHandler::Bind<&M::OnCoinActivityChanged>(this), add);
    Toggle(Other::PlayerParticles::OnJumpedStart, JumpHandler::Bind<&M::OnJumpedStart>(this), add);
    Toggle(Other::PlayerParticles::OnJumpEnd, JumpHandler::Bind<&M::OnJumpEnd>(this), add);
    Toggle(SharedUtility::MonoSpawnable<Character::Hero>::OnSpawned, HeroHandler::Bind<&M::OnSpawned>(this),
           add);
    Toggle(Weapons::Weapon::OnWeaponReady, WeaponHandler::Bind<&M::OnWeaponReady>(this), add);
}

// Saves the engine's random state and puts the manager's stream in its place for the life of this
// object. Handlers call one another, as OnPlayerTookDamage calls PlayLaugh, so guards nest and the
// depth count tells the outermost one.
GameplaySfxManager::OwnRandom::OwnRandom(GameplaySfxManager& manager)
    : manager_(manager), outer_(Engine::Random::GetState()), outermost_(manager.randomDepth_++ == 0) {
    // An inner guard must not load the stream: random_ still holds the state from before the outer
    // guard's draws, and loading it would repeat them.
    if (outermost_) {
        Engine::Random::SetState(manager_.random_);
    }
}

// The outermost guard stores how far the stream has come and gives the engine its own state back.
// An inner one merely lowers the depth.
GameplaySfxManager::OwnRandom::~OwnRandom() {
    --manager_.randomDepth_;
    if (outermost_) {
        manager_.random_ = Engine::Random::GetState();
        Engine::Random::SetState(outer_);
    }
}

// Order matters at the end: the current mode is read after subscribing, so a mode that was set
// before this object woke is caught up with.
void GameplaySfxManager::OnAwake() {
    {
        // The seed can be set only through the shared generator, so its state is saved and put
        // back around it. A fixed seed starts the manager's stream at the same point each time.
        const Engine::Random::State outer = Engine::Random::GetState();
        Engine::Random::InitState(kRandomSeed);
        random_ = Engine::Random::GetState();
        Engine::Random::SetState(outer);
    }
    // The flag keeps a second waking from adding the handlers twice, which would double the
    // sounds.
    if (!subscribed_) {
        subscribed_ = true;
        Subscribe(true);
    }
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        // With no main camera, any camera will do, even an inactive one.
        camera = Engine::FindObjectOfType<Engine::Camera>(true);
    }
    // May stay null. Heard then answers false, and blows and knock-outs make no sound.
    camTransform = camera != nullptr ? camera->transform() : nullptr;
    if (ModeManagerBase::HasInstanceNoCheck()) {
        if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
            // Called directly as if the event had just come, which adds the football or crown
            // handler where the mode needs it.
            OnGameplayModeChanged(manager->GetGameplayMode());
        }
    }
}

void GameplaySfxManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    UnsubscribeModes();
    if (subscribed_) {
        subscribed_ = false;
        Subscribe(false);
    }
}

// The flags keep a mode that is announced twice from adding its handler twice. A change to another
// mode leaves the earlier handler in place.
void GameplaySfxManager::OnGameplayModeChanged(GameplayMode mode) {
    if (mode == GameplayMode::Football && !footballSubscribed_) {
        footballSubscribed_ = true;
        FootballModeEvents::OnFootballEvent.Add(
            FootballHandler::Bind<&GameplaySfxManager::FootballEvent>(this));
    } else if (mode == GameplayMode::Crown && !crownSubscribed_) {
        crownSubscribed_ = true;
        CrownModeEvents::OnCrownOwnerChanged.Add(
            CrownHandler::Bind<&GameplaySfxManager::OnCrownOwnerChanged>(this));
    }
}

// Removes both handlers without asking the flags, so Remove is also called for a handler that was
// not added. Clearing the flags lets a later mode change subscribe again.
void GameplaySfxManager::UnsubscribeModes() {
    FootballModeEvents::OnFootballEvent.Remove(
        FootballHandler::Bind<&GameplaySfxManager::FootballEvent>(this));
    CrownModeEvents::OnCrownOwnerChanged.Remove(
        CrownHandler::Bind<&GameplaySfxManager::OnCrownOwnerChanged>(this));
    footballSubscribed_ = crownSubscribed_ = false;
}

// Big heroes sound lower and small ones higher, with a little random spread. With centres 0.5 and
// 1.6, a scale of 1.3 gives 0.45 to 0.55 and a scale of 0.8 gives 1.5 to 1.7. From 0.9 to 1.1 the
// sound keeps its own pitch and nothing is drawn.
float GameplaySfxManager::PitchBySize(float scale, float bigCentre, float smallCentre) {
    if (scale > 1.1f) {
        return bigCentre + Engine::Random::Range(-0.05f, 0.05f);
    }
    if (scale < 0.9f) {
        return smallCentre + Engine::Random::Range(-0.1f, 0.1f);
    }
    return UI::kOwnPitch;
}

bool GameplaySfxManager::IsLocal(PlayerData* record) {
    return record != nullptr && record->IsControlledLocally();
}

// Tells whether the victim's breast lies within maxCameraDistance of the camera; without a breast
// position or a camera the answer is no.
bool GameplaySfxManager::Heard(Character::Hero& victim) const {
    const std::optional<Engine::Vector3> breast = victim.BreastPosition();
    const Engine::Transform* camera = camTransform.Get();
    if (!breast || camera == nullptr) {
        return false;
    }
    // Squares are compared, which spares the root, and the border counts as heard. At a limit of
    // 10, an offset of (6, 0, 8) gives 100 against 100 and passes.
    return (*breast - camera->position()).SqrMagnitude() <= maxCameraDistance * maxCameraDistance;
}

// Plays one blow at the victim's breast and may add a laugh of the aggressor. A victim who is no
// longer healthy makes no sound here.
void GameplaySfxManager::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim,
                                            std::uint16_t /*damage*/, std::uint8_t damageType,
                                            std::uint8_t damageFlags) {
    const OwnRandom draws(*this);
    Character::Hero* victimHero = HeroOf(victim);
    // The hero is tested first because a hero that was found proves that victim and its character
    // are not null, and both are used right after.
    if (victimHero == nullptr || victim->Character()->GetHealthState() != HealthState::Healthy ||
        !Heard(*victimHero)) {
        return;
    }
    const auto flags = static_cast<DamageFlags>(damageFlags);
    // Either flag alone is enough to make a blow heavy.
    const bool heavy = Character::HasFlag(flags, DamageFlags::Critical) ||
                       Character::HasFlag(flags, DamageFlags::PowerPunch);
    UI::SoundIdentityReferenceArray* sounds = nullptr;
    // Punches, headbutts, colliders, projectiles and paint melee turn heavy through the flags;
    // kicks and thrown objects are heavy without them. Other damage types leave at once, so they
    // bring no laugh either.
    switch (static_cast<DamageType>(damageType)) {
    case DamageType::DeadlyCollider:
    case DamageType::KnockOutCollider:
    case DamageType::Headbutt:
    case DamageType::LeftPunch:
    case DamageType::RightPunch:
    case DamageType::Projectile:
    case DamageType::PaintMelee:
        sounds = heavy ? &heavyPunch : &punch;
        break;
    case DamageType::LeftKick:
    case DamageType::RightKick:
    case DamageType::ThrownObject:
        sounds = &heavyPunch;
        break;
    default:
        return;
    }
    const bool local = IsLocal(aggressor) || IsLocal(victim);
    // The aggressor's size sets the pitch, while the place is the victim's. Without an aggressor
    // the size counts as 1 and the pitch stays plain.
    PlayScaled(*sounds, local ? 1.0f : BACKGROUND_VOLUME_MULTIPLIER,
               PitchBySize(ScaleOf(HeroOf(aggressor)), 0.5f, 1.6f), victimHero->BreastPosition());
    const float chance = local ? onDamageLocalPlayerLaughChance : onDamageLaughChance;
    // A chance of 0 gives no laugh, since no draw lies below 0. At 0.25, a draw of 0.1 laughs and
    // one of 0.6 does not. Without an aggressor the draw is skipped too.
    if (aggressor != nullptr && chance > Engine::Random::Range(0.0f, 1.0f)) {
        PlayLaugh(aggressor->Character());
    }
}

// Differs from an ordinary blow in three ways: the aggressor must have a character, the victim's
// health is not asked, and the sound is the heavy punch whatever the type and flags.
void GameplaySfxManager::OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim,
                                          std::uint8_t /*damageType*/, std::uint8_t /*flags*/) {
    const OwnRandom draws(*this);
    Character::Hero* victimHero = HeroOf(victim);
    if (aggressor == nullptr || aggressor->Character() == nullptr || victimHero == nullptr ||
        !Heard(*victimHero)) {
        return;
    }
    const bool local = IsLocal(aggressor) || IsLocal(victim);
    PlayScaled(heavyPunch, local ? 1.0f : BACKGROUND_VOLUME_MULTIPLIER, UI::kOwnPitch,
               victimHero->BreastPosition());
    // With the local player on either side the laugh is certain; otherwise there is none.
    if (local) {
        PlayLaugh(aggressor->Character());
    }
}

// Neither the victim nor the distance to the camera plays a part. The crowd cheers for a local
// killer, and the laugh is tried for any killer with a character.
void GameplaySfxManager::OnPlayerKilled(PlayerData* aggressor, PlayerData* /*victim*/,
                                        std::uint8_t /*damageType*/, std::uint8_t /*flags*/) {
    const OwnRandom draws(*this);
    if (aggressor == nullptr || aggressor->Character() == nullptr) {
        return;
    }
    if (IsLocal(aggressor)) {
        crowdCheering.PlayRandom();
    }
    PlayLaugh(aggressor->Character());
}

// Looks up the laughs of the character's hero id and plays one at the hero's breast. A hero
// without an entry, or with an empty one, stays silent.
void GameplaySfxManager::PlayLaugh(Networking::NetworkCharacter* character) {
    const OwnRandom draws(*this);
    // The cast gives null when the character's data is of another kind than a player's record, and
    // the laugh is then dropped.
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (record == nullptr) {
        return;
    }
    const auto entry = std::find_if(laughs.begin(), laughs.end(), [&](const HeroSFXReference& laugh) {
        return laugh.heroId == record->HeroId();
    });
    if (entry == laughs.end() || entry->sounds.empty()) {
        return;
    }
    const Character::Hero* hero = character->GetComponent<Character::Hero>();
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(entry->sounds.size())));
    // Uses centres of its own, 0.4 for big heroes and 1.5 for small ones, where blows use 0.5 and
    // 1.6.
    entry->sounds[pick].Play(UI::kOwnVolume, PitchBySize(ScaleOf(hero), 0.4f, 1.5f), std::nullopt,
                             BreastOf(hero));
}

void GameplaySfxManager::OnTeammateRevived(Character::Hero* reviver, Character::Hero* revived) {
    const OwnRandom draws(*this);
    const auto local = [](Character::Hero* hero) {
        return hero != nullptr && hero->Character() != nullptr && hero->Character()->IsControlledLocally();
    };
    // It is enough that one of the two is local, so both the helper and the helped player hear it.
    if (local(reviver) || local(revived)) {
        teammateRevived.Play();
    }
}

void GameplaySfxManager::OnCrownOwnerChanged(PlayerData* owner, PlayerData* /*oldOwner*/,
                                             CrownObject* /*crown*/) {
    const OwnRandom draws(*this);
    // A crown without an owner comes as null, which IsLocal answers with false, so there is no
    // cheer then.
    if (IsLocal(owner)) {
        crowdCheering.PlayRandom();
    }
}

// Kicks of the ball sound at the ball's place. A goal brings a cheer at once and a whistle later.
void GameplaySfxManager::FootballEvent(FootballEventType eventType, PlayerData* player) {
    const OwnRandom draws(*this);
    switch (eventType) {
    case FootballEventType::Pass:
    case FootballEventType::Shoot:
    case FootballEventType::Strike:
    case FootballEventType::GoalInterception:
        // Without a ball in the world there is no place for the kick, and it is left out.
        if (BallTransform* ball = BallTransform::Inst()) {
            footballKick.PlayRandom(ball->transform()->position());
        }
        break;
    case FootballEventType::Goal: {
        // A goal without a scorer (an own goal off the posts) gets neither cheer nor whistle.
        if (player == nullptr) {
            return;
        }
        // The scorer's team chooses between the two cheers; whether the scorer is the local player
        // changes the volume and not the choice.
        UI::SoundIdentityReferenceArray& cheer =
            player->TeamID() == Teams::LocalTeam() ? goalScored : enemyGoalScored;
        cheer.PlayRandom(IsLocal(player) ? kOwnGoalVolume : kOtherGoalVolume, UI::kOwnPitch, std::nullopt,
                         std::nullopt);
        // The task may come due after the manager is gone, so it holds a reference that it can
        // test instead of a bare pointer.
        SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([self = Engine::Ref<GameplaySfxManager>(this)] {
                if (GameplaySfxManager* manager = self.Get()) {
                    // The guard of the event handler ended long before this runs, so the delayed
                    // pick needs one of its own.
                    const OwnRandom delayedDraws(*manager);
                    manager->footballWhistle.PlayRandom();
                }
            }),
            kWhistleDelay);
        break;
    }
    default:
        break;
    }
}

// Sounds for points gained by the local team. The negated comparison also turns away an unchanged
// score and one that is not a number.
void GameplaySfxManager::OnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    const OwnRandom draws(*this);
    if (player == nullptr || !(score > oldScore) || player->TeamID() != Teams::LocalTeam() ||
        !ModeManagerBase::HasInstanceNoCheck()) {
        return;
    }
    const bool local = IsLocal(player);
    UI::SoundIdentityReference* sound = nullptr;
    // In a brawl the local player's own point and that of a teammate have different sounds. In the
    // chicken and crown modes both share one, and other modes stay silent.
    switch (ModeManagerBase::Inst()->GetGameplayMode()) {
    case GameplayMode::Brawl:
        sound = local ? &pointDespawn : &pointCollect;
        break;
    case GameplayMode::Chicken:
    case GameplayMode::Crown:
        sound = &pointCollect;
        break;
    default:
        return;
    }
    // While this effect plays, the local player's own sound is put off by the effect's whole
    // duration; sounds for teammates are not held back.
    if (local && Character::SuperCoolEffect::IsPlaying()) {
        // The ids are copied out, so the task rebuilds the sound from its own values and plays
        // what was chosen now, even if the manager's fields change in the meantime.
        const std::int32_t id = sound->identityId;
        const std::int32_t group = sound->groupId;
        SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([id, group, self = Engine::Ref<GameplaySfxManager>(this)] {
                GameplaySfxManager* manager = self.Get();
                if (manager == nullptr) {
                    return;
                }
                const OwnRandom delayedDraws(*manager);
                UI::SoundIdentityReference later;
                later.identityId = id;
                later.groupId = group;
                later.Play();
            }),
            Character::SuperCoolEffect::Duration());
        return;
    }
    sound->Play();
}

// Spreads pickups that appear together over time. Ten in one frame at time t: the first sounds at
// t, the next five at t + 0.1 to t + 0.5, and the last four, being 0.6 or more behind, are
// dropped.
void GameplaySfxManager::OnCoinActivityChanged(BrawlPointObject* coin) {
    const OwnRandom draws(*this);
    if (coin == nullptr || !coin->IsActive()) {
        return;
    }
    const float now = Engine::Time::time();
    const float d = nextPointSpawnTime - now;
    if (d <= 0.0f) {
        pointSpawn.Play(coin->WorldPosition());
        // Moves a slot that lies in the past up to now, or a quiet spell would let a later burst
        // sound all at once.
        nextPointSpawnTime = now;
    } else if (d < kSpawnBacklog) {
        const std::int32_t id = pointSpawn.identityId;
        const std::int32_t group = pointSpawn.groupId;
        // The place is read now, so the task does not need the coin to exist when it comes due.
        const Engine::Vector3 at = coin->WorldPosition();
        SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([id, group, at, self = Engine::Ref<GameplaySfxManager>(this)] {
                GameplaySfxManager* manager = self.Get();
                if (manager == nullptr) {
                    return;
                }
                const OwnRandom delayedDraws(*manager);
                UI::SoundIdentityReference later;
                later.identityId = id;
                later.groupId = group;
                later.Play(at);
            }),
            d);
    }
    // Dropped pickups push the slot on as well. After ten at time t the slot is t + 1.0, so one at
    // t + 0.4 is 0.6 behind and silent, while one at t + 0.5 sounds at t + 1.0.
    nextPointSpawnTime += kSpawnSpacing;
}

// Heroes controlled elsewhere are passed over, so their spawning does not replace the remembered
// one.
void GameplaySfxManager::OnSpawned(Character::Hero* hero) {
    if (hero != nullptr && hero->Character() != nullptr && hero->Character()->IsControlledLocally()) {
        localHero = hero;
    }
}

// Remembers the local hero's weapon, whose state UpdateHeroSFX asks before it lets a punch whoosh.
void GameplaySfxManager::OnWeaponReady(Weapons::Weapon* weapon) {
    Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    if (hero != nullptr && hero->Character() != nullptr && hero->Character()->IsControlledLocally()) {
        localWeapon = weapon;
    }
}

void GameplaySfxManager::OnJumpedStart(Other::PlayerParticles* particles) {
    const OwnRandom draws(*this);
    Character::Hero* hero = particles != nullptr ? particles->Hero() : nullptr;
    // The null test comes first because a missing hero would otherwise equal a local hero that is
    // not set.
    if (hero == nullptr || hero != localHero.Get()) {
        return;
    }
    // Opens the way for a double jump: UpdateHeroSFX accepts a second press in this state and no
    // other.
    jumpState = JumpState::SingleJump;
    jumpSfx.PlayRandom(UI::kOwnVolume, UI::kOwnPitch, std::nullopt, hero->BreastPosition());
}

// Chooses among four landing sounds by size and by how the hero comes down. A healthy hero of
// scale 1.3 after a single jump gets the heavy feet sound; the same hero after a double jump gets
// the heavy body drop.
void GameplaySfxManager::OnJumpEnd(Other::PlayerParticles* particles) {
    const OwnRandom draws(*this);
    Character::Hero* hero = particles != nullptr ? particles->Hero() : nullptr;
    if (hero == nullptr || hero != localHero.Get()) {
        return;
    }
    const bool heavy = ScaleOf(hero) > kHeavyScale;
    // A landing counts as a fall of the body after a double jump, or when the hero is not healthy.
    const bool down =
        jumpState == JumpState::DoubleJump ||
        (hero->Character() != nullptr && hero->Character()->GetHealthState() != HealthState::Healthy);
    UI::SoundIdentityReferenceArray& sounds =
        down ? (heavy ? bodyDropSfxHeavy : bodyDropSfx) : (heavy ? feetLandingHeavy : feetLanding);
    sounds.PlayRandom(UI::kOwnVolume, UI::kOwnPitch, std::nullopt, hero->BreastPosition());
    // Reset once the sound has been chosen, since the choice above reads this state.
    jumpState = JumpState::None;
}

// Input is read before the waiting sounds are served. A whoosh due at this very moment, as with a
// round trip of 0, still waits for the next frame, because serving asks for a due time before now.
void GameplaySfxManager::Update() {
    const OwnRandom draws(*this);
    UpdateHeroSFX();
    ServeWhooshes();
    UpdateCountdown();
}

// Turns the local player's buttons into sounds that are due later. The branches exclude one
// another, so a frame queues one sound at most, with the punch ahead of the dive and the dive
// ahead of the jump.
void GameplaySfxManager::UpdateHeroSFX() {
    Character::Hero* hero = localHero.Get();
    if (hero == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    const auto rtt = static_cast<float>(Netcode::NetworkTime::rtt());
    const Other::PlayerParticles* particles = hero->GetComponentInChildren<Other::PlayerParticles>(true);
    std::optional<float> due;
    UI::SoundIdentityReferenceArray* sounds = nullptr;
    const auto& config = hero->Config();
    // A punch swings on the press, and also on the release while the power punch glows. Without
    // particles the release is ignored.
    if (now > nextPunchWhooshTime && (Engine::VirtualInput::GetButtonDown("hit") ||
                                      (Engine::VirtualInput::GetButtonUp("hit") && particles != nullptr &&
                                       particles->IsPowerPunching()))) {
        // A weapon that is not idle takes the button for itself. Returning here leaves the punch's
        // waiting time untouched, and also passes over a dive or jump pressed in this frame.
        if (const Weapons::Weapon* weapon = localWeapon.Get();
            weapon != nullptr && weapon->State() != Weapons::Weapon::Idle) {
            return;
        }
        // With a punch of 0.3 s and an interval of 0.2 s, presses within the next 0.5 s make no
        // whoosh.
        nextPunchWhooshTime = now + config.punchDuration + config.punchInterval;
        // The swing waits for one network round trip.
        due = now + rtt;
        sounds = &whoosh;
    } else if (Engine::VirtualInput::GetButtonDown("dive") && now > nextHeadbuttWhooshTime) {
        nextHeadbuttWhooshTime = now + config.headbuttInterval;
        due = now + 0.1f + rtt;
        sounds = &whoosh;
    } else if (Engine::VirtualInput::GetButtonDown("jump") && jumpState == JumpState::SingleJump) {
        // From here on further presses are ignored until the next jump starts, and the landing
        // will use the body drop sounds.
        jumpState = JumpState::DoubleJump;
        // Half-way jumps have a fixed delay alone; the round trip is not added as it is for the
        // punch and the dive.
        due = now + 0.1f;
        sounds = &jumpSfx;
    }
    if (due) {
        // The sound is picked now and kept by its id, so serving does not draw again. An empty
        // array leaves an entry with id 0.
        delayedPlayerWhooshSfx.emplace_back(*due, RandomIdentity(*sounds));
    }
}

// Plays the waiting sounds whose time has passed, at the place where the local hero is by then.
void GameplaySfxManager::ServeWhooshes() {
    const float now = Engine::Time::time();
    // Walks from the back, so that erasing an entry shifts none of those still to be looked at.
    for (std::size_t i = delayedPlayerWhooshSfx.size(); i-- > 0;) {
        // Copied, not referenced, because the entry is erased before its id is used.
        const auto [dueTime, identityId] = delayedPlayerWhooshSfx[i];
        if (!(dueTime < now)) {
            continue;
        }
        // Erased before the tests below, so a sound that comes due without a local player or hero
        // is dropped and not tried again.
        delayedPlayerWhooshSfx.erase(delayedPlayerWhooshSfx.begin() + static_cast<std::ptrdiff_t>(i));
        const Character::Hero* hero = localHero.Get();
        if (!Networking::NetworkPlayer::HasLocal() || hero == nullptr || hero->Character() == nullptr) {
            continue;
        }
        if (UI::SoundManager* sounds = UI::SoundManager::Inst()) {
            sounds->Play(identityId, UI::kOwnVolume, PitchBySize(ScaleOf(hero), 0.5f, 1.6f), std::nullopt,
                         hero->BreastPosition());
        }
    }
}

// Works in two stages. First it looks for the last seconds of an active match, on one frame in 30;
// after the start it asks EndCountdown on every frame until that settles the result.
void GameplaySfxManager::UpdateCountdown() {
    if (countdownWaiting_) {
        EndCountdown();
        return;
    }
    if (countDownStarted || Engine::Time::frameCount() % kCountdownFrames != 0 ||
        !ModeManagerBase::HasInstanceNoCheck()) {
        return;
    }
    ModeManagerBase* manager = ModeManagerBase::Inst();
    // With matchCountdownSeconds at 10, a match with 9.8 s left starts the countdown and one with
    // exactly 10 s left does not yet.
    if (manager->GetMatchStatus() != MatchStatus::Active ||
        !(matchCountdownSeconds > manager->MatchTimeLeft())) {
        return;
    }
    // Two flags are needed: this one bars another start, while the waiting flag drops as soon as
    // the result has been given.
    countDownStarted = true;
    countdownWaiting_ = true;
    crowdCountdown.Play();
}

// Waits until at most one second is left, then plays the crowd's verdict for the local player's
// team.
void GameplaySfxManager::EndCountdown() {
    // A match that left Active reports no time limit: the wait then outlasts the manager.
    ModeManagerBase* manager = ModeManagerBase::HasInstanceNoCheck() ? ModeManagerBase::Inst() : nullptr;
    if (manager == nullptr || manager->MatchTimeLeft() > 1.0) {
        return;
    }
    // Cleared before the record is looked up, so a missing local player ends the wait without a
    // sound.
    countdownWaiting_ = false;
    Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
    auto* record = player != nullptr ? dynamic_cast<PlayerData*>(player->Data()) : nullptr;
    if (record == nullptr) {
        return;
    }
    const Team* mine = Teams::GetTeam(record->TeamID());
    const float ours = mine != nullptr ? mine->GetTotalScore() : 0.0f;
    // Another team must be strictly ahead for a loss, so a tie at 3 to 3 counts as won. If the
    // player has no team, our score is taken as 0 and all teams are compared with it.
    const bool behind = std::any_of(Teams::List().begin(), Teams::List().end(), [&](const Team* team) {
        return team != mine && team->GetTotalScore() > ours;
    });
    (behind ? crowdLost : crowdWon).Play();
}

// Starts one random piece of music when the match becomes active and stops the music when it
// finishes; other states change nothing.
void GameplaySfxManager::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    const OwnRandom draws(*this);
    if (status == MatchStatus::Active) {
        if (!music.empty()) {
            music[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(music.size())))]
                .Invoke();
        }
    } else if (status == MatchStatus::Finished) {
        // Which entry was picked is not recorded, so all of them are stopped.
        for (auto& entry : music) {
            // Naming the base class calls its Stop directly, past any version the entry's own type
            // may have.
            entry.SoundIdentityReference::Stop();
        }
    }
}

// Speeds the music up while a countdown to the target score runs. The largest double stands for no
// countdown.
void GameplaySfxManager::OnTargetScoreCountdownChange(double endTimestamp) {
    UI::SoundSource* player = MusicPlayer();
    Engine::AudioSource* source = player != nullptr ? player->Source() : nullptr;
    if (source == nullptr) {
        return;
    }
    if (endTimestamp < std::numeric_limits<double>::max()) {
        source->SetPitch(intenseMusicPitch);
        return;
    }
    ModeManagerBase* manager = ModeManagerBase::HasInstanceNoCheck() ? ModeManagerBase::Inst() : nullptr;
    // When the countdown is called off, the pitch returns to normal only if the match is not yet
    // in its closing seconds; otherwise it stays raised.
    if (manager != nullptr && manager->MatchTimeLeft() > manager->Settings().notifyOnSecondsLeft) {
        source->SetPitch(1.0f);
    }
}

// Moves the music so that the end of the clip falls together with the end of the match, then
// raises its pitch and scales its volume.
void GameplaySfxManager::EndGameStarted() {
    UI::SoundSource* player = MusicPlayer();
    Engine::AudioSource* source = player != nullptr ? player->Source() : nullptr;
    ModeManagerBase* manager = ModeManagerBase::HasInstanceNoCheck() ? ModeManagerBase::Inst() : nullptr;
    if (source == nullptr || !source->isPlaying() || source->clip() == nullptr || manager == nullptr) {
        return;
    }
    const auto left = static_cast<float>(manager->MatchTimeLeft());
    // A clip too short to last the rest of the match starts over rather than before its start.
    const float position = source->clip()->length() - intenseMusicPitch * left;
    // At pitch 1.2 the last 30 s use up 36 s of the clip, so a clip of 120 s goes to 84. A clip of
    // 60 s with 60 s left would give -12 and starts at 0.
    source->SetTime(position > 0.0f ? position : 0.0f);
    source->SetPitch(intenseMusicPitch);
    // The factor works on the volume the source has now, not on a stored base volume.
    source->SetVolume(source->volume() * intenseMusicVolumeMultiplier);
}

// Finds the music's source by the name of its object and remembers the first match. As long as
// nothing matches, or once the remembered source is gone, each call searches the pools again.
UI::SoundSource* GameplaySfxManager::MusicPlayer() {
    if (mMusicPlayer) {
        return mMusicPlayer.Get();
    }
    if (UI::SoundManager* sounds = UI::SoundManager::Inst()) {
        for (auto& pool : sounds->poolList) {
            for (auto& source : pool.Sources) {
                if (source && ContainsMusic(source->gameObject()->name())) {
                    mMusicPlayer = source.Get();
                    return mMusicPlayer.Get();
                }
            }
        }
    }
    return nullptr;
}

// Finds a sound array by its member name, in exact spelling and case. Single sounds such as
// pointCollect are not in the table and give null, as any unknown name does. The pointer returned
// leads into this manager.
UI::SoundIdentityReferenceArray* GameplaySfxManager::ArrayNamed(const std::string& name) {
    static const std::pair<const char*, UI::SoundIdentityReferenceArray GameplaySfxManager::*> named[] = {
        {"punch", &GameplaySfxManager::punch},
        {"heavyPunch", &GameplaySfxManager::heavyPunch},
        {"whoosh", &GameplaySfxManager::whoosh},
        {"jumpSfx", &GameplaySfxManager::jumpSfx},
        {"feetLanding", &GameplaySfxManager::feetLanding},
        {"feetLandingHeavy", &GameplaySfxManager::feetLandingHeavy},
        {"bodyDropSfx", &GameplaySfxManager::bodyDropSfx},
        {"bodyDropSfxHeavy", &GameplaySfxManager::bodyDropSfxHeavy},
        {"crowdCheering", &GameplaySfxManager::crowdCheering},
        {"goalScored", &GameplaySfxManager::goalScored},
        {"enemyGoalScored", &GameplaySfxManager::enemyGoalScored},
        {"footballWhistle", &GameplaySfxManager::footballWhistle},
        {"footballKick", &GameplaySfxManager::footballKick},
    };
    for (const auto& [key, member] : named) {
        if (name == key) {
            return &(this->*member);
        }
    }
    return nullptr;
}

// Plays a random sound of the named array at a place; an unknown name is passed over without a
// sound.
void GameplaySfxManager::PlayNamed(const std::string& name, const Engine::Vector3& at, float volumeFactor) {
    const OwnRandom draws(*this);
    if (UI::SoundIdentityReferenceArray* sounds = ArrayNamed(name)) {
        // A factor of exactly 1 takes the ordinary path; any other one scales the volume of the
        // chosen clip.
        if (volumeFactor == 1.0f) {
            sounds->PlayRandom(at);
        } else {
            PlayScaled(*sounds, volumeFactor, UI::kOwnPitch, at);
        }
    }
}

// Hands the name on to the manager at the default volume factor. Without a manager the request is
// dropped.
void SfxMatchPresentation::PlaySound(const std::string& set, const Engine::Vector3& at) {
    if (GameplaySfxManager* manager = GameplaySfxManager::Inst()) {
        manager->PlayNamed(set, at);
    }
}

} // namespace Vorn::Gameplay::Sound
