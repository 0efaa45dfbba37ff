#pragma once
// The scene's keeper of team-tinted looks: every look registers as it is created (those under the manager
// are authored into `graphics`), and the manager re-applies them all when the local player changes team,
// then raises OnRefresh. While alive it is the match's team graphic registry. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/ITeamGraphicRegistry.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay {

class PlayerData;

class TeamColorManager : public SharedUtility::MonoSingleton<TeamColorManager>, public ITeamGraphicRegistry {
    ENGINE_TYPE("Vorn.Gameplay.TeamColorManager")
public:
    /// Raised after every refresh, once all looks were re-applied.
    static inline Engine::ClassEvent<> OnRefresh;

    /// The registered looks, in registration order; each is a component implementing ITeamGraphic.
    std::vector<Engine::Ref<Engine::Behaviour>> graphics;

    TeamColorManager() = default;
    TeamColorManager& operator=(const TeamColorManager& other);

    void Register(ITeamGraphic& graphic) override;
    void Unregister(ITeamGraphic& graphic) override;

    /// Drops destroyed looks, re-applies the others in list order, then raises OnRefresh.
    void Refresh();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId);
};

} // namespace Vorn::Gameplay
