/*
 * Plays scenarios through one coroutine, ProcessSteps, which waits out delays, runs each step
 * until it is tapped and then takes the next scenario from the queue. Play either starts that
 * coroutine or queues behind it. Taps and the coroutine meet in two counters: StepForward raises
 * the clicked step, and the coroutine moves on when it reaches the current step. Handlers run
 * inside the coroutine and may stop or restart the overlay, so it compares its generation with the
 * current one after each wait and before going on to further steps.
 */
#include "missions/ftue/UITutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"

#include <algorithm>

namespace Vorn::Gameplay::FTUE {

UITutorialManager& UITutorialManager::operator=(const UITutorialManager& other) {
    tutorialLayer = other.tutorialLayer;
    return *this;
}

const Engine::FieldTable& UITutorialManager::DesignerFields() {
    static const Engine::FieldTable table =
        Engine::FieldTable().Field("tutorialLayer", &UITutorialManager::tutorialLayer);
    return table;
}

// The button and the overlay element are both looked up beneath the designer-set layer; without a
// layer the refs stay empty and their users skip them.
void UITutorialManager::OnAwake() {
    if (Engine::UI::RectTransform* layer = tutorialLayer.Get()) {
        circleButton_ = layer->gameObject()->GetComponentInChildren<UI::UIButton>(true);
        tutorialElement_ = layer->gameObject()->GetComponentInChildren<UI::UIElementBase>(true);
    }
    if (UI::UIButton* button = circleButton_.Get()) {
        onCircleClick_ = Engine::Action<>::Bind<&UITutorialManager::StepForward>(this);
        button->onClickEvent.Add(onCircleClick_);
    }
}

void UITutorialManager::OnDestroy() {
    if (UI::UIButton* button = circleButton_.Get(); button != nullptr && onCircleClick_) {
        button->onClickEvent.Remove(onCircleClick_);
    }
    // Makes a routine that is still suspended see itself as outdated if it is resumed.
    ++generation_;
    currentScenario_ = nullptr;
    scheduledScenarios_.clear();
    MonoSingleton::OnDestroy();
}

// Compares ids, not pointers, so two scenario objects with the same id count as duplicates.
bool UITutorialManager::Holds(const std::string& id) const {
    if (currentScenario_ != nullptr && currentScenario_->id == id) {
        return true;
    }
    return std::any_of(scheduledScenarios_.begin(), scheduledScenarios_.end(),
                       [&id](const TutorialScenario* queued) { return queued->id == id; });
}

bool UITutorialManager::Play(TutorialScenario* scenario, bool allowScheduling,
                             bool allowDublicateScheduling) {
    if (scenario == nullptr) {
        return false;
    }
    // Bound from the first play on, so that a scenario that goes finds its manager without a search.
    if (!HasInstance()) {
        FindInstance();
    }
    // A scenario still waiting out its start delay counts as playing: a second routine must not start.
    const bool busy = currentScenario_ != nullptr;
    if (!allowScheduling && busy) {
        return false;
    }
    if (!allowDublicateScheduling && Holds(scenario->id)) {
        return false;
    }
    if (busy) {
        scheduledScenarios_.push_back(scenario);
        return true;
    }
    currentScenario_ = scenario;
    StartSteps();
    return true;
}

void UITutorialManager::StartSteps() {
    // The routine keeps the number it was started with; any later start or stop makes the two
    // differ.
    const std::uint32_t generation = ++generation_;
    routine_ = StartCoroutine(ProcessSteps(generation));
}

void UITutorialManager::Stop() {
    // Raised before the routine is stopped, so the call also works from a handler running inside
    // that routine, which then ends at its next check.
    ++generation_;
    if (routine_) {
        StopCoroutine(routine_);
        routine_ = {};
    }
    ResetState();
}

void UITutorialManager::ResetState() {
    currentStep_ = 0;
    // Must be below step 0, or the first step would count as tapped before it is shown.
    currentClickedStep_ = -1;
    ShowOverlay(false);
    scheduledScenarios_.clear();
    currentScenario_ = nullptr;
}

void UITutorialManager::StepForward() {
    // At step 0 the first tap raises the clicked step from -1 to 0; a second tap in the same step
    // finds 0 < 0 false and changes nothing, so it cannot skip step 1.
    if (currentClickedStep_ < currentStep_) {
        ++currentClickedStep_;
    }
}

bool UITutorialManager::IsPlaying() const {
    const UI::UIElementBase* overlay = tutorialElement_.Get();
    return currentScenario_ != nullptr && overlay != nullptr && overlay->IsVisible();
}

void UITutorialManager::Forget(const TutorialScenario* scenario) {
    // The queue is cleaned first, as one scenario may be both queued and current. If it is
    // current, Stop also drops everything else waiting.
    std::erase(scheduledScenarios_, scenario);
    if (currentScenario_ == scenario) {
        Stop();
    }
}

Engine::Vector3 UITutorialManager::CirclePosition() const {
    const Engine::UI::RectTransform* layer = tutorialLayer.Get();
    return layer != nullptr ? layer->transform()->position() : Engine::Vector3{};
}

void UITutorialManager::SetCirclePosition(const Engine::Vector3& position) {
    if (Engine::UI::RectTransform* layer = tutorialLayer.Get()) {
        layer->transform()->SetPosition(position);
    }
}

Engine::Vector2 UITutorialManager::CircleSize() const {
    const Engine::UI::RectTransform* layer = tutorialLayer.Get();
    return layer != nullptr ? layer->sizeDelta() : Engine::Vector2{};
}

void UITutorialManager::SetCircleSize(const Engine::Vector2& size) {
    if (Engine::UI::RectTransform* layer = tutorialLayer.Get()) {
        layer->SetSizeDelta(size);
    }
}

void UITutorialManager::ShowOverlay(bool show) {
    if (UI::UIElementBase* overlay = tutorialElement_.Get()) {
        if (show) {
            overlay->Show();
        } else {
            overlay->Hide();
        }
    }
}

Engine::Routine UITutorialManager::ProcessSteps(std::uint32_t generation) {
    if (Engine::UI::RectTransform* layer = tutorialLayer.Get()) {
        layer->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Set once per routine, outside the loop, so a queued scenario goes on from the place and size
    // the previous one left.
    SetCircleSize({CoverSize, CoverSize});
    const auto gone = [this, generation] { return generation_ != generation || currentScenario_ == nullptr; };
    while (!gone()) {
        if (currentScenario_->delay > 0.0f) {
            co_await Engine::WaitForSeconds(currentScenario_->delay);
            if (gone()) {
                co_return;
            }
        }
        currentStep_ = 0;
        currentClickedStep_ = -1;
        ShowOverlay(true);
        SharedUtility::Tools::SafeInvoke(currentScenario_->onStart);
        // Tests gone first, because an onStart or onStepComplete handler may have stopped the
        // overlay and left no current scenario to read.
        while (!gone() && currentStep_ < static_cast<std::int32_t>(currentScenario_->steps.size())) {
            const std::size_t index = static_cast<std::size_t>(currentStep_);
            if (const float delay = currentScenario_->steps[index].delay; delay > 0.0f) {
                co_await Engine::WaitForSeconds(delay);
                if (gone()) {
                    co_return;
                }
            }
            currentScenario_->steps[index].OnStart();
            co_await Engine::NextFrame{};
            while (!gone() && currentClickedStep_ < currentStep_) {
                currentScenario_->steps[index].OnUpdate(*this);
                co_await Engine::NextFrame{};
            }
            if (gone()) {
                co_return;
            }
            // Raised before OnFinished and onStepComplete, so code called from them already reads
            // the next step's number.
            ++currentStep_;
            currentScenario_->steps[index].OnFinished();
            if (gone()) {
                co_return;
            }
            SharedUtility::Tools::SafeInvoke(currentScenario_->onStepComplete);
        }
        if (gone()) {
            co_return;
        }
        // The finish handlers run after the next scenario became current (or the overlay stopped).
        const Engine::Event<> onFinish = currentScenario_->onFinish;
        if (!scheduledScenarios_.empty()) {
            currentScenario_ = scheduledScenarios_.front();
            scheduledScenarios_.erase(scheduledScenarios_.begin());
        } else {
            ResetState();
            // Cleared before the handlers run: one of them may call Play, which stores a new
            // routine here that a later clearing would lose. That Play also raises the generation,
            // so this loop ends and only the new routine steps on.
            routine_ = {};
        }
        SharedUtility::Tools::SafeInvoke(onFinish);
    }
}

} // namespace Vorn::Gameplay::FTUE
