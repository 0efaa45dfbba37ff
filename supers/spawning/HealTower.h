#pragma once
// The heal tower: a press Super. Where its hero is simulated (the authority), a press with enough energy
// plants a tower on free ground beside the hero, reusing the owner's idle tower before spawning a new one;
// the whole cost is paid only when a tower was placed. Towers belong to the owner's player record, so
// they outlive this Super and serve the player's later heroes. Where there are graphics the hero holds up
// a stick, its gem in the team's colour, while it plants. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "supers/SuperpowerBase.h"
#include "supers/spawning/HealTowerProperties.h"

#include <array>
#include <optional>

namespace Engine {
class FieldTable;
class MaterialAsset;
class Renderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class SkinElement;
}

namespace Vorn::Gameplay::Super {

class HealTowerController;

class HealTower : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.HealTower")
public:
    HealTower() = default;
    /// A copy takes the synchronised values and the tower template.
    HealTower& operator=(const HealTower& other);

    static const Engine::FieldTable& DesignerFields();

    /// Candidate offsets in the chest's frame, in the order they are tried.
    static const std::array<Engine::Vector3, 8>& TrySpawnPoints();

    /// Places a tower (authority); false when the count limit is reached or no candidate is free.
    bool TrySpawn();

    /// The planting pose where the tower was placed (never headless): the hero lets go of what it holds,
    /// punches and grabs wait, and both arms are held up for 1.5 s.
    void StickAnimation();
    /// Game time at which the running pose ends; 0 when none ran.
    float StickPoseUntil() const { return stickUntil_; }

    Engine::Ref<HealTowerController> towerTemplate;
    HealTowerProperties Props;
    /// Held up while planting, hung on the hero's skin; removed headless.
    Engine::Ref<Character::SkinElement> shamanStick;
    /// The stick's gem, in the local team's material or the opponents'.
    Engine::Ref<Engine::Renderer> rubyRenderer;
    Engine::Ref<Engine::MaterialAsset> blueRubyMaterial;
    Engine::Ref<Engine::MaterialAsset> redRubyMaterial;

protected:
    /// The use step.
    void Update() override;
    void OnDestroy() override;
    /// The pose's arm steps.
    void FixedUpdate() override;
    Engine::Routine StartUp() override;

private:
    /// The first free candidate on ground: its place and the ground's normal.
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> FindSpot();
    HealTowerController* TowerToUse(std::uint32_t ownerNetId, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation);
    Engine::Transform* Chest();
    void SetUpStick();
    void ShowStick(bool shown);

    Engine::Ref<Engine::Transform> chest_;
    float stickUntil_ = 0.0f;
    bool posing_ = false;
};

} // namespace Vorn::Gameplay::Super
