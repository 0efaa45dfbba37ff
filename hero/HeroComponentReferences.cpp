/*
 * Gathers a hero's presentation components by searching its hierarchy, and skips the search on a
 * headless server.
 */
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
    auto* status = hero.GetComponentInChildren<PlayerStatusUI>(true);
    statusUI = status;
    statusCanvas = status != nullptr ? status->GetComponentInParent<Engine::UI::Canvas>(true) : nullptr;
    particles = hero.GetComponentInChildren<PlayerParticles>(true);
    // The skinned mesh is looked for only below the renderer components, and its renderer only on
    // the mesh's own object, so one missing link leaves the later references null.
    auto* renderers = hero.GetComponentInChildren<PlayerRendererComponents>(true);
    rendering = renderers;
    auto* mesh = renderers != nullptr ? renderers->GetComponentInChildren<PlayerSkinnedMesh>(true) : nullptr;
    playerSkinnedMesh = mesh;
    skinnedMeshRenderer = mesh != nullptr ? mesh->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
}

} // namespace Vorn::Character
