/*
 * Turns a volume's enter and exit reports into one scripted bot action. Awake finds the volume on
 * the same object and hooks up OnEnter and OnExit, each just when its list has entries. Both go
 * through Draw, which tests the path direction, draws one entry and calls Invoke on it. Invoke
 * compares the entry with the bot's current action state, then starts a routine, stops one or
 * presses a button. The hooks hold a pointer to this object, so OnDestroy detaches them.
 */
#include "bots/markup/AI_ActionTrigger.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/AI_VolumeTrigger.h"
#include "hero/Hero.h"

#include <algorithm>
#include <cmath>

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

// The template arguments are spelled out because `drops` and `weights` are inherited:
// `&Drop::drops` has the type of a pointer into the base class, so deduction would pick the base
// instead of Drop.
const Engine::FieldTable& AI_ActionTrigger::AI_RandomActionDrop::DesignerFields() {
    using Drop = AI_RandomActionDrop;
    static const auto table =
        Engine::FieldTable()
            .Field<Drop, std::vector<AI_ActionSettings>>("drops", &Drop::drops)
            .Field<Drop, std::vector<float>>("weights", &Drop::weights);
    return table;
}

// Leaves `trigger` and `hooks_` alone, so the target keeps its own volume and attachment. Awake
// decides from the list sizes which hooks to bind, so the lists have to be filled before it runs.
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

void AI_ActionTrigger::AI_ActionSettings::Invoke(AI_Controller* ai, AI_VolumeTrigger* volume) const {
    if (ai == nullptr) {
        return;
    }
    AI_Actions& actions = ai->Actions;
    // Stops the bot just when it is doing this very action. An entry with terminate and Jump
    // leaves a bot in DoubleJump undisturbed.
    if (terminate) {
        if (action == actions.State) {
            actions.StopAction();
        }
        return;
    }
    // An action already in progress is not restarted, so a bot that comes back into the volume
    // does not begin its duration again.
    if (action == actions.State) {
        return;
    }
    // The bot's Behaviour gets the routine when there is one; without it the routine goes straight
    // to the bot's actions. The routine is moved, so the receiver takes it over.
    const auto start = [ai](Engine::Routine routine) {
        if (ai->Behaviour != nullptr) {
            ai->Behaviour->StartAction(std::move(routine));
        } else {
            ai->Actions.StartAction(std::move(routine));
        }
    };
    Character::Hero* hero = ai->hero.Get();
    switch (action) {
    case AI_ActionState::Jump:
        start(actions.Jump(targetDirection, actionDuration));
        break;
    case AI_ActionState::DoubleJump:
        start(actions.DoubleJump(targetDirection, actionDuration));
        break;
    case AI_ActionState::AvoidVelocityVolume:
        // A plain volume passes none: the action then ends at once.
        start(actions.AvoidVelocityVolume(dynamic_cast<AI_VelocityVolumeTrigger*>(volume), obstacleRadius,
                                          obstacleDoubleJumpTime));
        break;
    case AI_ActionState::DiveAndWalkArround:
        start(actions.DiveAndWalkArround());
        break;
    case AI_ActionState::PickUpRandomItemAndRelocateOrThrow:
        start(actions.PickUpRandomItemAndRelocateOrThrow());
        break;
    case AI_ActionState::StopAndWait:
        start(actions.StopAndWait(actionDuration));
        break;
    case AI_ActionState::GoToSafeSpotAndWait:
        start(actions.GoToSafeSpotAndWait(actionDuration));
        break;
    case AI_ActionState::GoToDestinationAndWait:
        start(actions.GoToDestinationAndWait(targetPoint, actionDuration, true));
        break;
    case AI_ActionState::GoToDestinationWhileDiving:
        start(actions.GoToDestinationWhileDiving(targetPoint, actionDuration));
        break;
    // The two button cases write to the hero's input and start no routine, which is why they alone
    // need a hero. Here actionDuration is how long the button is held.
    case AI_ActionState::PressDive:
        if (hero != nullptr) {
            hero->Input().Dive.Press(actionDuration);
        }
        break;
    case AI_ActionState::PressJump:
        if (hero != nullptr) {
            hero->Input().Jump.Press(actionDuration);
        }
        break;
    // Ends whatever action is running, unlike terminate, which first asks for a matching state.
    case AI_ActionState::Stop:
        actions.StopAction();
        break;
    default:
        break;
    }
}

// The volume is kept in `trigger` because Draw passes it on to Invoke, where the hazard avoidance
// needs it. A list without entries gets an empty handler.
void AI_ActionTrigger::Awake() {
    trigger = GetComponent<AI_VolumeTrigger>();
    using Handler = VolumeHooks::Handler;
    hooks_.Attach(trigger.Get(),
                  onEnterActions.Count() > 0 ? Handler::Bind<&AI_ActionTrigger::OnEnter>(this) : Handler{},
                  onExitActions.Count() > 0 ? Handler::Bind<&AI_ActionTrigger::OnExit>(this) : Handler{});
}

void AI_ActionTrigger::OnDestroy() {
    hooks_.Detach();
}

// Measures the full 3D angle between the heading and pathDirection, so a height difference to the
// corner counts too. Neither vector has to be normalised. Heading (3,0,0) against pathDirection
// (0,0,2) gives product 9 * 4 = 36, dot 0, cosine 0 and 90 degrees, which just passes the default
// limit of 90.
bool AI_ActionTrigger::MeetsConditions(const AI_Controller& ai) const {
    if (!pathDirectionCondition) {
        return true;
    }
    const Engine::Vector3 heading = ai.Movement.Agent.NextCorner() - ai.Movement.Position;
    const double product = static_cast<double>(heading.SqrMagnitude()) * pathDirection.SqrMagnitude();
    double angle = 0.0;
    // With a bot standing on its corner or a zero pathDirection there is no angle to measure. It
    // stays 0, which passes for any limit of zero or more, and the division by zero is avoided.
    if (product >= 1e-15) {
        // Rounding can push the quotient of parallel vectors slightly past 1, where acos returns
        // NaN and the comparison below would fail. The clamp prevents that.
        const double cosine = std::clamp(Engine::Vector3::Dot(heading, pathDirection) / std::sqrt(product), -1.0, 1.0);
        angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    }
    // A heading set at exactly the limit must pass despite the rounding of the arccosine.
    return angle <= static_cast<double>(pathDirectionMaxAngleDifference) + 1e-4;
}

void AI_ActionTrigger::OnEnter(AI_Controller* ai) {
    Draw(onEnterActions, ai);
}

void AI_ActionTrigger::OnExit(AI_Controller* ai) {
    Draw(onExitActions, ai);
}

void AI_ActionTrigger::Draw(const AI_RandomActionDrop& drops, AI_Controller* ai) {
    // The null test has to come first because MeetsConditions takes a reference. The direction
    // condition covers the exit list as well: a terminate entry there does not stop a bot that
    // leaves outside the allowed angle.
    if (ai == nullptr || drops.Count() == 0 || !MeetsConditions(*ai)) {
        return;
    }
    drops.Drop().Invoke(ai, trigger.Get());
}

} // namespace Vorn::Gameplay
