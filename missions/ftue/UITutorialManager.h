#pragma once
// The menu's click-through overlay: plays one tutorial scenario at a time and queues further ones. The
// highlight glides and shrinks onto each step's control; a tap on it ends the step (pressing the control
// when the step says so). A scenario counts as playing from Play on, also while it waits out its start
// delay, so that one step routine runs at a time. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/MonoSingleton.h"
#include "missions/ftue/TutorialScenario.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::FTUE {

class UITutorialManager : public SharedUtility::MonoSingleton<UITutorialManager> {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.UITutorialManager")
public:
    /// The highlight's size when a scenario starts: larger than the screen, so it begins by covering it.
    static constexpr float CoverSize = 2600.0f;

    /// The highlight; designer-set.
    Engine::Ref<Engine::UI::RectTransform> tutorialLayer;

    UITutorialManager() = default;
    UITutorialManager& operator=(const UITutorialManager& other);

    /// False when a scenario is playing (or waiting out its delay) and scheduling is not allowed, or when
    /// duplicates are not allowed and a scenario with the same id is current or queued. The scenario is
    /// held, not copied: it must outlive its play (its destructor makes the manager forget it).
    bool Play(TutorialScenario* scenario, bool allowScheduling, bool allowDublicateScheduling);
    /// Ends everything at once: no current scenario, an empty queue, the overlay hidden.
    void Stop();
    /// The highlight's tap: the player tapped the step being shown. Taps beyond it are ignored.
    void StepForward();

    /// A scenario is current and the overlay shows.
    bool IsPlaying() const;
    std::int32_t CurrentStep() const { return currentStep_; }
    void SetCurrentStep(std::int32_t step) { currentStep_ = step; }
    std::int32_t CurrentClickedStep() const { return currentClickedStep_; }
    const TutorialScenario* CurrentScenario() const { return currentScenario_; }
    std::size_t ScheduledCount() const { return scheduledScenarios_.size(); }

    Engine::Vector3 CirclePosition() const;
    void SetCirclePosition(const Engine::Vector3& position);
    Engine::Vector2 CircleSize() const;
    void SetCircleSize(const Engine::Vector2& size);

    /// A scenario that goes while current or queued: dropped (the current one stops the overlay).
    void Forget(const TutorialScenario* scenario);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Engine::Routine ProcessSteps(std::uint32_t generation);
    void StartSteps();
    /// Stop's state change without stopping the routine (the routine calls it on itself).
    void ResetState();
    void ShowOverlay(bool show);
    bool Holds(const std::string& id) const;

    Engine::Ref<UI::UIButton> circleButton_;
    Engine::Ref<UI::UIElementBase> tutorialElement_;
    Engine::Action<> onCircleClick_;
    TutorialScenario* currentScenario_ = nullptr;
    std::vector<TutorialScenario*> scheduledScenarios_;
    std::int32_t currentStep_ = 0;
    std::int32_t currentClickedStep_ = -1;
    Engine::Coroutine routine_;
    /// Raised by each start and stop: a routine whose generation is gone ends at its next chance, so a
    /// callback that stops or restarts the overlay never leaves two routines stepping.
    std::uint32_t generation_ = 0;
};

} // namespace Vorn::Gameplay::FTUE
