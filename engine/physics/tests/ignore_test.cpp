/*
 * Checks the bookkeeping of collider pairs that must not touch, at two levels. Table rows drive a
 * bare pair set through ignore, restore and forget steps and compare what is left with the row's
 * list. The lifetime tests go through the public physics calls on real objects, destroy colliders
 * in several ways and read the pair count of the shared physics world. Most counts after a
 * destruction are read once a step has run, so that removal at frame end has happened too.
 */
#include "engine/physics/IgnoredPairs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::PhysicsTests {
namespace {

using Detail::IgnoredPairs;

// One step of a row. Forget takes a single id, so it leaves b at 0 and the loop doesn't read it.
struct Op {
    enum Kind { Ignore, Restore, Forget } kind;
    int a;
    int b = 0;
};

struct PairCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::pair<int, int>> ignored; // every pair of ids 1..4 not listed must touch
};

class IgnoredPairsTable : public ::testing::TestWithParam<PairCase> {};

TEST_P(IgnoredPairsTable, KeepsExactlyThePairsLeft) {
    const PairCase& c = GetParam();
    IgnoredPairs pairs;
    for (const Op& op : c.ops) {
        if (op.kind == Op::Forget) {
            pairs.Forget(op.a);
        } else {
            pairs.Set(op.a, op.b, op.kind == Op::Ignore);
        }
    }
    // The size check catches what the loop below can't: a pair stored twice, once per order, or
    // one with an id outside 1 to 4.
    EXPECT_EQ(pairs.size(), c.ignored.size());
    for (int a = 1; a <= 4; ++a) {
        for (int b = a; b <= 4; ++b) {
            bool expected = false;
            for (const auto& [x, y] : c.ignored) {
                // The order of ids carries no meaning, so a listed {3, 2} also matches a = 2, b =
                // 3.
                expected = expected || (x == a && y == b) || (x == b && y == a);
            }
            EXPECT_EQ(pairs.Contains(a, b), expected) << a << "-" << b;
            EXPECT_EQ(pairs.Contains(b, a), expected) << b << "-" << a;
        }
    }
    // Whatever is left goes when its ids go: nothing lingers behind.
    for (int id = 1; id <= 4; ++id) {
        pairs.Forget(id);
    }
    EXPECT_TRUE(pairs.empty());
}

// ForgetDropsEveryPairOfTheId stores 1-2, 1-3 and 2-3, and forgetting 1 leaves just 2-3.
// IgnoringTwiceIsOnePair shows that ignores aren't counted: one restore undoes two of them, given
// in either order.
INSTANTIATE_TEST_SUITE_P(
    Ops, IgnoredPairsTable,
    ::testing::Values(
        PairCase{"ForgetDropsEveryPairOfTheId",
                 {{Op::Ignore, 1, 2}, {Op::Ignore, 1, 3}, {Op::Ignore, 2, 3}, {Op::Forget, 1}},
                 {{2, 3}}},
        PairCase{"ForgetOfTheOtherSide", {{Op::Ignore, 1, 2}, {Op::Ignore, 3, 2}, {Op::Forget, 2}}, {}},
        PairCase{"ForgetOfAnUnknownIdKeepsAll", {{Op::Ignore, 1, 2}, {Op::Forget, 4}}, {{1, 2}}},
        PairCase{"IgnoringTwiceIsOnePair", {{Op::Ignore, 1, 2}, {Op::Ignore, 2, 1}, {Op::Restore, 1, 2}}, {}},
        PairCase{"RestoreThenForgetLeavesTheRest",
                 {{Op::Ignore, 1, 2}, {Op::Ignore, 1, 3}, {Op::Restore, 2, 1}, {Op::Forget, 2}},
                 {{1, 3}}},
        PairCase{"RestoringAnUnknownPair", {{Op::Ignore, 1, 2}, {Op::Restore, 3, 4}}, {{1, 2}}},
        PairCase{"PairWithItself", {{Op::Ignore, 1, 1}, {Op::Ignore, 1, 2}, {Op::Forget, 1}}, {}},
        PairCase{
            "ForgottenIdStartsClean", {{Op::Ignore, 1, 2}, {Op::Forget, 1}, {Op::Ignore, 1, 3}}, {{1, 3}}}),
    [](const auto& test) { return std::string(test.param.name); });

