#pragma once
// Narrows the match hub's character and player events to the one hero above this component and passes
// them to the presentation components that added themselves to its listener sets. Once the hero is
// ready it also gives the listeners present then its current values, once. A headless server removes
// it at creation. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "netplay/MatchHubListener.h"
#include "netplay/PlayerEventListeners.h"

#include <algorithm>
#include <vector>

namespace Vorn::Networking {

class IHero;
class NetworkCharacter;

/// Listeners in the order they joined, each once: a walk in address order would call them in another
/// order in every run.
template <class T>
class ListenerSet {
public:
    void insert(T* listener) {
        if (std::find(items_.begin(), items_.end(), listener) == items_.end()) {
            items_.push_back(listener);
        }
    }
    void erase(T* listener) { std::erase(items_, listener); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

class NetworkPlayerEventTrigger : public Engine::Behaviour, public IMatchHubListener {
    ENGINE_TYPE("Vorn.Networking.NetworkPlayerEventTrigger")
public:
    NetworkPlayerEventTrigger() = default;
    /// A copy starts with empty sets and finds its own hero.
    NetworkPlayerEventTrigger& operator=(const NetworkPlayerEventTrigger& other);

    /// The nearest hero among the parents (inactive ones included), looked up while missing.
    IHero* Hero();
    /// The nearest networked character among the parents (inactive ones included), looked up while missing.
    NetworkCharacter* Target();

    // Listeners add and remove themselves; members are called in the order they joined.
    ListenerSet<IHealthChangeListener> HealthChangeListeners;
    ListenerSet<IEnergyChangeListener> EnergyChangeListeners;
    ListenerSet<IHealthStateChangeListener> HealthStateChangeListeners;
    ListenerSet<ITeamChangeListener> TeamChangeListeners;
    ListenerSet<IDamageListenerFromLocalPlayer> DamageListenersFromLocalPlayer;

    void OnHubEnergyChanged(NetworkCharacter* character, std::uint8_t energy, int delta) override;
    void OnHubHealthChanged(NetworkCharacter* character, std::uint16_t health, int delta) override;
    void OnHubHealthStateChange(NetworkCharacter* character, Character::HealthState state) override;
    /// The hero's own record, or the local player (whose team decides how every hero is shown): the
    /// listeners get this hero's own team id.
    void OnHubPlayerTeamChanged(IPlayerData* player, std::uint8_t teamId) override;
    void OnHubLocalPlayerTookDamage(IPlayerData* aggressor, IPlayerData* victim, std::uint16_t damage,
                                    std::uint8_t type, std::uint8_t flags) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine PushInitialValues();
    /// The hero's networked character, or null.
    NetworkCharacter* HeroCharacter();

    IHero* m_hero = nullptr;
    Engine::Ref<Engine::Component> heroLife_;
    Engine::Ref<NetworkCharacter> m_target;
    bool subscribed_ = false;
    bool stripped_ = false;
};

} // namespace Vorn::Networking
