// The k-d tree's shape over seeded clouds (every point in exactly one leaf, leaves small, children
// splitting their parent's range at its coordinate, boxes enclosing their points) and its two heaps.

#include "engine/kdtree/KDHeaps.h"
#include "engine/kdtree/KDTree.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Engine {
namespace {

float At(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool Encloses(const KDBounds& box, const Vector3& p) {
    return box.min.x <= p.x && p.x <= box.max.x && box.min.y <= p.y && p.y <= box.max.y && box.min.z <= p.z &&
           p.z <= box.max.z;
}

std::vector<Vector3> Cloud(unsigned seed, int count, float snap) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        Vector3 p(coordinate(random), coordinate(random) * 0.1f, coordinate(random));
        if (snap > 0.0f) { // many equal coordinates, as a grid's lattice has
            p = {std::round(p.x / snap) * snap, std::round(p.y / snap) * snap, std::round(p.z / snap) * snap};
        }
        points.push_back(p);
    }
    return points;
}

void ExpectWellFormed(const KDTree& tree, int leafSize) {
    const auto points = tree.points();
    std::vector<int> seen(points.size(), 0);
    std::vector<std::int32_t> pending{0};
    while (!pending.empty()) {
        const KDNode& node = tree.Node(pending.back());
        pending.pop_back();
        for (std::int32_t i = node.start; i < node.end; ++i) {
            const Vector3& p =
                points[static_cast<std::size_t>(tree.permutation()[static_cast<std::size_t>(i)])];
            ASSERT_TRUE(Encloses(node.bounds, p));
        }
        if (node.Leaf()) {
            for (std::int32_t i = node.start; i < node.end; ++i) {
                ++seen[static_cast<std::size_t>(tree.permutation()[static_cast<std::size_t>(i)])];
            }
            if (node.Count() > leafSize) { // only a leaf of equal points may be larger
                const Vector3& first = points[static_cast<std::size_t>(
                    tree.permutation()[static_cast<std::size_t>(node.start)])];
                for (std::int32_t i = node.start; i < node.end; ++i) {
                    EXPECT_EQ(
                        points[static_cast<std::size_t>(tree.permutation()[static_cast<std::size_t>(i)])],
                        first);
                }
            }
            continue;
        }
        const KDNode& negative = tree.Node(node.negativeChild);
        const KDNode& positive = tree.Node(node.positiveChild);
        ASSERT_EQ(negative.start, node.start);
        ASSERT_EQ(negative.end, positive.start);
        ASSERT_EQ(positive.end, node.end);
        EXPECT_GT(negative.Count(), 0);
        EXPECT_GT(positive.Count(), 0);
        for (std::int32_t i = node.start; i < node.end; ++i) {
            const float c =
                At(points[static_cast<std::size_t>(tree.permutation()[static_cast<std::size_t>(i)])],
                   node.partitionAxis);
            if (i < negative.end) {
                EXPECT_LE(c, node.partitionCordinate);
            } else {
                EXPECT_GE(c, node.partitionCordinate);
            }
        }
        pending.push_back(node.negativeChild);
        pending.push_back(node.positiveChild);
    }
    for (int count : seen) {
        ASSERT_EQ(count, 1);
    }
}

struct CloudCase {
    unsigned seed;
    int count;
    float snap;
    int leafSize;
};

class KDTreeShapeTest : public ::testing::TestWithParam<CloudCase> {};

TEST_P(KDTreeShapeTest, EveryPointStandsInOneSmallLeafInsideEveryBoxOnItsWay) {
    const CloudCase& c = GetParam();
    const std::vector<Vector3> points = Cloud(c.seed, c.count, c.snap);
    const KDTree tree(points, c.leafSize);
    ExpectWellFormed(tree, c.leafSize);
}

INSTANTIATE_TEST_SUITE_P(Clouds, KDTreeShapeTest,
                         ::testing::Values(CloudCase{1, 1, 0.0f, 16}, CloudCase{2, 16, 0.0f, 16},
                                           CloudCase{3, 17, 0.0f, 16}, CloudCase{4, 2000, 0.0f, 16},
                                           CloudCase{5, 2000, 0.5f, 16}, CloudCase{6, 5000, 2.0f, 32},
                                           CloudCase{7, 300, 0.0f, 1}));

TEST(KDTreeTest, AnEmptyArrayIsOneEmptyLeafAndEqualPointsStayTogether) {
    const KDTree empty(std::span<const Vector3>{});
    EXPECT_TRUE(empty.RootNode().Leaf());
    EXPECT_EQ(empty.RootNode().Count(), 0);

    const std::vector<Vector3> same(100, Vector3(1.0f, 2.0f, 3.0f));
    const KDTree stacked(same);
    EXPECT_TRUE(stacked.RootNode().Leaf()) << "no split separates equal points";
    EXPECT_EQ(stacked.RootNode().Count(), 100);

    // Two points one float step apart still split.
    std::vector<Vector3> close(20, Vector3(1.0f, 0.0f, 0.0f));
    close[7].x = std::nextafter(1.0f, 2.0f);
    const KDTree tight(close, 4);
    ExpectWellFormed(tight, 4);
    EXPECT_FALSE(tight.RootNode().Leaf());
}

TEST(KSmallestHeapTest, KeepsTheKSmallestATieReplacingTheLargestAndFlushesFarthestFirst) {
    KSmallestHeap heap(3);
    for (const auto& [index, distance] :
         std::vector<std::pair<int, float>>{{0, 5}, {1, 1}, {2, 9}, {3, 4}, {4, 7}}) {
        heap.PushObj(index, distance);
    }
    EXPECT_TRUE(heap.Full());
    EXPECT_FLOAT_EQ(heap.HeadValue(), 5.0f);
    heap.PushObj(5, 5.0f); // equal to the largest: it replaces it
    heap.PushObj(6, 5.5f); // larger than the largest: dropped
    std::vector<std::int32_t> indices;
    std::vector<float> distances;
    heap.FlushResult(indices, &distances);
    EXPECT_EQ(indices, (std::vector<std::int32_t>{5, 3, 1}));
    EXPECT_EQ(distances, (std::vector<float>{5, 4, 1}));
    EXPECT_EQ(heap.Count(), 0u);
}

TEST(KDMinHeapTest, PopsNearestFirst) {
    struct Item {
        int id;
        float distance;
    };
    KDMinHeap<Item> heap(2);
    std::mt19937 random(9);
    std::vector<float> pushed;
    for (int i = 0; i < 200; ++i) {
        const float d = std::uniform_real_distribution<float>(0.0f, 100.0f)(random);
        pushed.push_back(d);
        heap.Push({i, d});
    }
    std::sort(pushed.begin(), pushed.end());
    for (float expected : pushed) {
        ASSERT_FALSE(heap.Empty());
        EXPECT_FLOAT_EQ(heap.Pop().distance, expected);
    }
    EXPECT_TRUE(heap.Empty());
}

} // namespace
} // namespace Engine
