/*
 * Turns the airborne test of the neighbouring PaintSwimFX into single splats. Awake joins the
 * weapon and finds that neighbour; OnUpdate repeats the test every frame of a swim and goes on to
 * the grid, the random choice of splat and the pool only when the answer differs from isAirborne.
 */
#include "paint/swim/PaintSwimSplatFX.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/presentation/SplatVisualizer.h"
#include "paint/swim/PaintSwimFX.h"
#include "paint/swim/PaintSwimJoin.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& PaintSwimSplatFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("paintSize", &PaintSwimSplatFX::paintSize)
                                  .Field("splatVisualizers", &PaintSwimSplatFX::splatVisualizers);
    return table;
}

void PaintSwimSplatFX::Awake() {
    if (PaintSwimJoin::JoinHeroWeapon(*this)) {
        paintSwimFX = GetComponent<PaintSwimFX>();
    }
}

void PaintSwimSplatFX::OnUpdate() {
    PaintSwimFX* fx = paintSwimFX.Get();
    if (!weapon || weapon->State() != PaintWeapon::Swim || fx == nullptr) {
        return;
    }
    const Engine::Transform* pelvis = fx->RenderPelvis();
    if (pelvis == nullptr) {
        return;
    }
    Painting::PaintGrid* grid = nullptr;
    std::int32_t index = -1;
    const bool airborne = fx->IsAirborne(pelvis->position(), grid, index);
    // Frames reading false, false, true, true, false from the initial state pass this check twice,
    // at the third and the fifth.
    if (airborne == isAirborne) {
        return;
    }
    // Stored before the checks below, so a change over unpainted ground is used up and not shown
    // later when the swimmer reaches paint.
    isAirborne = airborne;
    // Without a grid there is no point to mark.
    if (grid == nullptr || index < 0 || static_cast<std::size_t>(index) >= grid->teamValues.size() ||
        grid->teamValues[static_cast<std::size_t>(index)] == 0 || splatVisualizers.empty()) {
        return;
    }
    // The list is known to hold at least one entry here.
    const auto& chosen = splatVisualizers[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(splatVisualizers.size())))];
    auto* splat = ResourceObjectsPool::Inst()->Get<Presentation::SplatVisualizer>(chosen.resourcePath);
    // A failed fetch from the pool shows nothing, and this change is not tried again.
    if (splat == nullptr) {
        return;
    }
    Character::Hero* hero = weapon->Hero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    const std::uint8_t team = character != nullptr ? character->TeamID() : 0;
    splat->Visualize(team, grid->GridToWorldPosition(index), grid->GridToWorldNormal(index), paintSize, 0,
                     0.0f);
}

} // namespace Vorn::Gameplay::Weapons
