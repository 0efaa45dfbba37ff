#include "engine/render/Primitive.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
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

namespace {
// Appends the triangle facing away from `inside` (clockwise seen from outside); a triangle of no area
// (at a pole) is left out.
void AddFacingOut(std::vector<std::int32_t>& triangles, const std::vector<Vector3>& vertices, int a, int b,
                  int c, const Vector3& outward) {
    const Vector3 normal = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (normal.SqrMagnitude() < 1e-12f) {
        return;
    }
    if (Vector3::Dot(normal, outward) >= 0.0f) {
        triangles.insert(triangles.end(), {a, b, c});
    } else {
        triangles.insert(triangles.end(), {a, c, b});
    }
}

std::shared_ptr<Mesh> MakeMesh(std::string name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                               std::vector<Vector2> uv, std::vector<std::int32_t> triangles) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}
} // namespace

std::shared_ptr<Mesh> CreateBoxMesh() {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            const int first = static_cast<int>(vertices.size());
            const Vector3 centre = n * 0.5f;
            vertices.insert(vertices.end(), {centre - u - v, centre + u - v, centre + u + v, centre - u + v});
            normals.insert(normals.end(), 4, n);
            uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            AddFacingOut(triangles, vertices, first, first + 1, first + 2, n);
            AddFacingOut(triangles, vertices, first, first + 2, first + 3, n);
        }
    }
    return MakeMesh("Cube", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> CreateCapsuleMesh(int longitudeSegments, int capSegments) {
    const int columns = std::max(longitudeSegments, 3);
    const int caps = std::max(capSegments, 1);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Rings from the bottom pole to the equator of the lower cap, then from the equator of the upper one
    // to the top pole; the step between the two equators is the cylinder.
    std::vector<std::pair<float, float>> rings; // polar angle, height offset
    for (int i = 0; i <= caps; ++i) {
        rings.emplace_back(0.5f * Mathf::PI * static_cast<float>(i) / static_cast<float>(caps), -0.5f);
    }
    for (int i = 0; i <= caps; ++i) {
        rings.emplace_back(0.5f * Mathf::PI * (1.0f + static_cast<float>(i) / static_cast<float>(caps)),
                           0.5f);
    }
    for (std::size_t row = 0; row < rings.size(); ++row) {
        const auto [polar, offset] = rings[row];
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 normal{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth)};
            const Vector3 position = normal * 0.5f + Vector3(0.0f, offset, 0.0f);
            normals.push_back(normal);
            vertices.push_back(position);
            uv.push_back({u, (position.y + 1.0f) * 0.5f});
        }
    }
    std::vector<std::int32_t> triangles;
    const int stride = columns + 1;
    for (int row = 0; row + 1 < static_cast<int>(rings.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = row * stride + column;
            const int b = a + stride;
            const Vector3 mid = (vertices[a] + vertices[b + 1]) * 0.5f;
            const Vector3 axis(0.0f, std::clamp(mid.y, -0.5f, 0.5f), 0.0f);
            AddFacingOut(triangles, vertices, a, b, a + 1, mid - axis);
            AddFacingOut(triangles, vertices, a + 1, b, b + 1, mid - axis);
        }
    }
    return MakeMesh("Capsule", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> CreatePlaneMesh(int segments) {
    const int cells = std::max(segments, 1);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            vertices.push_back({(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f});
            normals.push_back(Vector3::up);
            uv.push_back({u, v});
        }
    }
    std::vector<std::int32_t> triangles;
    const int stride = cells + 1;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const int a = z * stride + x;
            AddFacingOut(triangles, vertices, a, a + stride, a + 1, Vector3::up);
            AddFacingOut(triangles, vertices, a + 1, a + stride, a + stride + 1, Vector3::up);
        }
    }
    return MakeMesh("Plane", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> CreateBuiltinMesh(std::string_view name) {
    if (name == "Cube") {
        return CreateBoxMesh();
    }
    if (name == "Sphere") {
        return CreateSphereMesh();
    }
    if (name == "Capsule") {
        return CreateCapsuleMesh();
    }
    if (name == "Plane") {
        return CreatePlaneMesh();
    }
    return nullptr;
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
    case PrimitiveType::Capsule:
    case PrimitiveType::Cube:
    case PrimitiveType::Plane: {
        const char* name = type == PrimitiveType::Capsule ? "Capsule"
                           : type == PrimitiveType::Cube  ? "Cube"
                                                          : "Plane";
        GameObject* object = GameObject::Create(name);
        const auto mesh = type == PrimitiveType::Capsule ? CreateCapsuleMesh()
                          : type == PrimitiveType::Cube  ? CreateBoxMesh()
                                                         : CreatePlaneMesh();
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(
            Material::Create("Default-Material", Shader::Find("Standard")));
        if (type == PrimitiveType::Capsule) {
            object->AddComponent<CapsuleCollider>();
        } else if (type == PrimitiveType::Cube) {
            object->AddComponent<BoxCollider>();
        } else {
            object->AddComponent<MeshCollider>()->SetMesh(mesh->vertices(), mesh->triangles());
        }
        return object;
    }
    }
    return nullptr;
}

} // namespace Engine
