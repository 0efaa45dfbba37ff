// The round after a goal: 4 s later, while the match is active, heroes go back to their side's spawn
// point (the living ones healed), the ball back to its spawn point, idle and still, once.

#include "FootballWorld.h"
#include "engine/core/Time.h"
#include "hero/StatusHandler.h"
#include "match/modes/football/FootballActions.h"
#include "match/modes/brawl/BrawlModeManager.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

// Each football test brings players to the far end, scores through the shared helper, and steps
// the clock past the pending reset to see what the manager moves, heals and announces. The match
// status decides whether that reset runs, so tests that expect one set it to Active before
// scoring. The last tests check the mode's action setup, its server-only announcements and its
// instance lookup without scoring.
class FootballResetTest : public Testing::FootballWorld {
protected:
    // Player 1 must have joined on side 1, or the shot can't be credited to it. The flag is
    // cleared again so that the goal is not left marked as occupied.
    void Score() {
        ball->events->Add({FootballShootEvent{1}});
        redGoal->SetIsInside(true);
        redGoal->SetIsInside(false);
    }
};

TEST_F(FootballResetTest, HeroesAndBallGoBackFourSecondsAfterTheGoal) {
    Player blue = Join(1, 1, {3.0f, 0.0f, 18.0f});
    Player red = Join(2, 2, {-3.0f, 0.0f, 18.0f});
    manager->SetStatus(MatchStatus::Active);
    Step();
    int resets = 0;
    FootballModeEvents::OnRoundReset.Add([&resets] { ++resets; });
    // The ball is moved, rolling and in another state, so each later check on it proves a real
    // change.
    ballRigid->transform()->SetPosition({4.0f, 0.3f, 19.0f});
    ballRigid->SetVelocity({0.0f, 0.0f, 3.0f});
    ball->SetState(ball->shooting.get());

    Score();
    // The two waits straddle the 4 s mark: nothing has happened at 3.9 s, and everything has by
    // 4.2 s.
    StepFor(3.9f);
    EXPECT_EQ(resets, 0);
    EXPECT_NE(blue.pelvis->position(), spawns[1]);

    StepFor(0.3f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(blue.pelvis->position(), spawns[1]);
    EXPECT_EQ(red.pelvis->position(), spawns[2]);
    EXPECT_EQ(ballRigid->transform()->position(), BallSpawn);
    EXPECT_EQ(ballRigid->velocity(), Engine::Vector3::zero);
    EXPECT_EQ(ball->State(), ball->idle.get());
    EXPECT_FALSE(manager->IsRoundResetPending());
    // The moved hero's movement is still held at this point, shortly after the reset.
    EXPECT_GE(blue.hero->Movement.disableUntil, Engine::Time::time());

    // Waiting longer than a whole reset delay shows that the reset doesn't repeat.
    StepFor(5.0f);
    EXPECT_EQ(resets, 1);
}

TEST_F(FootballResetTest, OnlyTheLivingAreHealedButEveryoneIsMoved) {
    Player down = Join(1, 1, {3.0f, 0.0f, 18.0f});
    Player dead = Join(2, 2, {-3.0f, 0.0f, 18.0f});
    manager->SetStatus(MatchStatus::Active);
    Step();
    // Unconscious counts as living and is healed, while the dead hero is moved but stays dead.
    down.hero->Status()->SetHealthState(Character::HealthState::Unconscious);
    dead.hero->Status()->SetHealthState(Character::HealthState::Dead);
    Score();
    StepFor(4.2f);
    EXPECT_EQ(down.hero->Status()->GetHealthState(), Character::HealthState::Healthy);
    EXPECT_EQ(dead.hero->Status()->GetHealthState(), Character::HealthState::Dead);
    EXPECT_EQ(dead.pelvis->position(), spawns[2]);
}

TEST_F(FootballResetTest, NoResetOutsideTheActivePhase) {
    Player blue = Join(1, 1, {3.0f, 0.0f, 18.0f});
    // The status is never set to Active here. The goal still schedules a reset, but it stays
    // pending even after its time has passed.
    Step();
    int resets = 0;
    FootballModeEvents::OnRoundReset.Add([&resets] { ++resets; });
    Score();
    StepFor(5.0f);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(manager->IsRoundResetPending());
    EXPECT_NE(blue.pelvis->position(), spawns[1]);
}

TEST_F(FootballResetTest, AnExistingCharacterGetsBothFootballActionsAgain) {
    Player blue = Join(1, 1, {3.0f, 0.0f, 18.0f});
    Step();
    // The call returns the character the player already has instead of making a new one, and both
    // actions must be present on it afterwards.
    EXPECT_EQ(manager->SpawnCharacter(*blue.record), blue.record->Character());
    EXPECT_NE(blue.hero->Movement.GetAction<InterceptBallAction>(), nullptr);
    EXPECT_NE(blue.hero->Movement.GetAction<DartBallAction>(), nullptr);
}

TEST_F(FootballResetTest, TheRoundResetIsAnnouncedByTheAuthorityOnly) {
    FootballModeEvents::OnRoundReset.Add([] { FAIL() << "raised on a client"; });
    // This hub is a plain local object that was never spawned by a server, so both calls must log
    // an error and reach no listener.
    Engine::GameObject* object = Engine::GameObject::Create("client hub");
    auto* local = object->AddComponent<FootballModeEvents>();
    Engine::Testing::LogCapture log;
    local->RaiseOnRoundReset();
    local->RaiseOnFootballEvent(FootballEventType::Shoot, nullptr);
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "RaiseOnRoundReset can be called on Server Only!");
}

TEST(FootballInstanceTest, NoFootballManagerWhileAnotherModeRuns) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject::Create("brawl")->AddComponent<BrawlModeManager>();
    EXPECT_NE(ModeManagerBase::Inst(), nullptr);
    // Some mode manager does exist, so the football lookup has to check its type and return null
    // instead of handing out the brawl manager.
    EXPECT_EQ(FootballModeManager::Instance(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
