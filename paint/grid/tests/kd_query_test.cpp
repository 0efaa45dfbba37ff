// The k-d tree queries against brute force over seeded clouds, and the edges where an exact distance,
// a degenerate capsule, an empty tree or a refusing filter decide.

#include "paint/grid/KDQuery.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::KDTree;
using Engine::Vector3;
using Indices = std::vector<std::int32_t>;

// A flat cloud: x and z span -8 to 8, y only -2 to 2. The seed fixes the sequence, so a failing
// case can be run again. Snapping puts points on a lattice, which brings equal distances and
// coinciding points.
std::vector<Vector3> Cloud(unsigned seed, int count, float snap) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-8.0f, 8.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        Vector3 p(coordinate(random), coordinate(random) * 0.25f, coordinate(random));
        // Zero means unsnapped, and the test also keeps the division below from dividing by zero.
        if (snap > 0.0f) {
            // With a snap of 0.5, 2.3 becomes 4.6 steps, rounds to 5 and lands on 2.5.
            p = {std::round(p.x / snap) * snap, std::round(p.y / snap) * snap, std::round(p.z / snap) * snap};
        }
        points.push_back(p);
    }
    return points;
}

// Range queries promise no order, so their results are compared as sets. A set hides repeated
// indices, which therefore need a check of their own.
std::set<std::int32_t> AsSet(const Indices& indices) {
    return {indices.begin(), indices.end()};
}

// The reference answer: tests every point in turn and keeps the indices, which match the tree's
// because the tree is built from the same vector.
template <class Keep>
std::set<std::int32_t> BruteForce(const std::vector<Vector3>& points, Keep&& keep) {
    std::set<std::int32_t> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep(points[i])) {
            kept.insert(static_cast<std::int32_t>(i));
        }
    }
    return kept;
}

struct CloudCase {
    unsigned seed;
    int count;
    float snap;
};

class KDQueryCloudTest : public ::testing::TestWithParam<CloudCase> {
protected:
    // Probes reach to 10 in x and z, beyond the cloud's 8, so queries may also start outside it.
    // They use a seed of their own, apart from the cloud's.
    void SetUp() override {
        points = Cloud(GetParam().seed, GetParam().count, GetParam().snap);
        tree.Build(points);
        std::mt19937 random(GetParam().seed + 100);
        std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f);
        for (int i = 0; i < 25; ++i) {
            probes.emplace_back(coordinate(random), coordinate(random) * 0.25f, coordinate(random));
        }
    }
    std::vector<Vector3> points;
    KDTree tree;
    std::vector<Vector3> probes;
    KDQuery query{4}; // small, so the pool must grow
};

TEST_P(KDQueryCloudTest, RangeQueriesFindWhatBruteForceFinds) {
    for (const Vector3& q : probes) {
        // Radius 0 is kept in the list: each shape must cope with having no extent, or, for the
        // capsule, with being a bare segment.
        for (const float r : {0.0f, 0.5f, 1.3f, 4.0f}) {
            Indices found;
            query.Radius(tree, q, r, found);
            EXPECT_EQ(found.size(), AsSet(found).size()) << "no point twice";
            // Compares squared lengths and includes equality, so a point exactly on the sphere
            // counts.
            EXPECT_EQ(AsSet(found),
                      BruteForce(points, [&](const Vector3& p) { return r * r >= (p - q).SqrMagnitude(); }));

            found.clear();
            // The inner radius is half the outer one, hence the factor 0.25 on the squared
            // distance below. Halving is exact in binary floats, so both sides agree on the inner
            // boundary, which counts as inside.
            query.HollowRadius(tree, q, r * 0.5f, r, found);
            EXPECT_EQ(AsSet(found), BruteForce(points, [&](const Vector3& p) {
                          const float d = (p - q).SqrMagnitude();
                          return r * r >= d && r * r * 0.25f <= d;
                      }));

            const Vector3 b = q + Vector3(3.0f, 0.5f, -2.0f);
            found.clear();
            query.Capsule(tree, q, b, r, found);
            const Vector3 ab = b - q;
            // Uses the query's own point test, so this comparison checks that the tree skips no
            // node it needs, not the capsule's geometry.
            EXPECT_EQ(AsSet(found), BruteForce(points, [&](const Vector3& p) {
                          return KDQuery::IsInsideCapsule(q, b, r * r, p, ab, ab.SqrMagnitude());
                      }));

            // Reaches a different distance on each side and axis, so swapped bounds or axes would
            // show. For r = 4 it runs from -4, -2, -8 to +8, +4, +4 around the probe.
            const Vector3 lo = q - Vector3(r, r * 0.5f, r * 2.0f);
            const Vector3 hi = q + Vector3(r * 2.0f, r, r);
            found.clear();
            query.Interval(tree, lo, hi, found);
            EXPECT_EQ(AsSet(found), BruteForce(points, [&](const Vector3& p) {
                          return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z &&
                                 p.z <= hi.z;
                      }));
        }
    }
}

