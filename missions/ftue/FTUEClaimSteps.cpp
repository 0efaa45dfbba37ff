/*
 * Leads the player through claiming a first reward, once on the trophy road and once in the battle
 * pass. OnBegin looks for a claimable reward, aims the guided scenario at it and takes over the
 * Play and mode buttons; without a reward it has the manager check once under an assumed claim. A
 * tap on a taken-over button either plays the guide or, once the claim is in the user data,
 * triggers the manager's check and runs the button's usual action. OnFinish and OnDestroy both
 * hand the buttons back.
 */
#include "missions/ftue/FTUEClaimSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueData.h"
#include "missions/ftue/FtueMenu.h"
#include "missions/ftue/UITutorialManager.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"
#include "progression/trophyroad/TrophyRoadManager.h"

#include <exception>

namespace Vorn::Gameplay::FTUE {

namespace {

/// Sets an assumption for one check and drops it afterwards, also when the check throws.
class AssumeDuringCheck {
public:
    // The slot is held by reference and must outlive this object; here it is a member of the step,
    // while the guard is a local in OnBegin.
    AssumeDuringCheck(std::optional<std::int32_t>& slot, std::int32_t value) : slot_(slot) { slot_ = value; }
    ~AssumeDuringCheck() { slot_.reset(); }
    // Copying is barred because the first copy destroyed would reset the slot while the check
    // still relies on it.
    AssumeDuringCheck(const AssumeDuringCheck&) = delete;
    AssumeDuringCheck& operator=(const AssumeDuringCheck&) = delete;

private:
    std::optional<std::int32_t>& slot_;
};

/// The guided claim's second stop points at the reward to claim.
void PointAt(TutorialScenario& scenario, Game::Menu::BasicUniversalVisualizer& reward, UI::UIButton* button) {
    // Index 1 is written below, so a scenario with fewer than two steps is logged and left
    // unchanged.
    if (scenario.steps.size() < 2) {
        Engine::Debug::LogError("FTUE: the claim tutorial '" + scenario.id + "' has no second step to point");
        return;
    }
    scenario.steps[1].position = reward.gameObject()->GetComponent<Engine::UI::RectTransform>();
    scenario.steps[1].uiClickTarget = button;
}

void PlayGuided(TutorialScenario& scenario) {
    if (UITutorialManager* overlay = UITutorialManager::Inst()) {
        // Whatever the overlay is playing is stopped first, so repeated taps restart the guide.
        // The overlay gets a pointer to the scenario, which is a member of the step, not a
        // temporary.
        overlay->Stop();
        overlay->Play(&scenario, true, false);
    }
}

void RunOwnHandler(bool play) {
    // Calls the component's OnClicked directly instead of raising the click event. The event may
    // still hold the step's replacement, which would lead back into OnButtonClicked.
    if (play) {
        if (Game::Social::PlayButton* button = FtueMenu::PlayButton()) {
            button->OnClicked();
        }
    } else if (Game::Social::SelectGameModesButton* button = FtueMenu::ModeButton()) {
        button->OnClicked();
    }
}

void ShowTutorialListOf(const FTUEManager* manager) {
    // Does nothing when there is no manager or its tutorialScenario is not a list scenario.
    if (auto* list = manager ? dynamic_cast<FTUEListScenario*>(manager->tutorialScenario.Get()) : nullptr) {
        list->ShowUI();
    }
}

} // namespace

void ClaimButtonSwap::Replace(Engine::Action<bool> onClick) {
    if (UI::UIButton* play = FtueMenu::ButtonOf(FtueMenu::PlayButton())) {
        // The old handlers are not saved; Restore rebuilds the known one from the button's
        // component. Clearing first also keeps a repeated Replace from stacking handlers.
        play->onClickEvent.Clear();
        play->onClickEvent.Add(Engine::Action<>([onClick] { onClick(true); }));
    }
    if (UI::UIButton* mode = FtueMenu::ButtonOf(FtueMenu::ModeButton())) {
        mode->onClickEvent.Clear();
        mode->onClickEvent.Add(Engine::Action<>([onClick] { onClick(false); }));
    }
    replaced_ = true;
}

void ClaimButtonSwap::Restore() {
    // A step that replaced nothing must not touch the buttons: otherwise destroying one claim step
    // would wipe the handlers the other has just installed. The flag also makes the second call,
    // from OnDestroy after OnFinish, harmless.
    if (!replaced_) {
        return;
    }
    replaced_ = false;
    if (Game::Social::PlayButton* play = FtueMenu::PlayButton()) {
        if (UI::UIButton* button = FtueMenu::ButtonOf(play)) {
            button->onClickEvent.Clear();
            button->onClickEvent.Add(Engine::Action<>::Bind<&Game::Social::PlayButton::OnClicked>(play));
        }
    }
    if (Game::Social::SelectGameModesButton* mode = FtueMenu::ModeButton()) {
        if (UI::UIButton* button = FtueMenu::ButtonOf(mode)) {
            button->onClickEvent.Clear();
            button->onClickEvent.Add(
                Engine::Action<>::Bind<&Game::Social::SelectGameModesButton::OnClicked>(mode));
        }
    }
}

// ---- the trophy road ----

FTUEClaimFirstTrophyRoadItem&
FTUEClaimFirstTrophyRoadItem::operator=(const FTUEClaimFirstTrophyRoadItem& other) {
    // The assumption and the button swap are left out on purpose of ownership: a copied flag would
    // make this step restore buttons it never took over.
    FTUEListScenario::operator=(other);
    claimTrophyRoadItemScenario = other.claimTrophyRoadItemScenario;
    return *this;
}

const Engine::FieldTable& FTUEClaimFirstTrophyRoadItem::DesignerFields() {
    static const Engine::FieldTable table =
        Engine::FieldTable(&FTUEListScenario::DesignerFields())
            .Field("claimTrophyRoadItemScenario", &FTUEClaimFirstTrophyRoadItem::claimTrophyRoadItemScenario);
    return table;
}

bool FTUEClaimFirstTrophyRoadItem::IsFinished() const {
    const auto* data = FtueData::UserData();
    if (data == nullptr) {
        return false;
    }
    // An assumed value takes precedence over the player's record, so 1 passes as a claim while the
    // record still says 0. Without user data the answer is false even under an assumption.
    return assumedClaimedTrophies_.value_or(data->playerInfo.trophyRoad.maxRewardClaimedTrophies) > 0;
}

void FTUEClaimFirstTrophyRoadItem::OnBegin() {
    Game::Menu::TrophyRoadManager* road = Game::Menu::TrophyRoadManager::Current();
    if (road != nullptr) {
        // A failing refresh is logged and the step carries on with the visualizers as they stand.
        try {
            road->Refresh();
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
        }
    }
    Game::Menu::TrophyRoadItemVisualizer* ready = nullptr;
    if (road != nullptr) {
        for (const auto& visualizer : road->Visualizers) {
            if (visualizer && visualizer->ReadyToClaim()) {
                ready = visualizer.Get();
                break;
            }
        }
    }
    if (ready == nullptr) {
        Engine::Debug::LogError("FTUE: There is no Trophy Road reward to claim");
        if (manager) {
            // The assumed 1 satisfies the `> 0` test in IsFinished for this Check alone. Without
            // it the step would count as unfinished with nothing for the player to claim. The
            // buttons have not been replaced at this point.
            AssumeDuringCheck assume(assumedClaimedTrophies_, 1);
            manager->Check();
        }
        return;
    }
    // The handler goes through a Ref and tests it on each click instead of holding a bare `this`,
    // as the button can outlast the step.
    const Engine::Ref<FTUEClaimFirstTrophyRoadItem> self(this);
    buttons_.Replace(Engine::Action<bool>([self](bool play) {
        if (FTUEClaimFirstTrophyRoadItem* step = self.Get()) {
            step->OnButtonClicked(play);
        }
    }));
    PointAt(claimTrophyRoadItemScenario, *ready, ready->button.Get());
    OnUpdate();
}

void FTUEClaimFirstTrophyRoadItem::OnButtonClicked(bool play) {
    // Tested at click time because the claim may have happened since OnBegin. The check comes
    // first so the tutorial advances before the button's own action runs.
    if (IsFinished()) {
        if (manager) {
            manager->Check();
        }
        RunOwnHandler(play);
        return;
    }
    FtueMenu::ShowArenaScreen();
    PlayGuided(claimTrophyRoadItemScenario);
}

void FTUEClaimFirstTrophyRoadItem::OnFinish() {
    ShowTutorialListOf(manager.Get());
    buttons_.Restore();
}

void FTUEClaimFirstTrophyRoadItem::OnDestroy() {
    // Covers a step destroyed before it finished; the buttons would otherwise keep a handler that
    // no longer reaches any step.
    buttons_.Restore();
    FTUEListScenario::OnDestroy();
}

// ---- the battle pass ----

FTUEClaimFirstBattlePassItem&
FTUEClaimFirstBattlePassItem::operator=(const FTUEClaimFirstBattlePassItem& other) {
    claimBattlePassItemScenario = other.claimBattlePassItemScenario;
    return *this;
}

const Engine::FieldTable& FTUEClaimFirstBattlePassItem::DesignerFields() {
    static const Engine::FieldTable table = Engine::FieldTable().Field(
        "claimBattlePassItemScenario", &FTUEClaimFirstBattlePassItem::claimBattlePassItemScenario);
    return table;
}

bool FTUEClaimFirstBattlePassItem::IsFinished() const {
    const auto* data = FtueData::UserData();
    if (data == nullptr) {
        return false;
    }
    // Index 0 is already a claim, so a negative index means none yet. That is why the assumed
    // value in OnBegin is 0 here, where the trophy road uses 1.
    return assumedClaimedFreeIdx_.value_or(data->playerInfo.battlePass.claimedFreeIdx) >= 0;
}

bool FTUEClaimFirstBattlePassItem::RewardClaimable() {
    const auto* data = FtueData::UserData();
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (data == nullptr || lumio == nullptr) {
        return false;
    }
    for (const auto& season : Networking::Title::BattlePasses().Value) {
        // Only the season whose id matches the player's record counts. If its first tier needs 10
        // keys, 10 held is enough and 9 is not; a season without tiers or no matching season gives
        // false.
        if (season.id == data->playerInfo.battlePass.battlePassId) {
            return !season.tires.empty() && lumio->Inventory.Keys.Value >= season.tires.front().keys;
        }
    }
    return false;
}

void FTUEClaimFirstBattlePassItem::OnUpdate() {
    // This step is no list scenario itself, so it borrows the trophy-road step's HideUI and does
    // nothing if that step cannot be found.
    if (auto* list = manager ? manager->GetScenario<FTUEClaimFirstTrophyRoadItem>() : nullptr) {
        list->HideUI(*list, false);
    }
}

void FTUEClaimFirstBattlePassItem::OnBegin() {
    Game::Menu::BattlePassItemVisualizer* ready = nullptr;
    // The keys are checked before the visualizers are searched; failing either leaves `ready` null
    // and leads to the pass-over below.
    if (RewardClaimable()) {
        if (Game::Menu::BattlePassManager* pass = Game::Menu::BattlePassManager::FromMenu()) {
            for (const auto& visualizer : pass->free) {
                if (visualizer && visualizer->ReadyToClaim()) {
                    ready = visualizer.Get();
                    break;
                }
            }
        }
    }
    if (ready == nullptr) {
        Engine::Debug::LogError("FTUE: There is no Battle Pass reward to claim");
        if (manager) {
            AssumeDuringCheck assume(assumedClaimedFreeIdx_, 0);
            manager->Check();
        }
        return;
    }
    const Engine::Ref<FTUEClaimFirstBattlePassItem> self(this);
    buttons_.Replace(Engine::Action<bool>([self](bool play) {
        if (FTUEClaimFirstBattlePassItem* step = self.Get()) {
            step->OnButtonClicked(play);
        }
    }));
    PointAt(claimBattlePassItemScenario, *ready, ready->button.Get());
    OnUpdate();
}

void FTUEClaimFirstBattlePassItem::OnButtonClicked(bool play) {
    if (IsFinished()) {
        if (manager) {
            manager->Check();
        }
        RunOwnHandler(play);
        return;
    }
    // Unlike the trophy-road step, no screen is switched before the guide plays.
    PlayGuided(claimBattlePassItemScenario);
}

void FTUEClaimFirstBattlePassItem::OnFinish() {
    ShowTutorialListOf(manager.Get());
    buttons_.Restore();
}

void FTUEClaimFirstBattlePassItem::OnDestroy() {
    buttons_.Restore();
    FTUEScenario::OnDestroy();
}

} // namespace Vorn::Gameplay::FTUE
