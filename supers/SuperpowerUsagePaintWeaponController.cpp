/*
 * Keeps a Super and the paint weapon of the same hero from running together. StartUp runs as a
 * coroutine: it waits for the Super, searches for the weapon and then sets isReady. Until then
 * CanActivateSuperpower refuses and Update returns early. Afterwards CanActivateSuperpower answers
 * from the weapon's state, and Update pushes the weapon's disable time forward on the server.
 */
#include "supers/SuperpowerUsagePaintWeaponController.h"

#include "engine/core/Time.h"
#include "match/ModeManagerBase.h"
#include "supers/IPaintWeapon.h"
#include "supers/PaintWeaponSearch.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {
namespace {

// How long past the Super's use the weapon stays off.
constexpr float WeaponOffAfterSuperSeconds = 0.5f;

} // namespace

const Engine::FieldTable& SuperpowerUsagePaintWeaponController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("super", &SuperpowerUsagePaintWeaponController::super)
                                  .Field("whenUsingWeaponForbidSuper",
                                         &SuperpowerUsagePaintWeaponController::whenUsingWeaponForbidSuper)
                                  .Field("whenSuperIsUsedDisableWeapon",
                                         &SuperpowerUsagePaintWeaponController::whenSuperIsUsedDisableWeapon);
    return table;
}

// Copies the designer fields only: weapon and isReady belong to each instance, whose own StartUp
// sets them.
SuperpowerUsagePaintWeaponController&
SuperpowerUsagePaintWeaponController::operator=(const SuperpowerUsagePaintWeaponController& other) {
    Behaviour::operator=(other);
    super = other.super;
    whenUsingWeaponForbidSuper = other.whenUsingWeaponForbidSuper;
    whenSuperIsUsedDisableWeapon = other.whenSuperIsUsedDisableWeapon;
    return *this;
}

IPaintWeapon* SuperpowerUsagePaintWeaponController::Weapon() const {
    return dynamic_cast<IPaintWeapon*>(weapon.Get());
}

bool SuperpowerUsagePaintWeaponController::CanActivateSuperpower() {
    const IPaintWeapon* found = Weapon();
    if (!isReady || found == nullptr) {
        return false;
    }
    switch (found->State()) {
    case IPaintWeapon::Active:
        return !whenUsingWeaponForbidSuper;
    case IPaintWeapon::Swim:
        return false;
    default:
        return true;
    }
}

void SuperpowerUsagePaintWeaponController::Start() {
    StartCoroutine(StartUp());
}

Engine::Routine SuperpowerUsagePaintWeaponController::StartUp() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    if (mode == nullptr || mode->GetGameplayMode() != GameplayMode::Paint) {
        Destroy(this);
        co_return;
    }
    // A missing super counts as ready so that the wait can end; FindWeapon then passes a null
    // hero, finds nothing, and the controller removes itself when the search time is over.
    auto superReady = [this] { return super == nullptr || super->IsReady(); };
    co_await Engine::WaitUntil(superReady);
    // The clock starts once the Super is ready, so a slow Super start does not use up the search
    // time.
    const float searchStart = Engine::Time::time();
    IPaintWeapon* found = FindWeapon();
    while (found == nullptr && Engine::Time::time() - searchStart < PaintWeaponSearchSeconds) {
        co_await Engine::NextFrame{};
        found = FindWeapon();
    }
    if (found == nullptr) {
        Destroy(this);
        co_return;
    }
    weapon = dynamic_cast<Engine::Component*>(found);
    isReady = true;
}

IPaintWeapon* SuperpowerUsagePaintWeaponController::FindWeapon() const {
    return FindPaintWeaponOf(super != nullptr ? super->Hero() : nullptr);
}

void SuperpowerUsagePaintWeaponController::Update() {
    IPaintWeapon* found = Weapon();
    if (!isReady || found == nullptr || !whenSuperIsUsedDisableWeapon || super == nullptr ||
        !super->isServer() || !super->IsInUse()) {
        return;
    }
    // Repeated each frame while the Super is in use, so the end keeps moving: at 10.0 s it becomes
    // 10.5. The max keeps a later end already set, such as 12.0, from being shortened.
    found->SetDisableUntil(
        std::max(found->DisableUntil(), Engine::Time::time() + WeaponOffAfterSuperSeconds));
}

void SuperpowerUsagePaintWeaponController::OnDestroy() {
    if (super == nullptr) {
        return;
    }
    auto& controllers = super->UsageControllers;
    // A controller that gave up still has isReady false and would answer every request with a
    // refusal, so its entry must leave the Super's list with it.
    controllers.erase(std::remove_if(controllers.begin(), controllers.end(),
                                     [this](const auto& ref) { return ref.Get() == this; }),
                      controllers.end());
}

} // namespace Vorn::Gameplay::Super
