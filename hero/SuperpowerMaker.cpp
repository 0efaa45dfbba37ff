/*
 * Grants a Super through the installed spawner and removes it through the reference that the
 * Super's start-up leaves on the hero's status.
 */
#include "hero/SuperpowerMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Character {

bool SuperpowerMaker::TrySpawn(Hero& hero) {
    if (!hero.IsActive()) {
        Engine::Debug::LogError("Super should be spawned on an active hero!");
        return false;
    }
    return spawner && spawner(hero) != nullptr;
}

void SuperpowerMaker::UnSpawn(Hero& hero) {
    StatusHandler* status = hero.Status();
    if (status == nullptr || status->superpower == nullptr) {
        return;
    }
    Engine::GameObject* object = status->superpower->gameObject();
    // Cleared only after the object has been read from it; a repeated call then finds null and
    // returns without destroying again.
    status->superpower = nullptr;
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(object);
    } else {
        Engine::Object::Destroy(object);
    }
}

} // namespace Vorn::Character
