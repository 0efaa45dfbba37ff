#pragma once
// Where a worn crown hangs on its wearer.

namespace Engine {
class Transform;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

/// The head the crown hangs on: the hero's physics head where its body is built (the authority), else
/// the head bone of its render skeleton; null without a hero or head. The pose-replication component's
/// head bone takes this place once heroes carry it.
Engine::Transform* WearerHeadBone(Networking::NetworkCharacter& wearer);

} // namespace Vorn::Gameplay
