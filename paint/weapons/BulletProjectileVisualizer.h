#pragma once
// The look of a paint bullet: it steps its projectile each physics step (the same sub-steps as the
// authority), follows it with its mesh, paints this machine's grids on each hit while the match is Active and
// now and then shows a splat chosen from the shot's seed + 100, so every client picks the same one.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "hero/TeamGraphics.h"
#include "models/MinMaxFloat.h"
#include "paint/presentation/SplatResources.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/ProjectileVisualizer.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class BulletProjectileVisualizer : public ProjectileVisualizer {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.BulletProjectileVisualizer")
public:
    /// Added to the shot's seed for the splat's choice.
    static constexpr std::int32_t SplatSeedOffset = 100;
    /// The longest sub-step of a flight.
    static constexpr float SubStep = 0.01f;

    static const Engine::FieldTable& DesignerFields();

    /// Also dresses the mesh in the player's team material, only when the team differs from the last one.
    void SetUp(PlayerData* playerData) override;
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    /// The team whose material the mesh wears; 255 before the first.
    std::uint8_t TeamId() const { return teamId_; }

    Engine::Ref<Engine::Renderer> rend;
    Character::TeamGraphics::MaterialReference materialReference{"paint_bullet"};
    ProjectilePaintSettings settings;
    float minIntervalBetweenSplats = 0.1f;
    float splatRequiredVelocityMin = 0.0f;
    float splatRequiredVelocityMax = 9999.0f;
    std::vector<Presentation::SplatVisualizerResource> splatVisualizers;

protected:
    void FixedUpdate() override;

private:
    void Follow(const Projectile& projectile);
    void TrySplat(const Projectile& projectile, const Engine::RaycastHit& hit, float paintedArea);

    Engine::Quaternion localRotationRandomOffset = Engine::Quaternion::identity;
    float nextSplatTime_ = 0.0f;
    std::uint8_t teamId_ = 255;
};

} // namespace Vorn::Gameplay::Weapons
