/*
 * Turns two kinds of event, a bot entering the volume and the yoyo's range changing, into one
 * decision in CheckAI. An entry checks the one bot against the current range state; a range change
 * checks every bot inside against the new state. No record is kept of the bots started: CheckAI
 * reads each bot's current action instead.
 */
#include "bots/markup/AI_TriggerYoyoInRange.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"

#include <vector>

namespace Vorn::Gameplay {

const Engine::FieldTable& AI_TriggerYoyoInRange::DesignerFields() {
    static const auto table = Engine::FieldTable(&YoyoActionTrigger::DesignerFields())
                                  .Field("targetAction", &AI_TriggerYoyoInRange::targetAction)
                                  .Field("terminateAction", &AI_TriggerYoyoInRange::terminateAction);
    return table;
}

AI_TriggerYoyoInRange& AI_TriggerYoyoInRange::operator=(const AI_TriggerYoyoInRange& other) {
    YoyoActionTrigger::operator=(other);
    targetAction = other.targetAction;
    terminateAction = other.terminateAction;
    return *this;
}

void AI_TriggerYoyoInRange::Awake() {
    YoyoActionTrigger::Awake();
    trigger = GetComponent<AI_VolumeTrigger>();
    if (AI_VolumeTrigger* volume = trigger.Get()) {
        volume->OnEnter.Add(Engine::Action<AI_Controller*>::Bind<&AI_TriggerYoyoInRange::OnEnter>(this));
    }
}

void AI_TriggerYoyoInRange::OnDestroy() {
    YoyoActionTrigger::OnDestroy();
    if (AI_VolumeTrigger* volume = trigger.Get()) {
        // Remove is given a handler bound to the same method and object as the one added in Awake.
        volume->OnEnter.Remove(Engine::Action<AI_Controller*>::Bind<&AI_TriggerYoyoInRange::OnEnter>(this));
    }
}

void AI_TriggerYoyoInRange::OnEnter(AI_Controller* ai) {
    CheckAI(ai, InRange());
}

void AI_TriggerYoyoInRange::OnInRangeChanged(bool inRange) {
    YoyoActionTrigger::OnInRangeChanged(inRange);
    const AI_VolumeTrigger* volume = trigger.Get();
    if (volume == nullptr) {
        return;
    }
    // A copy, so the loop keeps its footing if an action started or stopped here changes the
    // volume's own list.
    const std::vector<AI_Controller*> inside = volume->InsideVolume;
    for (AI_Controller* ai : inside) {
        CheckAI(ai, inRange);
    }
}

void AI_TriggerYoyoInRange::CheckAI(AI_Controller* ai, bool inRange) {
    if (ai == nullptr) {
        return;
    }
    // The match is by action state alone, so the same kind of action started elsewhere also counts
    // as running.
    const bool running = ai->Actions.State == targetAction.action;
    if (inRange) {
        if (!running) {
            targetAction.Invoke(ai, trigger.Get());
        }
    } else if (terminateAction && running) {
        ai->Actions.StopAction();
    }
}

} // namespace Vorn::Gameplay
