/*
 * Chooses which slow-motion effects play, and with which preset, when the match reports damage,
 * knock-outs, kills and football events. Start subscribes the singleton and sees that heroes and
 * the ball carry an effect; the handlers then pick a preset and pass it to SlowMo, PlayNearest,
 * PlayBall or Play, which end in SlowMotionEffect::SlowMotion. Most presets come from the current
 * mode's settings, the football ones from this component's own fields. InstallSlowMotionHooks
 * gives the match layer a way in without depending on these classes.
 */
#include "presentation/effects/GameplaySlowMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/IMatchPresentation.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballModeEvents.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/effects/SlowMotionHeroEffect.h"

#include <limits>
#include <optional>

namespace Engine {
// Registered with the match's types.
const EnumTable& DescribeEnum(Ease);
} // namespace Engine

namespace Vorn::Gameplay {
namespace {

using Character::DamageFlags;
using Character::DamageType;
using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using FallHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
using FootballHandler = Engine::Action<FootballEventType, PlayerData*>;
using HeroHandler = Engine::Action<Character::Hero*>;
using BallHandler = Engine::Action<BallTransform*>;

// Null passes through each step, so callers may hand in a missing player, one without a character
// or a character without a hero, and check only the result.
Character::Hero* HeroOf(PlayerData* player) {
    Networking::NetworkCharacter* character = player != nullptr ? player->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

std::optional<Engine::Vector3> BreastOf(PlayerData* player) {
    const Character::Hero* hero = HeroOf(player);
    return hero != nullptr ? hero->BreastPosition() : std::nullopt;
}

bool IsLocal(PlayerData* player) {
    return player != nullptr && player->IsControlledLocally();
}

// The cast yields null when the network player's data is absent or is not a PlayerData.
PlayerData* LocalPlayer() {
    Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
    return local != nullptr ? dynamic_cast<PlayerData*>(local->Data()) : nullptr;
}

// The pointer refers to settings owned by the manager, so the handlers fetch it anew for each
// event and do not store it. Null means no mode is running.
const GameModeSettings* ModeSettings() {
    const ModeManagerBase* manager = ModeManagerBase::Inst();
    return manager != nullptr ? &manager->Settings() : nullptr;
}

/// Blows of the body, a thrown object and a paint weapon's swing slow the hit down; magic and shots not.
bool SlowsHits(std::uint8_t type) {
    // The first test relies on the order of DamageType: each value up to and including RightKick
    // counts as a blow of the body. A new value placed before RightKick would slow hits down too.
    return type <= static_cast<std::uint8_t>(DamageType::RightKick) ||
           type == static_cast<std::uint8_t>(DamageType::ThrownObject) ||
           type == static_cast<std::uint8_t>(DamageType::PaintMelee);
}

bool IsAgeDecay(std::uint8_t type) {
    return type == static_cast<std::uint8_t>(DamageType::AgeDecay);
}

/// The first target's place; none for an effect without targets or whose first target is gone.
std::optional<Engine::Vector3> FirstTargetOf(const SlowMotionEffect& effect) {
    if (effect.targets.empty()) {
        return std::nullopt;
    }
    const Engine::Transform* trans = effect.targets.front().trans.Get();
    return trans != nullptr ? std::optional<Engine::Vector3>(trans->position()) : std::nullopt;
}

/// The match layer's view of the client's slow motion: a hero's preset played on its character's effect.
class SlowMotionPresentation : public NoMatchPresentation {
public:
    // A hero with no effect beneath it plays nothing. An effect already running is not spared
    // here: the preset is passed on without asking InSlowMo.
    void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset) override {
        if (SlowMotionEffect* effect = GameplaySlowMotion::EffectUnder(*hero.gameObject())) {
            effect->SlowMotion(preset);
        }
    }
};

} // namespace

// The pointer parameter is unnamed and never read; its type alone selects this overload.
const Engine::ValueType& DescribeValue(const SlowMotionSettings*) {
    static const auto fields = Engine::FieldTable()
                                   .Field("attackEasing", &SlowMotionSettings::attackEasing)
                                   .Field("attackTime", &SlowMotionSettings::attackTime)
                                   .Field("sustainTime", &SlowMotionSettings::sustainTime)
                                   .Field("decayEasing", &SlowMotionSettings::decayEasing)
                                   .Field("decayTime", &SlowMotionSettings::decayTime)
                                   .Field("slowedTimeScale", &SlowMotionSettings::slowedTimeScale);
    static const Engine::ValueType type = Engine::RecordValueType(fields, "slow-motion preset");
    return type;
}

// Copies the designer's presets only. The subscription flag and the cached references stay as they
// are, because the event handlers are bound to one particular object and a copied flag would claim
// subscriptions the target does not have.
GameplaySlowMotion& GameplaySlowMotion::operator=(const GameplaySlowMotion& other) {
    MonoSingleton::operator=(other);
    footballGoalInterceptSlowMotion = other.footballGoalInterceptSlowMotion;
    footballGoalScoredSlowMotion = other.footballGoalScoredSlowMotion;
    return *this;
}

const Engine::FieldTable& GameplaySlowMotion::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("footballGoalInterceptSlowMotion", &GameplaySlowMotion::footballGoalInterceptSlowMotion)
            .Field("footballGoalScoredSlowMotion", &GameplaySlowMotion::footballGoalScoredSlowMotion);
    return table;
}

