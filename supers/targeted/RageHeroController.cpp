/*
 * Links a rage to one hero: the base class keeps the clock and the inRage flag, and this code
 * turns each change of that flag into rim colour, skin flash and multipliers. SetUp has to run
 * before the controller is of use, since it supplies the hero, the player and the flash, and joins
 * the registry last. A rage ends either when the base Update sees its time run out or at once
 * through OnHealthStateChange; both ways pass through OnInRangeChanged, so the effects are undone
 * in one place.
 */
#include "supers/targeted/RageHeroController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/PunchAction.h"
#include "hero/Superpower.h"
#include "hero/WalkAction.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/targeted/TargetedUse.h"

#include <limits>

namespace Vorn::Gameplay::Super {
namespace {

// Seconds for each of the three flash steps: fade in, hold, fade out, 0.3 s in all.
constexpr float RageFlashStep = 0.1f;
// Where the flash ends, and also the colour read when the skin is gone or reports none.
const Engine::Color RageNoEmission{0.0f, 0.0f, 0.0f, 1.0f};

// Null when the hero has no character, and also when the character's data is missing or of another
// type.
PlayerData* RagePlayerOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

} // namespace

const Engine::FieldTable& RageHeroController::DesignerFields() {
    static const auto table = Engine::FieldTable(&RageTargetController::DesignerFields())
                                  .Field("inRageOutlineColor", &RageHeroController::inRageOutlineColor);
    return table;
}

// Copies settings only. The hero, the player, the flash and listening_ belong to one instance, so
// a copy still subscribes for itself in Awake and needs its own SetUp.
RageHeroController& RageHeroController::operator=(const RageHeroController& other) {
    RageTargetController::operator=(other);
    inRageOutlineColor = other.inRageOutlineColor;
    return *this;
}

void RageHeroController::Awake() {
    RageTargetController::Awake();
    if (!listening_) {
        listening_ = true;
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::HealthStateChange);
    }
}

void RageHeroController::SetUp(Character::Hero& target) {
    Hero = &target;
    transform()->SetParent(target.transform(), false);
    // Parenting comes first because the lookup climbs the parents: if Awake found no identity, the
    // hero's can be found now.
    if (networkIdentity == nullptr) {
        networkIdentity = GetComponentInParent<Netcode::NetworkIdentity>(true);
    }
    player_ = RagePlayerOf(target);
    if (PlayerData* player = player_.Get()) {
        player->AttackMultipliers.Set(MultiplierKey, 1.0f);
    }
    if (!Character::Superpower::IsHeadless) {
        ISuperPresentation& presentation = ISuperPresentation::Get();
        defaultRimColor = presentation.RimColor(target).value_or(defaultRimColor);
        Engine::Ref<Character::Hero> hero = &target;
        // Both callbacks hold a Ref and resolve it on every call, so a flash that outlives the
        // hero's skin does nothing instead of touching a dead object.
        auto get = [hero] {
            Character::Hero* skin = hero.Get();
            return skin != nullptr ? ISuperPresentation::Get().EmissionColor(*skin).value_or(RageNoEmission)
                                   : RageNoEmission;
        };
        auto set = [hero](Engine::Color color) {
            if (Character::Hero* skin = hero.Get()) {
                ISuperPresentation::Get().SetEmissionColor(*skin, color);
            }
        };
        rageStartTween = Engine::Tweens::Sequence();
        // Without SetAutoKill(false) the sequence would be gone after its first run and could not
        // be restarted for the next caught rage. SetAutoPlay(false) and Pause keep it from
        // flashing at set-up.
        rageStartTween.Append(Engine::Tweens::To(get, set, inRageOutlineColor, RageFlashStep))
            .AppendInterval(RageFlashStep)
            .Append(Engine::Tweens::To(get, set, RageNoEmission, RageFlashStep))
            .SetAutoKill(false)
            .SetAutoPlay(false)
            .SetTarget(this);
        rageStartTween.Pause();
    }
    Initialize();
}

Engine::Vector3 RageHeroController::Position() const {
    const Character::Hero* hero = Hero.Get();
    if (hero == nullptr) {
        return transform()->position();
    }
    // Falls back from the pelvis to the hero's root; without a hero the controller's own position
    // serves.
    return hero->PelvisPosition().value_or(hero->transform()->position());
}

