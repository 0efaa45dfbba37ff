#pragma once
// Scene objects of the menu that code of several screens reaches, set by the designers. Only the fields
// whose screens exist are here so far.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/RewardParticlesFlow.h"
#include "ui/UIButton.h"
#include "ui/UINotification.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <vector>

namespace Vorn::Game::Menu {

class MenuReferences : public SharedUtility::MonoSingleton<MenuReferences> {
    ENGINE_TYPE("Vorn.Game.Menu.MenuReferences")
public:
    std::vector<Engine::Ref<UI::UIButton>> missionsButtons;
    std::vector<Engine::Ref<UI::UIButton>> teamLeaveButtons;
    std::vector<Engine::Ref<UI::LocalizedText>> teamCodeText;
    std::vector<Engine::Ref<UI::UIButton>> roomLeaveButtons;
    std::vector<Engine::Ref<UI::LocalizedTextMesh>> roomCodeText;
    /// The post-match flows of keys and of trophies into their bars.
    Engine::Ref<RewardParticlesFlow> battlePassKeyParticles;
    Engine::Ref<RewardParticlesFlow> trophyRoadTrophyParticles;
    /// The tickets toast; the post-match flows start where it stands.
    Engine::Ref<UI::UINotification> ticketsChangeNotificationUI;

    MenuReferences() = default;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable()
                .Field("missionsButtons", &MenuReferences::missionsButtons)
                .Field("teamLeaveButtons", &MenuReferences::teamLeaveButtons)
                .Field("teamCodeText", &MenuReferences::teamCodeText)
                .Field("roomLeaveButtons", &MenuReferences::roomLeaveButtons)
                .Field("roomCodeText", &MenuReferences::roomCodeText)
                .Field("battlePassKeyParticles", &MenuReferences::battlePassKeyParticles)
                .Field("trophyRoadTrophyParticles", &MenuReferences::trophyRoadTrophyParticles)
                .Field("ticketsChangeNotificationUI", &MenuReferences::ticketsChangeNotificationUI);
        return table;
    }
};

} // namespace Vorn::Game::Menu
