#include "match/modes/football/LocalTeamGoalpost.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"

#include <algorithm>

namespace Vorn::Gameplay {

LocalTeamGoalpost& LocalTeamGoalpost::operator=(const LocalTeamGoalpost& other) {
    Behaviour::operator=(other);
    crossbar = other.crossbar;
    crossbarHitShake = other.crossbarHitShake;
    return *this;
}

const Engine::FieldTable& LocalTeamGoalpost::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("crossbar", &LocalTeamGoalpost::crossbar)
                                  .Field("crossbarHitShake", &LocalTeamGoalpost::crossbarHitShake);
    return table;
}

void LocalTeamGoalpost::ShakeCrossbar() {
    if (crossbarHitShake) {
        crossbarHitShake->DORestart();
    }
}

void LocalTeamGoalpost::Awake() {
    Instances.push_back(this);
}

void LocalTeamGoalpost::OnDestroy() {
    Instances.erase(std::remove(Instances.begin(), Instances.end(), this), Instances.end());
}

} // namespace Vorn::Gameplay
