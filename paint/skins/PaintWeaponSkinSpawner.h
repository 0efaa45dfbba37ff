#pragma once
// Shows a paint weapon's skin on clients (hosts included): the one its player picked, read from the
// player's record under "paint_weapon_skin", else the weapon's default; the default also stands in while
// the downloadable content is still preloading or when the picked one fails. A dedicated server shows no
// skin and drops the weapon's attachment points. Runs after every other controller. Main thread.

#include "engine/assets/ContentHandle.h"
#include "engine/core/Ref.h"
#include "paint/skins/WeaponSkinElement.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSkin;

class PaintWeaponSkinSpawner : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponSkinSpawner")
public:
    static constexpr const char* SkinKey = "paint_weapon_skin";

    static const Engine::FieldTable& DesignerFields();

    int Order() const override { return 884613554; }
    void OnReady() override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    /// The skin the weapon's player picked, as the record holds it; none without a record or key.
    std::optional<std::string> ChosenSkinId() const;

    WeaponSkinElement::Targets targets;
    Engine::Ref<WeaponSkin> current;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnDefault();
    void SpawnAsync(const std::string& skinId);
    void OnSkinLoaded(const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>& handle,
                      const std::string& skinId);
    void Show(WeaponSkin* skin);

    Engine::ContentHandle<Engine::Ref<Engine::GameObject>> pending_;
};

} // namespace Vorn::Gameplay::Weapons