std::uint8_t RageHeroController::TeamId() const {
    const Character::Hero* hero = Hero.Get();
    return hero != nullptr ? Targeted::TeamOf(*hero) : 0;
}

bool RageHeroController::CanBeInfected() const {
    const Character::Hero* hero = Hero.Get();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // A controller without a hero or character can't catch a rage, even though its inRage flag is
    // false.
    return RageTargetController::CanBeInfected() && character != nullptr &&
           character->GetHealthState() == Character::HealthState::Healthy;
}

bool RageHeroController::IsControlledLocally() const {
    const Character::Hero* hero = Hero.Get();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void RageHeroController::OnHealthStateChange(Networking::NetworkCharacter* character,
                                             Character::HealthState state) {
    const Character::Hero* hero = Hero.Get();
    // The event arrives for other characters too, so the sender is compared with this hero's own
    // character.
    if (hero == nullptr || character == nullptr || character != hero->Character() ||
        state == Character::HealthState::Healthy || !inRage) {
        return;
    }
    // A knock-out ends the rage at once: the stamp lies in the past, so no later frame restarts it.
    inRage = false;
    // Update starts a rage only for a stamp strictly later than now, so this one counts as over.
    rageUntilTime = Engine::Time::time() - std::numeric_limits<float>::min();
    // Disarms the end sound, which was timed for the regular end of the rage.
    nextRageEndSfxPlayTime = std::numeric_limits<float>::max();
    // Called by hand: with inRage already cleared, Update sees no change and would never undo the
    // effects.
    OnInRangeChanged();
}

void RageHeroController::OnInRangeChanged() {
    Character::Hero* hero = Hero.Get();
    if (hero != nullptr && !Character::Superpower::IsHeadless) {
        ISuperPresentation& presentation = ISuperPresentation::Get();
        if (inRage) {
            presentation.SetRim(*hero, true, inRageOutlineColor);
            // A started rage gets the rim without the flash. The sequence is inactive when it was
            // never built, as on a headless machine.
            if (isInfected && rageStartTween.IsActive()) {
                rageStartTween.Restart();
            }
        } else {
            presentation.SetRim(*hero, false, defaultRimColor);
        }
    }
    // Outside the headless check, because the multipliers affect play and must also change on a
    // machine that draws nothing.
    SetMultipliers(inRage);
}

void RageHeroController::SetMultipliers(bool raging) {
    if (Character::Hero* hero = Hero.Get()) {
        Character::Movement& movement = hero->Movement;
        if (movement.walking != nullptr) {
            // Leaving rage writes a neutral 1 under the same key, so factors from other sources
            // stay untouched. Each action is checked by itself, as a hero may lack one.
            movement.walking->WalkSpeedMultiplier.Set(MultiplierKey,
                                                      raging ? Props.rageWalkSpeedMultiplier : 1.0f);
        }
        if (movement.punching != nullptr) {
            // Interval factors work the other way round from speed: by itself, the default 0.15
            // turns a 1 s interval into 0.15 s.
            movement.punching->PunchIntervalMultiplier.Set(MultiplierKey,
                                                           raging ? Props.ragePunchIntervalMultiplier : 1.0f);
        }
        if (movement.headbutting != nullptr) {
            movement.headbutting->HeadbuttIntervalMultiplier.Set(
                MultiplierKey, raging ? Props.rageHeadbuttIntervalMultiplier : 1.0f);
        }
    }
    // The player is held apart from the hero, so its attack factor can be reset even after the
    // hero is gone.
    if (PlayerData* player = player_.Get()) {
        player->AttackMultipliers.Set(MultiplierKey, raging ? Props.rageAttackMultiplier : 1.0f);
    }
}

void RageHeroController::OnDestroy() {
    MonoSpawnable::OnDestroy();
    if (listening_) {
        listening_ = false;
        Character::IMatchForHero::Get().Unsubscribe(*this);
    }
    rageStartTween.Kill();
    // Destruction can come in mid-rage; without this the raised factors would stay on the hero and
    // the player.
    SetMultipliers(false);
}

} // namespace Vorn::Gameplay::Super
