// The heroes' ball modules: a dart sends the nearer knee to a point for its duration; an interception
// starts only for flights of the other side (a shot only for the defenders of its goal) that pass within
// the hero's reach, uses the ways it is allowed, and a touch of a shot saves it once.

#include "BallActionWorld.h"
#include "engine/core/Time.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Type = InterceptBallAction::InterceptType;
using Testing::BallActionWorld;

constexpr Type Feet = Type::Feet;
constexpr Type Head = Type::Head;
constexpr Type None = Type::None;
// A bit mask of allowed ways. The reach cases expect 6 to allow feet and head but no hands, and 14
// to add the hands.
constexpr auto FieldWays = static_cast<Type>(6);
constexpr auto KeeperWays = static_cast<Type>(14);

// Darts.

struct DartCase {
    const char* name;
    /// The target from the pelvis (the knees are 0.45 below it and 0.15 to each side).
    Engine::Vector3 offset;
    // Whether the left knee is the one expected to be driven.
    bool left;
    // The upper limit for the knee's speed, in metres per second.
    float speed;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const DartCase& row) {
    return out << row.name;
}

const std::vector<DartCase> DartCases{
    {"a point to the left takes the left knee", {-0.4f, -0.45f, 0.1f}, true, 50.0f},
    {"a point to the right takes the right knee", {0.4f, -0.45f, 0.1f}, false, 50.0f},
    {"a point between the knees takes the right one", {0.0f, -0.45f, 0.2f}, false, 50.0f},
    {"a far point is reached at the speed limit", {-3.0f, -0.45f, 2.0f}, true, 50.0f},
    {"a slow dart is limited to its speed", {0.3f, -0.45f, 0.0f}, false, 5.0f},
};

class DartTest : public BallActionWorld, public ::testing::WithParamInterface<DartCase> {};

