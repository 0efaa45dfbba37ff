#pragma once
// The race's progress list: a row per racer, bound once every racer has a team during Active in a race,
// reordered on screen as the standings update, stopped when the status leaves Active. A module of the HUD
// root. Main thread.

#include "engine/core/Ref.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"

#include <cstdint>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Hud {

class GameUI;
class PlayerProgressElementUI;

class PlayerProgressUI : public UIModule<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.PlayerProgressUI")
public:
    std::vector<Engine::Ref<PlayerProgressElementUI>> elements;
    /// Set: the list never binds.
    bool disabled = false;
    bool sortSiblings = true;
    /// Set: the leader last instead of first.
    bool reverseSorting = false;

    bool IsActive() const { return active; }

    /// Lets go of the match's events and stops.
    void OnDispose(GameUI& manager) override;

    bool TryActivate();
    void Stop();
    void Refresh();
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId);

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Binds to the match's status and team changes unless disabled; once.
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Unbind();

    bool active = false;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Hud
