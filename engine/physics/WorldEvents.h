#pragma once
// Contacts of one step, per pair of colliders (internal).

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine::Detail {

struct EventRecord {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> points; // normals point from b towards a
    Vector3 impulse;                  // applied to a
    Vector3 velocityA;
    Vector3 velocityB;
};

/// A pair of colliders as a key (its two objects, in the record's order).
struct PairKey {
    const Collider* a;
    const Collider* b;
    bool operator==(const PairKey& other) const { return a == other.a && b == other.b; }
};

struct PairHash {
    std::size_t operator()(const PairKey& key) const {
        const auto a = reinterpret_cast<std::uintptr_t>(key.a);
        const auto b = reinterpret_cast<std::uintptr_t>(key.b);
        return std::hash<std::uintptr_t>()(a * 31u + b);
    }
};

/// One step's touching pairs, in the order they were first met, and where each one's record is.
struct EventStep {
    std::vector<EventRecord> records;
    std::unordered_map<PairKey, std::size_t, PairHash> index;
};

} // namespace Engine::Detail
