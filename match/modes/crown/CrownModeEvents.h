#pragma once
// The crown mode's event hub: besides the match hub's events, the class-wide crown owner change, raised
// on every peer by the crown itself when its wearer changes (so once per machine), with both records
// resolved to this peer's copies. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "match/ModeEventsBase.h"

#include <cstdint>

namespace Vorn::Gameplay {

class CrownObject;
class PlayerData;

class CrownModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.CrownModeEvents")
public:
    /// New owner, old owner (the last wearer that lost the crown; either may be null), the crown.
    static inline Engine::ClassEvent<PlayerData*, PlayerData*, CrownObject*> OnCrownOwnerChanged;

    /// Resolves both ids to records on the crown's peer (null for 0 or an id without record), raises the
    /// event, then tells the hero skins.
    static void RaiseOnCrownOwnerChanged(std::uint32_t newOwnerId, std::uint32_t oldOwnerId,
                                         CrownObject* crown);

    /// The hub of the loaded scene, searched on first access; logs and gives null when there is none.
    static CrownModeEvents* Instance();
    static bool HasInstance();

protected:
    void OnDestroy() override;

private:
    static inline Engine::Ref<CrownModeEvents> m_crownInstance;
};

} // namespace Vorn::Gameplay
