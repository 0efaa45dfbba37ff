#pragma once
// The umbrella canopy as the match shows it: it grows open and shrinks shut with an overshoot as the canopy
// opens and shuts, and flashes white for a moment at every loss of health. Outside a match it removes
// itself. Client presentation; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class UmbrellaPaintWeapon;
class WeaponUmbrellaCanopy;

class WeaponUmbrellaCanopyRenderer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponUmbrellaCanopyRenderer")
public:
    static constexpr float ScaleSeconds = 0.12f;
    static constexpr float FlashStepSeconds = 0.01f;
    static constexpr float FlashHoldSeconds = 0.1f;

    static const Engine::FieldTable& DesignerFields();
    WeaponUmbrellaCanopyRenderer& operator=(const WeaponUmbrellaCanopyRenderer& other);

    Engine::Ref<Engine::Renderer> rend;
    Engine::Ref<UmbrellaPaintWeapon> umbrellaWeapon;
    Engine::Ref<WeaponUmbrellaCanopy> umbrellaCanopy;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHealthChanged(std::uint16_t was, std::uint16_t now);
    void OnOpenChanged(const bool& open);
    void SetScale(Engine::Vector3 scale);

    Engine::Vector3 designedScale_{1.0f, 1.0f, 1.0f};
    Engine::Color materialColor_;
    Engine::Tween open_;
    Engine::Tween close_;
    Engine::Sequence splash_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Weapons
