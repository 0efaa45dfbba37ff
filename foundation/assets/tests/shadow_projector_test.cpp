// Blob shadows over a physics floor, and the lightmap copy.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/CopyLightmapFromRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/assets/NetworkRawImage.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Components {
namespace {

class ShadowProjectorTest : public ::testing::Test {
protected:
    ShadowProjectorTest() {
        auto* floor = Engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.1f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 0.2f, 20.0f});
    }

    // A projector at `height` above the floor with its shadow sprite as a child.
    template <class T>
    T* MakeProjector(float height) {
        auto* object = Engine::GameObject::Create("Hero");
        object->SetActive(false);
        object->transform()->SetPosition({0.0f, height, 0.0f});
        auto* shadow = Engine::GameObject::Create("Shadow");
        shadow->transform()->SetParent(object->transform(), false);
        sprite = shadow->AddComponent<Engine::SpriteRenderer>();
        sprite->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
        auto* projector = object->AddComponent<T>();
        projector->shadowRenderer = sprite;
        projector->rayLayerMask = Engine::LayerMask(~0);
        object->SetActive(true);
        return projector;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Application::Step(0.02f);
        }
    }

    Engine::Testing::PhysicsScope physics;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(ShadowProjectorTest, TheSpriteShowsOnTheGroundBelowAndHidesWhenNothingIsInReach) {
    auto* projector = MakeProjector<SpriteShadowProjector>(1.0f);
    Frames(1);
    EXPECT_TRUE(projector->HasHit());
    EXPECT_TRUE(projector->IsProjecting());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_NEAR(projector->Hit().distance, 1.0f, 1e-4f);
    // Half the way from where it was (1.0) to the ground point plus the offset (0.01) on the first ray.
    EXPECT_NEAR(sprite->transform()->position().y, 0.505f, 1e-4f);
    EXPECT_FALSE(std::isnan(sprite->transform()->rotation().w)) << "turned to the floor's normal";

    // Within the ray interval no second ray is cast.
    projector->transform()->SetPosition({0.0f, 1.3f, 0.0f});
    Engine::Application::Step(0.01f);
    EXPECT_TRUE(projector->IsProjecting());
    Frames(3);
    EXPECT_FALSE(projector->HasHit());
    EXPECT_FALSE(projector->IsProjecting());
    EXPECT_FALSE(sprite->enabled());

    projector->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(sprite->enabled());
    projector->SetEnabled(false);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_TRUE(projector->IsProjecting());
    projector->SetEnabled(true);
    EXPECT_TRUE(sprite->enabled());
}

TEST_F(ShadowProjectorTest, ADynamicShadowGrowsAndFadesWithTheHeight) {
    auto* projector = MakeProjector<DynamicSpriteShadowProjector>(0.6f);
    Frames(200);
    ASSERT_TRUE(projector->HasHit());
    const Engine::Vector3 scale = sprite->transform()->localScale();
    EXPECT_NEAR(scale.x, 1.5f, 1e-3f);
    EXPECT_NEAR(scale.y, 1.5f, 1e-3f);
    EXPECT_NEAR(sprite->color().a, 0.4f, 1e-3f);

    projector->scaleMultiplier = 2.0f;
    Frames(200);
    EXPECT_NEAR(sprite->transform()->localScale().x, 3.0f, 1e-3f);
}

TEST_F(ShadowProjectorTest, TheLightmapIsCopiedBeforeTheFirstFrameAndTheCopierGoes) {
    auto* baked = Engine::GameObject::Create("Baked")->AddComponent<Engine::MeshRenderer>();
    baked->SetLightmapIndex(3);
    baked->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0.0f});
    auto* object = Engine::GameObject::Create("Prop");
    auto* own = object->AddComponent<Engine::MeshRenderer>();
    object->AddComponent<LightingTools::CopyLightmapFromRenderer>()->copyFrom = baked;
    Frames(1);
    EXPECT_EQ(own->lightmapIndex(), 3);
    EXPECT_EQ(own->lightmapScaleOffset(), Engine::Vector4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(object->GetComponent<LightingTools::CopyLightmapFromRenderer>(), nullptr);
}

TEST(FoundationAssetTypesTest, TemplatesSetTheDesignerFields) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::RegisterEngineTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    Engine::Resources::SetRoot("foundation/assets/tests/data/Resources");
    Engine::GameObject* ball = Engine::Resources::Load<Engine::GameObject>("Prefabs/BlobShadow");
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(ball, nullptr) << ::testing::PrintToString(log.Lines());
    const auto* shadow = ball->GetComponent<DynamicSpriteShadowProjector>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->shadowRenderer.Get(),
              ball->transform()->GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>());
    EXPECT_EQ(shadow->rayMaxDistance, 3.0f);
    EXPECT_EQ(static_cast<std::int32_t>(shadow->rayLayerMask), 1);
    EXPECT_EQ(shadow->scaleMultiplier, 0.5f);
    EXPECT_EQ(shadow->raycastInterval, 1.0f / 30.0f);
    const auto* image = ball->GetComponent<EasyUI::NetworkExtension::NetworkRawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->aspectMode, EasyUI::AspectMode::FitIn);
    EXPECT_TRUE(image->doNotdestroyOldTexture);
}

} // namespace
} // namespace Vorn::Components
