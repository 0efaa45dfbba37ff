#pragma once
// Step 4: the player chooses a display name. The guide asks, the name dialog opens, and a player who has
// not typed anything after 22 s is offered a name.

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "missions/ftue/FTUEListScenario.h"
#include "ui/localization/LocalizedKey.h"

namespace Vorn::Gameplay::FTUE {

class FTUEChangeDisplayName : public FTUECommonListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEChangeDisplayName")
public:
    /// How long the player may leave the dialog untouched before a name is offered.
    static constexpr float HelpDelaySeconds = 22.0f;
    static const UI::LocalizedKey& whatIsYourName();

    std::int32_t Index() const override { return 4; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override;
    std::string ClassName() const override { return "FTUEChangeDisplayName"; }

    /// "player_" and a whole number from 1000 to 9998.
    static std::string SuggestedName();

protected:
    void OnDestroy() override;

private:
    Engine::Routine HelpPlayer();
    void OnUserDataUpdated();
    void StopListening();

    Engine::Action<> onUserData_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::FTUE
