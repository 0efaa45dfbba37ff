#pragma once
// A side's base in the chicken mode. On the authority it polls the live chickens every
// collisionCheckInterval seconds while the chicken mode runs: a chicken touching its box becomes the
// side's, and stops being the side's only once beyond the box grown by colliderThickness. Heroes walk
// through its walls (their body parts ignore its colliders); chickens do not. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "foundation/gameplay/BoxVolume.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
class FieldTable;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class ChickenObject;
class PlayerData;

class ChickenArenaBase : public SharedUtility::MonoSpawnable<ChickenArenaBase> {
    ENGINE_TYPE("Vorn.Gameplay.ChickenArenaBase")
public:
    /// Drops newer than this still credit the dropper.
    static constexpr float DropCreditSeconds = 2.0f;

    std::uint32_t ownerId = 0;
    BoxVolume boxVolume;
    Engine::Vector3 centerOffset;
    float colliderThickness = 0.05f;
    float collisionCheckInterval = 0.05f;
    bool centerToTransformOnAwake = true;
    bool debug = false;
    float nextCheckTimestamp = 0.0f;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    bool IsOwnedBy(const PlayerData* player) const;
    /// The first live base of that side, or null.
    static ChickenArenaBase* FindByOwner(std::uint32_t ownerId);
    /// Centres the box (size kept) on the object's position plus centerOffset.
    void CenterToTransform();
    /// Authority: a change of owner raises entered (owner set) or left (owner 0) with the carrier.
    void SetChickenOwner(ChickenObject& chicken, std::uint32_t newOwnerId);
    /// Authority: one poll of the live chickens.
    void CheckChickens();
    /// Who the chicken counts for now: its holder, else a dropper of less than two seconds ago.
    static PlayerData* CarrierOf(const ChickenObject& chicken);
    /// Whether a sphere touches the box grown by `margin` on every side.
    static bool Touches(const BoxVolume& box, const Engine::Vector3& center, float radius, float margin);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialized() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Once, on the authority: centres the box (when asked) and lets heroes through the walls.
    void SetUpOnAuthority();
    void IgnoreHero(Character::Hero* hero);

    bool listening_ = false;
};

} // namespace Vorn::Gameplay
