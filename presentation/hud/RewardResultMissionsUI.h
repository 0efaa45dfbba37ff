#pragma once
// The reward screen's list of the missions this match advanced: the missions are captured when the screen
// is set up (at scene load), and each showing lists those whose progress grew since, with the growth,
// furthest along first, then has the manager save the changed containers.

#include "engine/core/Ref.h"
#include "foundation/gameplay/TemplatePoolExtended.h"
#include "lumio/schema/MissionRecords.h"
#include "presentation/hud/UIModule.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class FieldTable;
}

namespace Engine::UI {
class RectTransform;
}

namespace Vorn::Gameplay {
class MissionProgressVisualizer;
}

namespace Vorn::Gameplay::Hud {

class MatchRewardResultUI;

class RewardResultMissionsUI : public UIModule<MatchRewardResultUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.RewardResultMissionsUI")
public:
    Engine::Ref<Engine::UI::RectTransform> missionsRect;
    Engine::Ref<MissionProgressVisualizer> missionTemplate;

    RewardResultMissionsUI() = default;
    RewardResultMissionsUI& operator=(const RewardResultMissionsUI& other);

    /// The missions as they were at set-up, by container key.
    std::map<std::string, Lumio::Custom::MissionCollection> InitialMissionContainers;

    void UpdateUI();

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Captures the missions as they are now.
    void OnInitialize() override;

private:
    std::unique_ptr<TemplatePoolExtended<MissionProgressVisualizer>> pool_;
};

} // namespace Vorn::Gameplay::Hud
