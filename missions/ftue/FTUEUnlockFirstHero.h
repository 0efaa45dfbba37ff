#pragma once
// Step 3: the present-box reveal of the first hero. Finished once the reveal has ended in this menu load
// (an interrupted reveal shows again at the next one).

#include "missions/ftue/FTUEListScenario.h"

namespace Vorn::Gameplay::FTUE {

class FTUEUnlockFirstHero : public FTUECommonListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEUnlockFirstHero")
public:
    bool isFinished = false;

    std::int32_t Index() const override { return 3; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override { ShowTutorialList(); }
    std::string ClassName() const override { return "FTUEUnlockFirstHero"; }
};

} // namespace Vorn::Gameplay::FTUE