TEST_P(KDQueryCloudTest, NearestQueriesComeOutFarthestFirstAsBruteForceRanksThem) {
    for (const Vector3& q : probes) {
        std::vector<float> all;
        for (const Vector3& p : points) {
            all.push_back((p - q).SqrMagnitude());
        }
        std::sort(all.begin(), all.end());
        // 40 exceeds the smallest cloud's 3 points, where all 3 must come back, and equals the
        // size of the second cloud.
        for (const int k : {1, 5, 40}) {
            Indices found;
            std::vector<float> distances;
            query.KNearest(tree, q, k, found, &distances);
            const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(k), points.size());
            ASSERT_EQ(found.size(), expected);
            ASSERT_EQ(distances.size(), expected);
            for (std::size_t i = 0; i < expected; ++i) {
                // The reference is sorted nearest first and the result farthest first, so the
                // ranks are mirrored: for k = 5, result 0 is compared with all[4] and result 4
                // with all[0]. Distances are compared and not indices, since tied points may come
                // in either order.
                EXPECT_FLOAT_EQ(distances[i], all[expected - 1 - i]) << "k " << k << " rank " << i;
                // Ties each distance to the index beside it; two lists that were right but out of
                // step would fail here.
                EXPECT_FLOAT_EQ((points[static_cast<std::size_t>(found[i])] - q).SqrMagnitude(),
                                distances[i]);
            }
        }
        // Starts at values no successful search can return, so an output left unwritten is
        // noticed.
        std::int32_t index = -1;
        float distance = -1.0f;
        query.ClosestPoint(tree, q, index, distance);
        EXPECT_FLOAT_EQ(distance, all.front());
        EXPECT_FLOAT_EQ((points[static_cast<std::size_t>(index)] - q).SqrMagnitude(), all.front());
    }
}

TEST_P(KDQueryCloudTest, AFilteredNearestQueryReturnsTheNearestAdmitted) {
    // The filter has to act during the search: taking the 3 nearest first and then dropping odd
    // indices could leave fewer than 3.
    struct EvenOnly : IKDNodeFilter {
        bool IsNodeIncluded(std::int32_t i) override { return i % 2 == 0; }
    } even;
    for (const Vector3& q : probes) {
        std::vector<float> admitted;
        // Steps by two to admit the same even indices as the filter. The cloud of 3 points admits
        // 0 and 2, so only two results are expected there.
        for (std::size_t i = 0; i < points.size(); i += 2) {
            admitted.push_back((points[i] - q).SqrMagnitude());
        }
        std::sort(admitted.begin(), admitted.end());
        Indices found;
        std::vector<float> distances;
        query.KNearestWithFilter(tree, q, 3, even, found, &distances);
        const std::size_t expected = std::min<std::size_t>(3, admitted.size());
        ASSERT_EQ(found.size(), expected);
        for (std::size_t i = 0; i < expected; ++i) {
            EXPECT_EQ(found[i] % 2, 0);
            EXPECT_FLOAT_EQ(distances[i], admitted[expected - 1 - i]);
        }
    }
}

