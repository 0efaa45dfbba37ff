/*
 * Drives a state machine over one current description: Reward queues or begins it, Begin sets the
 * first stage, Next forwards to the stage module, and NextStage advances until OnFinished settles
 * the reward and begins the next one. current_ doubles as the busy flag, while stage_ tells which
 * module gets the next call. Stages may call NextStage from inside their own Next, so much of a
 * presentation can run in nested calls, and state has to be updated before such a call.
 */
#include "progression/rewards/RewardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuNavigation.h"
#include "models/GD.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <utility>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Networking::LumioManager;

namespace {

void ShowMainMenu() {
    if (MenuNavigation::HasInstanceCheck()) {
        MenuNavigation::Inst()->ShowMainMenu();
    }
}

} // namespace

RewardManager::RewardManager() : tracker_(std::make_unique<RewardTracker>()) {}

// The unique_ptr member rules out an implicit copy assignment. Just the designer-set references
// are copied: tracker, queue and current presentation stay with the target.
RewardManager& RewardManager::operator=(const RewardManager& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    nextButton = other.nextButton;
    chest = other.chest;
    item = other.item;
    bonus = other.bonus;
    summary = other.summary;
    background = other.background;
    return *this;
}

const Engine::FieldTable& RewardManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RewardManager::uiElement)
                                  .Field("nextButton", &RewardManager::nextButton)
                                  .Field("chest", &RewardManager::chest)
                                  .Field("item", &RewardManager::item)
                                  .Field("bonus", &RewardManager::bonus)
                                  .Field("summary", &RewardManager::summary)
                                  .Field("background", &RewardManager::background);
    return table;
}

void RewardManager::OnInitialize() {
    MenuModule::OnInitialize();
    if (RewardStage* stage = chest.Get()) {
        stage->SetUp(this);
    }
    if (RewardBackgroundAnimation* backgrounds = background.Get()) {
        backgrounds->SetUp(this);
    }
    for (StageId id : {StageId::Item, StageId::Bonus, StageId::Summary}) {
        if (RewardStage* stage = StageModule(id)) {
            stage->SetUp(this);
        }
    }
    tracker_->SetUp(this);
    if (UI::UIButton* button = nextButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&RewardManager::Next>(this));
    }
    // Installed after the stages are set up, because a description handed over from here on may
    // start on them at once. It is bound to this object, so Destroy has to take it out.
    RewardDescription::SetHandoff(RewardDescription::Handoff::Bind<&RewardManager::Reward>(this));
    handoffInstalled_ = true;
}

void RewardManager::Destroy() {
    MenuModule::Destroy();
    // The flag keeps a manager that never installed the hand-off from clearing one set elsewhere.
    if (handoffInstalled_) {
        // Rewards granted after the menu went are applied at once again.
        RewardDescription::SetHandoff({});
        handoffInstalled_ = false;
    }
    if (UI::UIButton* button = nextButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&RewardManager::Next>(this));
    }
    for (StageId id : {StageId::Chest, StageId::Item, StageId::Bonus, StageId::Summary}) {
        if (RewardStage* stage = StageModule(id)) {
            stage->Destroy();
        }
    }
    if (RewardBackgroundAnimation* backgrounds = background.Get()) {
        backgrounds->Destroy();
    }
    tracker_->Destroy();
}

void RewardManager::Reward(const RewardDescription& description) {
    // A description without items is dropped here: it raises no event and its callback does not
    // run.
    if (description.items.empty()) {
        Engine::Debug::LogError("Nothing to reward.");
        ShowMainMenu();
        return;
    }
    // The events go out when the reward is queued, before the presentation can change the inventory
    // (a presentation without stages ends within this call).
    if (!description.chestId.empty()) {
        SharedUtility::Tools::SafeInvoke(GameEvents::OnChestOpened, description.chestId, description.items);
    }
    if (LumioManager::HasInstanceCheck()) {
        const auto& heroes = LumioManager::Inst()->Inventory.Heroes;
        for (const auto& granted : description.items) {
            if (granted.itemClass != GD::ItemClass::HERO) {
                continue;
            }
            const auto hero = heroes.Find(granted.id);
            if (hero != nullptr && hero->lvl < 0) {
                SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUnlocked, granted.id);
            }
        }
    }
    if (current_) {
        scheduled_.push_back(description);
    } else {
        Begin(description);
    }
}

