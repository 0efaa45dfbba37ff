// A hero's ground shadow from its template: kept on the pelvis, it lays its blob sprite on the floor under
// the hero, faded by the height it is cast from, and hides it when no ground is below.

#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "hero/HeroRenderBones.h"
#include "hero/tests/HeroSandbox.h"
#include "presentation/camera/CameraRegistration.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

class HeroShadowTest : public Testing::HeroSandbox {
protected:
    void SetUp() override {
        SharedUtility::RegisterFoundationAssetTypes(); // the projector
        Gameplay::RegisterCameraTypes();               // the pelvis follower
        HeroSandbox::SetUp();
    }
};

TEST_F(HeroShadowTest, TheShadowLiesOnTheFloorUnderThePelvisAndHidesWithoutGround) {
    Hero* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    auto* projector = hero->GetComponentInChildren<::DynamicSpriteShadowProjector>(true);
    ASSERT_NE(projector, nullptr);
    Engine::SpriteRenderer* sprite = projector->shadowRenderer.Get();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->sprite(), nullptr) << "the blob picture is loaded";
    EXPECT_EQ(sprite->sprite()->texture()->width(), 64);
    Run(1.0f);

    Engine::Transform* pelvis = (*HeroRenderBones::Of(*hero))[HeroRenderBones::Bone::Pelvis];
    ASSERT_NE(pelvis, nullptr);
    ASSERT_TRUE(projector->IsProjecting());
    EXPECT_TRUE(sprite->enabled());
    const Engine::Vector3 at = sprite->transform()->position();
    EXPECT_NEAR(at.x, pelvis->position().x, 0.1f);
    EXPECT_NEAR(at.z, pelvis->position().z, 0.1f);
    EXPECT_NEAR(at.y, 0.01f, 0.02f) << "on the floor's top";
    EXPECT_NEAR(projector->Hit().distance, pelvis->position().y, 0.05f) << "cast from the pelvis";
    // Standing, the pelvis's height takes part of the sprite's darkness away, not all of it.
    EXPECT_GT(sprite->color().a, 0.1f);
    EXPECT_LT(sprite->color().a, 0.6f);

    for (Engine::BoxCollider* floor : Engine::FindObjectsOfType<Engine::BoxCollider>()) {
        if (floor->gameObject()->name() == "floor") {
            floor->SetEnabled(false);
        }
    }
    Frame();
    Frame();
    EXPECT_FALSE(projector->IsProjecting());
    EXPECT_FALSE(sprite->enabled()) << "hidden while nothing is below";
}

} // namespace
} // namespace Vorn::Character
