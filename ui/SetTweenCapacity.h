#pragma once
// Sets the tweening library's capacities when its object is created, then removes itself.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace Vorn::UI {

class SetTweenCapacity : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.SetTweenCapacity")
public:
    int tweenersCapacity = 1500;
    int sequencesCapacity = 400;

    SetTweenCapacity() = default;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

} // namespace Vorn::UI
