#pragma once
// One first-time-user step: its number, when it counts as finished, and what it shows or forces while it
// runs. Every step sits on the step machine's own object and is begun and ended by it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::FTUE {

class FTUEManager;

class FTUEScenario : public Engine::Behaviour {
public:
    Engine::Ref<FTUEManager> manager;

    virtual std::int32_t Index() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void OnBegin() {}
    virtual void OnUpdate() {}
    virtual void OnFinish() {}
    /// The class name as the analytics spell the step: without any "FTUE" or "Scenario".
    std::string GetName() const;
    /// The class name itself (the step-begin log line).
    virtual std::string ClassName() const = 0;
    /// Shows again the menu elements the step's list names; nothing for a step without one.
    virtual void ShowUI() {}

protected:
    FTUEScenario() = default;
    void Awake() override;
};

/// The class name with every "FTUE", then every "Scenario" removed.
std::string StepName(std::string className);

} // namespace Vorn::Gameplay::FTUE