TEST_P(DartTest, TheNearerKneeGoesToThePointUntilTheDartEnds) {
    const DartCase& row = GetParam();
    const Engine::Vector3 pelvis{0.0f, 0.9f, 5.0f};
    Kicker hero = Body(1, 1, pelvis);
    Character::BodyParts& body = hero.player.hero->Body;
    const Engine::Vector3 target = pelvis + row.offset;
    // Read before the dart starts, as no time passes until StepFor and the timeline must begin at
    // exactly this moment.
    const float now = Engine::Time::time();

    hero.dart->Dart(target, 0.07f, row.speed);
    ASSERT_EQ(hero.dart->bodyPart, row.left ? &body.LeftKnee : &body.RightKnee);
    EXPECT_FLOAT_EQ(hero.dart->timeline.min, now);
    EXPECT_FLOAT_EQ(hero.dart->timeline.max, now + 0.07f);

    // Set to a value other than zero so that the check below shows that FixedUpdate clears it.
    hero.player.hero->Movement.ragdoll->appliedForce = 1.0f;
    hero.dart->FixedUpdate();
    const Engine::Vector3 knee = hero.dart->bodyPart->trans->position();
    // The velocity that would cover the whole remaining way in a single fixed step. FixedUpdate is
    // called directly, without a physics step, so the knee has not moved yet when its position is
    // read here.
    const Engine::Vector3 wanted = (target - knee) / Engine::Time::fixedDeltaTime();
    const Engine::Vector3 moved = hero.dart->bodyPart->rigid->velocity();
    // A near target is approached at exactly the wanted speed, a far one at the limit of the row.
    EXPECT_NEAR(moved.Magnitude(), std::min(wanted.Magnitude(), row.speed), 1e-3f);
    // A cosine above 0.9999 leaves less than one degree between the two directions, so the limit
    // may shorten the velocity but not turn it.
    EXPECT_GT(Engine::Vector3::Dot(moved.Normalized(), wanted.Normalized()), 0.9999f);
    EXPECT_EQ(hero.player.hero->Movement.ragdoll->appliedForce, 0.0f);

    // More than twice the dart's 0.07 s, so it has run out and must have let go of the knee and
    // reset its timeline.
    StepFor(0.15f);
    EXPECT_EQ(hero.dart->bodyPart, nullptr);
    EXPECT_EQ(hero.dart->timeline, (Lumio::Shared::Models::MinMaxFloat{0.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DartTest, ::testing::ValuesIn(DartCases));

// Reach.

struct ReachCase {
    const char* name;
    // The ways the hero may use, as a bit mask.
    Type types;
    // How far above the pelvis the ball may pass, in metres. The limit itself is still within
    // reach.
    float maxJumpHeight;
    float maxDistance;
    /// The flight runs along z at this height and sideways offset, ending just before the pelvis (at
    /// height 0.2), so its nearest point to the pelvis is its end.
    float height;
    float side;
    // The way expected to start; None means that no interception starts at all.
    Type chosen;
    /// For the feet: whether the left knee is nearer to the ball.
    bool left;
};

std::ostream& operator<<(std::ostream& out, const ReachCase& row) {
    return out << row.name;
}

// The pelvis is at height 0.2, so a flight at 1.0 is 0.8 m above it and one at 1.01 is just too
// high. The distances in the names come from height and side alone: 2.3 m aside and 0.8 m up give
// 2.44 m. With the 0.5 m along z it is 2.49 m, still within 2.5 m. The head is at 0.9, which is
// why a goalkeeper heads a ball at 0.95 but catches one at 1.7.
const std::vector<ReachCase> ReachCases{
    {"a field player heads a ball 0.8 m above its pelvis", FieldWays, 0.8f, 2.5f, 1.0f, 0.0f, Head, false},
    {"0.81 m above is out of a field player's reach", FieldWays, 0.8f, 2.5f, 1.01f, 0.0f, None, false},
    {"a low ball goes to the knee nearer to it", FieldWays, 0.8f, 2.5f, 0.5f, -0.3f, Feet, true},
    {"of equally near knees the right one", FieldWays, 0.8f, 2.5f, 0.5f, 0.0f, Feet, false},
    {"2.44 m off to the side is within 2.5 m", FieldWays, 0.8f, 2.5f, 1.0f, 2.3f, Head, false},
    {"2.53 m off to the side is not", FieldWays, 0.8f, 2.5f, 1.0f, 2.4f, None, false},
    {"without hands a high ball is headed", FieldWays, 3.0f, 4.0f, 1.7f, 0.0f, Head, false},
    {"a goalkeeper catches a high ball", KeeperWays, 3.0f, 4.0f, 1.7f, 0.0f, Type::Hands, false},
    {"a goalkeeper heads a ball that passes by its head", KeeperWays, 3.0f, 4.0f, 0.95f, 0.0f, Head, false},
    {"a goalkeeper's feet take a low ball", KeeperWays, 3.0f, 4.0f, 0.5f, 0.0f, Feet, false},
    {"without feet a low ball passes", static_cast<Type>(12), 3.0f, 4.0f, 0.5f, 0.0f, None, false},
    {"without head or hands a high ball passes", Feet, 3.0f, 4.0f, 1.0f, 0.0f, None, false},
    {"no way at all", None, 3.0f, 4.0f, 0.5f, 0.0f, None, false},
};

class InterceptReachTest : public BallActionWorld, public ::testing::WithParamInterface<ReachCase> {};

// TryIntercept is called directly with a path, so neither the ball's state nor the kicker's side
// plays a part here, only the reach and the allowed ways.
TEST_P(InterceptReachTest, AFlightWithinReachStartsTheAllowedWay) {
    const ReachCase& row = GetParam();
    Kicker hero = Body(3, 2, {0.0f, 0.2f, 0.5f});
    hero.intercept->types = row.types;
    hero.intercept->maxJumpHeight = row.maxJumpHeight;
    hero.intercept->maxDistance = row.maxDistance;
    const Engine::Vector3 from{row.side, row.height, -10.0f};
    const Engine::Vector3 to{row.side, row.height, 0.0f};
    BallPath path(BallMotion::PathVertexCount);
    path.Create(from, Engine::Vector3::Lerp(from, to, 1.0f / 3.0f),
                Engine::Vector3::Lerp(from, to, 2.0f / 3.0f), to);
    // The ball has to stand at the path's start and move at a known speed, because the end of the
    // interception is worked out from the time the ball needs to arrive.
    ballRigid->transform()->SetPosition(from);
    ballRigid->SetVelocity({0.0f, 0.0f, 20.0f});
    const float now = Engine::Time::time();

    hero.intercept->TryIntercept(*ball, path);

    if (row.chosen == None) {
        // A timeline whose end is zero marks an interception that is not running; the other tests
        // rely on the same sign.
        EXPECT_EQ(hero.intercept->timeline.max, 0.0f);
        return;
    }
    EXPECT_EQ(hero.intercept->type, row.chosen);
    Character::BodyParts& body = hero.player.hero->Body;
    // Hands have no body part of their own here: a catch drives the head just as a header does.
    // Only the feet choose between two parts.
    const Character::BodyPart* expected =
        row.chosen != Feet ? &body.Head : (row.left ? &body.LeftKnee : &body.RightKnee);
    EXPECT_EQ(hero.intercept->bodyPart, expected);
    // 10 m at 20 m/s, and 0.4 s more.
    EXPECT_FLOAT_EQ(hero.intercept->timeline.min, now);
    EXPECT_NEAR(hero.intercept->timeline.max, now + 0.9f, 1e-4f);
    // The flight is level, so its height at the nearest point is the height of the row.
    EXPECT_FLOAT_EQ(hero.intercept->maxPositionY, row.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterceptReachTest, ::testing::ValuesIn(ReachCases));

// Who reacts to which flight.

enum class Flight { Pass, Strike, ShotAtRed, ShotAtBlue, ShotAtNoGoal };

struct SideCase {
    const char* name;
    Flight flight;
    // Whether a player of the kicker's own team starts an interception.
    bool teammateStarts;
    bool opponentStarts;
};

std::ostream& operator<<(std::ostream& out, const SideCase& row) {
    return out << row.name;
}

// The kicker is blue in each case. A shot at the blue goal is therefore one at its own side's
// goal, and the teammate has to defend it.
const std::vector<SideCase> SideCases{
    {"a pass is for the other side only", Flight::Pass, false, true},
    {"a strike is for the other side only", Flight::Strike, false, true},
    {"a shot at the red goal is for red's defenders", Flight::ShotAtRed, false, true},
    {"a shot at the blue goal is for blue's defenders", Flight::ShotAtBlue, true, false},
    {"a shot at no goal is for nobody", Flight::ShotAtNoGoal, false, false},
};

class InterceptSideTest : public BallActionWorld, public ::testing::WithParamInterface<SideCase> {};

// Both candidates are 0.71 m from the end of the flight, so distance cannot explain why one reacts
// and the other does not.
TEST_P(InterceptSideTest, OnlyTheRightSideReacts) {
    const SideCase& row = GetParam();
    // Blue kicks from out of everyone's reach; a blue teammate and a red player stand side by side where
    // the flight ends.
    Kicker kicker = Body(1, 1, {10.0f, 0.9f, -12.0f});
    Kicker teammate = Body(2, 1, {-0.5f, 0.9f, 0.5f});
    Kicker opponent = Body(3, 2, {0.5f, 0.9f, 0.5f});
    const Engine::Vector3 from{0.0f, 1.0f, -10.0f};
    const Engine::Vector3 to{0.0f, 1.0f, 0.0f};
    switch (row.flight) {
    case Flight::Pass:
        // The kicker must be known before Fly, since setting the state is what makes the heroes
        // decide whether to react.
        ball->passing->fromHero = kicker.player.hero;
        Fly(*ball->passing, from, to);
        break;
    case Flight::Strike:
        ball->striking->fromHero = kicker.player.hero;
        Fly(*ball->striking, from, to);
        break;
    case Flight::ShotAtRed:
    case Flight::ShotAtBlue:
    case Flight::ShotAtNoGoal:
        // The flight is the same for all three shots and reaches neither goal. Only the target set
        // here tells whose defenders are concerned.
        ball->shooting->shootTarget = row.flight == Flight::ShotAtRed    ? redGoal
                                      : row.flight == Flight::ShotAtBlue ? blueGoal
                                                                         : nullptr;
        Fly(*ball->shooting, from, to);
        break;
    }
    // No step is run in between: an interception starts within the change of the ball's state.
    EXPECT_EQ(teammate.intercept->timeline.max > 0.0f, row.teammateStarts);
    EXPECT_EQ(opponent.intercept->timeline.max > 0.0f, row.opponentStarts);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterceptSideTest, ::testing::ValuesIn(SideCases));

// Ends and saves.

class InterceptEndTest : public BallActionWorld {
protected:
    // The base goes first because its SetUp clears the static ball events; listeners added before
    // it would be lost.
    void SetUp() override {
        BallActionWorld::SetUp();
        BallControllerEvents::OnEvent.Add([this](BallController*, const IFootballEventRecord& record) {
            if (record.Type() == FootballEventType::GoalInterception) {
                // Each record adds an entry, so a save counted twice would show up as a longer
                // list.
                saves.push_back(record.ActorControllerId());
            }
        });
        FootballModeEvents::OnFootballEvent.Add([this](FootballEventType type, PlayerData* player) {
            if (type == FootballEventType::GoalInterception) {
                announced.push_back(player);
            }
        });
    }
    /// A blue shot at the red goal along z at 1 m height, as the shot records it.
    void ShootAtRed() {
        // The target and the shot's record are in place before the flight begins, because the
        // defenders react as soon as the state is set, and a save is later matched with a recent
        // shot.
        ball->shooting->shootTarget = redGoal;
        ball->events->Add({FootballShootEvent{1}});
        Fly(*ball->shooting, {0.0f, 1.0f, 10.0f}, {0.0f, 1.0f, 19.0f});
    }
    /// The ball next to the body part the interception drives.
    void BallAt(const InterceptBallAction& action, float distance) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(action.bodyPart, nullptr);
        // Shifted toward the middle of the field, the side from which the shot comes.
        ballRigid->transform()->SetPosition(action.bodyPart->trans->position() +
                                            Engine::Vector3(0.0f, 0.0f, -distance));
    }

    std::vector<std::uint8_t> saves;
    std::vector<PlayerData*> announced;
};

TEST_F(InterceptEndTest, ASaveMirrorsTheShotStopsItAndCountsOnce) {
    Kicker keeper = Body(3, 2, {0.3f, 0.9f, 18.5f});
    Kicker back = Body(4, 2, {-0.3f, 0.9f, 18.0f});
    ShootAtRed();
    ASSERT_GT(keeper.intercept->timeline.max, 0.0f);
    ASSERT_GT(back.intercept->timeline.max, 0.0f);
    // Normal and velocity are kept now, since the save ends the interception and changes the
    // ball's velocity.
    const Engine::Vector3 normal = keeper.intercept->plane.normal;
    const Engine::Vector3 shot = ballRigid->velocity();
    // With a speed near zero along the normal, the mirrored value would equal the original and the
    // check below would prove nothing.
    ASSERT_GT(std::abs(Engine::Vector3::Dot(shot, normal)), 1.0f);

    BallAt(*keeper.intercept, 0.4f);
    keeper.intercept->FixedUpdate();

    EXPECT_EQ(ball->State(), ball->idle.get());
    const Engine::Vector3 bounced = ballRigid->velocity();
    // The part of the velocity along the plane's normal changes its sign. With a normal along z,
    // for example, a shot of (1, 0, 20) would come back as (1, 0, -20).
    EXPECT_NEAR(Engine::Vector3::Dot(bounced, normal), -Engine::Vector3::Dot(shot, normal), 1e-4f);
    // What is left after taking away the part along the normal must be the same before and after
    // the bounce.
    EXPECT_NEAR((bounced - normal * Engine::Vector3::Dot(bounced, normal) -
                 (shot - normal * Engine::Vector3::Dot(shot, normal)))
                    .Magnitude(),
                0.0f, 1e-4f);
    EXPECT_EQ(saves, std::vector<std::uint8_t>{3});
    EXPECT_EQ(keeper.intercept->timeline.max, 0.0f);
    // Two metres from its own goal: worth announcing.
    EXPECT_EQ(announced, std::vector<PlayerData*>{keeper.player.record});

    // The other defender reaches the stopped ball within the same shot's window.
    BallAt(*back.intercept, 0.3f);
    // This touch ends the second interception too but adds no save, as the shot already has one.
    back.intercept->FixedUpdate();
    EXPECT_EQ(back.intercept->timeline.max, 0.0f);
    EXPECT_EQ(saves, std::vector<std::uint8_t>{3});
}

struct LateTouchCase {
    const char* name;
    /// Seconds between the shot and the touch of the stopped ball.
    float after;
    /// How far the ball is from the body part when the interception ends.
    float distance;
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const LateTouchCase& row) {
    return out << row.name;
}

// The cases enclose both limits: a touch counts at 0.9 m but not at 1.0 m, and 1.0 s after the
// shot but not after 1.6 s.
const std::vector<LateTouchCase> LateTouchCases{
    {"a stopped shot touched soon after counts", 1.0f, 0.9f, true},
    {"1.6 s after the shot it does not", 1.6f, 0.9f, false},
    {"a metre away is no touch", 1.0f, 1.0f, false},
};

class InterceptLateTouchTest : public InterceptEndTest,
                               public ::testing::WithParamInterface<LateTouchCase> {};

TEST_P(InterceptLateTouchTest, ATouchOfTheStoppedBallCountsOnlyShortlyAfterTheShot) {
    const LateTouchCase& row = GetParam();
    Kicker keeper = Body(3, 2, {0.3f, 0.9f, 18.5f});
    ShootAtRed();
    ASSERT_GT(keeper.intercept->timeline.max, 0.0f);
    // The flight ended on its own: the ball lies still, and the keeper is held where it stands.
    ball->SetState(nullptr);
    ballRigid->SetVelocity(Engine::Vector3::zero);
    // BallAt needs the interception to be still running after the wait, although its own time of
    // less than a second would be over by then.
    keeper.player.hero->Movement.disableUntil = 1e9f;
    StepFor(row.after);
    BallAt(*keeper.intercept, row.distance);

    // Ending an interception is itself a moment at which a touch is checked, so no FixedUpdate is
    // needed.
    keeper.intercept->EndInterception();

    EXPECT_EQ(saves, row.saved ? std::vector<std::uint8_t>{3} : std::vector<std::uint8_t>{});
    EXPECT_EQ(ball->State(), ball->idle.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, InterceptLateTouchTest, ::testing::ValuesIn(LateTouchCases));

TEST_F(InterceptEndTest, AKnockedOutHeroStopsDeadAndGivesUp) {
    Kicker keeper = Body(3, 2, {0.3f, 0.9f, 18.5f});
    ShootAtRed();
    ASSERT_GT(keeper.intercept->timeline.max, 0.0f);
    // One update sets the body part moving first; otherwise the standstill checked below would
    // hold without the knockout.
    keeper.intercept->FixedUpdate();
    ASSERT_GT(keeper.intercept->bodyPart->rigid->velocity().Magnitude(), 1.0f);

    keeper.player.hero->Status()->SetHealthState(Character::HealthState::Unconscious);
    keeper.intercept->FixedUpdate();

    EXPECT_EQ(keeper.intercept->timeline.max, 0.0f);
    // The velocity must be exactly zero on each part with a rigid body, not only on the one that
    // was driven.
    for (Character::BodyPart* part : keeper.player.hero->Body.All) {
        if (part->rigid != nullptr) {
            EXPECT_EQ(part->rigid->velocity(), Engine::Vector3::zero) << part->trans->gameObject()->name();
        }
    }
    EXPECT_TRUE(saves.empty());
}

TEST_F(InterceptEndTest, ADribbledBallOrAShotAtNoGoalEndsARunningInterception) {
    Kicker keeper = Body(3, 2, {0.3f, 0.9f, 18.5f});
    ShootAtRed();
    ASSERT_GT(keeper.intercept->timeline.max, 0.0f);
    ball->shooting->shootTarget = nullptr;
    // Setting the state the ball is already in does nothing, so it passes through idle to enter
    // the shot again. Going idle does not end the interception, as the late touches show; entering
    // a shot without a target does.
    ball->SetState(nullptr);
    ball->SetState(ball->shooting.get());
    EXPECT_EQ(keeper.intercept->timeline.max, 0.0f);
    EXPECT_TRUE(saves.empty());
}

} // namespace
} // namespace Vorn::Gameplay