class IgnoreLifetimeTest : public PhysicsTest {
protected:
    static std::size_t Pairs() { return Detail::PhysicsWorld::Get().ignoredPairs.size(); }

    /// A hero-like object: a body with several parts, each ignoring every other part and the ground.
    static GameObject* Ragdoll(Collider* ground, int parts, bool active = true) {
        GameObject* root = Make("Ragdoll", Vector3(0, 3, 0));
        // Set before the body and parts are added, so with active false the colliders are born in
        // an inactive hierarchy and get their pairs there.
        root->SetActive(active);
        root->AddComponent<Rigidbody>();
        std::vector<Collider*> colliders;
        for (int i = 0; i < parts; ++i) {
            GameObject* part = Make("Part", Vector3(0.3f * static_cast<float>(i), 3, 0), root);
            colliders.push_back(part->AddComponent<SphereCollider>());
        }
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Physics::IgnoreCollision(colliders[i], ground);
            // j starts past i, so a pair of parts is ignored once: 5 parts give 5 ground pairs and
            // 4 + 3 + 2 + 1 = 10 among themselves.
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                Physics::IgnoreCollision(colliders[i], colliders[j]);
            }
        }
        return root;
    }

    static Collider* Ground() {
        GameObject* ground = Make("Ground", Vector3::zero);
        return ground->AddComponent<SphereCollider>();
    }
};

TEST_F(IgnoreLifetimeTest, DestroyedCollidersTakeTheirPairsAlong) {
    struct Case {
        const char* name;
        bool active;
        bool immediate;
    };
    for (const Case& c : {Case{"destroyed at frame end", true, false}, Case{"destroyed at once", true, true},
                          Case{"never activated", false, true}}) {
        SCOPED_TRACE(c.name);
        Collider* ground = Ground();
        Collider* other = Ground();
        Physics::IgnoreCollision(ground, other);
        // The rounds share one ground, so leftovers would add up: if the first ragdoll's 15 pairs
        // stayed, the second round would count 31 instead of 16.
        for (int spawn = 0; spawn < 3; ++spawn) {
            GameObject* ragdoll = Ragdoll(ground, 5, c.active);
            EXPECT_EQ(Pairs(), 1u + 5u + 10u);
            Run(1);
            if (c.immediate) {
                Object::DestroyImmediate(ragdoll);
            } else {
                Object::Destroy(ragdoll);
            }
            Run(1);
            EXPECT_EQ(Pairs(), 1u) << "spawn " << spawn;
        }
        EXPECT_TRUE(Physics::GetIgnoreCollision(ground, other)) << "a pair of live colliders stays";
        Object::DestroyImmediate(ground->gameObject());
        Object::DestroyImmediate(other->gameObject());
        Run(1);
        EXPECT_EQ(Pairs(), 0u);
    }
}

TEST_F(IgnoreLifetimeTest, DestroyingOnlyTheColliderDropsItsPairs) {
    Collider* ground = Ground();
    GameObject* ball = Make("Ball", Vector3(0, 1, 0));
    ball->AddComponent<Rigidbody>();
    auto* first = ball->AddComponent<SphereCollider>();
    Physics::IgnoreCollision(first, ground);
    // Just the component goes; the object and its Rigidbody live on, so the cleanup can't hang on
    // the object's destruction.
    Object::DestroyImmediate(first);
    Run(1);
    EXPECT_EQ(Pairs(), 0u);
    // The object's next collider starts with no ignored pairs: it lands on the ground.
    ball->AddComponent<SphereCollider>();
    Run(64);
    // A leftover pair would let the ball fall through the ground: 64 steps are a second, about 4.9
    // m of free fall from height 1.
    EXPECT_GT(ball->transform()->position().y, 0.5f);
}

TEST_F(IgnoreLifetimeTest, IgnoringADestroyedColliderAddsNothing) {
    Collider* ground = Ground();
    Collider* doomed = Ground();
    Object::DestroyImmediate(doomed->gameObject());
    // The component is dead but its memory lives until the frame ends.
    Physics::IgnoreCollision(doomed, ground);
    EXPECT_EQ(Pairs(), 0u);
    Run(1);
    EXPECT_EQ(Pairs(), 0u);
}

} // namespace
} // namespace Engine::PhysicsTests
