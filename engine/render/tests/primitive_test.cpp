// The primitives: meshes whose faces all point outwards, drawn with the default material, with a
// collider that fits them.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PrimitiveTest, ASphereHasItsMeshMaterialAndFittingCollider) {
    Testing::EngineScope engine;
    GameObject* sphere = CreatePrimitive(PrimitiveType::Sphere);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->name(), "Sphere");

    auto* filter = sphere->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    // Extents are half sizes: 0.5 on each axis means a diameter of 1, which the collider's radius
    // has to match below.
    const Bounds bounds = filter->sharedMesh()->bounds();
    EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 0.5f, 1e-5f);

    auto* renderer = sphere->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Default-Material");

    auto* collider = sphere->GetComponent<SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->radius(), 0.5f);
}

TEST(PrimitiveTest, EverySphereFaceIsClockwiseSeenFromOutside) {
    // Only a mesh is built and no game object, so there is no engine scope. The mesh has 8
    // segments round its axis and 6 bands from pole to pole.
    const auto mesh = CreateSphereMesh(8, 6);
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // The loop reads three indices at a time, so a count that is no multiple of 3 would take it
    // past the end.
    ASSERT_EQ(t.size() % 3, 0u);
    ASSERT_FALSE(t.empty());
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // In left-handed space this cross product points towards the side from which a, b, c run
        // clockwise. The sphere is centred on the origin, so the middle of the triangle doubles as
        // the outward direction.
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        // A triangle without area has no facing to test.
        ASSERT_GT(normal.Magnitude(), 1e-6f) << "triangle " << i / 3;
        EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    }
    // Six bands of two triangles per segment would be 12, but in the two bands at the poles a
    // segment has one triangle instead of two. That leaves 8 x 10 = 80 triangles, or 240 indices.
    EXPECT_EQ(t.size(), 3u * 8 * (2 * 6 - 2));
    for (const Vector3& vertex : v) {
        EXPECT_NEAR(vertex.Magnitude(), 0.5f, 1e-5f);
    }
}

// What one shape is expected to be. The name is also the expected object name, the extents are
// half sizes, and core is a plain function pointer, so the lambdas given for it cannot capture.
struct ShapeCase {
    const char* name;
    PrimitiveType type;
    Vector3 extents;
    // The point of the shape's core nearest a surface point: a face's outward side is away from it.
    Vector3 (*core)(const Vector3& surface);
};

// The cube's core is its centre. The capsule's is the segment from y = -0.5 to 0.5: the top point
// (0, 1, 0) gives (0, 0.5, 0), so outwards is up there. The flat plane has no inside, so its core
// lies 1 below each point, which makes the upper side the outer one.
const ShapeCase kShapes[] = {
    {"Cube", PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}, [](const Vector3&) { return Vector3::zero; }},
    {"Capsule",
     PrimitiveType::Capsule,
     {0.5f, 1.0f, 0.5f},
     [](const Vector3& p) { return Vector3(0.0f, std::clamp(p.y, -0.5f, 0.5f), 0.0f); }},
    {"Plane",
     PrimitiveType::Plane,
     {5.0f, 0.0f, 5.0f},
     [](const Vector3& p) { return Vector3(p.x, -1.0f, p.z); }},
};

TEST(PrimitiveTest, EveryShapeFitsItsColliderAndFacesOutwards) {
    Testing::EngineScope engine;
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        GameObject* object = CreatePrimitive(shape.type);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), shape.name);
        auto* filter = object->GetComponent<MeshFilter>();
        ASSERT_NE(filter, nullptr);
        const auto& mesh = filter->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_NEAR(mesh->bounds().extents.x, shape.extents.x, 1e-5f);
        EXPECT_NEAR(mesh->bounds().extents.y, shape.extents.y, 1e-5f);
        EXPECT_NEAR(mesh->bounds().extents.z, shape.extents.z, 1e-5f);
        EXPECT_NEAR(mesh->bounds().center.Magnitude(), 0.0f, 1e-5f);
        ASSERT_NE(object->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_EQ(object->GetComponent<MeshRenderer>()->sharedMaterial()->name(), "Default-Material");
        // Normals and texture coordinates run parallel to the vertices, one for each, so unequal
        // lengths would leave vertices without data.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());

        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        ASSERT_FALSE(t.empty());
        ASSERT_EQ(t.size() % 3, 0u);
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            const Vector3 centre = (a + b + c) / 3.0f;
            ASSERT_GT(normal.Magnitude(), 1e-7f) << "triangle " << i / 3;
            EXPECT_GT(Vector3::Dot(normal, centre - shape.core(centre)), 0.0f) << "triangle " << i / 3;
        }
    }
    // Collider sizes are full lengths where bounds give halves: a box of 1 for extents of 0.5, and
    // a capsule height of 2, caps included, for a Y extent of 1.
    const auto* box = CreatePrimitive(PrimitiveType::Cube)->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3::one);
    const auto* capsule = CreatePrimitive(PrimitiveType::Capsule)->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_NE(CreatePrimitive(PrimitiveType::Plane)->GetComponent<MeshCollider>(), nullptr);
}

} // namespace
} // namespace Engine
