#pragma once
// Step 1: the new player picks a first hero from the title's offer; the backend unlocks it.

#include "missions/ftue/FTUEListScenario.h"

namespace Vorn::Gameplay::FTUE {

class FTUEScenarioPickHero : public FTUEListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEScenarioPickHero")
public:
    FTUEScenarioPickHero() = default;
    FTUEScenarioPickHero& operator=(const FTUEScenarioPickHero& other) = default;

    std::int32_t Index() const override { return 1; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override { ShowUI(); }
    std::string ClassName() const override { return "FTUEScenarioPickHero"; }

    /// The pick scene's answer: the choice goes to the backend behind the loading window.
    void OnHeroPicked(const std::string& heroId);

    static const Engine::FieldTable& DesignerFields();

private:
    /// A lost answer may hide a pick the backend applied: the inventory decides whether to ask again.
    void OnChoiceFailed();
};

} // namespace Vorn::Gameplay::FTUE
