#pragma once
// Marks where a swimmer leaves or re-enters the paint: on clients, each change between surface and air over
// painted ground shows a splat there in the swimmer's team colour. Lives beside PaintSwimFX on the hero's
// object and joins its weapon when created. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/presentation/SplatResources.h"
#include "paint/weapons/WeaponController.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class PaintSwimFX;

class PaintSwimSplatFX : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwimSplatFX")
public:
    static const Engine::FieldTable& DesignerFields();

    void OnUpdate() override;

    float paintSize = 1.0f;
    std::vector<Presentation::SplatVisualizerResource> splatVisualizers;
    bool isAirborne = false;
    Engine::Ref<PaintSwimFX> paintSwimFX;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
