// The football bot's decisions: the carrier's shooting spot and its shot, who of a team chases a loose
// ball, the switch of roles when the ball changes hands, a pass drawing its receiver, and the keeper's
// re-planning in front of its goal.

#include "FootballBotWorld.h"

#include "engine/core/Testing.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class FootballBehaviourTest : public Testing::FootballBotWorld {
protected:
    /// The red goal's mouth, which the blue team attacks.
    Vector3 RedMouth() const { return redGoal->transform()->position(); }
};

float GroundDistanceXZ(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct ShootingSpotCase {
    const char* name;
    Vector3 feet;
    /// Bounds of the spot's distance from the goal along the line to it, before the scatter.
    float nearest;
    float farthest;
    bool staysPut;
};

TEST_F(FootballBehaviourTest, TheCarrierShootsWhereItStandsNearTheGoalAndWalksToASpotInRangeFromAfar) {
    const ShootingSpotCase cases[] = {
        {"within 3 m of the goal", {0.0f, 0.0f, 18.0f}, 0.0f, 0.0f, true},
        {"30 m out", {0.0f, 0.0f, -10.0f}, 3.0f, 20.0f, false},
        {"30 m out at an angle", {-12.0f, 0.0f, -8.0f}, 3.0f, 20.0f, false},
    };
    Footballer carrier = BotAt(1, 1, cases[0].feet);
    for (const ShootingSpotCase& c : cases) {
        SCOPED_TRACE(c.name);
        carrier.StandAt(c.feet);
        const Vector3 from = carrier.bot->Movement.Position;
        const Vector3 goal = RedMouth();
        const Vector3 line = Vector3(goal.x - from.x, 0.0f, goal.z - from.z).Normalized();
        float shortest = 1e9f;
        float longest = 0.0f;
        for (int draw = 0; draw < 24; ++draw) {
            carrier.brain->SetState(nullptr);
            carrier.brain->SetState(carrier.brain->attackGoalpost.get());
            ASSERT_EQ(carrier.State(), carrier.brain->attackGoalpost.get());
            ASSERT_TRUE(carrier.bot->Movement.HasDestination);
            const Vector3 to = carrier.bot->Movement.Destination;
            // Half a metre above the floor, where the hero's anchor is.
            EXPECT_NEAR(to.y, 0.5f, 0.25f);
            if (c.staysPut) {
                EXPECT_LE(GroundDistanceXZ(to, from), 2.0f + 0.05f);
                continue;
            }
            // Along the line to the goal and up to 2 m aside of it.
            const Vector3 offset(goal.x - to.x, 0.0f, goal.z - to.z);
            const float along = Vector3::Dot(offset, line);
            const float aside = (offset - line * along).Magnitude();
            EXPECT_LE(aside, 2.0f + 0.05f);
            EXPECT_GE(along, c.nearest - 2.0f - 0.05f);
            EXPECT_LE(along, c.farthest + 2.0f + 0.05f);
            shortest = std::min(shortest, along);
            longest = std::max(longest, along);
        }
        if (!c.staysPut) {
            EXPECT_GT(longest - shortest, 6.0f) << "the distance is drawn afresh for each carry";
        }
    }
}

struct ShotTimingCase {
    const char* name;
    bool arrives;
    float earliest;
    float latest;
};

TEST_F(FootballBehaviourTest, TheCarrierShootsOnArrivalOrAfterFifteenSecondsOfWalking) {
    const ShotTimingCase cases[] = {
        {"arrived at its spot", true, 0.0f, 0.2f},
        {"never reaches its spot", false, 15.0f, 15.0f + 0.2f},
    };
    std::uint8_t controller = 1;
    for (const ShotTimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Footballer carrier = BotAt(controller++, 1, {0.0f, 0.0f, -10.0f});
        carrier.brain->SetState(carrier.brain->attackGoalpost.get());
        ASSERT_TRUE(carrier.bot->Movement.HasDestination);
        if (c.arrives) {
            carrier.bot->Movement.UnsetDestination();
        }
        const Networking::Input::DigitalState& hit = carrier.player.hero->Input().Hit;
        float waited = 0.0f;
        while (!hit.State() && waited < 20.0f) {
            Step();
            waited += Frame;
            carrier.brain->Update();
            if (!hit.State()) {
                EXPECT_EQ(carrier.State(), carrier.brain->attackGoalpost.get()) << "after " << waited << " s";
            }
        }
        EXPECT_TRUE(hit.State()) << "the shot is Hit held down";
        EXPECT_GE(waited, c.earliest - 1e-3f);
        EXPECT_LE(waited, c.latest + 1e-3f);
        EXPECT_EQ(carrier.State(), carrier.brain->idle.get());
        EXPECT_FALSE(carrier.bot->Movement.HasDestination);
        Engine::Object::Destroy(carrier.bot->gameObject());
        Step();
    }
}

TEST_F(FootballBehaviourTest, ACarrierFarFromAnyNavMeshLogsAndDecidesAgain) {
    Footballer carrier = BotAt(1, 1, {0.0f, 0.0f, -10.0f});
    Engine::NavMesh::Clear();
    Engine::Testing::LogCapture log;
    carrier.brain->SetState(carrier.brain->attackGoalpost.get());
    EXPECT_EQ(carrier.State(), carrier.brain->idle.get());
    EXPECT_FALSE(carrier.bot->Movement.HasDestination);
    const std::vector<std::string> lines = log.Messages(Engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unable to find a shooting spot"), lines.end());
}

struct LooseBallCase {
    const char* name;
    /// Where a third player of the team stands, relative to the ball; none when absent.
    bool third;
    bool thirdIsBot;
    bool thirdIgnored;
    std::uint8_t thirdTeam;
    bool botsChase;
};

TEST_F(FootballBehaviourTest, TheTeamsNearestToALooseBallChaseIt) {
    const LooseBallCase cases[] = {
        {"two bots at exactly the same distance", false, false, false, 1, true},
        {"a nearer human teammate", true, false, false, 1, false},
        {"a nearer bot teammate", true, true, false, 1, false},
        {"a nearer teammate who is ignored", true, false, true, 1, true},
        {"a nearer enemy", true, false, false, 2, true},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const LooseBallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row plays 8 m from the last, farther than its players stand from its ball.
        const Vector3 at(0.0f, 0.9f, -16.0f + 8.0f * static_cast<float>(row++));
        BallAt(at);
        Footballer left = BotAt(controller++, 1, at + Vector3(-3.0f, -0.9f, 0.0f));
        Footballer right = BotAt(controller++, 1, at + Vector3(3.0f, -0.9f, 0.0f));
        if (c.third) {
            const Vector3 feet = at + Vector3(0.0f, -0.9f, 1.0f);
            Player third = c.thirdIsBot ? BotAt(controller++, c.thirdTeam, feet).player
                                        : Member(controller++, c.thirdTeam, feet);
            third.record->SetIsIgnored(c.thirdIgnored);
        }
        for (const Footballer* bot : {&left, &right}) {
            EXPECT_EQ(bot->brain->IsClosestTeammate(at), c.botsChase);
            bot->brain->MakeDecision();
            EXPECT_EQ(bot->State() == bot->brain->takeTheBall.get(), c.botsChase);
        }
        if (c.botsChase) {
            EXPECT_EQ(left.bot->Movement.FollowTarget(), ballRigid->transform()) << "runs into the ball";
        }
        for (const Footballer* bot : {&left, &right}) {
            bot->brain->SetState(nullptr);
        }
    }
}

TEST_F(FootballBehaviourTest, RolesFollowTheBallFromHandToHand) {
    // The blue keeper stands in its keeper's area, so that the goal keeps it as the keeper.
    Footballer keeper = BotAt(1, 1, {0.0f, 0.0f, -19.0f});
    Footballer striker = BotAt(2, 1, {-4.0f, 0.0f, 2.0f});
    Footballer wing = BotAt(3, 1, {6.0f, 0.0f, 6.0f});
    Player enemy = Member(4, 2, {0.0f, 0.0f, 10.0f});
    manager->SetBlueGoalkeeperControllerId(keeper.player.record->ControllerID());
    BallAt({-4.0f, 0.3f, 3.0f});

    struct Step {
        const char* name;
        std::uint8_t owner;
        AI_State<AI_FootballBehaviour>* keeper;
        AI_State<AI_FootballBehaviour>* striker;
        AI_State<AI_FootballBehaviour>* wing;
    };
    const Step steps[] = {
        {"the striker takes the ball", 2, keeper.brain->attackEnemy.get(), striker.brain->attackGoalpost.get(),
         wing.brain->attackEnemy.get()},
        {"the enemy takes it", 4, keeper.brain->protectGoalpost.get(), striker.brain->takeTheBall.get(),
         wing.brain->attackEnemy.get()},
        {"the wing takes it", 3, keeper.brain->attackEnemy.get(), striker.brain->attackEnemy.get(),
         wing.brain->attackGoalpost.get()},
        {"nobody holds it", 0, keeper.brain->protectGoalpost.get(), striker.brain->takeTheBall.get(),
         wing.brain->attackEnemy.get()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The change of owner alone decides, whatever each bot was doing.
        manager->SetBallOwnerControllerId(step.owner);
        EXPECT_EQ(keeper.State(), step.keeper);
        EXPECT_EQ(striker.State(), step.striker);
        EXPECT_EQ(wing.State(), step.wing);
        if (step.keeper == keeper.brain->attackEnemy.get()) {
            EXPECT_EQ(keeper.bot->Attack.Target(), enemy.hero);
            EXPECT_FALSE(keeper.bot->Attack.TryToKill()) << "football bots never carry the knocked-out off";
        }
    }

    // A bot whose roll comes up diverts instead, even as its team takes the ball.
    wing.bot->settings->randomActionChance = 100;
    manager->SetBallOwnerControllerId(2);
    EXPECT_EQ(wing.State(), wing.brain->randomAction.get());
    EXPECT_EQ(keeper.State(), keeper.brain->attackEnemy.get());
}

TEST_F(FootballBehaviourTest, AnUnconsciousBotRevivesAndABotAloneWithoutEnemiesStaysIdle) {
    // Off the ball's spawn point, where it would take the ball.
    Footballer bot = BotAt(1, 1, {6.0f, 0.0f, 0.0f});
    Footballer mate = BotAt(2, 1, {0.0f, 0.0f, -16.0f});
    BallAt({0.0f, 0.3f, -15.0f});
    bot.player.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    bot.brain->SetState(nullptr);
    bot.brain->MakeDecision();
    EXPECT_EQ(bot.State(), bot.brain->revive.get());
    bot.player.hero->Character()->SetHealthState(Character::HealthState::Healthy);
    // Neither nearest to the ball nor to its goal, and nobody to fight: attacking gives up at once.
    bot.brain->SetState(nullptr);
    bot.brain->MakeDecision();
    EXPECT_EQ(bot.State(), bot.brain->idle.get());
    EXPECT_EQ(bot.bot->Attack.Target(), nullptr);
    EXPECT_EQ(mate.State() == mate.brain->takeTheBall.get() || mate.State() == mate.brain->idle.get(), true);
}

struct PassReceiverCase {
    const char* name;
    bool toThisBot;
    bool guarding;
};

TEST_F(FootballBehaviourTest, APassDrawsItsReceiverToTheBallWhateverItWasDoing) {
    const PassReceiverCase cases[] = {
        {"guarding, passed to", true, true},
        {"attacking, passed to", true, false},
        {"guarding, passed to another", false, true},
    };
    Footballer receiver = BotAt(1, 1, {0.0f, 0.0f, -19.0f});
    Footballer passer = BotAt(2, 1, {5.0f, 0.0f, 0.0f});
    Member(3, 2, {0.0f, 0.0f, 10.0f});
    for (const PassReceiverCase& c : cases) {
        SCOPED_TRACE(c.name);
        AI_State<AI_FootballBehaviour>* before =
            c.guarding ? static_cast<AI_State<AI_FootballBehaviour>*>(receiver.brain->protectGoalpost.get())
                       : receiver.brain->attackEnemy.get();
        receiver.brain->SetState(before);
        ASSERT_EQ(receiver.State(), before);
        const std::uint8_t to = c.toThisBot ? receiver.player.record->ControllerID() : std::uint8_t{3};
        ball->events->Add({FootballPassEvent{passer.player.record->ControllerID(), to}});
        EXPECT_EQ(receiver.State(), c.toThisBot ? receiver.brain->takeTheBall.get() : before);
    }
}

TEST_F(FootballBehaviourTest, TheKeeperReplansEveryQuarterToTwoFifthsOfASecondAndMovesOnlyForAFarGuardPoint) {
    Footballer keeper = BotAt(1, 1, {0.0f, 0.0f, -19.5f});
    manager->SetBlueGoalkeeperControllerId(1);
    BallAt({0.0f, 0.3f, 5.0f});
    keeper.brain->SetState(keeper.brain->protectGoalpost.get());
    AI_Football_ProtectGoalpost& guard = *keeper.brain->protectGoalpost;
    const float stand = guard.protectDistance.Value();
    ASSERT_GE(stand, 2.0f);
    ASSERT_LE(stand, 4.0f);

    // The first plan walks out in front of the goal, towards the ball.
    keeper.brain->Update();
    ASSERT_TRUE(keeper.bot->Movement.HasDestination);
    const Vector3 point = keeper.bot->Movement.Destination;
    const Vector3 goal = blueGoal->transform()->position();
    EXPECT_NEAR(point.x, 0.0f, 0.1f);
    EXPECT_NEAR(point.z, goal.z + stand, 0.1f);

    // Standing there, the keeper re-plans on its rhythm but stays: its guard point is where it stands,
    // and nudges of the ball that shift it by less than 1.2 m keep it standing.
    keeper.StandAt({point.x, 0.0f, point.z});
    keeper.bot->Movement.UnsetDestination();
    std::vector<float> plans;
    float lastPlan = guard.nextPosUpdateTime;
    float dueAt = lastPlan;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) {
            BallAt({3.0f, 0.3f, 5.0f});
        }
        Step();
        keeper.brain->Update();
        if (guard.nextPosUpdateTime != lastPlan) {
            const float now = Engine::Time::time();
            // Planned at the first run of the behaviour (every 0.0666 s, so every other frame) past due.
            EXPECT_GT(now, dueAt);
            EXPECT_LE(now, dueAt + 2.0f * Frame + 1e-3f);
            plans.push_back(guard.nextPosUpdateTime - now);
            lastPlan = dueAt = guard.nextPosUpdateTime;
        }
        EXPECT_FALSE(keeper.bot->Movement.HasDestination) << "frame " << frame;
        EXPECT_EQ(keeper.State(), keeper.brain->protectGoalpost.get());
    }
    ASSERT_GE(plans.size(), 6u);
    for (float drawn : plans) {
        EXPECT_GE(drawn, 0.25f - 1e-3f);
        EXPECT_LE(drawn, 0.4f + 1e-3f);
    }

    // A ball far off to the side moves the guard point well away: the keeper walks again.
    BallAt({14.0f, 0.3f, -17.0f});
    StepFor(0.5f);
    keeper.brain->Update();
    EXPECT_TRUE(keeper.bot->Movement.HasDestination);

    // A ball that comes closer than the take distance to the standing keeper is gone for.
    keeper.bot->Movement.UnsetDestination();
    BallAt({point.x, 0.3f, point.z + 2.5f});
    StepFor(0.5f);
    keeper.brain->Update();
    EXPECT_EQ(keeper.State(), keeper.brain->takeTheBall.get());
}

} // namespace
} // namespace Vorn::Gameplay
