#pragma once
// Under the mode button: in paint-only selections the team slots show the members' paint weapons.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "social/team/TeamMemberVisualizer.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class SelectedGameModeTeamController : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.SelectedGameModeTeamController")
public:
    std::vector<Engine::Ref<TeamMemberVisualizer>> visualizers;

    SelectedGameModeTeamController() = default;
    SelectedGameModeTeamController& operator=(const SelectedGameModeTeamController& other) {
        Engine::Behaviour::operator=(other);
        visualizers = other.visualizers;
        return *this;
    }

    /// Every id "paint" (an empty selection too) is paint only; no selection is not.
    void OnSelectedGameModesUpdated(const std::vector<std::string>* modes) {
        bool paintOnly = modes != nullptr;
        if (modes != nullptr) {
            for (const auto& mode : *modes) {
                paintOnly = paintOnly && mode == "paint";
            }
        }
        for (const auto& slot : visualizers) {
            if (slot && slot->VisualizePaintWeapon != paintOnly) {
                slot->VisualizePaintWeapon = paintOnly;
                slot->Refresh();
            }
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable().Field("visualizers", &SelectedGameModeTeamController::visualizers);
        return table;
    }
};

} // namespace Vorn::Game::Menu
