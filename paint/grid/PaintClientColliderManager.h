#pragma once
// Gives a pure client the colliders only the authority has otherwise: networked props whose pose replicator
// would take their colliders get them back (one told to leave them alone keeps them as they are), and
// heroes get body-part colliders from their ragdoll preset, so that shots replayed here meet what they meet
// on the authority. Removes itself where the server runs or no client does. Scene component; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Networking {
class NetworkTransform;
}

namespace Vorn::Gameplay::Painting {

class PaintClientColliderManager : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintClientColliderManager")
public:
    static const Engine::FieldTable& DesignerFields();

    bool enableClientNetTransformColliders = true;
    bool addClientHeroColliders = true;
    bool setHeroCollidersAsTriggers = false;

    void HandleProp(Networking::NetworkTransform* prop);
    void HandleHero(Character::Hero* hero);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Painting
