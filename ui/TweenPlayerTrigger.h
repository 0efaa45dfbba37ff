#pragma once
// Action triggers that play, pause or restart tween players.

#include "engine/core/Ref.h"
#include "ui/ActionTriggerBase.h"
#include "ui/TweenPlayer.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {

class TweenPlayerTrigger : public ActionTriggerBase {
    ENGINE_TYPE("Vorn.UI.TweenPlayerTrigger")
public:
    enum class Action : std::int32_t { None = 0, Play = 1, Pause = 2, Restart = 3 };

    Action action = Action::Restart;
    Engine::Ref<TweenPlayer> m_player;

    TweenPlayerTrigger() = default;
    TweenPlayerTrigger& operator=(const TweenPlayerTrigger& other);

    /// The field, else the player on the trigger's own object.
    TweenPlayer* Player();
    void Invoke() override;
    /// Pauses the player.
    void StopAll();

    /// The command on one player (nothing for None or a missing player).
    static void Apply(Action action, TweenPlayer* player);

    static const Engine::FieldTable& DesignerFields();
};

class TweenPlayerArrayTrigger : public ActionTriggerBase {
    ENGINE_TYPE("Vorn.UI.TweenPlayerArrayTrigger")
public:
    std::vector<Engine::Ref<TweenPlayer>> players;
    TweenPlayerTrigger::Action action = TweenPlayerTrigger::Action::Restart;

    TweenPlayerArrayTrigger() = default;
    TweenPlayerArrayTrigger& operator=(const TweenPlayerArrayTrigger& other);

    /// The command on every player, in order.
    void Invoke() override;
    /// Pauses every player.
    void StopAll();

    static const Engine::FieldTable& DesignerFields();
};

const Engine::EnumTable& DescribeEnum(TweenPlayerTrigger::Action);

} // namespace Vorn::UI
