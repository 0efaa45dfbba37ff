/*
 * Passes one tween command on to every target animation. The header's Start, OnEnable and
 * OnDisable each hand their own designer-chosen command to DoAction, which turns it into a call on
 * each target. The commands are independent of each other, and None, their default, leaves the
 * targets alone at that moment.
 */
#include "ui/AnimationCommandTrigger.h"

namespace Vorn::UI {

// These are single choices, not flags, so values are not combined. The names and numbers must
// match the enum in the header, gaps included, or stored data would read as another command.
const Engine::EnumTable& DescribeEnum(TweenAction) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"Play", 10},
                                          {"RecreateAndPlay", 13},
                                          {"Pause", 20},
                                          {"Restart", 30},
                                          {"Rewind", 40},
                                          {"Kill", 50},
                                          {"Complete", 60},
                                          {"PlayBackwards", 70},
                                          {"PlayForward", 80},
                                          {"TogglePause", 90}}};
    return table;
}

// The target list is copied reference by reference. A new designer field needs a line here and one
// in DesignerFields.
AnimationCommandTrigger& AnimationCommandTrigger::operator=(const AnimationCommandTrigger& other) {
    Behaviour::operator=(other);
    targets = other.targets;
    onStartAction = other.onStartAction;
    onEnableAction = other.onEnableAction;
    onDisableAction = other.onDisableAction;
    return *this;
}

const Engine::FieldTable& AnimationCommandTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targets", &AnimationCommandTrigger::targets)
                                  .Field("onStartAction", &AnimationCommandTrigger::onStartAction)
                                  .Field("onEnableAction", &AnimationCommandTrigger::onEnableAction)
                                  .Field("onDisableAction", &AnimationCommandTrigger::onDisableAction);
    return table;
}

void AnimationCommandTrigger::DoAction(TweenAction action) {
    if (action == TweenAction::None) {
        return;
    }
    for (const auto& ref : targets) {
        Engine::TweenAnimation* target = ref.Get();
        // An empty entry is skipped, and the targets after it still get the command.
        if (target == nullptr) {
            continue;
        }
        switch (action) {
        case TweenAction::Play:
            target->DOPlay();
            break;
        case TweenAction::RecreateAndPlay:
            target->RecreateTweenAndPlay();
            break;
        case TweenAction::Pause:
            target->DOPause();
            break;
        case TweenAction::Restart:
            target->DORestart();
            break;
        case TweenAction::Rewind:
            target->DORewind();
            break;
        case TweenAction::Kill:
            target->DOKill();
            break;
        case TweenAction::Complete:
            target->DOComplete();
            break;
        case TweenAction::PlayBackwards:
            target->DOPlayBackwards();
            break;
        case TweenAction::PlayForward:
            target->DOPlayForward();
            break;
        case TweenAction::TogglePause:
            target->DOTogglePause();
            break;
        // Already handled by the early return; listed so that the switch names every command.
        case TweenAction::None:
            break;
        }
    }
}

} // namespace Vorn::UI
