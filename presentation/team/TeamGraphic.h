#pragma once
// A scene element tinted by team: it registers with the scene's team colour manager when created and shows
// its item at once, and the manager re-applies it whenever the local player's team changes. In a scene
// without a manager it shows its item once. Main thread.

#include "engine/core/Behaviour.h"
#include "match/ITeamGraphicRegistry.h"

#include <cstdint>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay {

class TeamGraphic : public Engine::Behaviour, public ITeamGraphic {
public:
    /// Handed to the reference; with a localized one, 1 is the local player's side.
    std::uint8_t teamIndex = 1;

    static const Engine::FieldTable& DesignerFields();

protected:
    TeamGraphic() = default;
    TeamGraphic& operator=(const TeamGraphic& other) {
        Behaviour::operator=(other);
        teamIndex = other.teamIndex;
        return *this;
    }

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
