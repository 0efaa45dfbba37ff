// The field on a local host, whose server starts only after the arena has loaded, and a ball that has
// fallen off the field.

#include "FootballWorld.h"
#include "engine/physics/SphereCollider.h"
#include "netcode/SpawnRegistry.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Two fixtures drive the real field and ball through engine steps and then read their state. The
// first builds a field by hand in a world that has no server yet, lets the field remove itself,
// and expects RestoreForHost to rebuild it on the same object once Listen has run. The second
// drops the ball of a ready football world to two depths and checks whether one step returns it.
class FootballFieldHostTest : public Testing::ModeWorld {
protected:
    void TearDown() override {
        FootballFieldManager::RestoreForHost();
        ModeWorld::TearDown();
        Netcode::SpawnRegistry::Clear();
    }
};

TEST_F(FootballFieldHostTest, AFieldThatLoadedBeforeItsHostsServerComesBackWithItsValues) {
    Engine::GameObject* prefab = Engine::GameObject::CreateTemplate("Ball");
    prefab->AddComponent<Netcode::NetworkIdentity>();
    Engine::GameObject* object = Engine::GameObject::Create("field");
    // The object stays inactive while the fields are filled in, so the component wakes with these
    // values already set.
    object->SetActive(false);
    auto* loaded = object->AddComponent<FootballFieldManager>();
    loaded->ballPrefab = prefab;
    // Each value is distinctive, so a field rebuilt with other values would fail the comparisons
    // below.
    loaded->ballSpawnPoint = {1.0f, 0.3f, 2.0f};
    loaded->ballLostDepth = 7.0f;
    object->SetActive(true);
    Step();
    Step();
    ASSERT_EQ(FootballFieldManager::Inst(), nullptr) << "without a server the field goes, as on a client";

    // Nothing comes back while there is still no server.
    FootballFieldManager::RestoreForHost();
    EXPECT_EQ(FootballFieldManager::Inst(), nullptr);

    Listen();
    FootballFieldManager::RestoreForHost();
    Step();
    FootballFieldManager* field = FootballFieldManager::Inst();
    ASSERT_NE(field, nullptr);
    // The same scene object must carry the field again, not a new one.
    EXPECT_EQ(field->gameObject(), object);
    EXPECT_EQ(field->ballPrefab.Get(), prefab);
    EXPECT_EQ(field->ballSpawnPoint, Vector3(1.0f, 0.3f, 2.0f));
    EXPECT_EQ(field->ballLostDepth, 7.0f);

    // Once is enough: a second call adds no second field.
    FootballFieldManager::RestoreForHost();
    Step();
    EXPECT_EQ(object->GetComponents<FootballFieldManager>().size(), 1u);
}

struct LostBallCase {
    const char* name;
    float below;
    bool putBack;
};

class FootballLostBallTest : public Testing::FootballWorld {};

TEST_F(FootballLostBallTest, ABallFallenFarBelowItsSpotIsPutBackThere) {
    const LostBallCase cases[] = {
        {"just above the depth", 9.5f, false},
        {"past the depth", 10.5f, true},
    };
    for (const LostBallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two rows bracket the depth in force here: 9.5 below the spot stays out, 10.5 below
        // it is put back.
        const Vector3 away(6.0f, BallSpawn.y - c.below, 3.0f);
        ballRigid->transform()->SetPosition(away);
        ballRigid->SetVelocity({0.0f, -5.0f, 0.0f});
        // Falling and in the shooting state, the ball can only pass the checks below if velocity
        // and state are reset along with its position.
        ball->SetState(ball->shooting.get());
        Step();
        const Vector3 at = ballRigid->position();
        if (c.putBack) {
            EXPECT_EQ(at, BallSpawn);
            EXPECT_EQ(ballRigid->velocity(), Vector3::zero);
            EXPECT_EQ(ball->State(), ball->idle.get());
        } else {
            // The ball starts 9.5 below the spot and keeps falling during the step, so a bound of
            // 9.0 leaves half a unit of slack.
            EXPECT_LT(at.y, BallSpawn.y - 9.0f);
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
