#pragma once
// The reward presentation queue, a module of the menu shell: shows one reward description at a time through
// its four stages (chest, reveal, bonus, summary), then adds the items to the inventory mirror, runs the
// description's callback and raises OnRewardGranted. Descriptions handed over meanwhile wait in arrival
// order; the next begins inside the end of the one before. While it is set up it is the descriptions'
// hand-off, so every Reward() in the menu lands here. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "menu/MenuManager.h"
#include "online/RewardDescription.h"
#include "progression/rewards/RewardBackgroundAnimation.h"
#include "progression/rewards/RewardStage.h"
#include "progression/rewards/RewardTracker.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"

#include <deque>
#include <memory>
#include <optional>

namespace Vorn::Game::Menu {

class RewardManager : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.RewardManager")
public:
    enum class StageId { None, Chest, Item, Bonus, Summary };

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<RewardStage> chest;
    Engine::Ref<RewardStage> item;
    Engine::Ref<RewardStage> bonus;
    Engine::Ref<RewardStage> summary;
    Engine::Ref<RewardBackgroundAnimation> background;

    RewardManager();
    RewardManager& operator=(const RewardManager& other);

    /// Queues a description, or begins it at once when the queue is idle.
    void Reward(const RewardDescription& description);
    /// The continue tap: ignored before the time lock.
    void Next();
    /// Called by a stage with nothing more to show.
    void NextStage();
    void LockNextStep(float seconds);

    /// The description on screen; null when idle.
    RewardDescription* Current() { return current_ ? &*current_ : nullptr; }
    StageId CurrentStageId() const { return stage_; }
    /// The stage receiving the next tap; null when none or its module is absent.
    IRewardStage* Stage() const;
    float NextStepTimelock() const { return nextStepTimelock; }
    std::size_t ScheduledCount() const { return scheduled_.size(); }
    RewardTracker& Tracker() { return *tracker_; }

    void Destroy() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void Begin(RewardDescription description);
    void OnFinished();
    RewardStage* StageModule(StageId id) const;

    std::unique_ptr<RewardTracker> tracker_;
    std::deque<RewardDescription> scheduled_;
    std::optional<RewardDescription> current_;
    StageId stage_ = StageId::None;
    float nextStepTimelock = 0;
    bool handoffInstalled_ = false;
};

} // namespace Vorn::Game::Menu
