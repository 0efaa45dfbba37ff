/*
 * Checks renderer components through the state, bounds and baked vertices they give back and the
 * entries they leave in the render log. The mesh tests start from the fixture's Quad and add what
 * they need, such as triangles, blend shapes or bone weights, while the composed mesh comes from a
 * MeshAsset. Skinned tests place bones, bake into a local Mesh and compare the vertices with
 * positions worked out by hand. The trail test depends on stepped time; the others read their
 * results straight after the calls that change them.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    RendererTest() { NullRenderLog::Clear(); }
    ~RendererTest() override { NullRenderLog::Clear(); }

    // A flat square from -1 to 1 in X and Z at height 0. It has no triangles; a test that needs
    // them sets them itself.
    static std::shared_ptr<Mesh> Quad() {
        auto mesh = Mesh::Create("Quad");
        mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
        // Brings the bounds in line with the vertices just set, giving the extents (1, 0, 1) that
        // the bounds test scales.
        mesh->RecalculateBounds();
        return mesh;
    }

    Testing::EngineScope engine;
};

// Allows 1e-4 on each axis, as rotations and matrices leave rounding errors. A failure is reported
// at a line in here, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(RendererTest, MeshRendererBoundsFollowTheMeshAndTransform) {
    auto* object = GameObject::Create("Floor");
    object->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Moved and scaled after the renderer was added, so the bounds must come from the transform as
    // it is now. Extents (1, 0, 1) times scale (2, 1, 3) give (2, 0, 3).
    object->transform()->SetPosition(Vector3(10, 0, 0));
    object->transform()->SetLocalScale(Vector3(2, 1, 3));
    const Bounds bounds = renderer->bounds();
    ExpectNear(bounds.center, Vector3(10, 0, 0));
    ExpectNear(bounds.extents, Vector3(2, 0, 3));
}

TEST_F(RendererTest, VisibleOnlyWhenEnabledOnAnActiveObject) {
    // The renderer gets no mesh: being visible rests here on the enabled flag and the active
    // object alone.
    auto* renderer = GameObject::Create("Hero")->AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->isVisible());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    renderer->gameObject()->SetActive(false);
    EXPECT_FALSE(renderer->isVisible());
    // Logged although the object is inactive, with the mode as a number, 0 for Off. SetActive
    // itself leaves no entry in the list below.
    renderer->SetShadowCastingMode(ShadowCastingMode::Off);
    EXPECT_THAT(NullRenderLog::Events(),
                ::testing::ElementsAre("enabled false on Hero", "enabled true on Hero", "shadows 0 on Hero"));
}

TEST_F(RendererTest, MeshFilterMeshIsAPrivateCopy) {
    auto shared = Quad();
    auto* filter = GameObject::Create("A")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // The first call makes the copy and later calls return that same one, so edits add up on it
    // without reaching the shared mesh.
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    own->SetVertices({});
    EXPECT_EQ(shared->vertexCount(), 4);
}

TEST_F(RendererTest, BlendShapeWeightsAreClampedAndBakedIn) {
    auto mesh = Quad();
    // One offset per vertex at full weight: vertex 0 rises by 1 and vertex 3 by 2.
    mesh->AddBlendShape({"Smile", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2, 0}}});
    auto* renderer = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    const int smile = mesh->GetBlendShapeIndex("Smile");
    ASSERT_EQ(smile, 0);
    struct Case {
        float set, read;
    };
    // Weights are percentages held within 0 to 100, so 150 reads back as 100 and -3 as 0.
    for (const Case c : {Case{50, 50}, Case{150, 100}, Case{-3, 0}}) {
        renderer->SetBlendShapeWeight(smile, c.set);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(smile), c.read);
    }
    // No shape has index 7: setting its weight is ignored and reading it gives 0.
    renderer->SetBlendShapeWeight(7, 10.0f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(7), 0.0f);

    // Set again because the last case left the weight at 0. At half weight vertex 0 rises by 0.5 x
    // 1 = 0.5 and vertex 3 by 0.5 x 2 = 1.
    renderer->SetBlendShapeWeight(smile, 50.0f);
    Mesh baked;
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 4);
    ExpectNear(baked.vertices()[0], Vector3(-1, 0.5f, -1));
    ExpectNear(baked.vertices()[3], Vector3(-1, 1.0f, 1));
    EXPECT_EQ(mesh->vertices()[0], Vector3(-1, 0, -1)) << "baking leaves the shared mesh alone";
}

TEST_F(RendererTest, BakeMeshFollowsTheBonesInTheRenderersSpace) {
    auto mesh = Quad();
    // Four bone indices come first, then their four weights, so each vertex hangs on bone 0 alone.
    mesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{0, 0, 0, 0, 1.0f, 0, 0, 0}));
    mesh->SetBindposes({Matrix4x4::identity});
    auto* body = GameObject::Create("Body");
    body->transform()->SetPosition(Vector3(0, 0, 5));
    auto* bone = GameObject::Create("Bone", body->transform());
    auto* renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetBones({bone->transform()});
    renderer->SetRootBone(bone->transform());
    renderer->SetLocalBounds(Bounds(Vector3::zero, Vector3(2, 2, 2)));

    // Vertex 1 goes from (1, 0, -1) to (1, 3, -1). Baking works in the renderer's space, so the
    // body's z of 5 does not appear there, while the bounds are in world space and centre on the
    // root bone at (0, 3, 5).
    bone->transform()->SetLocalPosition(Vector3(0, 3, 0));
    Mesh baked;
    renderer->BakeMesh(baked);
    ExpectNear(baked.vertices()[1], Vector3(1, 3, -1));
    ExpectNear(renderer->bounds().center, Vector3(0, 3, 5));
    EXPECT_EQ(renderer->bones().front(), bone->transform());
    // Once the bone is destroyed the renderer reports null for it. The bone list keeps the entry,
    // so the indices of other bones would not shift.
    Object::DestroyImmediate(bone);
    EXPECT_EQ(renderer->rootBone(), nullptr);
    EXPECT_EQ(renderer->bones().front(), nullptr);
}

TEST_F(RendererTest, SubMeshRunsAreCutToTheTrianglesAndResetWithThem) {
    auto mesh = Quad();
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 6);
    // Each pair is a start and a count. Of 6 indices, {3, 9} can have only 3, and {8, 2} starts
    // past the end, so it becomes an empty run at 6. It still counts as a sub-mesh.
    mesh->SetSubMeshes({{0, 3}, {3, 9}, {8, 2}});
    ASSERT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 3) << "a run past the end stops at it";
    EXPECT_EQ(mesh->GetSubMesh(2).indexStart, 6);
    EXPECT_EQ(mesh->GetSubMesh(2).indexCount, 0);
    EXPECT_EQ(mesh->GetSubMesh(3).indexCount, 0) << "no such sub-mesh";
    Mesh copy = *mesh;
    EXPECT_EQ(copy.subMeshCount(), 3) << "a baked copy keeps its material slots";
    // The old runs belong to the old triangles, so one run over all 3 new indices takes their
    // place.
    mesh->SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 3);
}

// A composed mesh: each part bound to its bone, grouped by sub-mesh whatever the parts' order, and drawn
// where the bones are once they move; parts naming a missing shape, bone or sub-mesh are left out.
TEST_F(RendererTest, AComposedMeshFollowsItsBonesPartByPart) {
    auto* asset = ScriptableObject::CreateInstance<MeshAsset>();
    asset->bindBones = {{Vector3(0, 1, 0), Vector3::zero}, {Vector3(1, 1, 0), Vector3(0, 0, 90)}};
    // A part gives shape, bone, position, rotation, scale and sub-mesh. The first two are usable;
    // the others name an unknown shape, bone 2 where only 0 and 1 exist, and sub-meshes -1 and
    // 2147483647. The cube is listed first but asks for sub-mesh 1, so the sphere's vertices come
    // before its own.
    asset->parts = {{"Cube", 1, Vector3(0, 0.5f, 0), Vector3::zero, Vector3(0.2f, 1, 0.2f), 1},
                    {"Sphere", 0, Vector3::zero, Vector3::zero, Vector3::one, 0},
                    {"Teapot", 0, Vector3::zero, Vector3::zero, Vector3::one, 0},
                    {"Cube", 2, Vector3::zero, Vector3::zero, Vector3::one, 0},
                    {"Cube", 0, Vector3::zero, Vector3::zero, Vector3::one, -1},
                    {"Cube", 0, Vector3::zero, Vector3::zero, Vector3::one, 2147483647}};
    // Capturing has to begin before GetMesh, since the first call builds the mesh and logs the
    // errors.
    Testing::LogCapture log;
    const auto& mesh = asset->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u)
        << "the unknown shape, the missing bone, the sub-meshes";
    EXPECT_EQ(asset->GetMesh(), mesh) << "made once, shared";
    const int sphere = CreateSphereMesh()->vertexCount();
    const int cube = CreateBoxMesh()->vertexCount();
    ASSERT_EQ(mesh->vertexCount(), sphere + cube);
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, static_cast<int>(CreateSphereMesh()->triangles().size()));
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 36);
    EXPECT_EQ(mesh->boneWeights()[static_cast<std::size_t>(sphere)].boneIndex0, 1);
    // In the bind pose the cube reaches from the second bone (turned 90 degrees about Z) back along -X.
    Vector3 bound;
    // Averaging the cube's vertices gives its centre. Its offset (0, 0.5, 0), turned 90 degrees
    // about Z, is (-0.5, 0, 0), and from the bone at (1, 1, 0) that leads to (0.5, 1, 0).
    for (int i = sphere; i < sphere + cube; ++i) {
        bound += mesh->vertices()[static_cast<std::size_t>(i)] / static_cast<float>(cube);
    }
    ExpectNear(bound, Vector3(0.5f, 1, 0));

    auto* body = GameObject::Create("Body");
    auto* first = GameObject::Create("First", body->transform());
    first->transform()->SetLocalPosition(Vector3(0, 1, 0));
    auto* second = GameObject::Create("Second", body->transform());
    second->transform()->SetLocalPosition(Vector3(1, 1, 0));
    second->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    auto* renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMeshAsset(asset);
    ASSERT_EQ(renderer->sharedMesh(), mesh);
    // The order must be that of the asset's bindBones, because the vertices refer to bones by
    // index.
    renderer->SetBones({first->transform(), second->transform()});
    Mesh rest;
    renderer->BakeMesh(rest);
    // The bones still stand in their bind pose, where skinning cancels out and each vertex bakes
    // to its place in the mesh.
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        ExpectNear(rest.vertices()[static_cast<std::size_t>(i)],
                   mesh->vertices()[static_cast<std::size_t>(i)]);
    }
    // The second bone swings down and moves: its cube follows, the sphere on the first stays.
    second->transform()->SetLocalPosition(Vector3(3, 1, 0));
    // At 180 degrees the cube's offset points down: (3, 1, 0) + (0, -0.5, 0) = (3, 0.5, 0). Vertex
    // 0 belongs to the sphere, so it must not move.
    second->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    Mesh moved;
    renderer->BakeMesh(moved);
    ExpectNear(moved.vertices()[0], mesh->vertices()[0]);
    Vector3 centre;
    for (int i = sphere; i < sphere + cube; ++i) {
        centre += moved.vertices()[static_cast<std::size_t>(i)] / static_cast<float>(cube);
    }
    ExpectNear(centre, Vector3(3, 0.5f, 0));
    EXPECT_EQ(moved.subMeshCount(), 2);
}

TEST_F(RendererTest, LinePositionsResizeAndIgnoreIndicesOutOfRange) {
    auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(3);
    line->SetPosition(2, Vector3(1, 2, 3));
    // Index 5 lies outside the 3 positions. The write is dropped rather than making the line
    // longer, and reading there gives the zero vector.
    line->SetPosition(5, Vector3(9, 9, 9));
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(5), Vector3::zero);
    const std::vector<Vector3> points = {Vector3::one, Vector3::up};
    // Takes the count from the points given, so the line shrinks from 3 positions to 2.
    line->SetPositions(points);
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(RendererTest, TrailsAddPointsAsTheObjectMovesAndForgetOldOnes) {
    auto* trail = GameObject::Create("Ball")->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // The position is set before each step because the trail picks up its point during the step.
    // All four points fit into 0.4 s, under the 0.5 s limit, and index 0 is the oldest.
    for (int i = 0; i < 4; ++i) {
        trail->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        Application::Step(0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vector3::zero);
    for (int i = 0; i < 6; ++i) {
        Application::Step(0.1f); // standing still: old points expire, the head stays where it stands
    }
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(3, 0, 0));
    trail->SetEmitting(false);
    // With emitting off, moving adds no points and the head is no longer kept: after 0.6 s it has
    // expired as well.
    for (int i = 0; i < 6; ++i) {
        trail->transform()->SetPosition(Vector3(10.0f + static_cast<float>(i), 0, 0));
        Application::Step(0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RendererTest, SpriteRendererBoundsAndLights) {
    auto* sprite = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture2D::Create(200, 100)));
    // 200 x 100 pixels at 100 per unit are 2 x 1 units, and the extents are half of that.
    ExpectNear(sprite->bounds().extents, Vector3(1.0f, 0.5f, 0.0f));
    ExpectNear(sprite->bounds().center, Vector3::zero);

    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetShadows(LightShadows::Soft);
    light->SetShadowResolution(LightShadowResolution::High);
    EXPECT_EQ(light->shadows(), LightShadows::Soft);
    // Enum values are logged as numbers, and Soft and High both appear as 2.
    EXPECT_TRUE(NullRenderLog::Contains("light shadows 2 on Sun"));
    EXPECT_TRUE(NullRenderLog::Contains("light shadow resolution 2 on Sun"));
}

} // namespace
} // namespace Engine
