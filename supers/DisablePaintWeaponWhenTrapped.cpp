/*
 * Keeps pushing the paint weapon's switch-off time forward while its hero is trapped. Awake looks
 * up the trap controller, then the StartUp routine checks server and mode, waits for the hero and
 * searches for the weapon. It sets isReady last, and until then Update does nothing.
 */
#include "supers/DisablePaintWeaponWhenTrapped.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkServer.h"
#include "supers/ICanBeTrapped.h"
#include "supers/IPaintWeapon.h"
#include "supers/PaintWeaponSearch.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {

IPaintWeapon* DisablePaintWeaponWhenTrapped::Weapon() const {
    return dynamic_cast<IPaintWeapon*>(weapon.Get());
}

void DisablePaintWeaponWhenTrapped::Awake() {
    trappedController = GetComponent<ICanBeTrapped>();
    if (trappedController == nullptr) {
        Engine::Debug::LogError("This component required a component with interface: ICanBeTrapped");
        Destroy(this);
    }
}

void DisablePaintWeaponWhenTrapped::Start() {
    StartCoroutine(StartUp());
}

Engine::Routine DisablePaintWeaponWhenTrapped::StartUp() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    if (!Netcode::NetworkServer::active() || mode == nullptr ||
        mode->GetGameplayMode() != GameplayMode::Paint) {
        Destroy(this);
        co_return;
    }
    hero = GetComponentInParent<Character::Hero>(true);
    // A null hero ends the wait too, since no later frame would make this test pass.
    co_await Engine::WaitUntil([this] { return hero == nullptr || hero->IsReady(); });
    // Taken after the wait, so time spent until the hero is ready does not shorten the search.
    const float searchStart = Engine::Time::time();
    IPaintWeapon* found = FindPaintWeaponOf(hero.Get());
    while (found == nullptr && Engine::Time::time() - searchStart < PaintWeaponSearchSeconds) {
        co_await Engine::NextFrame{};
        found = FindPaintWeaponOf(hero.Get());
    }
    if (found == nullptr) {
        Destroy(this);
        co_return;
    }
    weapon = dynamic_cast<Engine::Component*>(found);
    isReady = true;
}

void DisablePaintWeaponWhenTrapped::Update() {
    IPaintWeapon* found = Weapon();
    if (!isReady || found == nullptr || trappedController == nullptr || !trappedController->IsTrapped()) {
        return;
    }
    // The max only ever lengthens the switch-off: trapped at 10.0 gives 10.5, but an existing 12.0
    // stays.
    found->SetDisableUntil(std::max(found->DisableUntil(), Engine::Time::time() + OffAfterTrapSeconds));
}

} // namespace Vorn::Gameplay::Super
