/*
 * Lays paint along the roller's path and pays for it in ink. Awake and OnReady gather the weapon,
 * the owner's record and, unless the server is headless, a brush tinted for the team; OnUpdate
 * then calls TryPaint. That method limits itself through delayPaintUntil and prevPaintPosition,
 * and sends one segment first to the paint grid, which reports the area to charge, and then to the
 * brush.
 */
#include "paint/kinds/WeaponRollerPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "hero/Hero.h"
#include "hero/TeamGraphics.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponRollerPainter::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<RollerSettings>::DesignerFields())
            .Field("cwPaintSphereResource", &WeaponRollerPainter::cwPaintSphereResource);
    return table;
}

// Beyond the base part only the brush resource is copied: the found references, the brush
// instance, the paint delay and the last position stay those of the object assigned to.
WeaponRollerPainter& WeaponRollerPainter::operator=(const WeaponRollerPainter& other) {
    PaintWeaponSettingsProvider<RollerSettings>::operator=(other);
    cwPaintSphereResource = other.cwPaintSphereResource;
    return *this;
}

void WeaponRollerPainter::Awake() {
    PaintWeaponSettingsProvider<RollerSettings>::Awake();
    trans = transform();
    paintWeapon = GetComponentInParent<PaintWeapon>();
    // cwPaintSphere stays null here, which OnReady and TryPaint both test for.
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    if (Engine::PaintSphere* original = cwPaintSphereResource.Value()) {
        Engine::GameObject* copy = Engine::Instantiate(original->gameObject(), transform());
        cwPaintSphere = copy->GetComponent<Engine::PaintSphere>();
    }
}

void WeaponRollerPainter::OnReady() {
    PaintWeaponSettingsProvider<RollerSettings>::OnReady();
    playerData = WeaponTargets::OwnerRecord(weapon.Get());
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    if (Engine::PaintSphere* sphere = cwPaintSphere.Get()) {
        sphere->SetRadius(Settings().paint.radius);
        if (hero != nullptr) {
            sphere->SetColor(
                Character::TeamGraphics::ColorReference{"paint"}.Get(WeaponTargets::TeamOf(*hero)));
        }
    }
}

void WeaponRollerPainter::OnUpdate() {
    TryPaint();
}

void WeaponRollerPainter::TryPaint() {
    const RollerSettings::Paint& tuning = Settings().paint;
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    PaintWeapon* ink = paintWeapon.Get();
    Engine::Transform* painter = trans.Get();
    // The negated comparisons refuse equality too: at a cost of 0.1 per square metre, ink of
    // exactly 0.1 does not paint. prevPaintPosition starts at the largest float, so the first
    // attempt passes the distance test.
    if (mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active || ink == nullptr ||
        ink->State() != Weapon::Active || !(ink->Ink() > tuning.inkConsumptionPerSqMeter) ||
        !(Engine::Time::time() > delayPaintUntil) || painter == nullptr ||
        !((painter->position() - prevPaintPosition).Magnitude() > tuning.distanceInterval)) {
        return;
    }
    // Both limits move on before the grid is touched, so an attempt without an owner record or a
    // grid also uses up its turn.
    delayPaintUntil = Engine::Time::time() + tuning.timeInterval;
    prevPaintPosition = painter->position();
    const Vector3 start =
        painter->TransformPoint(Vector3(tuning.startPos.x, tuning.startPos.y, tuning.startPos.z));
    const Vector3 end = painter->TransformPoint(Vector3(tuning.endPos.x, tuning.endPos.y, tuning.endPos.z));
    if (const PlayerData* owner = playerData.Get();
        owner != nullptr && Painting::PaintGridManager::HasInstanceCheck()) {
        float area = 0.0f;
        Painting::PaintGridManager::Inst()->PaintCapsule(*owner, start, end, tuning.radius, area);
        // At a cost of 0.1, a painted area of 0.5 takes 0.05 ink.
        ink->SetInk(ink->Ink() - tuning.inkConsumptionPerSqMeter * area);
    }
    if (Engine::PaintSphere* sphere = cwPaintSphere.Get()) {
        sphere->HandleHitLine(false, 0, 1.0f, 0, start, end, Engine::Quaternion::LookRotation(end - start));
    }
}

} // namespace Vorn::Gameplay::Weapons
