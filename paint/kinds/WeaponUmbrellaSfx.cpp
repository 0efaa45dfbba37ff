/*
 * Start finds the camera, the weapon and the canopy and subscribes to the health state and to
 * IsOpen. Both handlers choose a sound list and pass it to PlayNear, which decides whether it is
 * to be heard, and Play then chooses the sound. With localPlayerOnly set, a coroutine also waits
 * for the hero to be ready and removes the component unless its character is controlled locally.
 */
#include "paint/kinds/WeaponUmbrellaSfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponUmbrellaSfx::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("localPlayerOnly", &WeaponUmbrellaSfx::localPlayerOnly)
                                  .Field("maxCameraDistance", &WeaponUmbrellaSfx::maxCameraDistance)
                                  .Field("canopyRestored", &WeaponUmbrellaSfx::canopyRestored)
                                  .Field("canopyBrake", &WeaponUmbrellaSfx::canopyBrake)
                                  .Field("canopyOpen", &WeaponUmbrellaSfx::canopyOpen)
                                  .Field("canopyClose", &WeaponUmbrellaSfx::canopyClose);
    return table;
}

WeaponUmbrellaSfx& WeaponUmbrellaSfx::operator=(const WeaponUmbrellaSfx& other) {
    Engine::Behaviour::operator=(other);
    // The designer's fields are copied; the references and listening_ are left to the instance's
    // own Start.
    localPlayerOnly = other.localPlayerOnly;
    maxCameraDistance = other.maxCameraDistance;
    canopyRestored = other.canopyRestored;
    canopyBrake = other.canopyBrake;
    canopyOpen = other.canopyOpen;
    canopyClose = other.canopyClose;
    return *this;
}

void WeaponUmbrellaSfx::Start() {
    trans = transform();
    Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera the first of the others serves. With none at all camTrans is null, and
    // PlayNear then stays silent unless localPlayerOnly is set.
    if (camera == nullptr) {
        const auto all = Engine::Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    camTrans = camera != nullptr ? camera->transform() : nullptr;
    UmbrellaPaintWeapon* umbrella = GetComponentInParent<UmbrellaPaintWeapon>(true);
    if (umbrella == nullptr) {
        if (Character::Hero* hero = GetComponentInParent<Character::Hero>(true)) {
            umbrella = hero->GetComponentInChildren<UmbrellaPaintWeapon>(true);
        }
    }
    umbrellaWeapon = umbrella;
    WeaponUmbrellaCanopy* canopy =
        umbrella != nullptr ? umbrella->GetController<WeaponUmbrellaCanopy>() : nullptr;
    umbrellaCanopy = canopy;
    // One flag covers both subscriptions, as they are made together or not at all; OnDestroy
    // relies on that.
    if (canopy != nullptr) {
        umbrella->OnCanopyHealthStateChanged.Add(
            Engine::Action<std::uint8_t, std::uint8_t>::Bind<&WeaponUmbrellaSfx::OnHealthStateChanged>(this));
        canopy->IsOpen.AddListener(Engine::Action<const bool&>::Bind<&WeaponUmbrellaSfx::OnOpenChanged>(this),
                                   Networking::ShouldRaise::False);
        listening_ = true;
    }
    if (localPlayerOnly) {
        StartCoroutine(KeepForLocalPlayer());
    }
}

Engine::Routine WeaponUmbrellaSfx::KeepForLocalPlayer() {
    Engine::Ref<Character::Hero> hero = GetComponentInParent<Character::Hero>(true);
    // The reference is tested again each frame, so a hero destroyed during the wait ends the loop
    // instead of being called.
    while (hero != nullptr && !hero.Get()->IsReady()) {
        co_await Engine::NextFrame{};
    }
    Networking::NetworkCharacter* character = hero != nullptr ? hero.Get()->Character() : nullptr;
    // No hero, no character and a character controlled elsewhere all end the same way: the
    // component is removed, and OnDestroy drops its subscriptions.
    if (character == nullptr || !character->IsControlledLocally()) {
        Engine::Object::Destroy(this);
    }
}

void WeaponUmbrellaSfx::OnDestroy() {
    if (!listening_) {
        return;
    }
    // Either object may already be gone, so each is checked separately before its listener is
    // removed.
    if (UmbrellaPaintWeapon* umbrella = umbrellaWeapon.Get()) {
        umbrella->OnCanopyHealthStateChanged.Remove(
            Engine::Action<std::uint8_t, std::uint8_t>::Bind<&WeaponUmbrellaSfx::OnHealthStateChanged>(this));
    }
    if (WeaponUmbrellaCanopy* canopy = umbrellaCanopy.Get()) {
        canopy->IsOpen.RemoveListener(
            Engine::Action<const bool&>::Bind<&WeaponUmbrellaSfx::OnOpenChanged>(this));
    }
}

// Expects a list that is not empty, which PlayNear has checked. Being virtual, it can be
// overridden without losing the checks made there.
void WeaponUmbrellaSfx::Play(UI::SoundIdentityReferenceArray& sounds) {
    // A lone sound needs no draw, which would come from the stream a seeded match plays from.
    if (sounds.sounds.size() == 1) {
        sounds.sounds.front().Play(transform()->position());
        return;
    }
    sounds.PlayRandom(transform()->position());
}

void WeaponUmbrellaSfx::PlayNear(UI::SoundIdentityReferenceArray& sounds) {
    if (sounds.IsEmpty()) {
        return;
    }
    // A component kept for the local player skips the distance test, and so needs no camera.
    if (!localPlayerOnly) {
        const Engine::Transform* camera = camTrans.Get();
        // Squared lengths are compared, which saves a square root. At the default 20 the limit is
        // 400: a camera 12 across and 16 back gives 144 + 256 = 400 and still hears the sound,
        // since only a greater distance is refused.
        if (camera == nullptr || (camera->position() - transform()->position()).SqrMagnitude() >
                                     maxCameraDistance * maxCameraDistance) {
            return;
        }
    }
    Play(sounds);
}

void WeaponUmbrellaSfx::OnHealthStateChanged(std::uint8_t /*was*/, std::uint8_t now) {
    // Only the state arrived at matters; a state other than these two is silent.
    if (now == UmbrellaPaintWeapon::HealthyCanopy) {
        PlayNear(canopyRestored);
    } else if (now == UmbrellaPaintWeapon::UnhealthyCanopy) {
        PlayNear(canopyBrake);
    }
}

void WeaponUmbrellaSfx::OnOpenChanged(const bool& open) {
    PlayNear(open ? canopyOpen : canopyClose);
}

} // namespace Vorn::Gameplay::Weapons
