// A bot walking its hero over the nav mesh: arrival on the ground plane, destinations and follow targets
// that barely move, the nearest mesh point for an unreachable destination, the agent put back on a
// hero that strayed from its path, and the jumps at walls and when stuck.

#include "BotWorld.h"
#include "bots/AI_Movement.h"
#include "engine/core/Time.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class MovementTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        Run(0.5f);
    }
    /// Frames on past the module's interval and runs it once more.
    void RunModule(AI_Controller* bot) {
        Frame(0.12f);
        bot->Movement.Update();
    }

    Character::Hero* hero = nullptr;
};

TEST_F(MovementTest, ABotWalksToItsDestinationAndStopsWithinTheArrivalRadius) {
    AI_Controller* bot = Bot(hero);
    const Vector3 destination = Anchor(hero) + Vector3(1.0f, 0.0f, 6.0f);
    bot->Movement.SetDestination(destination);
    float longestMove = 0.0f;
    ASSERT_TRUE(FrameUntil(
        [&] {
            longestMove = std::max(longestMove, hero->Input().move.Magnitude());
            return !bot->Movement.HasDestination;
        },
        500));
    const Vector3 at = Anchor(hero);
    EXPECT_LT(Vector3(at.x - destination.x, 0.0f, at.z - destination.z).Magnitude(), 0.6f);
    EXPECT_EQ(hero->Input().move, Engine::Vector2::zero);
    EXPECT_GT(longestMove, 0.9f) << "a metre ahead on open ground is a full stride";
    EXPECT_LE(longestMove, std::sqrt(2.0f) + 1e-4f);
    EXPECT_FALSE(bot->Movement.Agent.HasDestination());
}

