#pragma once
// The spatial questions asked of a paint grid's k-d tree: points within a radius, a hollow sphere, a
// capsule or a box (breadth-first), and the k nearest points, optionally only those a filter admits, and
// the single nearest point (best-first). Positions are in the grid's own space; distances are squared.
// Every query appends to the caller's lists without clearing them. A query object is reusable and serves
// one caller at a time; once warmed up it allocates nothing. Main thread.

#include "engine/kdtree/KDHeaps.h"
#include "engine/kdtree/KDTree.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vorn::Gameplay::Painting {

/// Decides, by point index, which points a filtered query may return.
class IKDNodeFilter {
public:
    virtual ~IKDNodeFilter() = default;
    virtual bool IsNodeIncluded(std::int32_t nodeIdx) = 0;
};

/// One queued visit: a node and the point of its region taken as nearest to the query.
struct KDQueryNode {
    const Engine::KDNode* node = nullptr;
    Engine::Vector3 tempClosestPoint;
    /// Squared distance from tempClosestPoint to the query position (best-first queries only).
    float distance = 0.0f;

    KDQueryNode() = default;
    KDQueryNode(const Engine::KDNode* visited, const Engine::Vector3& closest)
        : node(visited), tempClosestPoint(closest) {}
};

class KDQuery {
public:
    using Tree = Engine::KDTree;
    using Vector3 = Engine::Vector3;

    explicit KDQuery(int queryNodesContainersInitialSize = 2048);

    void Radius(const Tree& tree, const Vector3& queryPosition, float queryRadius,
                std::vector<std::int32_t>& resultIndices);
    void HollowRadius(const Tree& tree, const Vector3& queryPosition, float minRadius, float maxRadius,
                      std::vector<std::int32_t>& resultIndices);
    void Capsule(const Tree& tree, const Vector3& capsulePosA, const Vector3& capsulePosB, float queryRadius,
                 std::vector<std::int32_t>& resultIndices);
    void Interval(const Tree& tree, const Vector3& min, const Vector3& max,
                  std::vector<std::int32_t>& resultIndices);
    /// The k nearest, farthest first (the nearest last).
    void KNearest(const Tree& tree, const Vector3& queryPosition, int k,
                  std::vector<std::int32_t>& resultIndices, std::vector<float>* resultDistances = nullptr);
    void KNearestWithFilter(const Tree& tree, const Vector3& queryPosition, int k, IKDNodeFilter& filter,
                            std::vector<std::int32_t>& resultIndices,
                            std::vector<float>* resultDistances = nullptr);
    /// Index 0 and an infinite distance on an empty tree; among equal distances the point met last.
    void ClosestPoint(const Tree& tree, const Vector3& queryPosition, std::int32_t& resultIndex,
                      float& resultDistance);

    static bool IsInsideCapsule(const Vector3& a, const Vector3& b, float squaredRadius, const Vector3& point,
                                const Vector3& ab, float abSqrMag);
    static Vector3 ClosestPointOnLineSegment(const Vector3& a, const Vector3& b, const Vector3& p,
                                             const Vector3& aB, float abSqrMag);

    /// Hands the box of every node the last query visited, in visit order, to `draw`, coloured from green
    /// (first) to red (last) at a quarter opacity.
    void DrawLastQuery(const std::function<void(const Engine::Bounds&, const Engine::Color&)>& draw) const;

private:
    struct CachedHeap {
        int k;
        Engine::KSmallestHeap heap;
    };

    void Reset();
    KDQueryNode& PushToQueue(const Engine::KDNode* node, const Vector3& tempClosestPoint);
    void PushToHeap(const Engine::KDNode* node, const Vector3& tempClosestPoint,
                    const Vector3& queryPosition);
    KDQueryNode PopFromQueue() { return queueArray[static_cast<std::size_t>(queryIndex++)]; }
    KDQueryNode PopFromHeap() { return minHeap.Pop(); }
    int LeftToProcess() const { return count - queryIndex; }
    Engine::KSmallestHeap& HeapFor(int k);
    /// The range queries' walk: the near child always, the far child when it holds points and
    /// `farPasses(farIsPositive, closest, axis, split)` lets it; `leaf` takes each leaf visited.
    template <class FarPasses, class Leaf>
    void BreadthFirst(const Tree& tree, const Vector3& center, FarPasses&& farPasses, Leaf&& leaf);
    /// The nearest-point queries' walk: visits nearest first, skipping those farther than `limit()`.
    template <class Limit, class Leaf>
    void BestFirst(const Tree& tree, const Vector3& queryPosition, Limit&& limit, Leaf&& leaf);
    template <class Admit>
    void KNearestWalk(const Tree& tree, const Vector3& queryPosition, int k, Admit&& admit,
                      std::vector<std::int32_t>& resultIndices, std::vector<float>* resultDistances);

    std::vector<KDQueryNode> queueArray;
    Engine::KDMinHeap<KDQueryNode> minHeap;
    int count = 0;
    int queryIndex = 0;
    std::vector<CachedHeap> _heaps;
};

} // namespace Vorn::Gameplay::Painting
