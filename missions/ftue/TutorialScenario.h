#pragma once
// A sequence of overlay stops played by the UI tutorial manager, with events at its start, after each step
// and at its end. The id tells scenarios apart for the duplicate check. A scenario lives inside the
// component that owns it; when it goes, the manager forgets it.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "missions/ftue/UITutorialStep.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::FTUE {

struct TutorialScenario {
    std::string id;
    float delay = 0.0f;
    std::vector<UITutorialStep> steps;
    Engine::Event<> onStart;
    /// After each step the player tapped.
    Engine::Event<> onStepComplete;
    /// After the next queued scenario became current, or after the overlay stopped.
    Engine::Event<> onFinish;

    TutorialScenario() = default;
    explicit TutorialScenario(std::string scenarioId) : id(std::move(scenarioId)) {}
    /// Settings only: listeners belong to the scenario they subscribed to.
    TutorialScenario(const TutorialScenario& other);
    TutorialScenario& operator=(const TutorialScenario& other);
    ~TutorialScenario();

    /// Forwards to the scene's UI tutorial manager; false when there is none or it refuses.
    bool Play(bool allowScheduling, bool allowDublicateScheduling);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::FTUE
