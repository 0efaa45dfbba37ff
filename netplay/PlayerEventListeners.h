#pragma once
// What a hero's presentation components receive from the hero's NetworkPlayerEventTrigger: they add and
// remove themselves in the trigger's listener sets. Main thread.

#include "netplay/HealthState.h"

#include <cstdint>

namespace Vorn::Networking {

class IEnergyChangeListener {
public:
    virtual ~IEnergyChangeListener() = default;
    virtual void OnEnergyChanged(std::uint8_t energy, int delta) = 0;
};

class IHealthChangeListener {
public:
    virtual ~IHealthChangeListener() = default;
    virtual void OnHealthChanged(std::uint16_t health, int delta) = 0;
};

class IHealthStateChangeListener {
public:
    virtual ~IHealthStateChangeListener() = default;
    virtual void OnHealthStateChanged(Character::HealthState state) = 0;
};

class ITeamChangeListener {
public:
    virtual ~ITeamChangeListener() = default;
    virtual void OnTeamChanged(std::uint8_t teamId) = 0;
};

class IDamageListenerFromLocalPlayer {
public:
    virtual ~IDamageListenerFromLocalPlayer() = default;
    virtual void OnReceivedDamageFromLocalPlayer(std::uint16_t damageValue) = 0;
};

} // namespace Vorn::Networking
