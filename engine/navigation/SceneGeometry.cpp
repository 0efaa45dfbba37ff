#include "engine/navigation/SceneGeometry.h"

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::Detail {

namespace {

constexpr int kRings = 8;     // latitude bands of a tessellated sphere or capsule
constexpr int kSegments = 12; // longitude steps

// Adds a triangle wound so that its face points away from `inside` (the engine's clockwise winding).
void AddOutward(NavMeshBuildSource& out, int a, int b, int c, const Vector3& inside) {
    const Vector3& va = out.vertices[static_cast<std::size_t>(a)];
    const Vector3& vb = out.vertices[static_cast<std::size_t>(b)];
    const Vector3& vc = out.vertices[static_cast<std::size_t>(c)];
    const Vector3 normal = Vector3::Cross(vb - va, vc - va);
    const Vector3 centroid = (va + vb + vc) / 3.0f;
    if (Vector3::Dot(normal, centroid - inside) < 0.0f) {
        std::swap(b, c);
    }
    out.indices.insert(out.indices.end(), {a, b, c});
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

void BoxTriangles(const BoxCollider& box, NavMeshBuildSource& out) {
    const Transform& t = *box.transform();
    const Vector3 half = box.size() * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local(box.center().x + ((i & 1) ? half.x : -half.x),
                            box.center().y + ((i & 2) ? half.y : -half.y),
                            box.center().z + ((i & 4) ? half.z : -half.z));
        out.vertices.push_back(t.TransformPoint(local));
    }
    const Vector3 inside = t.TransformPoint(box.center());
    // Each face as two triangles over corner bits: -x, +x, -y, +y, -z, +z.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        AddOutward(out, f[0], f[1], f[2], inside);
        AddOutward(out, f[0], f[2], f[3], inside);
    }
}

// A sphere stretched along `axis` by `halfLength` on each side of its equator (a capsule; 0 = a sphere).
void RoundTriangles(const Vector3& center, const Vector3& axis, float radius, float halfLength,
                    NavMeshBuildSource& out) {
    const Vector3 u =
        Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3::up : Vector3::right).Normalized();
    const Vector3 w = Vector3::Cross(axis, u);
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back(center - axis * (radius + halfLength));
    for (int ring = 1; ring < kRings; ++ring) {
        const float lat = Mathf::PI * (static_cast<float>(ring) / kRings - 0.5f);
        const float offset = std::sin(lat) * radius + (lat < 0.0f ? -halfLength : halfLength);
        const float ringRadius = std::cos(lat) * radius;
        for (int s = 0; s < kSegments; ++s) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            out.vertices.push_back(center + axis * offset +
                                   (u * std::cos(lon) + w * std::sin(lon)) * ringRadius);
        }
    }
    out.vertices.push_back(center + axis * (radius + halfLength));
    const int top = static_cast<int>(out.vertices.size()) - 1;
    auto at = [base](int ring, int s) { return base + 1 + (ring - 1) * kSegments + (s % kSegments); };
    for (int s = 0; s < kSegments; ++s) {
        AddOutward(out, base, at(1, s), at(1, s + 1), center);
        AddOutward(out, top, at(kRings - 1, s), at(kRings - 1, s + 1), center);
        for (int ring = 1; ring + 1 < kRings; ++ring) {
            AddOutward(out, at(ring, s), at(ring + 1, s), at(ring + 1, s + 1), center);
            AddOutward(out, at(ring, s), at(ring + 1, s + 1), at(ring, s + 1), center);
        }
    }
}

void SphereTriangles(const SphereCollider& sphere, NavMeshBuildSource& out) {
    const Transform& t = *sphere.transform();
    const Vector3 scale = t.lossyScale();
    const float radius = sphere.radius() * std::max(std::fabs(scale.x), MaxAbs(scale.y, scale.z));
    RoundTriangles(t.TransformPoint(sphere.center()), Vector3::up, radius, 0.0f, out);
}

