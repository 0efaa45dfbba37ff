#pragma once
// What the offers read of the UI tutorials, which live in the missions above this folder: true while one
// plays. The tutorials set it; until they exist it stays false. Main thread.

namespace Vorn::Game::Menu {

struct UITutorialManager {
    static inline bool IsPlaying = false;
};

} // namespace Vorn::Game::Menu