void GameplaySlowMotion::Start() {
    // An instance already being destroyed must not subscribe, since the handlers below are bound
    // to this object.
    if (subscribed_ || IsBeingDestroyed()) {
        return;
    }
    subscribed_ = true;
    ModeEventsBase::OnPlayerTookDamage.Add(
        DamageHandler::Bind<&GameplaySlowMotion::OnPlayerTookDamage>(this));
    ModeEventsBase::OnPlayerKnockedOut.Add(FallHandler::Bind<&GameplaySlowMotion::OnPlayerKnockedOut>(this));
    ModeEventsBase::OnPlayerKilled.Add(FallHandler::Bind<&GameplaySlowMotion::OnPlayerKilled>(this));
    FootballModeEvents::OnFootballEvent.Add(
        FootballHandler::Bind<&GameplaySlowMotion::OnFootballEvent>(this));
    // Subscribing covers heroes still to come and the loop covers those spawned before Start.
    // EquipHero skips a hero that already has an effect, so meeting the same one twice adds
    // nothing.
    Character::Hero::OnSpawned.Add(HeroHandler(&GameplaySlowMotion::EquipHero));
    for (Character::Hero* hero : Character::Hero::Spawned) {
        EquipHero(hero);
    }
    BallTransform::OnSpawned.Add(BallHandler(&GameplaySlowMotion::EquipBall));
    // The ball is optional; modes without one pass this by and rely on the subscription above.
    if (BallTransform::HasInstanceCheck()) {
        EquipBall(BallTransform::Inst());
    }
}

void GameplaySlowMotion::EquipHero(Character::Hero* hero) {
    // An effect already placed in the hero's hierarchy wins, inactive ones included; only a hero
    // without any gets the default component.
    if (hero != nullptr && !hero->IsBeingDestroyed() &&
        hero->GetComponentInChildren<SlowMotionEffect>(true) == nullptr) {
        hero->gameObject()->AddComponent<SlowMotionHeroEffect>();
    }
}

// Same rule as for heroes, but the ball receives the networked kind of effect.
void GameplaySlowMotion::EquipBall(BallTransform* ball) {
    if (ball != nullptr && ball->GetComponentInChildren<SlowMotionEffect>(true) == nullptr) {
        ball->gameObject()->AddComponent<SlowMotionEffectNetworked>();
    }
}

