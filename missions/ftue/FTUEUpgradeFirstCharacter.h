#pragma once
// Step 9: the first hero upgrade. The guide speaks, then the overlay points at a hero that can be upgraded
// now and its upgrade goes through without the confirmation question. The guided taps end before the
// upgrade's answer arrives, so the step also moves the steps on when the answer raises a hero's level.

#include "missions/ftue/FTUEListScenario.h"
#include "missions/ftue/TutorialScenario.h"
#include "ui/localization/LocalizedKey.h"

#include <vector>

namespace Vorn::Gameplay::FTUE {

class FTUEUpgradeFirstCharacter : public FTUEListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEUpgradeFirstCharacter")
public:
    TutorialScenario scenario{"upgrade_first_character"};
    std::vector<UI::LocalizedKey> beforeUpgradeMonolog{UI::LocalizedKey("#dg_lets_upgrade")};

    FTUEUpgradeFirstCharacter() = default;
    FTUEUpgradeFirstCharacter& operator=(const FTUEUpgradeFirstCharacter& other);

    std::int32_t Index() const override { return 9; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override { HideUI(*this, false); }
    void OnFinish() override;
    std::string ClassName() const override { return "FTUEUpgradeFirstCharacter"; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScenarioStart();
    void OnScenarioFinish();
    void OnHeroesUpdated();
    void StopListening();
    static void SetUpgradeConfirmation(bool on);

    Engine::Action<> onScenarioStart_;
    Engine::Action<> onScenarioFinish_;
    Engine::Action<> onHeroes_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::FTUE
