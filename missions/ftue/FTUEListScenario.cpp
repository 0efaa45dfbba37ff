/*
 * Hides and shows menu elements for the steps, and finds the tutorial step's list for those that
 * borrow it. HideUI and ShowUI walk the same disableUI list and choose the same route for it: the
 * manager's FTUEDisableElements when there is one, otherwise switching each element's game object
 * directly. The tutorial lookups go through manager and give null until it is set.
 */
#include "missions/ftue/FTUEListScenario.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "menu/scenes/ShowcaseRagdollCamera.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "social/team/TeamMemberVisualizer.h"

namespace Vorn::Gameplay::FTUE {

namespace {

// Null covers three cases: no manager, no tutorialScenario, or one that is not an
// FTUEListScenario. Callers therefore need a single test.
FTUEListScenario* TutorialListOf(const FTUEManager* manager) {
    return manager != nullptr ? dynamic_cast<FTUEListScenario*>(manager->tutorialScenario.Get()) : nullptr;
}

} // namespace

// Leaves manager alone, since Awake looks it up on the step's own object.
FTUEListScenario& FTUEListScenario::operator=(const FTUEListScenario& other) {
    disableUIElements = other.disableUIElements;
    disableUI = other.disableUI;
    return *this;
}

const Engine::FieldTable& FTUEListScenario::DesignerFields() {
    using S = FTUEListScenario;
    static const Engine::FieldTable table = Engine::FieldTable()
                                                .Field("disableUIElements", &S::disableUIElements)
                                                .Field("disableUI", &S::disableUI);
    return table;
}

// The flag comes from owner, the elements from this object's disableUI. A false flag skips
// elements, figures and taps alike.
void FTUEListScenario::HideUI(const FTUEListScenario& owner, bool hideTeamFigures) const {
    if (!owner.disableUIElements) {
        return;
    }
    const FTUEManager* machine = manager.Get();
    FTUEDisableElements* elements = machine != nullptr ? machine->disableElements.Get() : nullptr;
    for (const auto& element : disableUI) {
        if (elements != nullptr) {
            elements->SetActivity(element.Get(), false);
        } else if (element) {
            element->gameObject()->SetActive(false);
        }
    }
    if (hideTeamFigures) {
        for (auto* slot : Engine::FindObjectsOfType<Game::Menu::TeamMemberVisualizer>()) {
            // A slot whose Ragdoll is null is passed over.
            if (auto* figure = slot->Ragdoll()) {
                figure->SetVisibility(false);
            }
        }
    }
    // Runs whatever hideTeamFigures says. ShowUI does not put the cleared tap actions back.
    for (auto* camera : Game::Menu::ShowcaseRagdollCamera::Spawned) {
        for (auto& figure : camera->ragdolls) {
            if (auto* target = figure.Target()) {
                target->onTapAction.Clear();
            }
        }
    }
}

void FTUEListScenario::ShowUI() {
    // Each slot works out its own visibility instead of being forced visible.
    for (auto* slot : Engine::FindObjectsOfType<Game::Menu::TeamMemberVisualizer>()) {
        slot->CheckVisibility();
    }
    const FTUEManager* machine = manager.Get();
    FTUEDisableElements* elements = machine != nullptr ? machine->disableElements.Get() : nullptr;
    for (const auto& element : disableUI) {
        if (elements != nullptr) {
            elements->SetActivity(element.Get(), true);
        } else if (element) {
            element->gameObject()->SetActive(true);
        }
    }
}

FTUEListScenario* FTUEListScenario::TutorialList() const {
    return TutorialListOf(manager.Get());
}

void FTUEListScenario::ShowTutorialList() const {
    if (FTUEListScenario* list = TutorialList()) {
        list->ShowUI();
    }
}

// This class is a sibling of FTUEListScenario, not a child, so it needs its own way to the shared
// lookup.
FTUEListScenario* FTUECommonListScenario::TutorialList() const {
    return TutorialListOf(manager.Get());
}

void FTUECommonListScenario::ShowTutorialList() const {
    if (FTUEListScenario* list = TutorialList()) {
        list->ShowUI();
    }
}

} // namespace Vorn::Gameplay::FTUE
