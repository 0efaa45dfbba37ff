#pragma once
// The "bonus mission" offer under a mission list: adds one extra drawn mission to its set, paid with gems
// or a rewarded advert once the backend took the price, within one daily allowance shared by the daily and
// weekly offers. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "menu/UIPurchaseButton.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>

namespace Vorn::Gameplay::Missions {

class MissionsUI;

class MissionBonusCreator : public SharedUtility::MonoModuleBase<MissionsUI> {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionBonusCreator")
public:
    static constexpr const char* LimitReached = "#LimitReached";

    Engine::Ref<UI::LocalizedTextMesh> getNewMission;
    Engine::Ref<Game::Menu::UIPurchaseButton> gemsButton;
    Engine::Ref<Game::Menu::UIWatchAdButton> adButton;
    /// "daily_missions" or "weekly_missions".
    std::string containerId;

    MissionBonusCreator() = default;
    MissionBonusCreator& operator=(const MissionBonusCreator& other);

    void RefreshUI();
    void GenerateWithGems();
    void GenerateWithAd();
    void GenerateBonusMission(const std::string& currency, std::int32_t amount);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
};

} // namespace Vorn::Gameplay::Missions