void CapsuleTriangles(const CapsuleCollider& capsule, NavMeshBuildSource& out) {
    const Transform& t = *capsule.transform();
    const Vector3 scale = t.lossyScale();
    const int axis = std::clamp(capsule.direction(), 0, 2);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const float radius = capsule.radius() * MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float height = capsule.height() * std::fabs(scale[axis]);
    const float halfLength = std::max(0.0f, height * 0.5f - radius);
    RoundTriangles(t.TransformPoint(capsule.center()), t.TransformDirection(localAxis).Normalized(), radius,
                   halfLength, out);
}

void MeshTriangles(const MeshCollider& mesh, NavMeshBuildSource& out) {
    const Transform& t = *mesh.transform();
    for (const Vector3& v : mesh.vertices()) {
        out.vertices.push_back(t.TransformPoint(v));
    }
    const Vector3 scale = t.lossyScale();
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f; // a mirror turns the faces inside out
    const auto& tris = mesh.triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        if (mirrored) {
            out.indices.insert(out.indices.end(), {tris[i], tris[i + 2], tris[i + 1]});
        } else {
            out.indices.insert(out.indices.end(), {tris[i], tris[i + 1], tris[i + 2]});
        }
    }
}

bool IsStatic(const Collider& collider) {
    const Rigidbody* body = collider.GetComponentInParent<Rigidbody>(true);
    return body == nullptr || body->isKinematic();
}

bool Contains(const std::vector<Ref<Collider>>& list, const Collider* collider) {
    return std::any_of(list.begin(), list.end(),
                       [collider](const Ref<Collider>& c) { return c.Get() == collider; });
}

bool EnabledForBaking(const std::vector<Ref<GameObject>>& list, const Transform* transform) {
    return std::any_of(list.begin(), list.end(), [transform](const Ref<GameObject>& object) {
        return object && (transform == object->transform() || transform->IsChildOf(object->transform()));
    });
}

} // namespace

NavMeshBuildSource ColliderTriangles(const Collider& collider) {
    NavMeshBuildSource out;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        BoxTriangles(*box, out);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        SphereTriangles(*sphere, out);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        CapsuleTriangles(*capsule, out);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        MeshTriangles(*mesh, out);
    }
    return out;
}

std::vector<NavMeshBuildSource> CollectSceneSources() {
    std::vector<Ref<Collider>> excluded;
    std::vector<Ref<GameObject>> enabled;
    for (NavMeshBakeSettings* settings : FindObjectsOfType<NavMeshBakeSettings>(true)) {
        excluded.insert(excluded.end(), settings->excludedColliders.begin(),
                        settings->excludedColliders.end());
        enabled.insert(enabled.end(), settings->enableWhileBaking.begin(), settings->enableWhileBaking.end());
    }
    std::vector<NavMeshBuildSource> sources;
    for (Collider* collider : FindObjectsOfType<Collider>(true)) {
        if (!collider->enabled() || collider->isTrigger() || Contains(excluded, collider) ||
            !IsStatic(*collider)) {
            continue;
        }
        if (!collider->gameObject()->activeInHierarchy() &&
            !EnabledForBaking(enabled, collider->transform())) {
            continue;
        }
        NavMeshBuildSource source = ColliderTriangles(*collider);
        if (!source.indices.empty()) {
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

std::uint64_t HashSources(const std::vector<NavMeshBuildSource>& sources) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    auto mix = [&hash](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash = (hash ^ ((value >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    };
    for (const NavMeshBuildSource& source : sources) {
        mix(static_cast<std::uint32_t>(source.area));
        mix(static_cast<std::uint32_t>(source.vertices.size()));
        for (const Vector3& v : source.vertices) {
            mix(std::bit_cast<std::uint32_t>(v.x));
            mix(std::bit_cast<std::uint32_t>(v.y));
            mix(std::bit_cast<std::uint32_t>(v.z));
        }
        for (std::int32_t index : source.indices) {
            mix(static_cast<std::uint32_t>(index));
        }
    }
    return hash;
}

} // namespace Engine::Detail
