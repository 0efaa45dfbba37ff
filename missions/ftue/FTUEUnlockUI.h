#pragma once
// Step 10: gives the menu back; finishes in the same check that began it.

#include "missions/ftue/FTUEListScenario.h"
#include "missions/ftue/FTUEManager.h"

namespace Vorn::Gameplay::FTUE {

class FTUEUnlockUI : public FTUECommonListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEUnlockUI")
public:
    bool isFinished = false;

    std::int32_t Index() const override { return 10; }
    bool IsFinished() const override { return isFinished; }
    void OnBegin() override {
        isFinished = true;
        if (manager) {
            manager->Check();
        }
    }
    void OnFinish() override { ShowTutorialList(); }
    std::string ClassName() const override { return "FTUEUnlockUI"; }
};

} // namespace Vorn::Gameplay::FTUE
