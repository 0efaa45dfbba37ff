/*
 * Presses the Super button for a bot once its energy passes a random threshold. A module picked by
 * the consumer's kind reads the Super's configuration in OnInitialize and draws its first
 * threshold there, so initialization has to come before updates. Each OnUpdate asks ReadyToFire
 * whether energy and surroundings allow a press; if so, it draws the next threshold and presses
 * Super. The subclasses differ in how they draw that threshold and in how long they hold the
 * button.
 */
#include "bots/AI_Superpower.h"

#include "bots/AI_Controller.h"
#include "bots/BotHeroes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/ModeManagerBase.h"
#include "models/SuperpowerConfig.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

constexpr float FullEnergy = 100.0f;
constexpr float PerUsagePress = 0.02f;
constexpr float ArmedPress = 1.0f;
constexpr float ArmedFirstThreshold = 30.0f;
constexpr float HitPress = 0.05f;
constexpr float HitPauseMin = 0.4f;
constexpr float HitPauseMax = 1.5f;
constexpr float HeldThresholdFloor = 20.0f;
// A held Super is worth using only for at least this many seconds of energy.
constexpr float HeldMinSeconds = 3.0f;
constexpr float HoldShareMin = 0.5f;
constexpr float HoldShareMax = 1.0f;

Character::Hero* BotHero(const AI_Controller* bot) {
    return bot != nullptr ? bot->hero.Get() : nullptr;
}

} // namespace

std::unique_ptr<AI_Superpower> AI_Superpower::For(EnergyConsumerKind kinds) {
    // A consumer can have several kinds at once and the first match wins: OverrideBody together
    // with PerUsage gives the plain module, which presses nothing.
    if (HasKind(kinds, EnergyConsumerKind::OverrideBody)) {
        return std::make_unique<AI_Superpower>();
    }
    if (HasKind(kinds, EnergyConsumerKind::ActivatedPerUsage)) {
        return std::make_unique<AI_SuperpowerActivateAndHit>();
    }
    if (HasKind(kinds, EnergyConsumerKind::PerSecond)) {
        return std::make_unique<AI_SuperpowerPerSecond>();
    }
    if (HasKind(kinds, EnergyConsumerKind::PerUsage)) {
        return std::make_unique<AI_SuperpowerPerUsage>();
    }
    return std::make_unique<AI_Superpower>();
}

void AI_Superpower::OnInitialize() {
    AI_Module::OnInitialize();
    // Cleared first, so a repeated initialization can't keep the configuration of an earlier
    // Super. It stays empty when the Super does not implement IBotSuperpower, and Cost then reads
    // 0.
    config = nullptr;
    const Character::Hero* hero = BotHero(Manager());
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    if (status != nullptr) {
        if (const auto* readable = dynamic_cast<const IBotSuperpower*>(status->superpower.Get())) {
            config = readable->Config();
        }
    }
}

float AI_Superpower::Cost() const {
    return config ? config->energy.energyConsumption : 0.0f;
}

float AI_Superpower::Energy() const {
    const Character::Hero* hero = BotHero(Manager());
    return hero != nullptr && hero->Status() != nullptr ? hero->Status()->Energy() : 0.0f;
}

bool AI_Superpower::ChecksForEnemies() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    // Without a running mode the answer is false, and the bot fires on energy alone. The
    // subclasses ask once, in OnInitialize, and keep the answer.
    return mode != nullptr && mode->GetGameplayMode() != GameplayMode::Race;
}

bool AI_Superpower::EnemyInProximity() const {
    const Character::Hero* own = BotHero(Manager());
    if (own == nullptr || own->Body.Pelvis.trans == nullptr) {
        return false;
    }
    const Engine::Vector3 pelvis = own->Body.Pelvis.trans->position();
    const std::uint8_t team = BotHeroes::TeamOf(*own);
    return std::any_of(Character::Hero::Spawned.begin(), Character::Hero::Spawned.end(), [&](const Character::Hero* hero) {
        // The team test also rules out the bot's own hero. Distances are compared squared,
        // strictly below the limit: an enemy 11 m away gives 121 < 144 and counts, one at exactly
        // 12 m does not.
        return BotHeroes::TeamOf(*hero) != team && hero->Body.Pelvis.trans != nullptr &&
               (hero->Body.Pelvis.trans->position() - pelvis).SqrMagnitude() < ProximitySqr;
    });
}

