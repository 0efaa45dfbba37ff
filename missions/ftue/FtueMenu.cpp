/*
 * Finds the menu's controls and acts on them for the steps. The buttons are looked up anew on each
 * call, so no pointer is kept to a control that may since have gone.
 */
#include "missions/ftue/FtueMenu.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "menu/MenuNavigation.h"
#include "netplay/GameServerConnector.h"

namespace Vorn::Gameplay::FTUE::FtueMenu {

Game::Social::PlayButton* PlayButton() {
    return Engine::FindObjectOfType<Game::Social::PlayButton>();
}

Game::Social::SelectGameModesButton* ModeButton() {
    return Engine::FindObjectOfType<Game::Social::SelectGameModesButton>();
}

UI::UIButton* ButtonOf(const Engine::Component* control) {
    return control != nullptr ? control->gameObject()->GetComponent<UI::UIButton>() : nullptr;
}

void SetPlayInteractable(bool interactable) {
    if (UI::UIButton* button = ButtonOf(PlayButton())) {
        button->SetInteractable(interactable);
    }
}

void ShowArenaScreen() {
    if (Game::Menu::MenuNavigation* navigation = Game::Menu::MenuNavigation::Inst()) {
        navigation->ShowMainMenu();
    }
}

void PrepareLocalMatch(const std::string& sceneName) {
    // Replaces the whole preference list, so an earlier scene does not linger. This happens even
    // when there is no Play button to receive the local-match choice.
    Networking::GameServerConnector::LocalGamePreferredSceneIds = {sceneName};
    SetCreateLocalMatch(true);
}

// Also usable alone, to switch the choice off again without touching the preferred scene.
void SetCreateLocalMatch(bool on) {
    if (Game::Social::PlayButton* play = PlayButton()) {
        play->SetCreateLocalMatch(on);
    }
}

} // namespace Vorn::Gameplay::FTUE::FtueMenu