void GameplaySlowMotion::OnDestroy() {
    // Each Remove needs the same method and object as its Add in Start, otherwise the event would
    // go on calling a destroyed instance. The base OnDestroy runs even if Start never subscribed.
    if (subscribed_) {
        subscribed_ = false;
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&GameplaySlowMotion::OnPlayerTookDamage>(this));
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            FallHandler::Bind<&GameplaySlowMotion::OnPlayerKnockedOut>(this));
        ModeEventsBase::OnPlayerKilled.Remove(FallHandler::Bind<&GameplaySlowMotion::OnPlayerKilled>(this));
        FootballModeEvents::OnFootballEvent.Remove(
            FootballHandler::Bind<&GameplaySlowMotion::OnFootballEvent>(this));
        Character::Hero::OnSpawned.Remove(HeroHandler(&GameplaySlowMotion::EquipHero));
        BallTransform::OnSpawned.Remove(BallHandler(&GameplaySlowMotion::EquipBall));
    }
    MonoSingleton::OnDestroy();
}

// Unlike the search in EquipHero and EquipBall, this one passes false and so leaves inactive
// children out.
SlowMotionEffect* GameplaySlowMotion::EffectUnder(Engine::GameObject& object) {
    return object.GetComponentInChildren<SlowMotionEffect>(false);
}

// Looks a player's effect up in a small cache before searching the character's hierarchy. The
// result may be null, for a null player as well as for one whose character has no active effect.
SlowMotionEffect* GameplaySlowMotion::Get(PlayerData* player) {
    if (player == nullptr) {
        return nullptr;
    }
    // Entries of players or effects that are gone are dropped on the way.
    std::erase_if(references_, [](const Reference& entry) { return !entry.player || !entry.effect; });
    for (const Reference& entry : references_) {
        if (entry.player.Get() == player) {
            return entry.effect.Get();
        }
    }
    Networking::NetworkCharacter* character = player->Character();
    SlowMotionEffect* effect = character != nullptr ? EffectUnder(*character->gameObject()) : nullptr;
    // Only a found effect is remembered. A player whose character is not there yet is searched for
    // again on the next call.
    if (effect != nullptr) {
        references_.push_back({Engine::Ref<PlayerData>(player), Engine::Ref<SlowMotionEffect>(effect)});
    }
    return effect;
}

// Measures to each effect's own transform, not to its first target as SlowMo does. Returns null if
// no live effect exists.
SlowMotionEffect* GameplaySlowMotion::FindNearest(const Engine::Vector3& position) {
    SlowMotionEffect* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (SlowMotionEffect* effect : SlowMotionEffect::Spawned) {
        if (effect == nullptr || effect->IsBeingDestroyed()) {
            continue;
        }
        // Squared distances keep the same order and save the root: offsets of 3 and 4 on two axes
        // give 25, which loses to a single offset of 4 with 16. On a tie the earlier effect stays.
        const float distance = (effect->transform()->position() - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = effect;
        }
    }
    return nearest;
}

void GameplaySlowMotion::Play(PlayerData* player, const SlowMotionSettings& settings, bool overrideCurrent) {
    SlowMotionEffect* effect = Get(player);
    // Without overrideCurrent a running slow motion is left to finish; with it the new settings
    // are started at once.
    if (effect != nullptr && (overrideCurrent || !effect->InSlowMo())) {
        effect->SlowMotion(settings);
    }
}

