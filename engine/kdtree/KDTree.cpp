#include "engine/kdtree/KDTree.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void SetAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

void Widen(KDBounds& bounds, const Vector3& p) {
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z)};
}

} // namespace

void KDTree::Build(std::span<const Vector3> points, int maxPointsPerLeaf) {
    points_ = points;
    leafSize_ = std::max(1, maxPointsPerLeaf);
    permutation_.resize(points.size());
    std::iota(permutation_.begin(), permutation_.end(), 0);
    nodes_.clear();
    KDNode root;
    root.end = static_cast<std::int32_t>(points.size());
    if (!points.empty()) {
        root.bounds = {points.front(), points.front()};
        for (const Vector3& p : points) {
            Widen(root.bounds, p);
        }
    }
    nodes_.push_back(root);
    // Depth-first with an explicit stack: deep trees of degenerate clouds cannot overflow the call stack.
    std::vector<std::int32_t> pending{0};
    while (!pending.empty()) {
        const std::int32_t index = pending.back();
        pending.pop_back();
        Split(index);
        const KDNode& node = nodes_[static_cast<std::size_t>(index)];
        if (!node.Leaf()) {
            pending.push_back(node.positiveChild);
            pending.push_back(node.negativeChild);
        }
    }
}

void KDTree::Rebind(std::span<const Vector3> points) {
    if (points.size() != points_.size()) {
        throw std::invalid_argument("a k-d tree can only be moved onto as many points as it was built over");
    }
    points_ = points;
}

void KDTree::Split(std::int32_t nodeIndex) {
    KDNode node = nodes_[static_cast<std::size_t>(nodeIndex)];
    if (node.Count() <= leafSize_) {
        return;
    }
    auto first = permutation_.begin() + node.start;
    auto last = permutation_.begin() + node.end;
    // The split follows the points' own extent, not the node's region, so both sides always get some.
    KDBounds tight{points_[static_cast<std::size_t>(*first)], points_[static_cast<std::size_t>(*first)]};
    for (auto it = first; it != last; ++it) {
        Widen(tight, points_[static_cast<std::size_t>(*it)]);
    }
    const Vector3 size = tight.size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    if (Axis(size, axis) <= 0.0f) {
        return; // every point is the same: nothing can separate them
    }
    const auto coordinate = [this, axis](std::int32_t i) {
        return Axis(points_[static_cast<std::size_t>(i)], axis);
    };
    const float split = (Axis(tight.min, axis) + Axis(tight.max, axis)) * 0.5f;
    auto middle = std::partition(first, last, [&](std::int32_t i) { return coordinate(i) < split; });
    if (middle == first) {
        // The middle rounded onto the lowest point: that point joins the negative side.
        middle = std::partition(first, last, [&](std::int32_t i) { return coordinate(i) <= split; });
    }
    KDNode negative;
    negative.start = node.start;
    negative.end = static_cast<std::int32_t>(middle - permutation_.begin());
    negative.bounds = node.bounds;
    SetAxis(negative.bounds.max, axis, split);
    KDNode positive;
    positive.start = negative.end;
    positive.end = node.end;
    positive.bounds = node.bounds;
    SetAxis(positive.bounds.min, axis, split);

    node.partitionAxis = axis;
    node.partitionCordinate = split;
    node.negativeChild = static_cast<std::int32_t>(nodes_.size());
    node.positiveChild = node.negativeChild + 1;
    nodes_[static_cast<std::size_t>(nodeIndex)] = node;
    nodes_.push_back(negative);
    nodes_.push_back(positive);
}

} // namespace Engine
