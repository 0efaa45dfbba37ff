#pragma once
// Loads the race test course as a match would, with every type its objects and settings name.

#include "engine/assets/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "match/modes/tests/ModeTestWorld.h"

namespace Vorn::Gameplay::Testing {

inline void LoadRaceCourse() {
    RegisterModeTestTypes();
    Engine::SceneFiles::AddScene("RaceCourse", "assets/Scenes/RaceCourse.json");
    Engine::SceneManager::LoadScene("RaceCourse");
}

} // namespace Vorn::Gameplay::Testing
