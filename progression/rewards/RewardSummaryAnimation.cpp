/*
 * Builds the closing view of a reward from two pools of item views. Next does double duty: one
 * call fills the pools and shows the panel, and a later one finds the panel visible and moves on.
 * Hide returns the views and closes the panel; RewardManager triggers it through HideStage when
 * the presentation ends, which leaves the stage ready for the next description.
 */
#include "progression/rewards/RewardSummaryAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "progression/rewards/RewardItemAnimation.h"
#include "progression/rewards/RewardManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::TheoreticalItem;

RewardSummaryAnimation& RewardSummaryAnimation::operator=(const RewardSummaryAnimation& other) {
    RewardStage::operator=(other);
    uiElement = other.uiElement;
    itemsTemplate = other.itemsTemplate;
    bonusTemplate = other.bonusTemplate;
    initialTweenDelay = other.initialTweenDelay;
    delayBetweenEachTween = other.delayBetweenEachTween;
    return *this;
}

const Engine::FieldTable& RewardSummaryAnimation::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &RewardSummaryAnimation::uiElement)
            .Field("itemsTemplate", &RewardSummaryAnimation::itemsTemplate)
            .Field("bonusTemplate", &RewardSummaryAnimation::bonusTemplate)
            .Field("initialTweenDelay", &RewardSummaryAnimation::initialTweenDelay)
            .Field("delayBetweenEachTween", &RewardSummaryAnimation::delayBetweenEachTween);
    return table;
}

void RewardSummaryAnimation::OnInitialize() {
    RewardStage::OnInitialize();
    // The pools are not designer fields, so they get their templates here. The templates
    // themselves are then switched off, as they serve only as models for the pooled views.
    itemsPool.template_ = itemsTemplate;
    bonusPool.template_ = bonusTemplate;
    for (const auto* prototype : {itemsTemplate.Get(), bonusTemplate.Get()}) {
        if (prototype != nullptr) {
            prototype->gameObject()->SetActive(false);
        }
    }
}

void RewardSummaryAnimation::Next() {
    RewardManager* manager = Manager();
    if (manager == nullptr || manager->Current() == nullptr) {
        return;
    }
    const RewardDescription& current = *manager->Current();
    const bool shown = uiElement && uiElement->IsVisible();
    // One item without a bonus passes on; one item with a claimed bonus, or two items without, get
    // the summary.
    if (shown || (current.items.size() <= 1 && !current.bonusClaimed)) {
        manager->NextStage();
        return;
    }
    manager->LockNextStep(TapLockSeconds);
    if (RewardBackgroundAnimation* background = manager->background.Get()) {
        background->Hide();
    }
    // The manager knows the reveal stage only as a RewardStage; one of another type is left as it
    // is.
    if (auto* items = dynamic_cast<RewardItemAnimation*>(manager->item.Get())) {
        items->Clean();
    }
    Fill(itemsPool, current.items);
    if (const UniversalTheoreticalItemVisualizer* prototype = bonusTemplate.Get()) {
        if (Engine::Transform* container = prototype->transform()->parent()) {
            // Set both ways, since the container may still be on from an earlier description.
            container->gameObject()->SetActive(current.bonusClaimed);
        }
    }
    if (current.bonusClaimed) {
        Fill(bonusPool, current.bonusItems);
    }
    if (RewardBackgroundAnimation* background = manager->background.Get()) {
        background->ShowFinal();
    }
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Show();
    }
}

void RewardSummaryAnimation::Fill(UniversalTheoreticalItemVisualizerPool& pool,
                                  const std::vector<TheoreticalItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        UniversalTheoreticalItemVisualizer* view = pool.Get();
        if (view == nullptr) {
            Engine::Debug::LogError("RewardSummaryAnimation: no summary view template");
            return;
        }
        view->gameObject()->SetActive(true);
        // A reused view may sit anywhere in the row; moving each to the end keeps the order of the
        // items.
        view->transform()->SetAsLastSibling();
        view->SetTarget(items[i]);
        if (auto* tween = view->gameObject()->GetComponentInChildren<Engine::TweenAnimation>(true)) {
            // With the default 0.2 s values the first three views start after 0.2, 0.4 and 0.6 s.
            // Items and bonus each count from 0, so both rows start together.
            tween->SetDelay(initialTweenDelay + delayBetweenEachTween * static_cast<float>(i));
            tween->DORestart();
        }
    }
}

void RewardSummaryAnimation::Hide() {
    itemsPool.ReturnAll();
    bonusPool.ReturnAll();
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Hide();
    }
}

} // namespace Vorn::Game::Menu