void RewardManager::Begin(RewardDescription description) {
    // Sorted before it becomes current, since the reveal stage keeps an index into the items.
    description.Sort();
    current_ = std::move(description);
    stage_ = StageId::Chest;
    Next();
}

void RewardManager::Next() {
    // A call under the lock is dropped, not postponed: with a lock until 12.5 s, a tap at 12.4
    // does nothing and one at 12.5 goes through.
    if (!current_ || Engine::Time::time() < nextStepTimelock) {
        return;
    }
    if (IRewardStage* stage = Stage()) {
        stage->Next();
    } else {
        // A stage the menu does not have has nothing to show.
        NextStage();
    }
}

void RewardManager::NextStage() {
    if (!current_) {
        return;
    }
    switch (stage_) {
    case StageId::Chest:
        stage_ = StageId::Item;
        break;
    case StageId::Item:
        stage_ = StageId::Bonus;
        break;
    case StageId::Bonus:
        stage_ = current_->skipSummary ? StageId::None : StageId::Summary;
        break;
    case StageId::Summary:
    case StageId::None:
        stage_ = StageId::None;
        break;
    }
    if (stage_ == StageId::None) {
        OnFinished();
    } else {
        // Enters the new stage without a tap. With no stage modules at all, the calls nest through
        // Item, Bonus and Summary to None and OnFinished. The time lock applies here too: under a
        // running one the stage is set but waits for a later call to show.
        Next();
    }
}

void RewardManager::LockNextStep(float seconds) {
    // A shorter lock cannot cut a longer one: at 11 s, a request for 0.5 s leaves a lock until
    // 12.5 s as it is.
    nextStepTimelock = std::max(nextStepTimelock, Engine::Time::time() + seconds);
}

IRewardStage* RewardManager::Stage() const {
    return StageModule(stage_);
}

RewardStage* RewardManager::StageModule(StageId id) const {
    switch (id) {
    case StageId::Chest:
        return chest.Get();
    case StageId::Item:
        return item.Get();
    case StageId::Bonus:
        return bonus.Get();
    case StageId::Summary:
        return summary.Get();
    case StageId::None:
        break;
    }
    return nullptr;
}

void RewardManager::OnFinished() {
    // Cleared so that Begin's own call to Next is not swallowed by a lock left from this
    // presentation.
    nextStepTimelock = 0;
    stage_ = StageId::None;
    if (RewardBackgroundAnimation* backgrounds = background.Get()) {
        backgrounds->Hide();
    }
    for (StageId id : {StageId::Chest, StageId::Item, StageId::Bonus, StageId::Summary}) {
        if (RewardStage* stage = StageModule(id)) {
            stage->HideStage();
        }
    }
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->Hide();
    }
    ShowMainMenu();
    // Kept aside, so that a reward handed over by the callback queues behind this one.
    const RewardDescription& finished = *current_;
    // The items go in before the callbacks and OnRewardGranted, so those run against the updated
    // inventory.
    if (!finished.doNotModifyInventory) {
        if (LumioManager::HasInstanceCheck()) {
            LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(finished.items);
        } else {
            Engine::Debug::LogError("Reward: no backend manager to add the items to");
        }
    }
    for (const auto& action : finished.callback) {
        SharedUtility::Tools::SafeInvoke(action);
    }
    SharedUtility::Tools::SafeInvoke(GameEvents::OnRewardGranted, finished);
    // The reference held in finished dangles after this, so the event above has to come first.
    current_.reset();
    if (!scheduled_.empty()) {
        // Taken out of the queue before Begin, which can finish a presentation without stages at
        // once and reach this code again for the following entry.
        RewardDescription next = std::move(scheduled_.front());
        scheduled_.pop_front();
        Begin(std::move(next));
    }
}

} // namespace Vorn::Game::Menu
