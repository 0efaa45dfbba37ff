#pragma once
// Where a projectile weapon aims. On the authority, each frame while the weapon is Active, its aim
// controller writes the aim point and the focus bit into the shooting status: a player's from the
// server's aim assist (or the hero's input aim), a bot's from the bot's own controller, installed through
// SetController. Everywhere the aim point is read back from the status. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/weapons/AimSettings.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"

#include <memory>

namespace Vorn::Gameplay::Weapons {

class WeaponAssaultStatus;
class WeaponServerAimAssist;

class WeaponAssaultAimSynchronizer : public WeaponAimWorldPositionProvider {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAssaultAimSynchronizer")
public:
    /// Decides the aim of one weapon on the authority.
    class IAimController {
    public:
        virtual ~IAimController() = default;
        virtual void OnReady(Weapon& weapon) = 0;
        virtual void UpdateAim(const AimSettings& settings, const BulletSettings& bulletSettings,
                               WeaponAssaultStatus& status) = 0;
    };

    /// A human's aim: the server aim assist's point, else the hero's input aim; the focus bit from the
    /// heroes near the line from the eyes to that point.
    class PlayerAimController : public IAimController {
    public:
        void OnReady(Weapon& weapon) override;
        void UpdateAim(const AimSettings& settings, const BulletSettings& bulletSettings,
                       WeaponAssaultStatus& status) override;

        Engine::Ref<WeaponServerAimAssist> serverAimAssist;
        Engine::Ref<Weapon> weapon;
    };

    /// Radius around a hero's head within which an aim line focuses on it.
    static constexpr float FocusRadius = 0.6f;

    WeaponAssaultAimSynchronizer();
    static const Engine::FieldTable& DesignerFields();
    WeaponAssaultAimSynchronizer& operator=(const WeaponAssaultAimSynchronizer& other);

    Engine::Vector3 AimWorldPosition() const override;
    void OnReady() override;
    void OnUpdate() override;

    IAimController* Controller() const { return mController.get(); }
    /// A different, non-null controller replaces the current one and hears OnReady at once on a ready weapon.
    void SetController(std::shared_ptr<IAimController> controller);

    /// Whether the aim line from `hero`'s eyes to `aim` passes within the focus radius of a candidate's head.
    static bool Focused(const Character::Hero& hero, const Engine::Vector3& aim, const AimSettings& settings);

    Engine::Ref<PaintWeaponAimSettingsProvider> settings;
    Engine::Ref<PaintWeaponBulletSettingsProvider> bulletSettings;
    Engine::Ref<WeaponAssaultStatus> status;
    std::shared_ptr<IAimController> mController;
};

} // namespace Vorn::Gameplay::Weapons
