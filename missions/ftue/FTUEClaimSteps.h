#pragma once
// Steps 6 and 8: the first trophy-road reward and the first free battle-pass reward. While one is current
// the Play and mode buttons run the step's handler instead of their own: until the claim, a tap shows
// the guided claim; after it, a tap moves the steps on and then does what the button does.
//
// With nothing to claim the step is passed over: it counts as finished for the length of one check. That
// assumption is held by the step, never written into the player's records.

#include "missions/ftue/FTUEListScenario.h"
#include "missions/ftue/TutorialScenario.h"

#include <optional>

namespace Vorn::Gameplay::FTUE {

/// The Play and mode buttons' click handlers while a claim step is current.
class ClaimButtonSwap {
public:
    /// Puts `onClick` in place of each button's handlers.
    void Replace(Engine::Action<bool> onClick);
    /// Each button gets back its own handler only.
    void Restore();

private:
    bool replaced_ = false;
};

class FTUEClaimFirstTrophyRoadItem : public FTUEListScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEClaimFirstTrophyRoadItem")
public:
    TutorialScenario claimTrophyRoadItemScenario{"claim_trophy_road_item"};

    FTUEClaimFirstTrophyRoadItem() = default;
    FTUEClaimFirstTrophyRoadItem& operator=(const FTUEClaimFirstTrophyRoadItem& other);

    std::int32_t Index() const override { return 6; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override { HideUI(*this, false); }
    void OnFinish() override;
    std::string ClassName() const override { return "FTUEClaimFirstTrophyRoadItem"; }

    /// The replaced handler of the Play (true) or mode (false) button.
    void OnButtonClicked(bool play);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    std::optional<std::int32_t> assumedClaimedTrophies_;
    ClaimButtonSwap buttons_;
};

class FTUEClaimFirstBattlePassItem : public FTUEScenario {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEClaimFirstBattlePassItem")
public:
    TutorialScenario claimBattlePassItemScenario{"claim_battle_pass_item"};

    FTUEClaimFirstBattlePassItem() = default;
    FTUEClaimFirstBattlePassItem& operator=(const FTUEClaimFirstBattlePassItem& other);

    std::int32_t Index() const override { return 8; }
    bool IsFinished() const override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnFinish() override;
    std::string ClassName() const override { return "FTUEClaimFirstBattlePassItem"; }

    void OnButtonClicked(bool play);
    /// The keys held reach what the player's season's first tier needs.
    static bool RewardClaimable();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    std::optional<std::int32_t> assumedClaimedFreeIdx_;
    ClaimButtonSwap buttons_;
};

} // namespace Vorn::Gameplay::FTUE
