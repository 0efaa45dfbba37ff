#pragma once
// The presentation components on a hero object that the hero only looks for (their behaviour belongs to
// the match presentation): status panel, particles, renderer set and the tinted skinned mesh.

#include "engine/core/Behaviour.h"

namespace Vorn::Character {

class PlayerStatusUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerStatusUI")
};

class PlayerParticles : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerParticles")
};

class PlayerRendererComponents : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerRendererComponents")
};

class PlayerSkinnedMesh : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerSkinnedMesh")
};

} // namespace Vorn::Character
