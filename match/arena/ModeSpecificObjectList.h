#pragma once
// Shows some scene objects and hides others while the running mode is one of the listed modes and the
// match is in one of the listed phases (no phase listed: any phase), and the reverse otherwise. It runs
// on every process and follows the hub's mode and phase changes.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/MatchTypes.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay {

class ModeSpecificObjectList : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.ModeSpecificObjectList")
public:
    MatchStatus targetStatuses = MatchStatus::None;
    std::vector<GameplayMode> targetModes;
    std::vector<Engine::Ref<Engine::GameObject>> activateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> deactivateObjects;

    /// Whether a mode manager runs one of the modes in one of the phases.
    bool FiltersPassed() const;
    void Check();
    void UpdateActivity(bool filtersPassed);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnModeChanged(GameplayMode) { Check(); }
    void OnStatusChanged(MatchStatus, MatchStatus) { Check(); }
};

} // namespace Vorn::Gameplay