// Plays on the two players' own effects first, then spreads to other effects near either of them.
// The parameter names describe roles: a knock-out passes the victim first if he is the local one,
// the aggressor otherwise. Either player may be null.
void GameplaySlowMotion::SlowMo(PlayerData* localPlayer, PlayerData* remotePlayer,
                                const SlowMotionSettings& localPlayerSettings,
                                const SlowMotionSettings& othersSettings, float radius,
                                bool overrideCurrent) {
    if (localPlayer != nullptr) {
        Play(localPlayer, localPlayerSettings, overrideCurrent);
    }
    if (remotePlayer != nullptr) {
        Play(remotePlayer, othersSettings, overrideCurrent);
    }
    // A radius of practically zero limits the slow motion to the two players, which is how goals
    // use it.
    if (radius <= 0.01f) {
        return;
    }
    const std::optional<Engine::Vector3> localBreast = BreastOf(localPlayer);
    const std::optional<Engine::Vector3> remoteBreast =
        remotePlayer != nullptr ? BreastOf(remotePlayer) : std::nullopt;
    // A copy: starting an effect may make or drop others.
    const std::vector<SlowMotionEffect*> live = SlowMotionEffect::Spawned;
    for (SlowMotionEffect* effect : live) {
        // Effects already in slow motion are skipped here even when overrideCurrent is true; that
        // flag concerns the two players alone.
        if (effect == nullptr || effect->InSlowMo()) {
            continue;
        }
        // Effects without targets exist; they have no place to be near.
        const std::optional<Engine::Vector3> at = FirstTargetOf(*effect);
        if (!at) {
            continue;
        }
        // The first player has precedence where both are near. With radius 2, an effect 1.5 from
        // him and 0.5 from the other gets localPlayerSettings. The comparison is strict, so
        // exactly 2 is out of reach.
        if (localBreast && Engine::Vector3::Distance(*at, *localBreast) < radius) {
            effect->SlowMotion(localPlayerSettings);
        } else if (remoteBreast && Engine::Vector3::Distance(*at, *remoteBreast) < radius) {
            effect->SlowMotion(othersSettings);
        }
    }
}

void GameplaySlowMotion::PlayNearest(PlayerData* victim, const SlowMotionSettings& settings) {
    const std::optional<Engine::Vector3> breast = BreastOf(victim);
    // There may be no effect at all in the scene, or no victim's skeleton to measure from.
    SlowMotionEffect* nearest = breast ? FindNearest(*breast) : nullptr;
    // The nearest effect is started even if it is already in slow motion.
    if (nearest != nullptr) {
        nearest->SlowMotion(settings);
    }
}

void GameplaySlowMotion::PlayBall(const SlowMotionSettings& settings) {
    BallTransform* ball = BallTransform::Inst();
    // The ball returns its effect under a more general type, so the cast is needed to start it;
    // with no ball or no effect the call does nothing.
    auto* effect = ball != nullptr ? dynamic_cast<SlowMotionEffect*>(ball->SlowMotion()) : nullptr;
    if (effect != nullptr) {
        effect->SlowMotion(settings);
    }
}

void GameplaySlowMotion::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t,
                                            std::uint8_t damageType, std::uint8_t flags) {
    const GameModeSettings* settings = ModeSettings();
    // Only the local player's own hits count, so a hit he takes from someone else starts nothing
    // here.
    if (settings == nullptr || !IsLocal(aggressor) || !SlowsHits(damageType)) {
        return;
    }
    const Character::Hero* hero = HeroOf(victim);
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    // A victim at 1 health or below gets no hit slow motion, while one at 1.5 does. No hero or no
    // status ends it as well.
    if (status == nullptr || status->Health() <= 1.0f) {
        return;
    }
    const auto set = static_cast<DamageFlags>(flags);
    const bool power =
        Character::HasFlag(set, DamageFlags::Critical) || Character::HasFlag(set, DamageFlags::PowerPunch);
    const SlowMotionSettings* preset = nullptr;
    // A power hit falls back to the ordinary preset when the power preset is disabled; with both
    // disabled nothing plays.
    if (power && settings->slowMoTookPowerDamage.enabled) {
        preset = &settings->slowMoTookPowerDamage;
    } else if (settings->slowMoTookDamage.enabled) {
        preset = &settings->slowMoTookDamage;
    }
    if (preset != nullptr) {
        // Passing false lets a slow motion already running on either player finish, so quick
        // successive hits do not restart it.
        SlowMo(aggressor, victim, *preset, *preset, 2.0f, false);
    }
}

