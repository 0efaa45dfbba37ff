/*
 * Compares each hub event with the character or record above this component and relays the matches
 * to the listener sets. Awake subscribes to the hub, Start launches the coroutine that waits for
 * the hero and pushes the first values, and OnDestroy unsubscribes. A matching hub event is
 * relayed even before that first push. Both routes call listeners through ForEach.
 */
#include "netplay/NetworkPlayerEventTrigger.h"

#include "netcode/NetworkServer.h"
#include "netplay/IHero.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <vector>

namespace Vorn::Networking {
namespace {

/// Calls every member of a snapshot of the set, so a listener may leave (or join) during the call.
template <class T, class F>
void ForEach(const ListenerSet<T>& listeners, F&& call) {
    // A listener that joins during the walk could make the vector reallocate and break its
    // iterators. With the copy it is first called on the next event.
    const std::vector<T*> snapshot(listeners.begin(), listeners.end());
    for (T* listener : snapshot) {
        if (listener != nullptr) {
            // The guard is around each call, not the whole walk, which keeps a failure in one
            // listener apart from the calls to the others.
            Engine::Debug::Guarded([&] { call(*listener); });
        }
    }
}

} // namespace

// Assigns the base only. A copied subscribed_ would make OnDestroy unsubscribe an object that
// never subscribed, and a copied m_hero would point at the source's hero.
NetworkPlayerEventTrigger& NetworkPlayerEventTrigger::operator=(const NetworkPlayerEventTrigger& other) {
    Behaviour::operator=(other);
    return *this;
}

IHero* NetworkPlayerEventTrigger::Hero() {
    if (m_hero == nullptr || !heroLife_) {
        m_hero = GetComponentInParent<IHero>(true);
        // IHero is a bare interface pointer, so its life is followed through the component behind
        // it. A hero that is not a component cannot be followed and is treated as missing.
        heroLife_ = dynamic_cast<Engine::Component*>(m_hero);
        if (!heroLife_) {
            m_hero = nullptr;
        }
    }
    return m_hero;
}

NetworkCharacter* NetworkPlayerEventTrigger::Target() {
    if (!m_target) {
        m_target = GetComponentInParent<NetworkCharacter>(true);
    }
    return m_target.Get();
}

NetworkCharacter* NetworkPlayerEventTrigger::HeroCharacter() {
    IHero* hero = Hero();
    return hero != nullptr ? hero->Character() : nullptr;
}

void NetworkPlayerEventTrigger::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        // Start may still be called after Destroy; this flag keeps it from launching the
        // coroutine.
        stripped_ = true;
        Engine::Object::Destroy(this);
        return;
    }
    IMatchForNetplay::Get().SubscribeHub(*this);
    subscribed_ = true;
}

void NetworkPlayerEventTrigger::Start() {
    if (!stripped_) {
        StartCoroutine(PushInitialValues());
    }
}

void NetworkPlayerEventTrigger::OnDestroy() {
    if (subscribed_) {
        IMatchForNetplay::Get().UnsubscribeHub(*this);
    }
    subscribed_ = false;
}

Engine::Routine NetworkPlayerEventTrigger::PushInitialValues() {
    const auto ready = [this] {
        IHero* hero = Hero();
        return hero != nullptr && IMatchForNetplay::Get().HeroIsReady(*hero);
    };
    // Tests once per frame with no time limit, looking the hero up again while it is missing.
    while (!ready()) {
        co_await Engine::NextFrame{};
    }
    NetworkCharacter* character = HeroCharacter();
    if (character == nullptr) {
        co_return;
    }
    // The replicated copies are whole numbers: the exact values are cut, not rounded.
    const auto energy = static_cast<std::uint8_t>(std::clamp(character->Energy(), 0.0f, 255.0f));
    // Health 72.9 becomes 72 and -3 becomes 0. The clamp comes before the cast because converting
    // a float outside the target's range is undefined.
    const auto health = static_cast<std::uint16_t>(std::clamp(character->Health(), 0.0f, 65535.0f));
    const std::uint8_t team = character->TeamID();
    const Character::HealthState state = character->GetHealthState();
    // All four values were read before this first call, so a listener that changes the character
    // does not alter what the later sets receive. The delta of 0 says that nothing changed.
    ForEach(EnergyChangeListeners, [&](IEnergyChangeListener& l) { l.OnEnergyChanged(energy, 0); });
    ForEach(HealthChangeListeners, [&](IHealthChangeListener& l) { l.OnHealthChanged(health, 0); });
    ForEach(TeamChangeListeners, [&](ITeamChangeListener& l) { l.OnTeamChanged(team); });
    ForEach(HealthStateChangeListeners,
            [&](IHealthStateChangeListener& l) { l.OnHealthStateChanged(state); });
}

void NetworkPlayerEventTrigger::OnHubEnergyChanged(NetworkCharacter* character, std::uint8_t energy,
                                                   int delta) {
    // The null test is not redundant: HeroCharacter can be null as well, and two nulls would
    // compare equal.
    if (character != nullptr && character == HeroCharacter()) {
        ForEach(EnergyChangeListeners, [&](IEnergyChangeListener& l) { l.OnEnergyChanged(energy, delta); });
    }
}

void NetworkPlayerEventTrigger::OnHubHealthChanged(NetworkCharacter* character, std::uint16_t health,
                                                   int delta) {
    if (character != nullptr && character == HeroCharacter()) {
        ForEach(HealthChangeListeners, [&](IHealthChangeListener& l) { l.OnHealthChanged(health, delta); });
    }
}

void NetworkPlayerEventTrigger::OnHubHealthStateChange(NetworkCharacter* character,
                                                       Character::HealthState state) {
    if (character != nullptr && character == HeroCharacter()) {
        ForEach(HealthStateChangeListeners,
                [&](IHealthStateChangeListener& l) { l.OnHealthStateChanged(state); });
    }
}

void NetworkPlayerEventTrigger::OnHubPlayerTeamChanged(IPlayerData* player, std::uint8_t) {
    if (player == nullptr) {
        return;
    }
    NetworkCharacter* target = Target();
    const bool own = target != nullptr && player == target->Data();
    const INetworkPlayer* owner = player->NetPlayer();
    // Lets a team change of the local player through for every hero. If that player moves to team
    // 2 while this hero is on team 1, the listeners are told 1 again.
    const bool local = owner != nullptr && owner->isLocalPlayer();
    if (!own && !local) {
        return;
    }
    NetworkCharacter* character = HeroCharacter();
    IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    // Read from the hero's record, not from the event's unnamed argument; 0 is sent when there is
    // no character or record.
    const std::uint8_t team = record != nullptr ? record->TeamID() : 0;
    ForEach(TeamChangeListeners, [&](ITeamChangeListener& l) { l.OnTeamChanged(team); });
}

void NetworkPlayerEventTrigger::OnHubLocalPlayerTookDamage(IPlayerData*, IPlayerData* victim,
                                                           std::uint16_t damage, std::uint8_t, std::uint8_t) {
    NetworkCharacter* target = Target();
    // Only the victim is compared. The null test keeps an event without a victim from matching a
    // character without a record.
    if (victim != nullptr && target != nullptr && victim == target->Data()) {
        ForEach(DamageListenersFromLocalPlayer,
                [&](IDamageListenerFromLocalPlayer& l) { l.OnReceivedDamageFromLocalPlayer(damage); });
    }
}

} // namespace Vorn::Networking
