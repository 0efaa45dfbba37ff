#pragma once
// The point filters of the paint grids' nearest-point queries, by point index: a team's paint, anything
// but a team's paint, farther than a distance, a normal within an angle, and conjunctions asked in
// order. The setters store and return the filter, so calls chain; combined filters pass each value on to
// their inner filters in order. Main thread.

#include "engine/math/Vector3.h"
#include "paint/grid/KDQuery.h"

#include <cstdint>
#include <tuple>

namespace Vorn::Gameplay::Painting {

class PaintGrid;

/// The angle between two vectors in degrees; 0 when either is (nearly) zero.
float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b);

class NodeFilterBase : public IKDNodeFilter {
public:
    virtual NodeFilterBase& SetGrid(const PaintGrid* value) {
        grid = value;
        return *this;
    }
    virtual NodeFilterBase& SetGridPosition(const Engine::Vector3& value) {
        gridPosition = value;
        return *this;
    }
    virtual NodeFilterBase& SetTeamId(std::uint8_t value) {
        teamId = value;
        return *this;
    }

    const PaintGrid* grid = nullptr;
    Engine::Vector3 gridPosition;
    std::uint8_t teamId = 0;
};

/// Points covered by `teamId`'s paint.
class KdNodeFilterTeamValue : public NodeFilterBase {
public:
    bool IsNodeIncluded(std::int32_t nodeIdx) override;
};

/// Points not covered by `teamId`'s paint.
class KdNodeFilterNotEqualTeamValue : public NodeFilterBase {
public:
    bool IsNodeIncluded(std::int32_t nodeIdx) override;
};

/// Points strictly farther than sqrt(minDistanceSqr) from `gridPosition`.
class KdNodeFilterMinDistance : public NodeFilterBase {
public:
    bool IsNodeIncluded(std::int32_t nodeIdx) override;
    float minDistanceSqr = 0.0f;
};

/// Points whose normal lies within `maxAngle` degrees (inclusive) of `worldNormal`, taken into grid space.
class KdNodeFilterNormalMaxAngle : public NodeFilterBase {
public:
    NodeFilterBase& SetGrid(const PaintGrid* value) override;
    bool IsNodeIncluded(std::int32_t nodeIdx) override;
    Engine::Vector3 worldNormal;
    Engine::Vector3 gridNormal;
    float maxAngle = 0.0f;
};

/// Admits a point when every inner filter does, asked in order.
template <class... Filters>
class KdNodeFilterCombined : public NodeFilterBase {
public:
    explicit KdNodeFilterCombined(Filters... inner) : filters(std::move(inner)...) {}

    NodeFilterBase& SetGrid(const PaintGrid* value) override {
        NodeFilterBase::SetGrid(value);
        std::apply([value](auto&... each) { (each.SetGrid(value), ...); }, filters);
        return *this;
    }
    NodeFilterBase& SetGridPosition(const Engine::Vector3& value) override {
        NodeFilterBase::SetGridPosition(value);
        std::apply([&value](auto&... each) { (each.SetGridPosition(value), ...); }, filters);
        return *this;
    }
    NodeFilterBase& SetTeamId(std::uint8_t value) override {
        NodeFilterBase::SetTeamId(value);
        std::apply([value](auto&... each) { (each.SetTeamId(value), ...); }, filters);
        return *this;
    }
    bool IsNodeIncluded(std::int32_t nodeIdx) override {
        return std::apply([nodeIdx](auto&... each) { return (each.IsNodeIncluded(nodeIdx) && ...); },
                          filters);
    }

    std::tuple<Filters...> filters;
};

} // namespace Vorn::Gameplay::Painting
