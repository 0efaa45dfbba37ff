#pragma once
// Paints the strip the roller rolls over, on every machine (each paints its own copy of the grids): a
// capsule between two points of the painter, while the match and the weapon are Active, the ink is above
// the cost of a square metre, and the painter has moved far enough since the last paint, at most every
// timeInterval. The ink falls by the area painted. Where a window may show the match, the same segment is
// drawn into the surface textures by a sphere brush in the owner's team colour. It is also the roller's
// settings provider (key "roller").

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paintkit/PaintTool.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/RollerSettings.h"
#include "paint/weapons/WeaponResources.h"

#include <limits>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;

class WeaponRollerPainter : public PaintWeaponSettingsProvider<RollerSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponRollerPainter")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponRollerPainter& operator=(const WeaponRollerPainter& other);

    void OnReady() override;
    void OnUpdate() override;
    /// One paint of the strip where the painter stands now, when every condition holds.
    void TryPaint();

    TalPaintSphereResource cwPaintSphereResource;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<PaintWeapon> paintWeapon;
    Engine::Ref<PlayerData> playerData;
    float delayPaintUntil = 0.0f;
    Engine::Vector3 prevPaintPosition{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::max()};
    Engine::Ref<Engine::PaintSphere> cwPaintSphere;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
