#pragma once
// Where a worn crown hangs on its wearer.

namespace Engine {
class Transform;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

/// The head the crown hangs on: the head bone of the hero's pose syncher (which follows the body on the
/// authority and the received pose on a client); without a syncher the physics head where the body is
/// built, else the render skeleton's head bone; null without a hero or head.
Engine::Transform* WearerHeadBone(Networking::NetworkCharacter& wearer);

} // namespace Vorn::Gameplay
