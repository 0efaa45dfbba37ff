#pragma once
// Step 2: the scripted tutorial match. Its element list is the common set most steps hide while they run.

#include "missions/ftue/FTUEListScenario.h"

namespace Vorn::Gameplay::FTUE {

class FTUEScenarioTutorial : public FTUEListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEScenarioTutorial")
public:
    /// Set by the tutorial match when it ends or is skipped.
    static constexpr const char* TutorialFinishedKey = "tutorial_finished";
    static constexpr const char* TutorialScene = "Tutorial";

    FTUEScenarioTutorial() = default;
    FTUEScenarioTutorial& operator=(const FTUEScenarioTutorial& other) = default;

    std::int32_t Index() const override { return 2; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override { ShowUI(); }
    std::string ClassName() const override { return "FTUEScenarioTutorial"; }

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::FTUE
