/*
 * Prints where each visible hero stands in the main camera's picture and what colour it wears. For
 * each hero the skinned body is baked in its current pose, the eight corners of its bounds are
 * projected to the screen, and the smallest rectangle around them is reported. Heroes that cannot
 * be measured are left out without a line.
 */
#include "apps/vorn-client/HeroesOnScreen.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/PlayerSkinnedMesh.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace Vorn::Client {

void PrintHeroesOnScreen() {
    const Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera there is nothing to project with, so nothing is printed.
    if (camera == nullptr) {
        return;
    }
    for (Character::Hero* hero : Engine::FindObjectsOfType<Character::Hero>()) {
        auto* mesh = dynamic_cast<Gameplay::Other::PlayerSkinnedMesh*>(hero->Refs.playerSkinnedMesh.Get());
        Engine::SkinnedMeshRenderer* renderer = mesh != nullptr ? mesh->Renderer() : nullptr;
        Networking::NetworkCharacter* character = hero->Character();
        if (renderer == nullptr || !renderer->isVisible() || character == nullptr) {
            continue;
        }
        // The pose's own bounds: the renderer's are those its file gave, which a composed body has none of.
        Engine::Mesh baked;
        renderer->BakeMesh(baked);
        if (baked.vertexCount() == 0) {
            continue;
        }
        const Engine::Bounds bounds = baked.bounds();
        const Engine::Matrix4x4 toWorld = renderer->transform()->localToWorldMatrix();
        // Starts inside out, so the first corner sets all four edges.
        float x0 = std::numeric_limits<float>::max();
        float y0 = x0;
        float x1 = -x0;
        float y1 = -x0;
        bool behind = false;
        // The three bits of the number pick the signs for x, y and z: corner 5 (binary 101) is +x,
        // -y, +z. All eight are needed, since after rotation and perspective any of them may be
        // the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3& e = bounds.extents;
            const Engine::Vector3 at =
                bounds.center + Engine::Vector3((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                                (corner & 4) ? e.z : -e.z);
            const Engine::Vector3 screen = camera->WorldToScreenPoint(toWorld.MultiplyPoint3x4(at));
            // A point level with or behind the camera has no usable screen position, so a single
            // such corner drops the hero.
            behind = behind || screen.z <= 0.0f;
            x0 = std::min(x0, screen.x);
            y0 = std::min(y0, screen.y);
            x1 = std::max(x1, screen.x);
            y1 = std::max(y1, screen.y);
        }
        if (behind) {
            continue;
        }
        const auto clothing = mesh->ClothingMaterial();
        // A body without a clothing material is reported as 0 0 0.
        const Engine::Color colour = clothing ? clothing->color() : Engine::Color(0, 0, 0, 0);
        std::printf("vorn-client: hero %s team %d%s at %.0f %.0f %.0f %.0f clothing %.3f %.3f %.3f\n",
                    hero->gameObject()->name().c_str(), static_cast<int>(character->TeamID()),
                    character->IsControlledLocally() ? " local" : "", x0, y0, x1, y1, colour.r, colour.g,
                    colour.b);
    }
    std::fflush(stdout);
}

} // namespace Vorn::Client
