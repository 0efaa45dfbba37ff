#pragma once
// The per-player holder of the visual pieces attached to a hero (overlays, bone followers): it makes them
// before the rest of the player sets up, scales them with a resized hero and stops their animations when
// the player goes. A headless server removes it. Main thread.

#include "engine/core/Ref.h"
#include "foundation/assets/ResourceReference.h"
#include "hero/HeroPresentation.h"

#include <vector>

namespace Engine {
class FieldTable;
class GameObject;
} // namespace Engine

namespace Vorn::Gameplay {

class FollowHeroBone;

class PlayerRendererComponents : public Character::PlayerRendererComponents {
    ENGINE_TYPE("Vorn.Gameplay.PlayerRendererComponents")
public:
    /// Before every other component, so the pieces exist when the player sets up.
    static constexpr int ExecutionOrder = -9999;

    /// The templates attached as children, in order.
    std::vector<SharedUtility::ResourceReference<Engine::GameObject>> childResources;
    /// The attached bone followers, inactive ones included, collected at start.
    std::vector<Engine::Ref<FollowHeroBone>> followBones;

    PlayerRendererComponents() = default;
    PlayerRendererComponents& operator=(const PlayerRendererComponents& other);

    /// Scales itself; drops destroyed followers and snaps the others onto their targets at once.
    void SetScale(float scale) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
