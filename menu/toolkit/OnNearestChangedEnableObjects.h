#pragma once
// Shows the objects of whichever pivot lies nearest the target: checked at creation, at start and then
// every fifth frame; a tie goes to the earlier pivot.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class OnNearestChangedEnableObjects : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.OnNearestChangedEnableObjects")
public:
    struct PivotObjectPair {
        Engine::Ref<Engine::Transform> pivot;
        std::vector<Engine::Ref<Engine::GameObject>> toEnable;

        static const Engine::FieldTable& DesignerFields();
    };

    Engine::Ref<Engine::Transform> target;
    std::vector<PivotObjectPair> pivots;
    /// Index into pivots of the pair chosen last; -1 before the first choice.
    std::int32_t nearest = -1;

    OnNearestChangedEnableObjects() = default;

    void Check();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace Vorn::Game::Menu
