#pragma once
// What the match camera frames: a target group of the local hero's chest and the designer's CameraTarget
// objects, followed while it stays inside the arena's walkable area widened by a margin, and otherwise
// followed at its nearest point on that area's box. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/gameplay/BoxVolume.h"

namespace Engine {
class TargetGroup;
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class CameraTargetManager : public SharedUtility::MonoSingleton<CameraTargetManager> {
    ENGINE_TYPE("Vorn.Gameplay.CameraTargetManager")
public:
    static constexpr float HeroWeight = 1.0f;
    static constexpr float HeroRadius = 1.0f;
    /// The walkable box is widened by these on each side (x and z, then y).
    static constexpr float HorizontalMargin = 3.0f;
    static constexpr float VerticalMargin = 2.0f;

    CameraTargetManager() = default;
    CameraTargetManager& operator=(const CameraTargetManager& other);

    /// The rig's target group under the manager, looked up again while missing.
    Engine::TargetGroup* Group();
    const BoxVolume& BoundingBox() const { return boundingBox; }
    /// What the rig's virtual camera follows now.
    Engine::Transform* Followed() const;

protected:
    void OnAwake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnHeroSpawned(Character::Hero* hero);
    void OnHeroDestroyed(Character::Hero* hero);
    void ReturnWhenEmpty();
    void GrowToWalkable();

    Engine::Ref<Engine::TargetGroup> group;
    Engine::Vector3 defaultPosition;
    BoxVolume boundingBox;
    Engine::Ref<Engine::Transform> idleTrans;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    bool subscribed_ = false;
};

/// An object the match camera keeps in frame beside the local hero.
class CameraTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.CameraTarget")
public:
    CameraTarget() = default;
    CameraTarget& operator=(const CameraTarget& other);

    float radius = 0.5f;
    float weight = 0.5f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool added_ = false;
};

} // namespace Vorn::Gameplay
