#pragma once
// One node of a k-d tree. A leaf holds the points whose indices stand in the tree's permutation at
// [start, end); an inner node splits that range between its children at `partitionCordinate` on its
// axis: the negative child's points lie at or below it, the positive child's at or above. A child may
// be empty. Children are indices into the tree's node list.

#include "engine/kdtree/KDBounds.h"

#include <cstdint>

namespace Engine {

struct KDNode {
    static constexpr std::int32_t LeafAxis = -1;
    static constexpr std::int32_t NoChild = -1;

    float partitionCordinate = 0.0f;
    /// 0 x, 1 y, 2 z; LeafAxis for a leaf.
    std::int32_t partitionAxis = LeafAxis;
    std::int32_t negativeChild = NoChild;
    std::int32_t positiveChild = NoChild;
    std::int32_t start = 0;
    std::int32_t end = 0;
    KDBounds bounds;

    std::int32_t Count() const { return end - start; }
    bool Leaf() const { return partitionAxis == LeafAxis; }
};

} // namespace Engine