Character::Hero* AI_Superpower::ReadyToFire(float threshold, bool checkForEnemies) const {
    Character::Hero* hero = BotHero(Manager());
    // Energy equal to the threshold is enough. The enemy scan comes last because it walks every
    // spawned hero, and it is skipped while energy is short.
    if (hero == nullptr || Energy() < threshold || (checkForEnemies && !EnemyInProximity())) {
        return nullptr;
    }
    return hero;
}

void AI_SuperpowerPerUsage::OnInitialize() {
    AI_Superpower::OnInitialize();
    checkForEnemiesInProximity = ChecksForEnemies();
    // Starting at the cost keeps the bot from firing before it can pay: a cost of 40 draws a
    // threshold between 40 and 100.
    minRequiredEnergy = Engine::Random::Range(Cost(), FullEnergy);
}

void AI_SuperpowerPerUsage::OnUpdate() {
    Character::Hero* hero = ReadyToFire(minRequiredEnergy, checkForEnemiesInProximity);
    if (hero == nullptr) {
        return;
    }
    // Redrawn only when a press follows; a failed check keeps the old threshold, so the bot goes
    // on waiting for the same energy.
    minRequiredEnergy = Engine::Random::Range(Cost(), FullEnergy);
    hero->Input().Super.Press(PerUsagePress);
}

float AI_SuperpowerPerSecond::DrawThreshold() const {
    const float cost = Cost();
    const float floor = cost > 0.0f ? std::max(HeldThresholdFloor, HeldMinSeconds / cost) : HeldThresholdFloor;
    return Engine::Random::Range(floor, FullEnergy);
}

void AI_SuperpowerPerSecond::OnInitialize() {
    AI_Superpower::OnInitialize();
    checkForEnemiesInProximity = ChecksForEnemies();
    minRequiredEnergy = DrawThreshold();
}

void AI_SuperpowerPerSecond::OnUpdate() {
    // A Super that costs nothing per second gives no hold time to aim for.
    Character::Hero* held = BotHero(Manager());
    // While Super is still down, nothing is drawn or pressed. The cost test also keeps zero out of
    // the division below.
    if (Cost() <= 0.0f || (held != nullptr && held->Input().Super.State())) {
        return;
    }
    Character::Hero* hero = ReadyToFire(minRequiredEnergy, checkForEnemiesInProximity);
    if (hero == nullptr) {
        return;
    }
    const float energy = Energy();
    minRequiredEnergy = DrawThreshold();
    // Energy over cost is the longest hold the bot can pay for, and the random share shortens it:
    // 60 energy at 20 per second allows 3 s, so the press lasts 1.5 to 3 s.
    hero->Input().Super.Press(energy / Cost() * Engine::Random::Range(HoldShareMin, HoldShareMax));
}

void AI_SuperpowerActivateAndHit::OnInitialize() {
    AI_Superpower::OnInitialize();
    checkForEnemiesInProximity = ChecksForEnemies();
    // Only the first threshold starts at this fixed floor; later draws in OnUpdate start at the
    // cost, so with a cost of 10 the range goes from 30-100 to 10-100.
    minRequiredEnergy = Engine::Random::Range(ArmedFirstThreshold, FullEnergy);
}

void AI_SuperpowerActivateAndHit::OnUpdate() {
    Character::Hero* hero = ReadyToFire(minRequiredEnergy, checkForEnemiesInProximity);
    if (hero == nullptr) {
        return;
    }
    minRequiredEnergy = Engine::Random::Range(Cost(), FullEnergy);
    hero->Input().Super.Press(ArmedPress);
    const float now = Engine::Time::time();
    // Hit is pressed only in a check that has also pressed Super, and only once the drawn pause is
    // over. The pause restarts with Hit alone, so Super presses in between don't push the next Hit
    // back.
    if (now > nextHitPressTime) {
        hero->Input().Hit.Press(HitPress);
        nextHitPressTime = now + Engine::Random::Range(HitPauseMin, HitPauseMax);
    }
}

} // namespace Vorn::Gameplay
