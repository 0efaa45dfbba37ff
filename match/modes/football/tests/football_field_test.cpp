// The field on the authority: every recorded ball event is announced with its player (a goal
// interception only near the interceptor's own goal), the dribbler becomes the synchronised owner, and a
// missing ball is spawned from the template; elsewhere the field only registers the ball and goes.

#include "FootballWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "netcode/SpawnRegistry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Most tests here act on a ready football world and look at what the field does in response.
// Events added to the ball's history come out through the static
// FootballModeEvents::OnFootballEvent, a destroyed ball is replaced through the spawn registry,
// and dribbler changes end up in the mode manager's owner id. The client test instead builds a
// bare engine without a server, so it has to set up and clear its own state.
struct AnnounceCase {
    const char* name;
    IFootballEventRecord record;
    /// Where player 1 of side 1 stands (its own goal is at z -20).
    Engine::Vector3 feet;
    bool announced;
};

// GoogleTest prints parameters through this operator, so a failure shows the row's name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const AnnounceCase& row) {
    return out << row.name;
}

// With the goal at z -20, feet at z -12 are 8 m away and announced, while z -5 is 15 m away and z
// -8 exactly 12 m, and neither is. The 12 m row pins the limit as exclusive. The other kinds leave
// the feet at the origin, 20 m out, which shows that distance doesn't matter to them.
const std::vector<AnnounceCase> AnnounceCases{
    {"a shot", {FootballShootEvent{1}}, {}, true},
    {"a pass by its sender", {FootballPassEvent{1, 2}}, {}, true},
    {"an interception near the own goal", {FootballGoalInterceptionEvent{1}}, {0.0f, 0.0f, -12.0f}, true},
    {"an interception far from the own goal", {FootballGoalInterceptionEvent{1}}, {0.0f, 0.0f, -5.0f}, false},
    {"an interception 12 m from the own goal",
     {FootballGoalInterceptionEvent{1}},
     {0.0f, 0.0f, -8.0f},
     false},
    {"a strike", {FootballStrikeEvent{1}}, {}, true},
    {"a goal by its scorer", {FootballGoalEvent{1, 2}}, {}, true},
};

