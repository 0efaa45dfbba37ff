#pragma once
// Applies one command to a set of tween animation components when its object starts, is enabled or is
// disabled. The command values have gaps: they are stored in designer data as they are.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {

enum class TweenAction : std::int32_t {
    None = 0,
    Play = 10,
    RecreateAndPlay = 13,
    Pause = 20,
    Restart = 30,
    Rewind = 40,
    Kill = 50,
    Complete = 60,
    PlayBackwards = 70,
    PlayForward = 80,
    TogglePause = 90,
};

const Engine::EnumTable& DescribeEnum(TweenAction);

class AnimationCommandTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.AnimationCommandTrigger")
public:
    std::vector<Engine::Ref<Engine::TweenAnimation>> targets;
    TweenAction onStartAction = TweenAction::None;
    TweenAction onEnableAction = TweenAction::None;
    TweenAction onDisableAction = TweenAction::None;

    AnimationCommandTrigger() = default;
    AnimationCommandTrigger& operator=(const AnimationCommandTrigger& other);

    /// The command on every target, in order.
    void DoAction(TweenAction action);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override { DoAction(onStartAction); }
    void OnEnable() override { DoAction(onEnableAction); }
    void OnDisable() override { DoAction(onDisableAction); }
};

} // namespace Vorn::UI
