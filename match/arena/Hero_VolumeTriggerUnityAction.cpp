/*
 * Bridges the presence volume's hero events to events without a parameter. Awake subscribes a
 * private handler for each flagged event, each handler drops the hero and invokes its designer
 * event, and OnDestroy unsubscribes.
 */
#include "match/arena/Hero_VolumeTriggerUnityAction.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/arena/Hero_VolumeTrigger.h"

namespace Vorn::Gameplay {

using HeroAction = Engine::Action<Character::Hero*>;
using SharedUtility::Tools::SafeInvoke;

const Engine::FieldTable& Hero_VolumeTriggerUnityAction::DesignerFields() {
    using A = Hero_VolumeTriggerUnityAction;
    static const auto table = Engine::FieldTable()
                                  .Field("onEnter", &A::onEnter)
                                  .Field("onStay", &A::onStay)
                                  .Field("onExit", &A::onExit);
    return table;
}

void Hero_VolumeTriggerUnityAction::Awake() {
    trigger_ = GetComponent<Hero_VolumeTrigger>();
    Hero_VolumeTrigger* trigger = trigger_.Get();
    // Without a presence volume on the object nothing is subscribed, and the actions never run.
    if (trigger == nullptr) {
        return;
    }
    // The flags matter only here: switching one later neither adds nor removes a subscription.
    if (onEnter) {
        trigger->OnEnter.Add(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Entered>(this));
    }
    if (onStay) {
        trigger->OnStay.Add(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Stayed>(this));
    }
    if (onExit) {
        trigger->OnExit.Add(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Left>(this));
    }
}

void Hero_VolumeTriggerUnityAction::OnDestroy() {
    // The volume may be destroyed before this component, so the reference is checked again. All
    // three handlers are removed whatever the flags say, as those may have changed since Awake; a
    // handler left behind would be called on a destroyed component.
    if (Hero_VolumeTrigger* trigger = trigger_.Get()) {
        trigger->OnEnter.Remove(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Entered>(this));
        trigger->OnStay.Remove(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Stayed>(this));
        trigger->OnExit.Remove(HeroAction::Bind<&Hero_VolumeTriggerUnityAction::Left>(this));
    }
}

void Hero_VolumeTriggerUnityAction::Entered(Character::Hero*) {
    SafeInvoke(onEnterEvent);
}

void Hero_VolumeTriggerUnityAction::Stayed(Character::Hero*) {
    SafeInvoke(onStayEvent);
}

void Hero_VolumeTriggerUnityAction::Left(Character::Hero*) {
    SafeInvoke(onExitEvent);
}

} // namespace Vorn::Gameplay
