/*
 * Locks the menu and loads the tutorial scene; the step is done once the stored flag is set or
 * SkipAbove holds.
 */
#include "missions/ftue/FTUEScenarioTutorial.h"

#include "foundation/storage/PersistentBool.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueData.h"
#include "missions/ftue/FtueMenu.h"
#include "ui/UISceneLoader.h"

namespace Vorn::Gameplay::FTUE {

const Engine::FieldTable& FTUEScenarioTutorial::DesignerFields() {
    static const Engine::FieldTable table = Engine::FieldTable(&FTUEListScenario::DesignerFields());
    return table;
}

// An unset flag reads as false, so the step stays open until the flag is written, unless SkipAbove
// holds.
bool FTUEScenarioTutorial::IsFinished() const {
    return SharedUtility::PersistentBool::Get(TutorialFinishedKey, false) ||
           FtueData::SkipAbove(manager.Get(), 0);
}

void FTUEScenarioTutorial::OnUpdate() {
    FtueMenu::SetPlayInteractable(false);
    HideUI(*this, true);
}

void FTUEScenarioTutorial::OnBegin() {
    // Locks the menu before the scene load is requested.
    OnUpdate();
    UI::UISceneLoader::LoadScene(TutorialScene);
}

} // namespace Vorn::Gameplay::FTUE
