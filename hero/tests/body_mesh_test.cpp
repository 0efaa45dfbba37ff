// A hero's drawn body from its template: a skinned mesh of one shape per body part, bound to the copy's own
// render bones, whose parts stay on their bones while the ragdoll moves; a skin slot whose material has the
// emission the flashes and previews set and a clothing slot the team colour finds by its shader's name.

#include "HeroSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/Hero.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

class BodyMeshTest : public HeroSandbox {};

Engine::SkinnedMeshRenderer* BodyOf(Hero& hero) {
    for (auto* renderer : hero.gameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        if (renderer->gameObject()->name() == "Body") {
            return renderer;
        }
    }
    return nullptr;
}

/// The mean of the baked vertices that each bone carries, in world space.
std::vector<Engine::Vector3> PartCentres(const Engine::SkinnedMeshRenderer& body) {
    Engine::Mesh baked;
    body.BakeMesh(baked);
    const auto& weights = body.sharedMesh()->boneWeights();
    std::vector<Engine::Vector3> sums(body.bones().size());
    std::vector<int> counts(sums.size());
    const Engine::Matrix4x4 toWorld = body.transform()->localToWorldMatrix();
    for (std::size_t v = 0; v < baked.vertices().size(); ++v) {
        const auto bone = static_cast<std::size_t>(weights[v].boneIndex0);
        sums[bone] += toWorld.MultiplyPoint3x4(baked.vertices()[v]);
        ++counts[bone];
    }
    for (std::size_t b = 0; b < sums.size(); ++b) {
        sums[b] = counts[b] > 0 ? sums[b] / static_cast<float>(counts[b]) : Engine::Vector3::zero;
    }
    return sums;
}

TEST_F(BodyMeshTest, TheBodyIsBoundToTheCopysBonesAndItsPartsStayOnThemWhileTheRagdollMoves) {
    Hero* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    Engine::SkinnedMeshRenderer* body = BodyOf(*hero);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->sharedMesh());
    EXPECT_EQ(body->sharedMesh()->subMeshCount(), 2);
    const std::vector<Engine::Transform*> bones = body->bones();
    ASSERT_EQ(bones.size(), 14u);
    for (Engine::Transform* bone : bones) {
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->root(), hero->transform()->root()) << bone->gameObject()->name() << " is the copy's";
    }
    ASSERT_NE(body->rootBone(), nullptr);
    EXPECT_EQ(body->rootBone()->gameObject()->name(), "pelvis_bone");

    // Standing, then moved: every part's centre stays within its limb's reach of its bone.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<Engine::Vector3> centres = PartCentres(*body);
        for (std::size_t b = 0; b < bones.size(); ++b) {
            SCOPED_TRACE(bones[b]->gameObject()->name());
            EXPECT_LT((centres[b] - bones[b]->position()).Magnitude(), 0.3f);
        }
        return centres;
    };
    Run(0.5f);
    // Standing, the head's parts are well above the pelvis's.
    const auto standing = check("standing");
    const auto head = std::find_if(bones.begin(), bones.end(),
                                   [](auto* bone) { return bone->gameObject()->name() == "head_bone"; });
    ASSERT_NE(head, bones.end());
    const auto pelvis = std::find(bones.begin(), bones.end(), body->rootBone());
    EXPECT_GT(standing[static_cast<std::size_t>(head - bones.begin())].y,
              standing[static_cast<std::size_t>(pelvis - bones.begin())].y + 0.4f);
    hero->transform()->SetPosition(hero->transform()->position() + Engine::Vector3(3, 0, 2));
    Run(0.5f);
    check("moved");
}

TEST_F(BodyMeshTest, TheSkinHasAnEmissionAndTheClothingIsFoundByItsShadersName) {
    Hero* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    Engine::SkinnedMeshRenderer* body = BodyOf(*hero);
    ASSERT_NE(body, nullptr);
    const auto& materials = body->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    ASSERT_TRUE(materials[0] && materials[1]);
    EXPECT_TRUE(materials[0]->HasProperty("_Emission"));
    std::string clothing = materials[1]->shader()->name();
    std::transform(clothing.begin(), clothing.end(), clothing.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(clothing.find("clothing"), std::string::npos);
    std::string skin = materials[0]->shader()->name();
    std::transform(skin.begin(), skin.end(), skin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(skin.find("clothing"), std::string::npos);
}

} // namespace
} // namespace Vorn::Character
