/*
 * Awake adds handlers to the volume's events, and both handlers pass their configured action to
 * Run, which calls the yoyo. OnDestroy takes the handlers off the volume that Awake remembered.
 */
#include "match/arena/YoyoVolumeTrigger.h"

#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {
namespace {

using YoyoHeroAction = Engine::Action<Character::Hero*>;

} // namespace

const Engine::EnumTable& DescribeEnum(YoyoVolumeTrigger::TriggerAction) {
    // The numbers must match the values of TriggerAction.
    static const Engine::EnumTable table{{{"None", 0}, {"Play", 1}, {"Stop", 2}, {"StopDeferred", 3}}, false};
    return table;
}

const Engine::FieldTable& YoyoVolumeTrigger::DesignerFields() {
    using V = YoyoVolumeTrigger;
    static const auto table = Engine::FieldTable()
                                  .Field("yoyo", &V::yoyo)
                                  .Field("trigger", &V::trigger)
                                  .Field("onEnterAction", &V::onEnterAction)
                                  .Field("onExitAction", &V::onExitAction);
    return table;
}

void YoyoVolumeTrigger::Awake() {
    Hero_VolumeTrigger* volume = trigger.Get();
    if (volume == nullptr) {
        return;
    }
    // Kept apart from trigger, so OnDestroy reaches the volume wired here even if trigger has
    // since been pointed elsewhere.
    subscribed_ = volume;
    if (onEnterAction != TriggerAction::None) {
        volume->OnEnter.Add(YoyoHeroAction::Bind<&YoyoVolumeTrigger::Entered>(this));
    }
    if (onExitAction != TriggerAction::None) {
        volume->OnExit.Add(YoyoHeroAction::Bind<&YoyoVolumeTrigger::Left>(this));
    }
}

void YoyoVolumeTrigger::OnDestroy() {
    if (Hero_VolumeTrigger* volume = subscribed_.Get()) {
        // Removal does not look at the action fields, so changing them after Awake cannot leave a
        // handler behind.
        volume->OnEnter.Remove(YoyoHeroAction::Bind<&YoyoVolumeTrigger::Entered>(this));
        volume->OnExit.Remove(YoyoHeroAction::Bind<&YoyoVolumeTrigger::Left>(this));
    }
}

void YoyoVolumeTrigger::Entered(Character::Hero*) {
    Run(onEnterAction);
}

void YoyoVolumeTrigger::Left(Character::Hero*) {
    Run(onExitAction);
}

void YoyoVolumeTrigger::Run(TriggerAction action) {
    // Looked up at each event, so a yoyo assigned after Awake still works, while a trigger
    // assigned that late is not subscribed. With no yoyo the event does nothing.
    YoyoRigidbody* target = yoyo.Get();
    if (target == nullptr) {
        return;
    }
    switch (action) {
    case TriggerAction::Play:
        target->Play();
        break;
    case TriggerAction::Stop:
        target->Stop();
        break;
    case TriggerAction::StopDeferred:
        target->StopDeferred();
        break;
    case TriggerAction::None:
        break;
    }
}

} // namespace Vorn::Gameplay
