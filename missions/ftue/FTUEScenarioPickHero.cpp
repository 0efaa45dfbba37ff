/*
 * Opens the hero pick, sends the choice to the backend and moves the step machine on once a hero
 * is unlocked. Control runs from OnBegin to OnHeroPicked, then to the manager's Check on success
 * or to OnChoiceFailed on failure. OnChoiceFailed fetches the inventory and either lets Check go
 * on or calls OnBegin again. The callbacks hold the step as a Ref and test it, since an answer can
 * arrive after the step is gone.
 */
#include "missions/ftue/FTUEScenarioPickHero.h"

#include "engine/core/Log.h"
#include "menu/scenes/PickHeroScene.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueData.h"
#include "missions/ftue/FtueMenu.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "ui/UILoadingWindow.h"

#include <memory>

namespace Vorn::Gameplay::FTUE {

namespace {

// Does nothing when there is no loading window, so callers need no test of their own.
void ShowLoading(bool show) {
    if (UI::UILoadingWindow* loading = UI::UILoadingWindow::Inst()) {
        if (show) {
            loading->Show();
        } else {
            loading->Hide();
        }
    }
}

} // namespace

// Adds no fields of its own; the table is built on the base class's, which brings
// disableUIElements and disableUI.
const Engine::FieldTable& FTUEScenarioPickHero::DesignerFields() {
    static const Engine::FieldTable table = Engine::FieldTable(&FTUEListScenario::DesignerFields());
    return table;
}

bool FTUEScenarioPickHero::IsFinished() const {
    return FtueData::HasUnlockedHero();
}

void FTUEScenarioPickHero::OnUpdate() {
    FtueMenu::SetPlayInteractable(false);
    HideUI(*this, true);
}

// Also the retry path: OnChoiceFailed calls it to offer the choice again, so it must stay
// repeatable.
void FTUEScenarioPickHero::OnBegin() {
    OnUpdate();
    // chooseInitialHero is optional; without a value the scene gets an empty list.
    const auto& offered = Networking::Title::Settings::Inventory().Value.chooseInitialHero;
    Game::Menu::PickHeroScene::Create(
        offered.value_or(std::vector<std::string>{}),
        Engine::Action<std::string>([self = Engine::Ref<FTUEScenarioPickHero>(this)](std::string heroId) {
            if (FTUEScenarioPickHero* step = self.Get()) {
                step->OnHeroPicked(heroId);
            }
        }));
}

void FTUEScenarioPickHero::OnHeroPicked(const std::string& heroId) {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr) {
        Engine::Debug::LogError("FTUE: no backend to choose the first hero with");
        return;
    }
    ShowLoading(true);
    Lumio::Shared::Queries::ChooseInitialHeroRequest request;
    request.heroId = heroId;
    const Engine::Ref<FTUEScenarioPickHero> self(this);
    // A choice that could not be sent fails at once; its query may still answer later, and only the first
    // failure of one choice reopens anything.
    auto failed = std::make_shared<bool>(false);
    // Shared by the error callback and the unsent path. Copies of the lambda see one flag through
    // the shared_ptr, so a second run only hides the loading window.
    const auto fail = [self, failed] {
        ShowLoading(false);
        if (*failed) {
            return;
        }
        *failed = true;
        if (FTUEScenarioPickHero* step = self.Get()) {
            step->OnChoiceFailed();
        }
    };
    const bool sent = lumio->Client.Inventory.ChooseInitialHero.Execute(
        std::move(request),
        [self](const Lumio::Shared::Queries::ChooseInitialHeroResponse& response) {
            ShowLoading(false);
            Networking::LumioManager* backend = Networking::LumioManager::Inst();
            // The inventory goes in before Check, which asks IsFinished: judged by the old
            // inventory, the step would still count as unfinished.
            if (backend != nullptr && response.inventory) {
                backend->Inventory.Update(*response.inventory);
            }
            if (FTUEScenarioPickHero* step = self.Get(); step != nullptr && step->manager) {
                step->manager->Check();
            }
        },
        [fail](const Lumio::Shared::Queries::ChooseInitialHeroRequest&,
               const Lumio::Messaging::InternalMessages::ErrorResponse&) { fail(); });
    if (!sent) {
        fail();
    }
}

// With no backend there is no inventory to fetch, so the pick opens again at once.
void FTUEScenarioPickHero::OnChoiceFailed() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr) {
        OnBegin();
        return;
    }
    Lumio::Shared::Queries::CombinedDataParams params;
    // Asks for the inventory because IsFinished depends on an unlocked hero.
    params.userInventory = true;
    const Engine::Ref<FTUEScenarioPickHero> self(this);
    // Without the inventory no hero is known to be unlocked: the pick opens again rather than leaving the
    // player before a hidden menu. Only the first outcome of the fetch counts.
    auto decided = std::make_shared<bool>(false);
    const auto reopen = [self, decided] {
        if (*decided) {
            return;
        }
        *decided = true;
        // IsFinished is asked again here, because a hero may have been unlocked while the fetch
        // was running; the pick then stays closed.
        if (FTUEScenarioPickHero* step = self.Get(); step != nullptr && !step->IsFinished()) {
            step->OnBegin();
        }
    };
    const bool sent = lumio->Client.Data.GetCombined.Execute(
        Lumio::Shared::Queries::GetCombinedDataRequest(params),
        [self, decided](const Lumio::Shared::Queries::GetCombinedDataResponse& response) {
            FTUEScenarioPickHero* step = self.Get();
            // A fetch reported as unsent may still answer. reopen has set decided by then, so the
            // late answer is dropped and cannot open a second pick.
            if (step == nullptr || *decided) {
                return;
            }
            *decided = true;
            // The data module applies the answer only after this callback: the decision needs it now.
            Networking::LumioManager* backend = Networking::LumioManager::Inst();
            if (backend != nullptr && response.result && response.result->userInventory) {
                backend->Inventory.Update(*response.result->userInventory);
            }
            // Suppose the backend applied the pick but its answer was lost: the fetched inventory
            // holds the hero, IsFinished is true and Check leaves step 1. If the hero is not
            // there, OnBegin offers the choice again.
            if (step->IsFinished()) {
                if (step->manager) {
                    step->manager->Check();
                }
            } else {
                step->OnBegin();
            }
        },
        [reopen](const Lumio::Shared::Queries::GetCombinedDataRequest&,
                 const Lumio::Messaging::InternalMessages::ErrorResponse&) { reopen(); });
    if (!sent) {
        reopen();
    }
}

} // namespace Vorn::Gameplay::FTUE
