#pragma once
// Tells its listeners that the children of its object changed: added or removed, not merely reordered (the
// sum of the children's instance ids must change). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class TransformChildrenChangeListener : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TransformChildrenChangeListener")
public:
    Engine::Event<> onTransformChildrenChanged;

    TransformChildrenChangeListener() = default;
    /// Copies carry no listeners.
    TransformChildrenChangeListener& operator=(const TransformChildrenChangeListener& other);

    static void AddListener(Engine::GameObject* target, const Engine::Action<>& action);
    /// Removes the component once its last listener went.
    static void RemoveListener(Engine::GameObject* target, const Engine::Action<>& action);

    /// True when the children's id sum changed since the last check (the stored sum then follows).
    bool TryUpdateChildInstanceIdSum();

protected:
    void Awake() override;
    void OnTransformChildrenChanged() override;

private:
    std::int32_t childInstanceIdSum = 0;
};

} // namespace Vorn::Game::Menu
