// The sphere primitive: a unit-diameter mesh whose faces all point outwards, drawn with the default
// material, with a sphere collider that fits it.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"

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
    const auto mesh = CreateSphereMesh(8, 6);
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    ASSERT_EQ(t.size() % 3, 0u);
    ASSERT_FALSE(t.empty());
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        ASSERT_GT(normal.Magnitude(), 1e-6f) << "triangle " << i / 3;
        EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    }
    EXPECT_EQ(t.size(), 3u * 8 * (2 * 6 - 2));
    for (const Vector3& vertex : v) {
        EXPECT_NEAR(vertex.Magnitude(), 0.5f, 1e-5f);
    }
}

} // namespace
} // namespace Engine
