#pragma once

#include "engine/math/Vector3.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// A plain 3-vector inside the models; converts to and from the engine's, component by component.
struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Float3() = default;
    constexpr Float3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Float3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    constexpr operator Engine::Vector3() const { return {x, y, z}; }

    bool operator==(const Float3&) const = default;

    // Merge reading replaces the value whole: a component the document leaves out reads as 0.
    static constexpr bool JsonReadWhole = true;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("z", self.z);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
