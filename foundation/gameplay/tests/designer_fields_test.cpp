// The gameplay components and values read from designer files.
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/gameplay/FollowTarget.h"
#include "foundation/gameplay/FoundationGameplayTypes.h"
#include "foundation/gameplay/GenericVolume.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "foundation/gameplay/RendererPropertyReferences.h"
#include "foundation/gameplay/SquashAndStretch.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn {
namespace {

using Engine::Vector3;

/// An owner of volumes and a property reference, as arena settings and effects hold them.
class VolumeOwner : public Engine::Behaviour {
    // The template below asks for this component by this name, so the two strings must match.
    ENGINE_TYPE("Tests.VolumeOwner")
public:
    Gameplay::GenericVolume presence;
    std::vector<Gameplay::BoxVolume> walkable;
    RendererPropertyColorReference tint;
    static const Engine::FieldTable& DesignerFields() {
        // The strings are the keys looked up in the JSON and each is bound to the member it fills.
        // The table is built on the first call and shared by later ones.
        static const auto table = Engine::FieldTable()
                                      .Field("presence", &VolumeOwner::presence)
                                      .Field("walkable", &VolumeOwner::walkable)
                                      .Field("tint", &VolumeOwner::tint);
        return table;
    }
};

TEST(DesignerFieldsTest, ComponentsAndVolumesReadFromATemplate) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::RegisterEngineTypes();
    SharedUtility::RegisterFoundationGameplayTypes();
    // This class is local to the test file, so the two registration calls above cannot know it. It
    // has to be made known before the template that names it is read.
    Engine::ComponentType::Of<VolumeOwner>();

    // Ids are local to the template: the tint's reference to 2 means the MeshRenderer entry that
    // carries id 2. Fields left out keep their defaults, which some checks below rely on.
    const char* text = R"({"template": {"id": 1, "name": "Prop", "components": [
        {"type": "Vorn.Components.FollowTarget",
         "fields": {"autodFindMethod": "InChildsOfRoot", "targetName": "hand", "YLerpSpeed": 12, "offset": [0, 2, 0]}},
        {"type": "Vorn.Components.LookAtTarget", "fields": {"m_LookAxis": "back", "positionMultiplier": [1, 0, 1]}},
        {"type": "Vorn.Components.SquashAndStretch", "fields": {"scaleFactor": 0.5}},
        {"id": 2, "type": "Engine.MeshRenderer"},
        {"type": "Tests.VolumeOwner", "fields": {
            "presence": {"volumeType": "Sphere", "localSpace": true, "sphere": {"radius": 5}},
            "walkable": [{"min": [0, 0, 0], "max": [10, 1, 10]}],
            "tint": {"renderer": {"ref": 2}, "materialIndex": 1, "propertyName": "_Color"}}}
    ]}})";
    auto* root = dynamic_cast<Engine::GameObject*>(Engine::Detail::ReadAssetFile("Prop.json", text));
    // Prints the captured log on failure, so that a template that was not read shows what was
    // reported.
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log.Lines());

    auto* follow = root->GetComponent<Components::FollowTarget>();
    EXPECT_EQ(follow->autodFindMethod, Components::FollowTarget::AutoFindMethod::InChildsOfRoot);
    EXPECT_EQ(follow->targetName, "hand");
    EXPECT_EQ(follow->YLerpSpeed, 12.0f);
    // The template does not mention XLerpSpeed, so the default of 30 must survive while its
    // neighbour YLerpSpeed is overwritten with 12.
    EXPECT_EQ(follow->XLerpSpeed, 30.0f);
    EXPECT_EQ(follow->offset, Vector3(0, 2, 0));
    auto* look = root->GetComponent<Components::LookAtTarget>();
    EXPECT_EQ(look->LookAxis(), Components::LookAtTarget::Axis::back);
    EXPECT_EQ(look->positionMultiplier, Vector3(1, 0, 1));
    EXPECT_EQ(root->GetComponent<Components::SquashAndStretch>()->scaleFactor, 0.5f);

    auto* owner = root->GetComponent<VolumeOwner>();
    owner->presence.UpdateVolumeType(); // as owners do once their settings are in
    EXPECT_TRUE(owner->presence.localSpace);
    // An x of 4 lies past the box's max of 1 but within the sphere's radius of 5, so the answer
    // shows that the sphere was picked.
    EXPECT_TRUE(owner->presence.IsInside({4, 0, 0}));
    // The template gives no box, so the box keeps its default corner even though another shape is
    // in use.
    EXPECT_EQ(owner->presence.box.max, Vector3(1, 1, 1));
    ASSERT_EQ(owner->walkable.size(), 1u);
    // The centre is the midpoint of the corners (0, 0, 0) and (10, 1, 10).
    EXPECT_EQ(owner->walkable[0].Center(), Vector3(5, 0.5f, 5));
    // The numeric reference has been turned into a pointer to the live component on the same
    // object.
    EXPECT_EQ(owner->tint.renderer.Get(), root->GetComponent<Engine::MeshRenderer>());
    EXPECT_EQ(owner->tint.materialIndex, 1);
    // Reading the property name does not look up its id, which stays at the marker value.
    EXPECT_EQ(owner->tint.mPropertyId, RendererPropertyReferenceBase::kNotLookedUp);
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vorn
