/*
 * Declares three steps whose numbers set their place in the manager's run and whose SceneName is
 * the arena handed to PrepareLocalMatch. The manager asks IsFinished, calls OnFinish on the step
 * that ends and then OnBegin on the next.
 */
#pragma once
// Steps 5, 7 and 11: the three guided local matches against bots, each in its own arena.

#include "missions/ftue/FTUEListScenario.h"
#include "missions/ftue/TutorialScenario.h"
#include "ui/localization/LocalizedKey.h"

namespace Vorn::Gameplay::FTUE {

class FTUEPlayFirstMatch : public FTUECommonListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEPlayFirstMatch")
public:
    static constexpr const char* SceneName = "Rooftop";
    static const UI::LocalizedKey& PlayPracticeMatchToUnlockGame();

    // When false, OnUpdate leaves the tutorial step's list alone; OnFinish still shows it.
    bool disableUIElements = true;
    // Handed to the overlay by address from the bubble's callback.
    TutorialScenario playFirstMatchScnario{"play_first_match"};

    FTUEPlayFirstMatch() = default;
    FTUEPlayFirstMatch& operator=(const FTUEPlayFirstMatch& other);

    std::int32_t Index() const override { return 5; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override;
    // GetName shortens this to "PlayFirstMatch" for the step-finished event.
    std::string ClassName() const override { return "FTUEPlayFirstMatch"; }

    static const Engine::FieldTable& DesignerFields();
};

class FTUEPlaySecondMatch : public FTUEScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEPlaySecondMatch")
public:
    static constexpr const char* SceneName = "JurassicDesert";

    // Numbers need not be consecutive: the manager only compares them for order and equality.
    std::int32_t Index() const override { return 7; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override;
    std::string ClassName() const override { return "FTUEPlaySecondMatch"; }
};

class FTUEPlayThirdMatch : public FTUEScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEPlayThirdMatch")
public:
    static constexpr const char* SceneName = "HelipadRooftop";

    std::int32_t Index() const override { return 11; }
    bool IsFinished() const override;
    void OnBegin() override;
    std::string ClassName() const override { return "FTUEPlayThirdMatch"; }
};

} // namespace Vorn::Gameplay::FTUE
