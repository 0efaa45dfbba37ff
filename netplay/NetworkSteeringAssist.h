#pragma once
// On the local player's object only: turns the move stick into a world direction relative to the
// camera and, with the assist on, bends it along the navigation mesh's first leg ahead; turns the aim
// stick into a world aim direction. Read by NetworkInput each time it builds its message.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace Vorn::Networking {

class INetworkPlayer;
class NetworkInput;

class NetworkSteeringAssist : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.NetworkSteeringAssist")
public:
    static constexpr float LookForwardDist = 1.5f;
    static constexpr float RaycastPointRadius = 2.0f;

    /// Reads the sticks; keeps the last directions while the player has no character.
    void UpdateInput();
    /// A path from the hero's pelvis towards LookForwardDist ahead along this frame's stick direction.
    bool UpdatePath();

    Engine::Ref<NetworkInput> input;
    INetworkPlayer* player = nullptr;
    Engine::Ref<Engine::Transform> cameraTrans;
    Engine::NavMeshPath path;
    Engine::Vector3 inputDirection;
    Engine::Vector3 direction;
    Engine::Vector3 aimDirection;

protected:
    void Awake() override;
};

} // namespace Vorn::Networking
