#pragma once
// A store card as its shelf sees it: redrawn from its entry and the current player data. Main thread.

namespace Vorn::Game::Menu {

class IShelfItemVisualizer {
public:
    virtual ~IShelfItemVisualizer() = default;
    virtual void OnUpdated() = 0;
};

} // namespace Vorn::Game::Menu
