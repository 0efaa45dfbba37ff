#pragma once
// The menu controls the first-time-user steps reach: the Play and mode buttons, the arena screen and the
// local-match choice. Each does nothing when its control is absent.

#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/SelectGameModesButton.h"

#include <string>

namespace Vorn::Gameplay::FTUE::FtueMenu {

Game::Social::PlayButton* PlayButton();
Game::Social::SelectGameModesButton* ModeButton();
/// The UI button that carries a component's click handler (on the same object), or null.
UI::UIButton* ButtonOf(const Engine::Component* control);
void SetPlayInteractable(bool interactable);
void ShowArenaScreen();
/// The next local match plays in `sceneName`, and the next solo Play starts one on the phone.
void PrepareLocalMatch(const std::string& sceneName);
void SetCreateLocalMatch(bool on);

} // namespace Vorn::Gameplay::FTUE::FtueMenu
