#include "engine/render/Primitive.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

std::shared_ptr<Mesh> CreateSphereMesh(int longitudeSegments, int latitudeSegments) {
    const int columns = std::max(longitudeSegments, 3);
    const int rows = std::max(latitudeSegments, 2);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int row = 0; row <= rows; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        const float polar = v * Mathf::PI;
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 normal{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth)};
            normals.push_back(normal);
            vertices.push_back(normal * 0.5f);
            uv.push_back({u, v});
        }
    }
    std::vector<std::int32_t> triangles;
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = row * stride + column;
            const int b = a + stride;
            // Clockwise seen from outside, as the engine's left-handed front faces are; the rows at the
            // poles have one triangle per column, the others two.
            if (row > 0) {
                triangles.insert(triangles.end(), {a, b, a + 1});
            }
            if (row < rows - 1) {
                triangles.insert(triangles.end(), {a + 1, b, b + 1});
            }
        }
    }
    auto mesh = Mesh::Create("Sphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

GameObject* CreatePrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere: {
        GameObject* object = GameObject::Create("Sphere");
        object->AddComponent<MeshFilter>()->SetSharedMesh(CreateSphereMesh());
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(
            Material::Create("Default-Material", Shader::Find("Standard")));
        object->AddComponent<SphereCollider>();
        return object;
    }
    }
    return nullptr;
}

} // namespace Engine
