#include "hero/HeroComponentReferences.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Character {

void HeroComponentReferences::Setup(const Hero& hero) {
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    statusUI = hero.GetComponentInChildren<PlayerStatusUI>(true);
    statusCanvas = statusUI != nullptr ? statusUI->GetComponentInParent<Engine::UI::Canvas>(true) : nullptr;
    particles = hero.GetComponentInChildren<PlayerParticles>(true);
    rendering = hero.GetComponentInChildren<PlayerRendererComponents>(true);
    playerSkinnedMesh = rendering != nullptr ? rendering->GetComponentInChildren<PlayerSkinnedMesh>(true) : nullptr;
    skinnedMeshRenderer =
        playerSkinnedMesh != nullptr ? playerSkinnedMesh->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
}

} // namespace Vorn::Character
