#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/gameplay/RendererPropertyReferences.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Vorn {
namespace {

using Engine::Color;

class RendererPropertyTest : public ::testing::Test {
protected:
    RendererPropertyTest() {
        auto shader = Engine::Shader::Find("Tests/Tank");
        shared = Engine::Material::Create("Tank", shader);
        renderer = Engine::GameObject::Create("InkTank")->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials({shared, Engine::Material::Create("Glass", shader)});
    }

    template <class Reference>
    Reference Make(int index, const char* property) {
        Reference reference;
        reference.renderer = renderer;
        reference.materialIndex = index;
        reference.propertyName = property;
        return reference;
    }

    Engine::Testing::EngineScope engine;
    std::shared_ptr<Engine::Material> shared;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(RendererPropertyTest, TheIdIsLookedUpOnFirstUseOnly) {
    auto flash = Make<RendererPropertyColorReference>(1, "_FlashColor");
    EXPECT_EQ(flash.mPropertyId, -2147483648);
    flash.SetValue(Color(1, 0, 0, 1));
    EXPECT_EQ(flash.mPropertyId, Engine::Shader::PropertyToID("_FlashColor"));
    flash.mPropertyId = Engine::Shader::PropertyToID("_Other"); // a stored id is reused as it is
    EXPECT_EQ(flash.PropertyId(), Engine::Shader::PropertyToID("_Other"));

    auto fresh = Make<RendererPropertyFloatReference>(0, "_Fill");
    fresh.Value();
    EXPECT_EQ(fresh.mPropertyId, Engine::Shader::PropertyToID("_Fill"));
}

TEST_F(RendererPropertyTest, ReferencesShareTheRenderersOwnMaterial) {
    auto tint = Make<RendererPropertyColorReference>(0, "_Color");
    auto rim = Make<RendererPropertyColorReference>(0, "_RimColor");
    auto reader = Make<RendererPropertyColorReference>(0, "_Color");
    tint.SetValue(Color(0, 1, 0, 1));
    rim.SetValue(Color(0, 0, 1, 1));
    EXPECT_EQ(reader.Value(), Color(0, 1, 0, 1));
    EXPECT_EQ(rim.Value(), Color(0, 0, 1, 1));
    EXPECT_EQ(shared->GetColor("_Color"), Color(0, 0, 0, 0)); // the shared material is untouched

    auto level = Make<RendererPropertyRangeReference>(1, "_Level");
    auto count = Make<RendererPropertyIntReference>(1, "_Count");
    auto offset = Make<RendererPropertyVectorReference>(1, "_Offset");
    auto picture = Make<RendererPropertyTextureReference>(1, "_MainTex");
    level.SetValue(0.5f);
    count.SetValue(7);
    offset.SetValue({1, 2, 3, 4});
    picture.SetValue(nullptr);
    EXPECT_EQ(renderer->materials()[1]->GetFloat("_Level"), 0.5f);
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(offset.Value(), Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(picture.Value(), nullptr);
}

TEST_F(RendererPropertyTest, AnIndexOutsideTheMaterialsRaisesAndChangesNothing) {
    auto wrong = Make<RendererPropertyFloatReference>(2, "_Fill");
    EXPECT_THROW(wrong.SetValue(1.0f), std::out_of_range);
    EXPECT_THROW(wrong.Value(), std::out_of_range);
    EXPECT_EQ(wrong.mPropertyId, RendererPropertyReferenceBase::kNotLookedUp);
    wrong.materialIndex = -1;
    EXPECT_THROW(wrong.Value(), std::out_of_range);

    RendererPropertyFloatReference unset;
    EXPECT_THROW(unset.Value(), std::invalid_argument);
}

} // namespace
} // namespace Vorn
