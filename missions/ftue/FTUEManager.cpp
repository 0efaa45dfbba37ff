/*
 * Drives the steps from a saved number. OnAwake puts them in number order, Start subscribes to the
 * menu's ready state and the arena element's show event, and both handlers lead to Check, which
 * picks the step that should run. Check saves the new number before it ends one step or begins the
 * next, so a nested call starts from the current state. At FTUE_FINISHED_INDEX the manager
 * destroys its own game object.
 */
#include "missions/ftue/FTUEManager.h"

#include "bots/difficulty/FTUEProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "missions/ftue/FTUEDisableElements.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay::FTUE {

// With nothing stored the number is 0; Check replaces a number that no step carries with the first
// step's.
const SharedUtility::PersistentInt& FTUEManager::Index() {
    static const SharedUtility::PersistentInt index("ftue_index", 0);
    return index;
}

// Copies the settings only. playing_, arenaElement_, the bound actions and listening_ belong to
// one instance, so a copy takes over no subscriptions.
FTUEManager& FTUEManager::operator=(const FTUEManager& other) {
    Scenarios = other.Scenarios;
    tutorialScenario = other.tutorialScenario;
    disableElements = other.disableElements;
    tutorialMonologAvatar = other.tutorialMonologAvatar;
    debug = other.debug;
    skipCompleatedSteps = other.skipCompleatedSteps;
    return *this;
}

const Engine::FieldTable& FTUEManager::DesignerFields() {
    using M = FTUEManager;
    static const Engine::FieldTable table = Engine::FieldTable()
                                                .Field("Scenarios", &M::Scenarios)
                                                .Field("tutorialScenario", &M::tutorialScenario)
                                                .Field("disableElements", &M::disableElements)
                                                .Field("debug", &M::debug)
                                                .Field("skipCompleatedSteps", &M::skipCompleatedSteps);
    return table;
}

void FTUEManager::OnAwake() {
    // Empty entries must go before the sort, whose comparison dereferences both sides. Steps with
    // equal numbers keep their list order, and Find returns the earlier one.
    std::erase_if(Scenarios, [](const Engine::Ref<FTUEScenario>& step) { return !step; });
    std::stable_sort(Scenarios.begin(), Scenarios.end(),
                     [](const Engine::Ref<FTUEScenario>& a, const Engine::Ref<FTUEScenario>& b) {
                         return a->Index() < b->Index();
                     });
    // The match-scenario picker below this folder reads the step reached through this.
    FTUEProgress::Index = [] { return Index().Value(); };
}

void FTUEManager::Start() {
    // Leaves before anything is subscribed; listening_ stays false, so OnDestroy has nothing to
    // remove.
    if (Index().Value() == FTUE_FINISHED_INDEX) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    listening_ = true;
    onReady_ = Engine::Action<const bool&>::Bind<&FTUEManager::OnMenuReady>(this);
    onArena_ = Engine::Action<>::Bind<&FTUEManager::OnShowArenaElement>(this);
    Game::Menu::MenuManager::IsReady().AddListener(onReady_, Networking::ShouldRaise::IfNonDefaultValue);
    if (Game::Menu::MenuNavigation* navigation = Game::Menu::MenuNavigation::Inst()) {
        if (UI::UIElement* arena = navigation->arenaUI.Get()) {
            // Remembered so that OnDestroy unsubscribes from this same element, whatever
            // MenuNavigation holds by then.
            arenaElement_ = arena;
            arena->onShowEvents.Add(onArena_);
        }
    }
}

void FTUEManager::OnDestroy() {
    if (listening_) {
        Game::Menu::MenuManager::IsReady().RemoveListener(onReady_);
        if (UI::UIElementBase* arena = arenaElement_.Get()) {
            arena->onShowEvents.Remove(onArena_);
        }
    }
    MonoSingleton::OnDestroy();
}

void FTUEManager::OnMenuReady(const bool& isReady) {
    if (isReady) {
        Check();
    }
}

void FTUEManager::OnShowArenaElement() {
    if (Game::Menu::MenuManager::IsReady().Value) {
        Check();
    }
}

FTUEScenario* FTUEManager::Find(std::int32_t number) const {
    for (const auto& step : Scenarios) {
        if (step && step->Index() == number) {
            return step.Get();
        }
    }
    return nullptr;
}

// Check returns right after this call, so no step begins once the end is reached.
void FTUEManager::Finish() {
    Engine::Object::Destroy(gameObject());
    if (FTUEScenario* tutorial = tutorialScenario.Get()) {
        tutorial->ShowUI();
    }
}

void FTUEManager::Check() {
    std::int32_t idx = Index().Value();
    if (idx == FTUE_FINISHED_INDEX) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Steps destroyed with the scene read as null: they are no longer asked.
    std::erase_if(Scenarios, [](const Engine::Ref<FTUEScenario>& step) { return !step; });
    if (Scenarios.empty()) {
        Engine::Debug::LogError("FTUE: no steps to run");
        return;
    }
    // With steps 1, 2 and 5, a stored 0 or 3 becomes 1. This happens before old is taken, so the
    // correction itself does not count as a finished step.
    if (Find(idx) == nullptr) {
        idx = Scenarios.front()->Index();
        Index().SetValue(idx);
    }
    const std::int32_t old = idx;
    // Relies on ascending order. With steps 1, 2, 5 and 7 and idx 5, the first two are skipped; if
    // 5 is finished and 7 is not, idx becomes 7. If 7 is finished too, it is the last entry and
    // idx becomes 99.
    for (std::size_t i = 0; i < Scenarios.size(); ++i) {
        FTUEScenario* step = Scenarios[i].Get();
        if (step->Index() < idx) {
            continue;
        }
        if (!step->IsFinished()) {
            idx = step->Index();
            break;
        }
        if (i + 1 == Scenarios.size()) {
            idx = FTUE_FINISHED_INDEX;
            break;
        }
    }
    Index().SetValue(idx);
    // Only the step that was current gets OnFinish and the event; later steps found finished in
    // the same pass get neither.
    if (idx != old) {
        if (FTUEScenario* ended = Find(old)) {
            ended->OnFinish();
            const std::string name = ended->GetName();
            SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnFTUE_StepFinished, old, name);
            if (debug) {
                Engine::Debug::Log("FTUE step finished: [" + std::to_string(old) + "] " + name);
            }
        }
    }
    if (idx == FTUE_FINISHED_INDEX) {
        Finish();
        return;
    }
    FTUEScenario* step = Find(idx);
    // Check can run many times during one step, so a step already begun is left alone. playing_
    // starts null, so a new manager begins the saved step again.
    if (step == playing_.Get()) {
        return;
    }
    // Set before OnBegin: a nested Check that arrives at the same step finds it playing and
    // returns instead of beginning it twice.
    playing_ = step;
    if (step != nullptr) {
        step->OnBegin();
        if (debug) {
            Engine::Debug::Log("FTUE step begin: [" + std::to_string(step->Index()) + "] " +
                               step->ClassName());
        }
    }
}

} // namespace Vorn::Gameplay::FTUE
