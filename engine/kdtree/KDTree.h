#pragma once
// A k-d tree over a point array: a list of nodes (the root first) and a permutation of the point
// indices, each node's points standing contiguously in it. A node's box is its region: the root's is the
// points' box, a child's its parent's cut at the split. The build splits a node at the middle of the
// longest side of its own points' box, until a node holds at most the leaf size (or only equal points).
// The points are not copied: the array must outlive the tree and stay unchanged. The queries that walk
// the tree live with their callers. Any thread; one builder at a time.

#include "engine/kdtree/KDNode.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class KDTree {
public:
    static constexpr int DefaultLeafSize = 16;

    KDTree() = default;
    explicit KDTree(std::span<const Vector3> points, int maxPointsPerLeaf = DefaultLeafSize) {
        Build(points, maxPointsPerLeaf);
    }

    /// Rebuilds the tree over `points`. An empty array gives a root leaf with no points and a zero box.
    void Build(std::span<const Vector3> points, int maxPointsPerLeaf = DefaultLeafSize);

    /// Points the tree at another array of the same points, after the one it was built over moved.
    void Rebind(std::span<const Vector3> points);

    std::span<const Vector3> points() const { return points_; }
    const std::vector<std::int32_t>& permutation() const { return permutation_; }
    const std::vector<KDNode>& nodes() const { return nodes_; }
    const KDNode& RootNode() const { return nodes_.front(); }
    const KDNode& Node(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }
    int maxPointsPerLeaf() const { return leafSize_; }

private:
    void Split(std::int32_t nodeIndex);

    std::span<const Vector3> points_;
    std::vector<std::int32_t> permutation_;
    std::vector<KDNode> nodes_{KDNode{}};
    int leafSize_ = DefaultLeafSize;
};

} // namespace Engine
