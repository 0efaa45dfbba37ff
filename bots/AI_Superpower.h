#pragma once
// Decides when the bot presses Super. The plain module never does (Supers that take over the body, or
// no Super yet); the controller swaps in the subclass for the kind of the Super's energy consumer once
// the Super is ready. Each press draws a new energy threshold, so a bot does not always fire at full
// energy; outside races a bot fires only with an enemy near.

#include "bots/AI_Module.h"
#include "bots/IBotSuperpower.h"

#include <memory>

namespace Lumio::Shared::Models {
struct SuperpowerConfig;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Superpower : public AI_Module<AI_Controller> {
public:
    /// Enemies count within this pelvis-to-pelvis distance (12 m), squared.
    static constexpr float ProximitySqr = 144.0f;

    /// The module for a Super whose consumer has `kinds`; a subclass kind is tested before its base.
    static std::unique_ptr<AI_Superpower> For(EnergyConsumerKind kinds);

    /// The bot hero's Super's configuration; none without a hero or Super.
    std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> config;

protected:
    void OnInitialize() override;

    /// The energy paid per use or per second; 0 without a configuration.
    float Cost() const;
    float Energy() const;
    /// Whether the bot should look for enemies before firing: a mode runs and it is not a race.
    static bool ChecksForEnemies();
    /// Some hero of another team is within reach of the bot hero's pelvis, whatever its health.
    bool EnemyInProximity() const;
    /// The bot's hero when its energy reaches `threshold` and, if asked, an enemy is near; else none.
    Character::Hero* ReadyToFire(float threshold, bool checkForEnemies) const;
};

/// Armed Supers: activated, then fired with Hit.
class AI_SuperpowerActivateAndHit : public AI_Superpower {
public:
    float UpdateInterval() const override { return 0.3f; }

    float minRequiredEnergy = 0.0f;
    bool checkForEnemiesInProximity = false;
    float nextHitPressTime = 0.0f;

protected:
    void OnInitialize() override;
    void OnUpdate() override;
};

/// Supers held and paid per second.
class AI_SuperpowerPerSecond : public AI_Superpower {
public:
    float UpdateInterval() const override { return 1.0f; }

    float nextCheckTime = 0.0f;
    float minRequiredEnergy = 0.0f;
    bool checkForEnemiesInProximity = false;

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    float DrawThreshold() const;
};

/// Supers paid per use.
class AI_SuperpowerPerUsage : public AI_Superpower {
public:
    float UpdateInterval() const override { return 1.0f; }

    float minRequiredEnergy = 0.0f;
    bool checkForEnemiesInProximity = false;

protected:
    void OnInitialize() override;
    void OnUpdate() override;
};

} // namespace Vorn::Gameplay
