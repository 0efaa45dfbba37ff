/*
 * Answers a bot entering or leaving a volume with a direct call on that bot instead of a scripted
 * routine. Awake binds OnVolumeEnter and OnVolumeExit to the volume on the same object, each if
 * its list has entries. The bound method draws one entry and Invoke carries it out at once,
 * without any path condition. OnDestroy detaches the hooks, which point at this object.
 */
#include "bots/markup/AI_MethodTrigger.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"

namespace Vorn::Gameplay {

// A new Method value needs an entry here as well as a case in Invoke.
const Engine::EnumTable& DescribeEnum(AI_MethodTrigger::Method) {
    static const Engine::EnumTable table{{{"None", 0}, {"RecalculatePath", 1}}};
    return table;
}

const Engine::FieldTable& AI_MethodTrigger::AI_MethodSettings::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("method", &AI_MethodSettings::method);
    return table;
}

const Engine::FieldTable& AI_MethodTrigger::AI_RandomMethodDrop::DesignerFields() {
    using Drop = AI_RandomMethodDrop;
    static const auto table = Engine::FieldTable()
                                  .Field<Drop, std::vector<AI_MethodSettings>>("drops", &Drop::drops)
                                  .Field<Drop, std::vector<float>>("weights", &Drop::weights);
    return table;
}

// Copies the lists but neither the volume nor the hooks, which belong to the object they were set
// up on.
AI_MethodTrigger& AI_MethodTrigger::operator=(const AI_MethodTrigger& other) {
    Behaviour::operator=(other);
    onEnterActions.drops = other.onEnterActions.drops;
    onEnterActions.weights = other.onEnterActions.weights;
    onExitActions.drops = other.onExitActions.drops;
    onExitActions.weights = other.onExitActions.weights;
    return *this;
}

const Engine::FieldTable& AI_MethodTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("onEnterActions", &AI_MethodTrigger::onEnterActions)
                                  .Field("onExitActions", &AI_MethodTrigger::onExitActions);
    return table;
}

void AI_MethodTrigger::AI_MethodSettings::Invoke(AI_Controller* ai) const {
    if (ai == nullptr) {
        return;
    }
    // Without a default case, compilers can warn when an enumerator is not handled. A number
    // outside the enum matches no case and does nothing.
    switch (method) {
    case Method::RecalculatePath:
        ai->Movement.Agent.RecalculatePath();
        break;
    case Method::None:
        break;
    }
}

void AI_MethodTrigger::Awake() {
    volumeTrigger = GetComponent<AI_VolumeTrigger>();
    using Handler = VolumeHooks::Handler;
    hooks_.Attach(volumeTrigger.Get(),
                  onEnterActions.Count() > 0 ? Handler::Bind<&AI_MethodTrigger::OnVolumeEnter>(this) : Handler{},
                  onExitActions.Count() > 0 ? Handler::Bind<&AI_MethodTrigger::OnVolumeExit>(this) : Handler{});
}

void AI_MethodTrigger::OnDestroy() {
    hooks_.Detach();
}

void AI_MethodTrigger::OnVolumeEnter(AI_Controller* ai) {
    // The method is public and can be called without the hook, so it checks for an empty list
    // itself before drawing.
    if (onEnterActions.Count() > 0) {
        onEnterActions.Drop().Invoke(ai);
    }
}

void AI_MethodTrigger::OnVolumeExit(AI_Controller* ai) {
    if (onExitActions.Count() > 0) {
        onExitActions.Drop().Invoke(ai);
    }
}

} // namespace Vorn::Gameplay