// The last cloud has at most 17 x 5 x 17 = 1445 lattice positions for 3000 points, so many
// coincide.
INSTANTIATE_TEST_SUITE_P(Clouds, KDQueryCloudTest,
                         ::testing::Values(CloudCase{1, 3, 0.0f}, CloudCase{2, 40, 0.0f},
                                           CloudCase{3, 1500, 0.0f}, CloudCase{4, 1500, 0.5f},
                                           CloudCase{5, 3000, 1.0f}));

TEST(KDQueryEdgeTest, ExactDistancesDegenerateShapesAndEmptyTrees) {
    // Small whole coordinates keep the squared distances exact, so the boundary checks do not hang
    // on rounding.
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {0, 0, 3}};
    const KDTree tree(points);
    KDQuery query;
    Indices found;

    query.Radius(tree, {0, 0, 0}, 2.0f, found);
    EXPECT_EQ(AsSet(found), (std::set<std::int32_t>{0, 1})) << "a point exactly at r is inside";

    found.clear();
    query.HollowRadius(tree, {0, 0, 0}, 0.0f, 3.0f, found);
    Indices plain;
    query.Radius(tree, {0, 0, 0}, 3.0f, plain);
    EXPECT_EQ(AsSet(found), AsSet(plain)) << "a hollow sphere from 0 is a sphere";

    found.clear();
    // The axis has length zero, so a projection onto it would divide by zero. Point 1 is exactly 1
    // away and counts; the others are farther.
    query.Capsule(tree, {2, 0, 1}, {2, 0, 1}, 1.0f, found);
    EXPECT_EQ(AsSet(found), (std::set<std::int32_t>{1})) << "A = B is a sphere around A";

    found.clear();
    // The box is flat in y, and a box without thickness still holds the points in its plane.
    query.Interval(tree, {0, 0, 0}, {2, 0, 3}, found);
    EXPECT_EQ(AsSet(found), (std::set<std::int32_t>{0, 1, 2})) << "points on the box's faces count";

    const std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}};
    const KDTree pair(two);
    found.clear();
    // The distances are 0.1 and 0.9. Asking for 3 of 2 points returns both without padding.
    query.KNearest(pair, {0.1f, 0, 0}, 3, found);
    EXPECT_EQ(found, (Indices{1, 0})) << "both, farther first";
    found.clear();
    query.KNearest(pair, {0.1f, 0, 0}, 1, found);
    EXPECT_EQ(found, (Indices{0}));

    struct Nothing : IKDNodeFilter {
        bool IsNodeIncluded(std::int32_t) override { return false; }
    } nothing;
    found.clear();
    query.KNearestWithFilter(tree, {0, 0, 0}, 2, nothing, found);
    EXPECT_TRUE(found.empty());

    // An empty tree still writes both outputs: the 7 becomes 0, which names no point here, so the
    // infinite distance is what tells a caller that nothing was found.
    const KDTree empty(std::span<const Vector3>{});
    std::int32_t index = 7;
    float distance = 0.0f;
    query.ClosestPoint(empty, {1, 2, 3}, index, distance);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(distance, std::numeric_limits<float>::infinity());

    // Results are appended: the caller clears its lists.
    Indices kept{42};
    query.Radius(tree, {0, 0, 0}, 0.5f, kept);
    EXPECT_EQ(kept, (Indices{42, 0}));
}

TEST(KDQueryEdgeTest, TheLastQuerysVisitsAreDrawnGreenToRed) {
    const std::vector<Vector3> points = Cloud(8, 200, 0.0f);
    const KDTree tree(points);
    KDQuery query;
    Indices found;
    // DrawLastQuery reads what this query left behind, so a query has to run first.
    query.Radius(tree, {0, 0, 0}, 2.0f, found);
    std::vector<Engine::Color> colours;
    query.DrawLastQuery(
        [&](const Engine::Bounds&, const Engine::Color& colour) { colours.push_back(colour); });
    // With a single visit the first and last colours could not differ, so at least two are
    // required.
    ASSERT_GE(colours.size(), 2u);
    EXPECT_EQ(colours.front(), Engine::Color(0.0f, 1.0f, 0.0f, 0.25f));
    EXPECT_EQ(colours.back(), Engine::Color(1.0f, 0.0f, 0.0f, 0.25f));
}

} // namespace
} // namespace Vorn::Gameplay::Painting
