#pragma once
// The team colour manager of the match presentation as match objects reach it. A team-tinted look below
// the presentation (a goal's colouring) implements ITeamGraphic; the presentation installs its registry
// at start-up and then calls Refresh whenever team looks must be reapplied. Without one
// (NoTeamGraphicRegistry: a headless server, or before the presentation starts) a look refreshes once,
// when it is created. Main thread.

#include "hero/TeamGraphics.h"

namespace Vorn::Gameplay {

class ITeamGraphic {
public:
    virtual ~ITeamGraphic() = default;

    virtual Character::TeamGraphics::ReferenceType ReferenceType() const = 0;
    virtual void SetReferenceType(Character::TeamGraphics::ReferenceType value) = 0;
    /// Re-reads the local player's team and shows the matching look.
    virtual void Refresh() = 0;
};

class ITeamGraphicRegistry {
public:
    virtual ~ITeamGraphicRegistry() = default;

    /// Adds a created look to the manager's list (once). Every machine, as the look starts.
    virtual void Register(ITeamGraphic& graphic) = 0;
    /// Drops a destroyed look from the list. Every machine, as the look is destroyed.
    virtual void Unregister(ITeamGraphic& graphic) = 0;

    /// The installed registry, or NoTeamGraphicRegistry.
    static ITeamGraphicRegistry& Get();
    /// Not owned; null restores NoTeamGraphicRegistry.
    static void Install(ITeamGraphicRegistry* registry) { installed_ = registry; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoTeamGraphicRegistry (tests).
    static void Reset() { installed_ = nullptr; }

    /// What every look does when created: registers, then refreshes.
    static void Created(ITeamGraphic& graphic);
    static void Destroyed(ITeamGraphic& graphic);

private:
    static inline ITeamGraphicRegistry* installed_ = nullptr;
};

/// No team colour manager: nothing keeps the looks.
class NoTeamGraphicRegistry : public ITeamGraphicRegistry {
public:
    void Register(ITeamGraphic&) override {}
    void Unregister(ITeamGraphic&) override {}
};

} // namespace Vorn::Gameplay
