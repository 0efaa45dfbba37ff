/*
 * Carries out one chosen command on tween players when a trigger fires. Both triggers send their
 * work through the static Apply, which tolerates a missing player: one resolves a single player
 * through Player(), the other walks a list. StopAll takes the same path but always with Pause,
 * whatever command is configured.
 */
#include "ui/TweenPlayerTrigger.h"

#include "engine/core/GameObject.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(TweenPlayerTrigger::Action) {
    static const Engine::EnumTable table{{{"None", 0}, {"Play", 1}, {"Pause", 2}, {"Restart", 3}}};
    return table;
}

void TweenPlayerTrigger::Apply(Action action, TweenPlayer* player) {
    if (player == nullptr) {
        return;
    }
    switch (action) {
    case Action::Play:
        player->Play();
        break;
    case Action::Pause:
        player->Pause();
        break;
    case Action::Restart:
        player->Restart();
        break;
    case Action::None:
        break;
    }
}

TweenPlayerTrigger& TweenPlayerTrigger::operator=(const TweenPlayerTrigger& other) {
    ActionTriggerBase::operator=(other);
    action = other.action;
    // The copy aims at the same player as the source, including one that an earlier lookup stored
    // there.
    m_player = other.m_player;
    return *this;
}

const Engine::FieldTable& TweenPlayerTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable(&ActionTriggerBase::DesignerFields())
                                  .Field("action", &TweenPlayerTrigger::action)
                                  .Field("m_player", &TweenPlayerTrigger::m_player);
    return table;
}

TweenPlayer* TweenPlayerTrigger::Player() {
    // A found player is kept in the field, so later calls skip the lookup. While none is found,
    // each call searches again, so a player added later is still picked up.
    if (!m_player) {
        m_player = GetComponent<TweenPlayer>();
    }
    return m_player.Get();
}

void TweenPlayerTrigger::Invoke() {
    Apply(action, Player());
}

void TweenPlayerTrigger::StopAll() {
    // Pauses even when the configured action is None.
    Apply(Action::Pause, Player());
}

TweenPlayerArrayTrigger& TweenPlayerArrayTrigger::operator=(const TweenPlayerArrayTrigger& other) {
    ActionTriggerBase::operator=(other);
    players = other.players;
    action = other.action;
    return *this;
}

const Engine::FieldTable& TweenPlayerArrayTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable(&ActionTriggerBase::DesignerFields())
                                  .Field("players", &TweenPlayerArrayTrigger::players)
                                  .Field("action", &TweenPlayerArrayTrigger::action);
    return table;
}

void TweenPlayerArrayTrigger::Invoke() {
    // A copy: a player's callbacks may change the list.
    const std::vector<Engine::Ref<TweenPlayer>> copy = players;
    for (const auto& player : copy) {
        // An empty entry gives a null pointer, which Apply skips, so the rest of the list still
        // runs.
        TweenPlayerTrigger::Apply(action, player.Get());
    }
}

void TweenPlayerArrayTrigger::StopAll() {
    // Copied for the same reason as in Invoke: pausing goes through a virtual call that could
    // reach code changing the list, and that would invalidate the loop.
    const std::vector<Engine::Ref<TweenPlayer>> copy = players;
    for (const auto& player : copy) {
        TweenPlayerTrigger::Apply(TweenPlayerTrigger::Action::Pause, player.Get());
    }
}

} // namespace Vorn::UI
