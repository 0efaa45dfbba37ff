#pragma once
// The target every hero carries in the chicken mode: centred on the hero's anchor, and while chickens
// flee it a non-carving obstacle there makes their paths bend round the hero.

#include "engine/core/Ref.h"
#include "hero/ChickenTarget.h"

namespace Engine {
class FieldTable;
class NavMeshObstacle;
} // namespace Engine

namespace Vorn::Character {

class HeroChickenTarget : public ChickenTarget {
    ENGINE_TYPE("Vorn.Character.HeroChickenTarget")
public:
    float obstacleHeight = 2.0f;
    float obstacleRadius = 2.0f;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;

    static const Engine::FieldTable& DesignerFields();

    void Reset() override {}
    void AddUser(ChickenController* chicken) override;
    void RemoveUser(ChickenController* chicken) override;

protected:
    void OnInitialized() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Centres the target on the anchor once the hero's body exists; true when done.
    bool Attach();
    void UpdateObstacle();

    bool attached_ = false;
};

} // namespace Vorn::Character
