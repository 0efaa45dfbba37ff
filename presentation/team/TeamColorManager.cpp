/*
 * Keeps one list of looks, filled from the authored field, from a scene search in OnAwake and from
 * later Register calls. Registering only lists a look; the repaint comes from Refresh, which runs
 * on enable, on Start and when the local player's team changes. The registry is installed before
 * the search, and OnDestroy withdraws it.
 */
#include "presentation/team/TeamColorManager.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Find.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using TeamHandler = Engine::Action<PlayerData*, std::uint8_t>;

// A cast across to a sibling base: TeamGraphic derives from both types, while an ITeamGraphic that
// is no Behaviour gives null.
Engine::Behaviour* AsBehaviour(ITeamGraphic& graphic) {
    return dynamic_cast<Engine::Behaviour*>(&graphic);
}

} // namespace

TeamColorManager& TeamColorManager::operator=(const TeamColorManager& other) {
    MonoSingleton::operator=(other);
    graphics = other.graphics;
    return *this;
}

const Engine::FieldTable& TeamColorManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("graphics", &TeamColorManager::graphics);
    return table;
}

void TeamColorManager::OnAwake() {
    ITeamGraphicRegistry::Install(this);
    // Looks created before the manager in the same scene load registered with nobody; take them now.
    for (ITeamGraphic* graphic : Engine::FindObjectsOfType<ITeamGraphic>(true)) {
        // Looks already authored into the list are found again here; Register leaves them at their
        // place.
        Register(*graphic);
    }
}

void TeamColorManager::OnEnable() {
    // An instance on its way out neither subscribes nor repaints.
    if (IsBeingDestroyed()) {
        return;
    }
    ModeEventsBase::OnPlayerTeamChanged.Add(TeamHandler::Bind<&TeamColorManager::OnPlayerTeamChanged>(this));
    // Team changes raised while the manager was disabled did not reach it, so it catches up here.
    Refresh();
}

// Takes in looks that registered after OnEnable, since Register itself repaints nothing.
void TeamColorManager::Start() {
    if (!IsBeingDestroyed()) {
        Refresh();
    }
}

void TeamColorManager::OnDisable() {
    ModeEventsBase::OnPlayerTeamChanged.Remove(
        TeamHandler::Bind<&TeamColorManager::OnPlayerTeamChanged>(this));
}

void TeamColorManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // A registry installed by someone else in the meantime stays in place.
    if (&ITeamGraphicRegistry::Get() == static_cast<ITeamGraphicRegistry*>(this)) {
        ITeamGraphicRegistry::Install(nullptr);
    }
}

void TeamColorManager::Register(ITeamGraphic& graphic) {
    Engine::Behaviour* behaviour = AsBehaviour(graphic);
    if (behaviour == nullptr) {
        return;
    }
    const bool listed =
        std::any_of(graphics.begin(), graphics.end(),
                    [&](const Engine::Ref<Engine::Behaviour>& entry) { return entry.Get() == behaviour; });
    if (!listed) {
        graphics.emplace_back(behaviour);
    }
}

void TeamColorManager::Unregister(ITeamGraphic& graphic) {
    Engine::Behaviour* behaviour = AsBehaviour(graphic);
    // A graphic that is no Behaviour gives null here, which matches just the empty entries Refresh
    // would drop as well.
    std::erase_if(graphics,
                  [&](const Engine::Ref<Engine::Behaviour>& entry) { return entry.Get() == behaviour; });
}

void TeamColorManager::Refresh() {
    // The list can be authored by hand, so a component that is no ITeamGraphic is dropped along
    // with the dead ones.
    std::erase_if(graphics, [](const Engine::Ref<Engine::Behaviour>& entry) {
        return !entry || dynamic_cast<ITeamGraphic*>(entry.Get()) == nullptr;
    });
    // A look's refresh may destroy another; walk a copy and skip what went meanwhile.
    const std::vector<Engine::Ref<Engine::Behaviour>> current = graphics;
    for (const Engine::Ref<Engine::Behaviour>& entry : current) {
        if (auto* graphic = dynamic_cast<ITeamGraphic*>(entry.Get())) {
            graphic->Refresh();
        }
    }
    SharedUtility::Tools::SafeInvoke(OnRefresh);
}

// The new team id is not needed: each look works out its item afresh when refreshed.
void TeamColorManager::OnPlayerTeamChanged(PlayerData* player, std::uint8_t) {
    // Only the local player's team decides the localized looks.
    if (player != nullptr && player->IsControlledLocally()) {
        Refresh();
    }
}

} // namespace Vorn::Gameplay
