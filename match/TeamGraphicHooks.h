#pragma once
// The team colour manager of the match presentation as match objects reach it. A team-tinted look below
// the presentation (a goal's colouring) implements ITeamGraphic; the presentation installs the hooks at
// start-up and then calls Refresh whenever team looks must be reapplied. Without hooks (a headless
// server, or before the presentation starts) a look refreshes once, when it is created. Main thread.

#include "hero/TeamGraphics.h"

#include <functional>

namespace Vorn::Gameplay {

class ITeamGraphic {
public:
    virtual ~ITeamGraphic() = default;

    virtual Character::TeamGraphics::ReferenceType ReferenceType() const = 0;
    virtual void SetReferenceType(Character::TeamGraphics::ReferenceType value) = 0;
    /// Re-reads the local player's team and shows the matching look.
    virtual void Refresh() = 0;
};

struct TeamGraphicHooks {
    /// Adds a created look to the manager's list (once).
    std::function<void(ITeamGraphic&)> registerGraphic;
    /// Drops a destroyed look from the list.
    std::function<void(ITeamGraphic&)> unregisterGraphic;

    static TeamGraphicHooks& Get();
    static void Reset();

    /// What every look does when created: registers where a manager is installed, then refreshes.
    static void Created(ITeamGraphic& graphic);
    static void Destroyed(ITeamGraphic& graphic);
};

} // namespace Vorn::Gameplay
