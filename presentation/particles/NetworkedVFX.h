#pragma once
// Tells every peer when a hero's power punch starts and ends, for the glow on the charging hand (and its
// tone). The authority follows each hero's power-punch state and sends the change to all clients on the
// unreliable channel; a dedicated server, which has no client, raises it locally. A hero knocked out or
// killed has its glow put out on every peer at once. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "hero/Side.h"
#include "netcode/NetworkBehaviour.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <vector>

namespace Vorn::Character {
class Hero;
class PowerPunchAction;
} // namespace Vorn::Character

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class NetworkedVFX : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Gameplay.NetworkedVFX")
public:
    /// Channel of the power-punch call (unreliable: a lost change lasts until the next one).
    static constexpr int PowerPunchChannel = 1;

    static inline Engine::ClassEvent<Character::Hero*, bool, Character::Side> OnPowerPunchChange;

    NetworkedVFX() = default;
    NetworkedVFX& operator=(const NetworkedVFX& other);

    /// Authority: sends the change with the hero's player record's network id and punch side; raises it
    /// here when this peer has no client.
    void RaisePowerPunchChange(Character::Hero* hero, bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHeroSpawned(Character::Hero* hero);
    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state);
    void RpcRaisePowerPunchChange(std::uint32_t playerNetId, bool value, bool isLeft);

    struct Followed {
        Engine::Ref<Character::Hero> hero;
        Character::PowerPunchAction* action = nullptr;
        Engine::Action<bool> handler;
    };
    std::vector<Followed> followed_;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
