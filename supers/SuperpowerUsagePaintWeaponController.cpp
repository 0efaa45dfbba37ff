#include "supers/SuperpowerUsagePaintWeaponController.h"

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "match/ModeManagerBase.h"
#include "supers/IPaintWeapon.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {
namespace {

// How long the controller looks for the hero's weapon before it gives up and lets the Super be.
constexpr float WeaponSearchSeconds = 2.0f;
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
    auto superReady = [this] { return super == nullptr || super->IsReady(); };
    co_await Engine::WaitUntil(superReady);
    const float searchStart = Engine::Time::time();
    IPaintWeapon* found = FindWeapon();
    while (found == nullptr && Engine::Time::time() - searchStart < WeaponSearchSeconds) {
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
    const Character::Hero* hero = super != nullptr ? super->Hero() : nullptr;
    if (hero == nullptr) {
        return nullptr;
    }
    for (IPaintWeapon* candidate : Engine::FindObjectsOfType<IPaintWeapon>(true)) {
        if (candidate->WeaponHero() == hero) {
            return candidate;
        }
    }
    return nullptr;
}

void SuperpowerUsagePaintWeaponController::Update() {
    IPaintWeapon* found = Weapon();
    if (!isReady || found == nullptr || !whenSuperIsUsedDisableWeapon || super == nullptr ||
        !super->isServer() || !super->IsInUse()) {
        return;
    }
    found->SetDisableUntil(
        std::max(found->DisableUntil(), Engine::Time::time() + WeaponOffAfterSuperSeconds));
}

void SuperpowerUsagePaintWeaponController::OnDestroy() {
    if (super == nullptr) {
        return;
    }
    auto& controllers = super->UsageControllers;
    controllers.erase(std::remove_if(controllers.begin(), controllers.end(),
                                     [this](const auto& ref) { return ref.Get() == this; }),
                      controllers.end());
}

} // namespace Vorn::Gameplay::Super
