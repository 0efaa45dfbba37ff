#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    MaterialTest() {
        NullRenderLog::Clear();
        Shader::ClearRegistry();
        Shader::Register(
            std::make_shared<Shader>("Vorn/Hero", std::vector<Shader::PropertyDefault>{
                                                      {"_Color", MaterialValue::OfColor(Color::white)},
                                                      {"_Rim", MaterialValue::OfFloat(0.5f)},
                                                      {"_MainTex", MaterialValue::OfTexture(nullptr)},
                                                  }));
    }
    ~MaterialTest() override { NullRenderLog::Clear(); }

    MeshRenderer* MakeRenderer(const std::string& name, std::shared_ptr<Material> material) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    Testing::EngineScope engine;
};

TEST_F(MaterialTest, SameNameGivesSameIdAndDifferentNamesDiffer) {
    const auto color = Shader::PropertyToID("_Color");
    EXPECT_EQ(color, Shader::PropertyToID(std::string("_Col") + "or"));
    EXPECT_NE(color, Shader::PropertyToID("_Emission"));
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    EXPECT_EQ(Shader::PropertyName(-5), "");
}

TEST_F(MaterialTest, PropertiesReadBackByNameOrIdWithTheirTypes) {
    auto material = Material::Create("Skin", Shader::Find("Vorn/Hero"));
    const auto hue = Shader::PropertyToID("_HueShift");
    material->SetFloat(hue, 0.25f);
    material->SetInt("_Mode", 3);
    material->SetVector("_Rim", Vector4(1, 2, 3, 4));
    material->SetColor("_SilhouetteColor", Color::red);
    auto texture = Texture2D::Create(4, 4);
    material->SetTexture("_MainTex", texture);
    material->SetTextureScale("_MainTex", Vector2(2, 3));
    material->SetTextureOffset("_MainTex", Vector2(0.5f, 0.25f));

    EXPECT_FLOAT_EQ(material->GetFloat("_HueShift"), 0.25f);
    EXPECT_EQ(material->GetInt(Shader::PropertyToID("_Mode")), 3);
    EXPECT_EQ(material->GetVector("_Rim"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material->GetColor(Shader::PropertyToID("_SilhouetteColor")), Color::red);
    EXPECT_EQ(material->mainTexture(), texture);
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    // The texture stays when only its scale changes.
    material->SetTextureScale("_MainTex", Vector2::one);
    EXPECT_EQ(material->mainTexture(), texture);
}

TEST_F(MaterialTest, HasPropertyCoversShaderDefaultsAndWrites) {
    auto material = Material::Create("Skin", Shader::Find("Vorn/Hero"));
    EXPECT_TRUE(material->HasProperty("_Color"));
    EXPECT_TRUE(material->HasProperty(Shader::PropertyToID("_Rim")));
    EXPECT_FLOAT_EQ(material->GetFloat("_Rim"), 0.5f);
    EXPECT_EQ(material->color(), Color::white);
    EXPECT_FALSE(material->HasProperty("_Dissolve"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Dissolve"), 0.0f);
    material->SetFloat("_Dissolve", 1.0f);
    EXPECT_TRUE(material->HasProperty("_Dissolve"));
}

TEST_F(MaterialTest, ChangesAreRecordedByTheNullBackend) {
    auto* renderer = MakeRenderer("Hero", Material::Create("Skin", Shader::Find("Vorn/Hero")));
    NullRenderLog::Clear();
    renderer->material()->SetColor("_Color", Color::blue);
    renderer->SetEnabled(false);
    renderer->SetEnabled(false);
    EXPECT_THAT(NullRenderLog::Events(),
                ::testing::ElementsAre("material _Color on Skin (Instance)", "enabled false on Hero"));
}

TEST_F(MaterialTest, MaterialMakesOneCopyPerRendererWhileSharedMaterialDoesNot) {
    auto shared = Material::Create("Skin", Shader::Find("Vorn/Hero"));
    auto* a = MakeRenderer("A", shared);
    auto* b = MakeRenderer("B", shared);

    b->sharedMaterial()->SetColor("_Color", Color::green);
    EXPECT_EQ(a->sharedMaterial()->color(), Color::green) << "a shared change reaches every user";

    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Skin (Instance)");
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "after the copy, the renderer's shared slot holds it";
    own->SetColor("_Color", Color::red);
    EXPECT_EQ(shared->color(), Color::green);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green);
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotAndSettingTheListResizesIt) {
    auto* renderer = MakeRenderer("A", nullptr);
    auto first = Material::Create("One", Shader::Find("Vorn/Hero"));
    auto second = Material::Create("Two", Shader::Find("Vorn/Hero"));
    renderer->SetSharedMaterials({first, second, first});
    ASSERT_EQ(renderer->sharedMaterials().size(), 3u);
    const auto& own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1]->name(), "Two (Instance)");
    EXPECT_NE(own[0], own[2]) << "each slot gets its own copy";
    renderer->SetSharedMaterials({second});
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->sharedMaterial(), second);
}

TEST_F(MaterialTest, AnInstantiatedRendererSharesTheOriginalsMaterialsUntilItAsksForItsOwn) {
    auto* original = MakeRenderer("Hero", Material::Create("Skin", Shader::Find("Vorn/Hero")));
    auto own = original->material();
    auto* copy = Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), own);
    EXPECT_NE(copy->material(), own);
    EXPECT_EQ(original->material(), own);
}

TEST_F(MaterialTest, ShaderSwapAndKeywords) {
    auto material = Material::Create("Cloth", Shader::Find("Vorn/Hero"));
    material->SetFloat("_Rim", 0.9f);
    material->SetShader(Shader::Find("Vorn/clothing"));
    EXPECT_EQ(material->shader()->name(), "Vorn/clothing");
    EXPECT_FLOAT_EQ(material->GetFloat("_Rim"), 0.9f) << "values set before a swap stay";

    material->EnableKeyword("_EMISSION");
    material->EnableKeyword("_EMISSION");
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_THAT(material->shaderKeywords(), ::testing::ElementsAre("_EMISSION"));
    material->DisableKeyword("_EMISSION");
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
}

} // namespace
} // namespace Engine
