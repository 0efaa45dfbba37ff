/*
 * Plays a sound at a projectile's position when it starts, hits or ends, provided the matching
 * list has sounds and the projectile is near enough to the camera. The camera is taken once in
 * Awake, and the distances come from the settings that Start reads after joining the weapon. A hit
 * chooses between the ricochet and the hit sound, so at most one of them plays.
 */
#include "paint/presentation/feedback/WeaponProjectileSFX.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "paint/presentation/feedback/WeaponFeedbackJoin.h"
#include "paint/weapons/Projectile.h"

#include <string>
#include <typeinfo>

namespace Vorn::Gameplay::Weapons {

using Provider = PaintWeaponSettingsProvider<ProjectileSFXSettings>;

namespace {

/// The namespace of a C++ type as the game logs it: dot-separated, without the type's own name.
std::string NamespaceOfProjectile(const Projectile& projectile) {
    // Projectile is polymorphic, so typeid gives the actual class behind the reference, not the
    // base.
    std::string name = Engine::Detail::Demangle(typeid(projectile));
    // For example, "A::B::C" becomes "A.B.C", and the cut at the last dot below returns "A.B". A
    // name without a namespace gives an empty string.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

} // namespace

const Engine::FieldTable& WeaponProjectileSFX::DesignerFields() {
    // Chained to the provider's own table, so its fields stay available beside these.
    static const auto table = Engine::FieldTable(&Provider::DesignerFields())
                                  .Field("weaponIndex", &WeaponProjectileSFX::weaponIndex)
                                  .Field("startSfx", &WeaponProjectileSFX::startSfx)
                                  .Field("ricochetSfx", &WeaponProjectileSFX::ricochetSfx)
                                  .Field("hitSfx", &WeaponProjectileSFX::hitSfx)
                                  .Field("endSfx", &WeaponProjectileSFX::endSfx);
    return table;
}

WeaponProjectileSFX& WeaponProjectileSFX::operator=(const WeaponProjectileSFX& other) {
    Provider::operator=(other);
    weaponIndex = other.weaponIndex;
    startSfx = other.startSfx;
    ricochetSfx = other.ricochetSfx;
    hitSfx = other.hitSfx;
    endSfx = other.endSfx;
    return *this;
}

void WeaponProjectileSFX::Awake() {
    Provider::Awake();
    Engine::Camera* camera = Engine::Camera::main();
    // Falls back to the first camera there is. With none, camTransform stays null and Near refuses
    // every sound.
    if (camera == nullptr) {
        const auto all = Engine::Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    camTransform = camera != nullptr ? camera->transform() : nullptr;
}

void WeaponProjectileSFX::Start() {
    Provider::Start();
    WeaponFeedbackJoin::JoinElementWeapon(*this);
    UpdateSettings();
}

// The callers have already ruled out an empty list.
void WeaponProjectileSFX::Play(UI::SoundIdentityReferenceArray& sounds, const Engine::Vector3& position) {
    // A lone sound needs no draw, which would come from the stream a seeded match plays from.
    if (sounds.sounds.size() == 1) {
        sounds.sounds.front().Play(position);
        return;
    }
    sounds.PlayRandom(position);
}

bool WeaponProjectileSFX::Near(const Projectile& projectile, float distance) const {
    const Engine::Transform* camera = camTransform.Get();
    if (camera == nullptr) {
        return false;
    }
    // Compares squares to avoid a root, and the bound is strict: at a distance of 20, an offset of
    // (12, 0, 16) gives 400 against 400 and stays silent.
    return (camera->position() - projectile.Position()).SqrMagnitude() < distance * distance;
}

void WeaponProjectileSFX::OnProjectileStart(Projectile& projectile) {
    if (!startSfx.IsEmpty() && Near(projectile, settings.cameraDistance.start)) {
        Play(startSfx, projectile.Position());
    }
}

void WeaponProjectileSFX::OnProjectileHit(Projectile& projectile, Engine::RaycastHit /*hit*/) {
    if (!ricochetSfx.IsEmpty() && Near(projectile, settings.cameraDistance.ricochet)) {
        // Only a bullet counts its bounces, so any other kind logs an error here and still goes on
        // to the hit sound.
        if (const auto* bullet = dynamic_cast<const BulletProjectile*>(&projectile)) {
            // The bullet counted this bounce before it reported the hit.
            if (bullet->Ricochets() < bullet->Settings().ricochets.max) {
                // With a maximum of 2, a count of 1 plays the ricochet sound, while a count of 2
                // falls through to the hit sound.
                Play(ricochetSfx, projectile.Position());
                return;
            }
        } else {
            Engine::Debug::LogError(NamespaceOfProjectile(projectile) +
                                    " Projectile ricochet SFX is not supported");
        }
    }
    if (!hitSfx.IsEmpty() && Near(projectile, settings.cameraDistance.hit)) {
        Play(hitSfx, projectile.Position());
    }
}

void WeaponProjectileSFX::OnProjectileEnd(Projectile& projectile) {
    if (!endSfx.IsEmpty() && Near(projectile, settings.cameraDistance.end)) {
        Play(endSfx, projectile.Position());
    }
}

} // namespace Vorn::Gameplay::Weapons
