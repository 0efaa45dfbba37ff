#pragma once
// What the Super bots' whole-match tests share: the Supers wired for one run as the match programs wire
// them, and the host's record and hero, which a bot has taken over.

#include "hero/Hero.h"
#include "hero/SuperpowerMaker.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "supers/SuperpowerSpawner.h"
#include "supers/held/HeldRegistration.h"
#include "supers/saucer/SaucerRegistration.h"
#include "supers/spawning/SpawningRegistration.h"
#include "supers/springpunch/SpringpunchRegistration.h"
#include "supers/targeted/TargetedRegistration.h"
#include "supers/turret/TurretRegistration.h"

namespace Vorn::Gameplay::Testing {

/// Installs the Supers for one run and takes the spawner away again, whatever the run comes to.
struct SupersScope {
    SupersScope() {
        Super::InstallSuperpowerSpawner();
        Super::RegisterTargetedSuperTypes();
        Super::RegisterSpawningSuperTypes();
        Super::RegisterTurretSuperTypes();
        Super::RegisterHeldSuperTypes();
        Super::RegisterSaucerSuperTypes();
        Super::RegisterSpringpunchSuperTypes();
        Super::RegisterSuperSpawnables();
    }
    ~SupersScope() { Character::SuperpowerMaker::spawner = {}; }
    SupersScope(const SupersScope&) = delete;
    SupersScope& operator=(const SupersScope&) = delete;
};

/// The first record a human plays: the host's.
inline PlayerData* HostRecord() {
    for (PlayerData* record : PlayerData::Created) {
        if (!record->IsBot()) {
            return record;
        }
    }
    return nullptr;
}

/// The host's hero, or null between two of its lives.
inline Character::Hero* HostHero() {
    PlayerData* record = HostRecord();
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

} // namespace Vorn::Gameplay::Testing
