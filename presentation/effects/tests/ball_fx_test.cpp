// The ball's effects: gone on a headless server, kept with every collider in the practice room; contact
// sounds spaced and filtered; a hard crossbar hit shakes the goal that owns it and is announced.

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "match/modes/football/LocalTeamGoalpost.h"
#include "match/modes/football/tests/FootballWorld.h"
#include "presentation/effects/BallFX.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class BallFXTest : public Testing::FootballWorld {
protected:
    void SetUp() override {
        FootballWorld::SetUp();
        // The list is static and outlives a single test, so goals left over from an earlier one
        // are dropped here, before a test spawns its own.
        LocalTeamGoalpost::Spawned.clear();
    }
    /// An effect object with its trigger under the ball.
    template <class T>
    T* Effect() {
        // Made as a child of the ball's body, so the effect can find its ball above it and its
        // collider counts among the ball's.
        Engine::GameObject* object = Engine::GameObject::Create("fx", ballRigid->transform());
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        return object->AddComponent<T>();
    }
    // The goal sits on a separate object and is tied to the bar only through its crossbar
    // transform. Without a goal the member stays null, and a hit finds no owner.
    Engine::Collider* Crossbar(bool ofAGoal) {
        Engine::GameObject* bar = Engine::GameObject::Create("crossbar");
        bar->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        auto* collider = bar->AddComponent<Engine::BoxCollider>();
        if (ofAGoal) {
            goal = Engine::GameObject::Create("goal view")->AddComponent<LocalTeamGoalpost>();
            goal->crossbar = bar->transform();
        }
        return collider;
    }
    LocalTeamGoalpost* goal = nullptr;
};

TEST_F(BallFXTest, AHeadlessServerRemovesTheEffectAndThePracticeRoomKeepsItsColliders) {
    // Held as Refs because the step destroys one of the effects; a Ref then tests false, where a
    // raw pointer would dangle.
    Engine::Ref<BallFX> headless = Effect<BallFX>();
    Engine::Ref<BallFXPracticeMode> practice = Effect<BallFXPracticeMode>();
    Step();
    EXPECT_FALSE(static_cast<bool>(headless));
    ASSERT_TRUE(static_cast<bool>(practice));
    // The true argument includes inactive children, so a collider hidden along with its object is
    // checked too.
    for (Engine::Collider* collider : ball->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        EXPECT_TRUE(collider->enabled()) << collider->gameObject()->name();
    }
}

struct ContactCase {
    const char* name;
    bool crossbar;
    bool ofAGoal;
    /// The ball's displacement during the frame.
    float motion;
    // Whether the other collider's layer is in the effect's mask.
    bool inMask;
    // Whether the wait after the previous contact is already over.
    bool spaced;
    bool sounds;
    bool shakes;
};

std::ostream& operator<<(std::ostream& out, const ContactCase& row) {
    return out << row.name;
}

// The rows bracket two thresholds on the motion: sound begins between 0.04 and 0.15, and the shake
// between 0.15 and 0.3. Each silent row fails a single condition and would otherwise sound and
// shake.
const std::vector<ContactCase> ContactCases{
    {"a hard crossbar hit shakes its goal", true, true, 0.3f, true, true, true, true},
    {"a soft crossbar hit only sounds", true, true, 0.15f, true, true, true, false},
    {"a crossbar of no goal only sounds", true, false, 0.3f, true, true, true, false},
    {"a ball that hardly moves is silent", true, true, 0.04f, true, true, false, false},
    {"a layer outside the mask is silent", true, true, 0.3f, false, true, false, false},
    {"a second contact within 0.05 s is silent", true, true, 0.3f, true, false, false, false},
    {"another collider sounds", false, false, 0.3f, true, true, true, false},
};

class BallContactTest : public BallFXTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(BallContactTest, ContactsSoundAndShakeAsTheyShould) {
    const ContactCase& row = GetParam();
    auto* fx = Effect<BallFXPracticeMode>();
    const int environment = Engine::LayerMask::NameToLayer("Environment");
    // The mask holds one bit per layer number, so 0 excludes them all.
    fx->collisionSFXMask = row.inMask ? (1 << environment) : 0;
    Engine::Collider* other = nullptr;
    if (row.crossbar) {
        other = Crossbar(row.ofAGoal);
    } else {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(environment);
        other = wall->AddComponent<Engine::BoxCollider>();
    }
    int announced = 0;
    FootballModeEvents::OnBallHitCrossbar.Add([&](BallController* hit, LocalTeamGoalpost* at) {
        ++announced;
        EXPECT_EQ(hit, ball);
        EXPECT_EQ(at, goal);
    });
    const float now = Engine::Time::time();
    // Zero is a time already reached, so the contact may sound; now + 0.03 still lies ahead and
    // blocks it.
    const float before = row.spaced ? 0.0f : now + 0.03f;
    fx->nextCollisionPlayTime = before;
    fx->velocity = Engine::Vector3(row.motion, 0.0f, 0.0f);

    // Calls the trigger directly without a step, so the clock still reads now and the velocity set
    // above is the one used.
    Engine::BehaviourHooks::TriggerEnter(*fx, other);

    // The next allowed time stands in for the sound: it moves to now + 0.05 if one was played, and
    // a silent contact must leave it alone.
    EXPECT_FLOAT_EQ(fx->nextCollisionPlayTime, row.sounds ? now + 0.05f : before);
    EXPECT_EQ(announced, row.shakes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallContactTest, ::testing::ValuesIn(ContactCases));

TEST_F(BallFXTest, ThePracticeBallAnnouncesEveryDribblerChange) {
    // The practice room has no football field, whose own owner changes would mix in.
    Engine::Object::Destroy(field->gameObject());
    auto* fx = Effect<BallFXPracticeMode>();
    Player dribbler = Join(3, 1, {0.0f, 0.0f, 0.0f});
    // Lets the effect start before the listener is added, so changes during the setup are not
    // counted.
    Step();
    std::vector<std::pair<PlayerData*, PlayerData*>> changes;
    FootballModeEvents::OnBallOwnerChanged.Add(
        [&changes](PlayerData* old, PlayerData* owner) { changes.emplace_back(old, owner); });
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), dribbler.hero);
    // The same dribbler again is not filtered out: it is announced with the same record as old and
    // new owner.
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), dribbler.hero);
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), nullptr);
    // After the null dribbler, the effect and the manager must both have gone back to 0, which
    // means no owner.
    EXPECT_EQ(fx->BallOwnerControllerId(), 0);
    EXPECT_EQ(manager->BallOwnerControllerId(), 0);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(static_cast<PlayerData*>(nullptr), dribbler.record));
    EXPECT_EQ(changes[1], std::make_pair(dribbler.record, dribbler.record));
    EXPECT_EQ(changes[2], std::make_pair(dribbler.record, static_cast<PlayerData*>(nullptr)));
}

} // namespace
} // namespace Vorn::Gameplay