class FootballAnnounceTest : public Testing::FootballWorld,
                             public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(FootballAnnounceTest, RecordedEventsAreAnnouncedWithTheirPlayer) {
    const AnnounceCase& row = GetParam();
    Player player = Join(1, 1, row.feet);
    Step();
    std::vector<std::pair<FootballEventType, PlayerData*>> announced;
    // The listener is added after the join and its step, so it hears only what the recorded event
    // causes.
    FootballModeEvents::OnFootballEvent.Add(
        [&announced](FootballEventType type, PlayerData* who) { announced.emplace_back(type, who); });
    // No step follows, so the announcement has to be raised within Add itself.
    ball->events->Add(row.record);
    if (row.announced) {
        // This must be an ASSERT, since the lines below index the first element.
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].first, row.record.Type());
        EXPECT_EQ(announced[0].second, player.record);
    } else {
        EXPECT_TRUE(announced.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FootballAnnounceTest, ::testing::ValuesIn(AnnounceCases));

// This is a plain TEST_F on a parameterised fixture, so it has no row and must not call GetParam.
TEST_F(FootballAnnounceTest, AnInterceptionBySomeoneNotInPlayRaisesNothing) {
    // Player 1 stands 2 m from its own goal, so distance can't be what silences the event; the id
    // 7 simply belongs to nobody who joined.
    Join(1, 1, {0.0f, 0.0f, -18.0f});
    Step();
    int announced = 0;
    FootballModeEvents::OnFootballEvent.Add([&announced](FootballEventType, PlayerData*) { ++announced; });
    ball->events->Add({FootballGoalInterceptionEvent{7}});
    EXPECT_EQ(announced, 0);
    // The history keeps the event even though nobody is told. A window of 0 seconds is enough
    // because no time has passed since Add.
    EXPECT_TRUE(ball->events->GetLastEvent(FootballEventType::GoalInterception, 0.0f).has_value());
}

class FootballBallSpawnTest : public Testing::FootballWorld {
protected:
    /// A registered ball template: the controller over a body without gravity.
    Engine::GameObject* BallTemplate() {
        Engine::GameObject* object = Engine::GameObject::CreateTemplate("Ball");
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<BallController>();
        Engine::GameObject* body = Engine::GameObject::CreateTemplate("body", object->transform());
        body->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        body->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        // The template is registered under the id the field derives from it. EXPECT is used
        // because ASSERT can't appear in a function that returns a value.
        EXPECT_TRUE(Netcode::SpawnRegistry::Register(FootballFieldManager::BallAssetId(*object), object));
        return object;
    }
};

TEST_F(FootballBallSpawnTest, AMissingBallIsSpawnedAgainFromTheTemplateAtTheSpawnPoint) {
    field->ballPrefab = BallTemplate();
    // The second round destroys the ball that the first one spawned, so a spawned ball must be
    // replaceable just like the world's original one.
    for (int round = 0; round < 2; ++round) {
        Engine::Ref<BallController> old = BallController::Inst();
        Engine::Object::Destroy(old->gameObject());
        Step();
        Step();
        BallController* made = BallController::Inst();
        ASSERT_NE(made, nullptr) << round;
        EXPECT_NE(made, old.Get());
        EXPECT_EQ(made->gameObject()->name(), "Ball");
        ASSERT_NE(made->rigid, nullptr);
        EXPECT_EQ(made->rigid->position(), BallSpawn);
        EXPECT_EQ(made->State(), made->idle.get());
        EXPECT_NE(made->GetComponent<Netcode::NetworkIdentity>()->netId(), 0u);
        // With a ball already present, a further call must leave it in place and not spawn
        // another.
        field->TrySpawnBallController();
        EXPECT_EQ(BallController::Inst(), made);
    }
}

TEST_F(FootballBallSpawnTest, WithoutATemplateTheMissingBallIsLoggedOnce) {
    Engine::Object::Destroy(ball->gameObject());
    Engine::Testing::LogCapture log;
    // Half a second spans many steps, each a chance to log again. The exact comparison below fails
    // on a repeat as well as on any other error.
    StepFor(0.5f);
    EXPECT_EQ(BallController::Inst(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"FootballFieldManager: no ball template to spawn"});
}

TEST(FootballFieldClientTest, AwayFromTheAuthorityTheFieldOnlyRegistersTheBallAndGoes) {
    // There is no world fixture and no server here, which is what puts the field away from the
    // authority.
    Engine::Testing::EngineScope engine;
    Engine::GameObject* prefab = Engine::GameObject::CreateTemplate("Ball");
    prefab->AddComponent<Netcode::NetworkIdentity>();
    Engine::GameObject* object = Engine::GameObject::Create("field");
    object->SetActive(false);
    auto* field = object->AddComponent<FootballFieldManager>();
    field->ballPrefab = prefab;
    object->SetActive(true);
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(FootballFieldManager::Inst(), nullptr);
    EXPECT_EQ(BallController::Inst(), nullptr);
    // The registration outlives the field that made it.
    EXPECT_EQ(Netcode::SpawnRegistry::Find("Football/Ball"), prefab);
    // No fixture tears this test down, so the static registry is cleared by hand to keep the
    // template out of later tests.
    Netcode::SpawnRegistry::Clear();
}

using FootballOwnerTest = Testing::FootballWorld;

TEST_F(FootballOwnerTest, TheDribblerIsTheBallOwner) {
    Player dribbler = Join(5, 1, {});
    Step();
    // The static event is raised directly, so the test needs no real dribble. A null hero means
    // that nobody dribbles any more, and the owner id falls back to 0.
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), dribbler.hero);
    EXPECT_EQ(manager->BallOwnerControllerId(), 5);
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), nullptr);
    EXPECT_EQ(manager->BallOwnerControllerId(), 0);
}

} // namespace
} // namespace Vorn::Gameplay
