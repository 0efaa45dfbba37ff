#pragma once
// The "new" decoration of an item card, shown while the card's item is among the newly-unlocked ones.
// Redrawn whenever the card shows an item. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vorn::Game::Menu {

class IItemVisualizer;

class NewlyUnlockedLabel : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.NewlyUnlockedLabel")
public:
    std::vector<Engine::Ref<Engine::GameObject>> enableOnNewlyUnlocked;

    NewlyUnlockedLabel() = default;
    NewlyUnlockedLabel& operator=(const NewlyUnlockedLabel& other) {
        Engine::Behaviour::operator=(other);
        enableOnNewlyUnlocked = other.enableOnNewlyUnlocked;
        return *this;
    }

    /// The first card on this object or its parents, found once.
    IItemVisualizer* ItemVisualizer();
    void Refresh();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Component> visualizer_;
    bool searched_ = false;
};

} // namespace Vorn::Game::Menu
