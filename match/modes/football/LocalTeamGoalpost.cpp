/*
 * Keeps a list of live goals and switches each goal between its blue and red objects according to
 * the local side. Awake enters the goal in Spawned and in the team graphic registry, and OnDestroy
 * takes it out of both. FindNearest searches that list, while Refresh depends on the local team
 * and the goal's own trueBlue flag.
 */
#include "match/modes/football/LocalTeamGoalpost.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/tools/ToolsText.h"
#include "match/ModeManagerBase.h"
#include "match/Teams.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {
namespace {

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::GameObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

// crossbarHitShake is not copied: Start looks it up among this object's own children. Spawned is
// not touched either, as it lists objects by address.
LocalTeamGoalpost& LocalTeamGoalpost::operator=(const LocalTeamGoalpost& other) {
    Behaviour::operator=(other);
    trueBlue = other.trueBlue;
    blue = other.blue;
    red = other.red;
    referenceType = other.referenceType;
    crossbar = other.crossbar;
    return *this;
}

const Engine::FieldTable& LocalTeamGoalpost::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("trueBlue", &LocalTeamGoalpost::trueBlue)
                                  .Field("blue", &LocalTeamGoalpost::blue)
                                  .Field("red", &LocalTeamGoalpost::red)
                                  .Field("crossbar", &LocalTeamGoalpost::crossbar);
    return table;
}

// Squared distances are enough to rank the goals. Entries are used without a null test, which
// relies on OnDestroy removing them.
LocalTeamGoalpost* LocalTeamGoalpost::FindNearest(const Engine::Vector3& pos) {
    LocalTeamGoalpost* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (LocalTeamGoalpost* goal : Spawned) {
        const float distance = (goal->transform()->position() - pos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = goal;
        }
    }
    return nearest;
}

void LocalTeamGoalpost::Refresh() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || manager->GetGameplayMode() != GameplayMode::Football) {
        return;
    }
    // Side 1 and no side see the blue goal in its own colouring; side 2 sees both swapped.
    const std::uint8_t local = Teams::LocalTeam();
    // The two flags are exact opposites, so one colouring is on and the other off. A trueBlue goal
    // shows blue for sides 0 and 1 and red for side 2; any other goal shows red for 0 and 1 and
    // blue for 2.
    const bool swapped = local > 1;
    const bool unswapped = local < 2;
    SetActive(red, trueBlue ? swapped : unswapped);
    SetActive(blue, trueBlue ? unswapped : swapped);
}

void LocalTeamGoalpost::Reset() {
    trueBlue = SharedUtility::Tools::ContainsIgnoreCase(gameObject()->name(), "blue");
}

void LocalTeamGoalpost::ShakeCrossbar() {
    if (crossbarHitShake) {
        crossbarHitShake->DORestart();
    }
}

void LocalTeamGoalpost::Awake() {
    // Listed from creation: the ball may touch the crossbar before the goal's first frame.
    if (std::find(Spawned.begin(), Spawned.end(), this) == Spawned.end()) {
        Spawned.push_back(this);
    }
    ITeamGraphicRegistry::Created(*this);
}

void LocalTeamGoalpost::Start() {
    if (auto* shake = GetComponentInChildren<Engine::TweenAnimation>(true)) {
        crossbarHitShake = shake;
    }
}

void LocalTeamGoalpost::OnDestroy() {
    ITeamGraphicRegistry::Destroyed(*this);
    // Spawned holds plain pointers, so a goal left in it would dangle.
    std::erase(Spawned, this);
}

} // namespace Vorn::Gameplay
