/*
 * Answers range and nearest-point questions by walking a k-d tree without recursion. Each visit
 * carries a node and a closest point; SidesOf splits it into a near and a far child, and the far
 * one gets its closest point moved onto the split. Range queries take visits from a plain queue
 * and drop far children that their shape cannot reach, while nearest queries take them from a heap
 * and skip those beyond a shrinking limit. Both kinds record their nodes in queueArray, which
 * DrawLastQuery reads afterwards. All queries share this state, so one must finish before the next
 * begins on the same object.
 */
#include "paint/grid/KDQuery.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::KDNode;
using Engine::Vector3;

float& Coordinate(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

float Coordinate(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

float SqrDistance(const Vector3& a, const Vector3& b) {
    return (a - b).SqrMagnitude();
}

constexpr float Infinity = std::numeric_limits<float>::infinity();

/// An inner node's two children as a visit sees them: the one on the visit's side of the split, and the
/// other with the visit's closest point moved onto the split.
struct Sides {
    // Both are references into the tree, so the tree must stay unchanged while a walk runs.
    const KDNode& near;
    const KDNode& far;
    bool farIsPositive;
    Vector3 farClosest;
    int axis;
    float split;
};

// With a closest point of (1, 2, 0), axis 0 and split 3, 1 - 3 is negative: the negative child is
// near, the positive one is far, and the far closest point becomes (3, 2, 0). A point exactly on
// the split counts as positive.
Sides SidesOf(const Engine::KDTree& tree, const KDQueryNode& visit) {
    const KDNode& node = *visit.node;
    const int axis = node.partitionAxis;
    const float split = node.partitionCordinate;
    const bool nearIsNegative = Coordinate(visit.tempClosestPoint, axis) - split < 0.0f;
    Vector3 farClosest = visit.tempClosestPoint;
    // Only the split axis moves; offsets gained on the other axes at earlier splits are kept, so
    // the distance to a far region adds up over all axes.
    Coordinate(farClosest, axis) = split;
    return {tree.Node(nearIsNegative ? node.negativeChild : node.positiveChild),
            tree.Node(nearIsNegative ? node.positiveChild : node.negativeChild),
            nearIsNegative,
            farClosest,
            axis,
            split};
}

} // namespace

// At least one slot is needed because PushToQueue grows the array by doubling, and doubling zero
// would stay zero.
KDQuery::KDQuery(int queryNodesContainersInitialSize)
    : queueArray(static_cast<std::size_t>(std::max(1, queryNodesContainersInitialSize))),
      minHeap(static_cast<std::size_t>(std::max(1, queryNodesContainersInitialSize))) {}

// The buffers keep their size, so later queries reuse them. BreadthFirst calls this itself;
// BestFirst leaves it to its callers.
void KDQuery::Reset() {
    count = 0;
    queryIndex = 0;
    minHeap.Clear();
}

// The returned reference holds only until the next push, which may move the array. count never
// goes down within a query, so popped records stay in place for DrawLastQuery.
KDQueryNode& KDQuery::PushToQueue(const KDNode* node, const Vector3& tempClosestPoint) {
    if (static_cast<std::size_t>(count) == queueArray.size()) {
        queueArray.resize(queueArray.size() * 2);
    }
    KDQueryNode& record = queueArray[static_cast<std::size_t>(count++)];
    record = KDQueryNode(node, tempClosestPoint);
    return record;
}

// The record goes into both containers: the heap decides the order of visits, the array keeps the
// history. That history is in push order and includes nodes the walk later skips.
void KDQuery::PushToHeap(const KDNode* node, const Vector3& tempClosestPoint, const Vector3& queryPosition) {
    KDQueryNode& record = PushToQueue(node, tempClosestPoint);
    record.distance = SqrDistance(tempClosestPoint, queryPosition);
    minHeap.Push(record);
}

// Keeps one heap for each distinct k and empties it before reuse. The reference is good until a
// call with a new k, which may move the list.
Engine::KSmallestHeap& KDQuery::HeapFor(int k) {
    for (CachedHeap& cached : _heaps) {
        if (cached.k == k) {
            cached.heap.Clear();
            return cached.heap;
        }
    }
    _heaps.push_back({k, Engine::KSmallestHeap(k)});
    return _heaps.back().heap;
}

// The starting closest point is the centre clamped to the root's box, so a centre outside the tree
// still leads to the nearest side first. The near child goes in untested; a leaf it leads to may
// lie outside the query, which is why the leaf callbacks check their points.
template <class FarPasses, class Leaf>
void KDQuery::BreadthFirst(const Tree& tree, const Vector3& center, FarPasses&& farPasses, Leaf&& leaf) {
    Reset();
    PushToQueue(&tree.RootNode(), tree.RootNode().bounds.ClosestPoint(center));
    while (LeftToProcess() > 0) {
        // Taken as a copy, because the pushes below may resize the array it came from.
        const KDQueryNode visit = PopFromQueue();
        const KDNode& node = *visit.node;
        if (node.Leaf()) {
            leaf(node);
            continue;
        }
        const Sides sides = SidesOf(tree, visit);
        PushToQueue(&sides.near, visit.tempClosestPoint);
        if (sides.far.Count() > 0 &&
            farPasses(sides.farIsPositive, sides.farClosest, sides.axis, sides.split)) {
            PushToQueue(&sides.far, sides.farClosest);
        }
    }
}

// The caller must have called Reset, or visits left in the heap by an earlier query would be
// walked as well.
template <class Limit, class Leaf>
void KDQuery::BestFirst(const Tree& tree, const Vector3& queryPosition, Limit&& limit, Leaf&& leaf) {
    PushToHeap(&tree.RootNode(), tree.RootNode().bounds.ClosestPoint(queryPosition), queryPosition);
    while (!minHeap.Empty()) {
        const KDQueryNode visit = PopFromHeap();
        // The limit is asked for again at each visit because leaves lower it as they find points.
        // The test is strict, so a node at exactly the limit is still opened and ties inside it
        // are seen.
        if (visit.distance > limit()) {
            continue;
        }
        const KDNode& node = *visit.node;
        if (node.Leaf()) {
            leaf(node);
            continue;
        }
        // No far-child test beyond holding points: the heap's order does the pruning.
        const Sides sides = SidesOf(tree, visit);
        PushToHeap(&sides.near, visit.tempClosestPoint, queryPosition);
        if (sides.far.Count() > 0) {
            PushToHeap(&sides.far, sides.farClosest, queryPosition);
        }
    }
}

void KDQuery::Radius(const Tree& tree, const Vector3& queryPosition, float queryRadius,
                     std::vector<std::int32_t>& resultIndices) {
    // A squared distance is never below zero, so an inner radius of 0 excludes nothing.
    HollowRadius(tree, queryPosition, 0.0f, queryRadius, resultIndices);
}

void KDQuery::HollowRadius(const Tree& tree, const Vector3& queryPosition, float minRadius, float maxRadius,
                           std::vector<std::int32_t>& resultIndices) {
    const float maxSqr = maxRadius * maxRadius;
    const float minSqr = minRadius * minRadius;
    const auto points = tree.points();
    const auto& permutation = tree.permutation();
    // Only the outer radius prunes nodes; the inner one is checked point by point, so regions
    // inside the hollow are still walked. With maxRadius 2, a far region whose closest point is 3
    // away gives 9 against 4 and is skipped. Both radii are inclusive.
    BreadthFirst(
        tree, queryPosition,
        [&](bool, const Vector3& moved, int, float) { return maxSqr >= SqrDistance(moved, queryPosition); },
        [&](const KDNode& node) {
            for (std::int32_t i = node.start; i < node.end; ++i) {
                const std::int32_t index = permutation[static_cast<std::size_t>(i)];
                const float d = SqrDistance(points[static_cast<std::size_t>(index)], queryPosition);
                if (maxSqr >= d && minSqr <= d) {
                    resultIndices.push_back(index);
                }
            }
        });
}

void KDQuery::Capsule(const Tree& tree, const Vector3& capsulePosA, const Vector3& capsulePosB,
                      float queryRadius, std::vector<std::int32_t>& resultIndices) {
    const Vector3 ab = capsulePosB - capsulePosA;
    const float abSqrMag = ab.SqrMagnitude();
    const float squaredRadius = queryRadius * queryRadius;
    const auto points = tree.points();
    const auto& permutation = tree.permutation();
    BreadthFirst(
        tree, (capsulePosA + capsulePosB) * 0.5f,
        [&](bool farIsPositive, const Vector3&, int axis, float split) {
            // Compares the split with the segment's extent on this axis, widened by the radius.
            // For ends at 1 and 4 and radius 1, a positive far side is visited for a split at 5
            // but not at 6. This may let in regions that miss the capsule, and the exact test in
            // the leaf sorts out their points.
            const float a = Coordinate(capsulePosA, axis);
            const float b = Coordinate(capsulePosB, axis);
            return farIsPositive ? split <= std::max(a, b) + queryRadius
                                 : split >= std::min(a, b) - queryRadius;
        },
        [&](const KDNode& node) {
            for (std::int32_t i = node.start; i < node.end; ++i) {
                const std::int32_t index = permutation[static_cast<std::size_t>(i)];
                if (IsInsideCapsule(capsulePosA, capsulePosB, squaredRadius,
                                    points[static_cast<std::size_t>(index)], ab, abSqrMag)) {
                    resultIndices.push_back(index);
                }
            }
        });
}

void KDQuery::Interval(const Tree& tree, const Vector3& min, const Vector3& max,
                       std::vector<std::int32_t>& resultIndices) {
    const auto points = tree.points();
    const auto& permutation = tree.permutation();
    // All six faces are inclusive, so adjacent boxes both return a point that lies on their common
    // face.
    const auto inside = [&](const Vector3& p) {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z && p.z <= max.z;
    };
    BreadthFirst(
        tree, (min + max) * 0.5f,
        [&](bool farIsPositive, const Vector3&, int axis, float split) {
            // The walk starts at the box's centre, so the far side matters only if the box reaches
            // the split: with max at 2, a positive far side is visited for a split at 2 but not at
            // 2.5.
            return farIsPositive ? split <= Coordinate(max, axis) : split >= Coordinate(min, axis);
        },
        [&](const KDNode& node) {
            // If both corners of the leaf's box are inside, everything between them is too, and
            // the test for each point can be skipped.
            const bool whole = inside(node.bounds.min) && inside(node.bounds.max);
            for (std::int32_t i = node.start; i < node.end; ++i) {
                const std::int32_t index = permutation[static_cast<std::size_t>(i)];
                if (whole || inside(points[static_cast<std::size_t>(index)])) {
                    resultIndices.push_back(index);
                }
            }
        });
}

// Until k points are admitted the limit stays infinite and nothing is pruned, so with fewer than k
// candidates the walk covers every node that holds points.
template <class Admit>
void KDQuery::KNearestWalk(const Tree& tree, const Vector3& queryPosition, int k, Admit&& admit,
                           std::vector<std::int32_t>& resultIndices, std::vector<float>* resultDistances) {
    Reset();
    Engine::KSmallestHeap& heap = HeapFor(k);
    float limit = Infinity;
    const auto points = tree.points();
    const auto& permutation = tree.permutation();
    BestFirst(
        tree, queryPosition, [&limit] { return limit; },
        [&](const KDNode& node) {
            for (std::int32_t i = node.start; i < node.end; ++i) {
                const std::int32_t index = permutation[static_cast<std::size_t>(i)];
                const float d = SqrDistance(points[static_cast<std::size_t>(index)], queryPosition);
                // Distance is tested first, so the filter is not asked about points that are
                // already too far away.
                if (d <= limit && admit(index)) {
                    heap.PushObj(index, d);
                    // For k = 2 and squared distances 9, 4 and 1 in that order, the limit becomes
                    // 9 after the second point; the third pushes out the 9 and lowers it to 4.
                    if (heap.Full()) {
                        limit = heap.HeadValue();
                    }
                }
            }
        });
    heap.FlushResult(resultIndices, resultDistances);
}

void KDQuery::KNearest(const Tree& tree, const Vector3& queryPosition, int k,
                       std::vector<std::int32_t>& resultIndices, std::vector<float>* resultDistances) {
    KNearestWalk(
        tree, queryPosition, k, [](std::int32_t) { return true; }, resultIndices, resultDistances);
}

// Rejected points never enter the heap and so do not tighten the limit; a strict filter therefore
// makes the search reach further out.
void KDQuery::KNearestWithFilter(const Tree& tree, const Vector3& queryPosition, int k, IKDNodeFilter& filter,
                                 std::vector<std::int32_t>& resultIndices,
                                 std::vector<float>* resultDistances) {
    KNearestWalk(
        tree, queryPosition, k, [&filter](std::int32_t index) { return filter.IsNodeIncluded(index); },
        resultIndices, resultDistances);
}

void KDQuery::ClosestPoint(const Tree& tree, const Vector3& queryPosition, std::int32_t& resultIndex,
                           float& resultDistance) {
    // Set before the empty check so that both outputs are defined on every path. Since 0 is also a
    // valid index, a caller has to tell an empty tree by the infinite distance.
    resultIndex = 0;
    resultDistance = Infinity;
    Reset();
    if (tree.points().empty()) {
        return;
    }
    const auto points = tree.points();
    const auto& permutation = tree.permutation();
    // The output distance doubles as the pruning limit: each closer point written to it narrows
    // the rest of the walk.
    BestFirst(
        tree, queryPosition, [&resultDistance] { return resultDistance; },
        [&](const KDNode& node) {
            for (std::int32_t i = node.start; i < node.end; ++i) {
                const std::int32_t index = permutation[static_cast<std::size_t>(i)];
                const float d = SqrDistance(points[static_cast<std::size_t>(index)], queryPosition);
                if (d <= resultDistance) {
                    resultIndex = index;
                    resultDistance = d;
                }
            }
        });
}

// aB must be b - a and abSqrMag its squared length; callers pass them in so that they are worked
// out once per query. For a = (0, 0, 0), b = (4, 0, 0) and p = (1, 3, 0), t is 4 / 16 = 0.25 and
// the result is (1, 0, 0); with p.x = 6, t is 1.5 and the result is b.
Vector3 KDQuery::ClosestPointOnLineSegment(const Vector3& a, const Vector3& b, const Vector3& p,
                                           const Vector3& aB, float abSqrMag) {
    // A segment of no length would divide by zero below; the capsule then acts as a sphere around
    // a.
    if (abSqrMag == 0.0f) {
        return a;
    }
    const float t = Vector3::Dot(p - a, aB) / abSqrMag;
    if (t < 0.0f) {
        return a;
    }
    if (t > 1.0f) {
        return b;
    }
    return a + aB * t;
}

// Takes the radius already squared: for radius 3 pass 9. A point exactly on the surface counts as
// inside.
bool KDQuery::IsInsideCapsule(const Vector3& a, const Vector3& b, float squaredRadius, const Vector3& point,
                              const Vector3& ab, float abSqrMag) {
    return squaredRadius >= SqrDistance(ClosestPointOnLineSegment(a, b, point, ab, abSqrMag), point);
}

// Reads node pointers kept from the last query, so that query's tree must still exist and be
// unchanged.
void KDQuery::DrawLastQuery(
    const std::function<void(const Engine::Bounds&, const Engine::Color&)>& draw) const {
    for (int i = 0; i < count; ++i) {
        // Three nodes give t = 0, 0.5 and 1; a single node takes 0, which avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        draw(queueArray[static_cast<std::size_t>(i)].node->bounds.ToBounds(),
             Engine::Color(t, 1.0f - t, 0.0f, 0.25f));
    }
}

} // namespace Vorn::Gameplay::Painting
