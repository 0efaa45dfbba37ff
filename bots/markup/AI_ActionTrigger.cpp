#include "bots/markup/AI_ActionTrigger.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(AI_ActionState) {
    static const Engine::EnumTable table{{{"Stop", -1},
                                          {"None", 0},
                                          {"Jump", 1},
                                          {"DoubleJump", 2},
                                          {"AvoidVelocityVolume", 3},
                                          {"DiveAndWalkArround", 4},
                                          {"PickUpRandomItemAndRelocateOrThrow", 5},
                                          {"StopAndWait", 7},
                                          {"GoToSafeSpotAndWait", 8},
                                          {"GoToDestinationAndWait", 9},
                                          {"GoToDestinationWhileDiving", 10},
                                          {"ReviveTeammate", 11},
                                          {"PressDive", 101},
                                          {"PressJump", 105}}};
    return table;
}

const Engine::FieldTable& AI_ActionTrigger::AI_ActionSettings::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("action", &AI_ActionSettings::action)
            .Field("terminate", &AI_ActionSettings::terminate)
            .Field("targetDirection", &AI_ActionSettings::targetDirection)
            .Field("targetPoint", &AI_ActionSettings::targetPoint)
            .Field("actionDuration", &AI_ActionSettings::actionDuration)
            .Field("obstacleRadius", &AI_ActionSettings::obstacleRadius)
            .Field("obstacleDoubleJumpTime", &AI_ActionSettings::obstacleDoubleJumpTime);
    return table;
}

const Engine::FieldTable& AI_ActionTrigger::AI_RandomActionDrop::DesignerFields() {
    using Drop = AI_RandomActionDrop;
    static const auto table =
        Engine::FieldTable()
            .Field<Drop, std::vector<AI_ActionSettings>>("drops", &Drop::drops)
            .Field<Drop, std::vector<float>>("weights", &Drop::weights);
    return table;
}

AI_ActionTrigger& AI_ActionTrigger::operator=(const AI_ActionTrigger& other) {
    Behaviour::operator=(other);
    pathDirectionCondition = other.pathDirectionCondition;
    pathDirection = other.pathDirection;
    pathDirectionMaxAngleDifference = other.pathDirectionMaxAngleDifference;
    onEnterActions.drops = other.onEnterActions.drops;
    onEnterActions.weights = other.onEnterActions.weights;
    onExitActions.drops = other.onExitActions.drops;
    onExitActions.weights = other.onExitActions.weights;
    return *this;
}

const Engine::FieldTable& AI_ActionTrigger::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("pathDirectionCondition", &AI_ActionTrigger::pathDirectionCondition)
            .Field("pathDirection", &AI_ActionTrigger::pathDirection)
            .Field("pathDirectionMaxAngleDifference", &AI_ActionTrigger::pathDirectionMaxAngleDifference)
            .Field("onEnterActions", &AI_ActionTrigger::onEnterActions)
            .Field("onExitActions", &AI_ActionTrigger::onExitActions);
    return table;
}

void AI_ActionTrigger::AI_ActionSettings::Invoke(AI_Controller*, AI_VolumeTrigger*) const {}

void AI_ActionTrigger::Awake() {}
void AI_ActionTrigger::OnDestroy() {}

bool AI_ActionTrigger::MeetsConditions(const AI_Controller&) const {
    return true;
}

void AI_ActionTrigger::OnEnter(AI_Controller* ai) {
    Draw(onEnterActions, ai);
}

void AI_ActionTrigger::OnExit(AI_Controller* ai) {
    Draw(onExitActions, ai);
}

void AI_ActionTrigger::Draw(const AI_RandomActionDrop&, AI_Controller*) {}

} // namespace Vorn::Gameplay