void GameplaySlowMotion::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim,
                                            std::uint8_t damageType, std::uint8_t) {
    const GameModeSettings* settings = ModeSettings();
    if (settings == nullptr || IsAgeDecay(damageType)) {
        return;
    }
    const bool thrown = damageType == static_cast<std::uint8_t>(DamageType::ThrownObject);
    // The victim's side is tested first, so a local player who knocks himself out gets the
    // victim's preset if it is enabled.
    if (settings->slowMoKnockedOut.enabled && IsLocal(victim)) {
        // PlayNearest must come before SlowMo: the nearest effect may belong to one of the two
        // players, and the overriding call that follows then gives that player the settings meant
        // for him.
        if (thrown) {
            PlayNearest(victim, settings->slowMoKnockedOut);
        }
        SlowMo(victim, aggressor, settings->slowMoKnockedOut, settings->slowMoKnockedOut, 2.0f, true);
    } else if (settings->slowMoKnockedSomeoneOutLocalPlayer.enabled && IsLocal(aggressor)) {
        if (thrown) {
            PlayNearest(victim, settings->slowMoKnockedSomeoneOutLocalPlayer);
        }
        // The enabled flag of the local preset decides for both players; the remote preset only
        // supplies the victim's timing.
        SlowMo(aggressor, victim, settings->slowMoKnockedSomeoneOutLocalPlayer,
               settings->slowMoKnockedSomeoneOutRemotePlayer, 2.0f, true);
    }
}

void GameplaySlowMotion::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                        std::uint8_t) {
    const GameModeSettings* settings = ModeSettings();
    if (settings == nullptr || IsAgeDecay(damageType)) {
        return;
    }
    const bool thrown = damageType == static_cast<std::uint8_t>(DamageType::ThrownObject);
    // Follows the same order as a knock-out: the local victim first, then the local aggressor,
    // with decay by age already filtered out.
    if (settings->slowMoDie.enabled && IsLocal(victim)) {
        if (thrown) {
            PlayNearest(victim, settings->slowMoDie);
        }
        SlowMo(victim, aggressor, settings->slowMoDie, settings->slowMoDie, 2.0f, true);
    } else if (settings->slowMoKillLocalPlayer.enabled && IsLocal(aggressor)) {
        if (thrown) {
            PlayNearest(victim, settings->slowMoKillRemotePlayer);
        }
        SlowMo(aggressor, victim, settings->slowMoKillLocalPlayer, settings->slowMoKillRemotePlayer, 2.0f,
               true);
    }
}

void GameplaySlowMotion::OnFootballEvent(FootballEventType eventType, PlayerData* player) {
    if (eventType == FootballEventType::Goal) {
        PlayBall(footballGoalScoredSlowMotion);
        const bool scorerIsLocal = IsLocal(player);
        // A goal slows the local player down whoever scored. If he scored, he is the only player
        // passed; if someone else did, the scorer goes in as the remote one.
        PlayerData* local = scorerIsLocal ? player : LocalPlayer();
        PlayerData* remote = scorerIsLocal ? nullptr : player;
        SlowMo(local, remote, footballGoalScoredSlowMotion, footballGoalScoredSlowMotion, 0.0f, true);
    } else if (eventType == FootballEventType::GoalInterception && IsLocal(player)) {
        // An interception is shown only to the player who made it. The ball's effect is started
        // regardless, but his own is left alone if already in slow motion.
        PlayBall(footballGoalInterceptSlowMotion);
        Play(player, footballGoalInterceptSlowMotion, false);
    }
}

void InstallSlowMotionHooks() {
    // Static because Install receives its address, which must stay valid after this function
    // returns.
    static SlowMotionPresentation presentation;
    // The lambda captures nothing, so the hook needs no GameplaySlowMotion instance and works
    // before one exists.
    BallTransform::FindSlowMotion = [](Engine::GameObject& object) -> Engine::Component* {
        return GameplaySlowMotion::EffectUnder(object);
    };
    IMatchPresentation::Install(&presentation);
}

} // namespace Vorn::Gameplay
