#pragma once
// The umbrella canopy's sounds: restored and broken as its health state changes, open and close as it opens
// and shuts, each at the component and, unless kept for the local player only, only within
// maxCameraDistance of the camera. Client presentation; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class UmbrellaPaintWeapon;
class WeaponUmbrellaCanopy;

class WeaponUmbrellaSfx : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponUmbrellaSfx")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponUmbrellaSfx& operator=(const WeaponUmbrellaSfx& other);

    bool localPlayerOnly = false;
    float maxCameraDistance = 20.0f;
    UI::SoundIdentityReferenceArray canopyRestored;
    UI::SoundIdentityReferenceArray canopyBrake;
    UI::SoundIdentityReferenceArray canopyOpen;
    UI::SoundIdentityReferenceArray canopyClose;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> camTrans;
    Engine::Ref<UmbrellaPaintWeapon> umbrellaWeapon;
    Engine::Ref<WeaponUmbrellaCanopy> umbrellaCanopy;

protected:
    /// Takes the camera, finds the umbrella and its canopy and listens to them.
    void Start() override;
    void OnDestroy() override;
    /// One of `sounds` at random, at the component.
    virtual void Play(UI::SoundIdentityReferenceArray& sounds);

private:
    Engine::Routine KeepForLocalPlayer();
    void OnHealthStateChanged(std::uint8_t was, std::uint8_t now);
    void OnOpenChanged(const bool& open);
    void PlayNear(UI::SoundIdentityReferenceArray& sounds);
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Weapons