TEST_F(MovementTest, ArrivalIsMeasuredOnTheGroundPlaneOnly) {
    struct Case {
        const char* what;
        Vector3 offset;
        bool arrived;
    };
    const Case cases[] = {
        {"three metres straight above", {0.3f, 3.0f, 0.0f}, true},
        {"0.45 m away on the ground", {0.0f, 0.0f, 0.45f}, true},
        {"0.55 m away on the ground", {0.0f, 0.0f, 0.55f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AI_Controller* bot = Bot(hero, false);
        RunModule(bot);
        bot->Movement.SetDestination(Anchor(hero) + c.offset);
        RunModule(bot);
        EXPECT_EQ(bot->Movement.HasDestination, !c.arrived);
        bot->ResetState();
    }
}

TEST_F(MovementTest, ADestinationGivenAgainNearbyKeepsTheWalkAndThePath) {
    struct Case {
        float offset;
        bool restarted;
        bool replanned;
    };
    // The module restarts the walk beyond 0.3 m; the agent replans only beyond 0.5 m.
    const Case cases[] = {{0.29f, false, false}, {0.31f, true, false}, {0.6f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        AI_Controller* bot = Bot(hero, false);
        RunModule(bot);
        const Vector3 first = Anchor(hero) + Vector3(0.0f, 0.0f, 8.0f);
        bot->Movement.SetDestination(first);
        const float setAt = bot->Movement.destinationSetTimestamp;
        Run(0.3f);
        bot->Movement.StartMovement(first + Vector3(c.offset, 0.0f, 0.0f));
        EXPECT_EQ(bot->Movement.destinationSetTimestamp != setAt, c.restarted);
        EXPECT_EQ(bot->Movement.Destination.x != first.x, c.restarted);
        EXPECT_EQ(bot->Movement.Agent.Destination().x != first.x, c.replanned);
        bot->ResetState();
    }
}

TEST_F(MovementTest, AFollowTargetThatBarelyMovedKeepsTheStoredDestinationForArrival) {
    struct Case {
        const char* what;
        std::optional<float> firstAt;
        float nowAt;
        bool arrived;
    };
    const Case cases[] = {
        {"set 0.3 m off, then moved to 0.58 m", 0.3f, 0.58f, true},
        {"set 0.58 m off", std::nullopt, 0.58f, false},
        {"set 0.3 m off, then moved to 0.62 m", 0.3f, 0.62f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AI_Controller* bot = Bot(hero, false);
        RunModule(bot);
        Engine::Transform* target = Engine::GameObject::Create("target")->transform();
        target->SetPosition(Anchor(hero) + Vector3(c.firstAt.value_or(c.nowAt), 0.0f, 0.0f));
        bot->Movement.SetFollowTarget(target);
        bot->Movement.SetFollowTarget(target);
        const float stored = bot->Movement.Destination.x;
        target->SetPosition(Anchor(hero) + Vector3(c.nowAt, 0.0f, 0.0f));
        RunModule(bot);
        EXPECT_EQ(bot->Movement.HasDestination, !c.arrived);
        if (c.arrived) {
            EXPECT_EQ(bot->Movement.Destination.x, stored);
        }
        bot->Movement.SetFollowTarget(nullptr);
        EXPECT_FALSE(bot->Movement.HasDestination);
    }
}

TEST_F(MovementTest, ADestinationOffTheMeshIsWalkedToTheNearestMeshPoint) {
    AI_Controller* bot = Bot(hero, false);
    RunModule(bot);
    // The floor's mesh ends half a metre inside its edge at x = 30.
    bot->Movement.SetDestination(Anchor(hero) + Vector3(31.5f, 0.0f, 0.0f));
    const NavigationPath& path = bot->Movement.Agent.Path;
    ASSERT_TRUE(bot->Movement.Agent.HasPath());
    ASSERT_GE(path.CornersLength, 2);
    EXPECT_NEAR(path.Corners[static_cast<std::size_t>(path.CornersLength - 1)].x, 29.5f, 0.2f);
}

TEST_F(MovementTest, AnAgentFarFromTheHeroIsPutBackAndReplans) {
    AI_Controller* bot = Bot(hero, false);
    RunModule(bot);
    const Vector3 start = Anchor(hero);
    bot->Movement.SetDestination(start + Vector3(0.0f, 0.0f, 8.0f));
    // A path planned from 10 m away, along the far side: its steering point is the destination itself.
    bot->Movement.Agent.Warp(start + Vector3(10.0f, 0.0f, 8.0f));
    bot->Movement.Agent.RecalculatePath();
    ASSERT_GT((bot->Movement.Agent.NextPosition() - start).Magnitude(), 2.0f);
    Run(0.3f);
    RunModule(bot);
    const Vector3 corner = bot->Movement.Agent.Path.Corners[0];
    EXPECT_LT(Vector3(corner.x - start.x, 0.0f, corner.z - start.z).Magnitude(), 0.5f);
    EXPECT_LT((bot->Movement.Agent.NextPosition() - Anchor(hero)).Magnitude(), 2.0f);
}

TEST_F(MovementTest, ADestinationWithoutAPathIsReplannedAtMostEveryFifthOfASecond) {
    AI_Controller* bot = Bot(hero, false);
    RunModule(bot);
    // Far off every mesh: no path, so every run puts the agent back on the hero and asks to replan. The
    // hero makes no progress: it would jump as stuck, and an agent above the mesh does not replan.
    bot->Movement.nextJumpCheck = std::numeric_limits<float>::infinity();
    bot->Movement.SetDestination(Anchor(hero) + Vector3(40.0f, 0.0f, 40.0f));
    ASSERT_FALSE(bot->Movement.Agent.HasPath());
    std::vector<float> replans;
    for (int run = 0; run < 8; ++run) {
        const float before = bot->Movement.lastAgentRecalculate;
        RunModule(bot);
        if (bot->Movement.lastAgentRecalculate != before) {
            replans.push_back(bot->Movement.lastAgentRecalculate);
        }
    }
    // Runs 0.12 s apart: every second run replans.
    ASSERT_EQ(replans.size(), 4u);
    for (std::size_t i = 1; i < replans.size(); ++i) {
        EXPECT_GT(replans[i] - replans[i - 1], 0.2f);
    }
    EXPECT_TRUE(bot->Movement.HasDestination);
}

TEST_F(MovementTest, AWallOfTheEnvironmentAheadMakesTheBotJumpAtOnceAndThenNotForASecond) {
    struct Case {
        const char* layer;
        bool jumpsAtOnce;
    };
    // A wall on "Dynamic" is no obstacle to the ray; the bot jumps there only once it is stuck.
    const Case cases[] = {{"Environment", true}, {"Dynamic", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        Character::Hero* walker = HeroAt(2, 1, {10.0f, 0.0f, 0.0f});
        Run(0.5f);
        // Across the hero's way 0.45 m ahead of it, and not in the nav mesh, so the path runs through it.
        const Vector3 ahead = Anchor(walker) + Vector3(0.0f, -Anchor(walker).y, 0.55f);
        Engine::GameObject* wall = Wall(ahead, {3.0f, 2.0f, 0.2f}, c.layer);
        AI_Controller* bot = Bot(walker);
        bot->Movement.SetDestination(Anchor(walker) + Vector3(0.0f, 0.0f, 6.0f));
        const float start = Engine::Time::time();
        std::vector<float> presses;
        float lastRelease = walker->Input().Jump.releaseTimestamp();
        while (Engine::Time::time() - start < 1.6f) {
            Frame();
            const float release = walker->Input().Jump.releaseTimestamp();
            if (release != lastRelease && release != Networking::Input::DigitalState::NoRelease) {
                presses.push_back(Engine::Time::time() - start);
            }
            lastRelease = release;
        }
        ASSERT_FALSE(presses.empty());
        if (c.jumpsAtOnce) {
            EXPECT_LT(presses[0], 0.15f);
        } else {
            EXPECT_GE(presses[0], 0.4f);
        }
        for (std::size_t i = 1; i < presses.size(); ++i) {
            EXPECT_GE(presses[i] - presses[i - 1], 0.99f);
        }
        bot->gameObject()->SetActive(false);
        Engine::Object::DestroyImmediate(wall);
    }
}

} // namespace
} // namespace Vorn::Gameplay
