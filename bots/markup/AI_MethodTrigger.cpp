#include "bots/markup/AI_MethodTrigger.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"

namespace Vorn::Gameplay {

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

void AI_MethodTrigger::AI_MethodSettings::Invoke(AI_Controller*) const {}

void AI_MethodTrigger::Awake() {}
void AI_MethodTrigger::OnDestroy() {}
void AI_MethodTrigger::OnVolumeEnter(AI_Controller*) {}
void AI_MethodTrigger::OnVolumeExit(AI_Controller*) {}

} // namespace Vorn::Gameplay
