// The ball's states on the authority: who takes a free ball, losing it, the actions held back while
// dribbling, what each button does for a human and a bot, and the kicks' straight flights and targets.

#include "FootballWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "hero/ControlState.h"
#include "hero/JumpAction.h"
#include "hero/PunchAction.h"
#include "hero/StatusHandler.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::HealthState;
using Engine::Vector3;

// Shared world for the tests of taking, losing and kicking the ball. It records every dribbler
// change, a loss being logged as nullptr, so a test can check the order and number of changes as
// well as the final state.
class BallStatesWorld : public Testing::FootballWorld {
protected:
    void SetUp() override {
        FootballWorld::SetUp();
        // The handlers outlive a test's locals: the world raises the event again when it tears down.
        DribblingBall::OnDribblerChanged.Add(
            [log = dribblers](DribblingBall*, Character::Hero* hero) { log->push_back(hero); });
    }

    /// A hero whose pelvis is `offset` from the ball, with its record; `bot` makes its player a bot.
    Player At(std::uint8_t controller, std::uint8_t team, const Vector3& offset, bool bot = false) {
        // Join is given a point 0.9 m below the wanted pelvis position, because reach and lead are
        // measured from the pelvis and not from the feet.
        Player player = Join(controller, team, ballRigid->position() + offset - Vector3(0.0f, 0.9f, 0.0f));
        // The flag sits on the player's record and not on the hero. It decides whether releasing
        // hit or jump kicks the ball, as the button cases show.
        player.record->GetComponent<Testing::FixedBackend>()->bot = bot;
        return player;
    }

    /// Steps until the heroes have joined the registry and the ball has had a physics step after that.
    void Settle() {
        // Tests place their heroes first and settle afterwards, so a hero placed within reach
        // already dribbles when this returns.
        for (int frame = 0; frame < 3; ++frame) {
            Step();
        }
    }

    DribblingBall& Dribbling() const { return *ball->dribbling; }

    // Shared ownership keeps the log alive through the copy held by the event handler, even after
    // the fixture's own pointer is gone.
    std::shared_ptr<std::vector<Character::Hero*>> dribblers =
        std::make_shared<std::vector<Character::Hero*>>();
};

using BallTakeTest = BallStatesWorld;

// The nearer hero, 1.0 m away against 1.2 m, loses, so distance is no tie-break. The log shows the
// first hero taking the ball and the second replacing it, with no nullptr in between, and the
// manager's owner id follows the last change.
TEST_F(BallTakeTest, OfTwoHeroesInReachTheLaterInTheRegistryKeepsTheBall) {
    Player first = At(1, 1, {1.0f, 0.0f, 0.0f});
    Player second = At(2, 2, {0.0f, 0.0f, -1.2f});
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    EXPECT_EQ(Dribbling().hero.Get(), second.hero);
    EXPECT_EQ(*dribblers, (std::vector<Character::Hero*>{first.hero, second.hero}));
    EXPECT_EQ(manager->BallOwnerControllerId(), 2);
}

struct TakeCase {
    const char* name;
    float distance;
    HealthState health;
    // Ignoring keeps the hero from picking up a free ball, but CheckCanDribble still accepts it,
    // which is why the last check of the test expects true for this row too.
    bool ignored;
    bool disabled;
    bool takes;
};

std::ostream& operator<<(std::ostream& out, const TakeCase& row) {
    return out << row.name;
}

// The first two rows bracket the reach between 1.35 and 1.45 m. The others stand at 0.5 m, well
// inside it, so only the health or flag named in the row can be the reason for a refusal.
const std::vector<TakeCase> TakeCases{
    {"a healthy hero 1.35 m away", 1.35f, HealthState::Healthy, false, false, true},
    {"1.45 m is out of reach", 1.45f, HealthState::Healthy, false, false, false},
    {"a knocked out hero", 0.5f, HealthState::Unconscious, false, false, false},
    {"a hero whose movement is disabled", 0.5f, HealthState::Healthy, false, true, false},
    {"a hero whose player is ignored", 0.5f, HealthState::Healthy, true, false, false},
};

class BallTakeCaseTest : public BallStatesWorld, public ::testing::WithParamInterface<TakeCase> {};

// Puts the hero into the row's condition while it is far away and then brings it back, so the
// first frame in reach already sees that condition. Otherwise the hero would take the ball during
// Settle and every refusal would be tested too late.
TEST_P(BallTakeCaseTest, OnlyAnEligibleHeroTakesAFreeBall) {
    const TakeCase& row = GetParam();
    Player player = At(1, 1, {row.distance, 0.0f, 0.0f});
    // Out of reach until the hero is set up.
    player.pelvis->SetPosition(player.pelvis->position() + Vector3(50.0f, 0.0f, 0.0f));
    Settle();
    // Set after Settle, when the hero has joined the registry and its status and movement are
    // there to be changed.
    player.record->SetIsIgnored(row.ignored);
    player.hero->Status()->SetHealthState(row.health);
    if (row.disabled) {
        // Ten seconds ahead of the current time, far longer than the single step that follows, so
        // the movement cannot come back during the test.
        player.hero->Movement.DisableUntil(Engine::Time::time() + 10.0f);
    }
    // Undoes the shift relative to where the pelvis is now, so whatever small movement it made
    // during Settle is kept.
    player.pelvis->SetPosition(player.pelvis->position() - Vector3(50.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(ball->State() == ball->dribbling.get(), row.takes);
    // A refused hero must leave the log empty; a take followed by an immediate drop would show up
    // here as two entries.
    EXPECT_EQ(dribblers->size(), row.takes ? 1u : 0u);
    // Begin asks the same: an ineligible hero changes nothing.
    EXPECT_EQ(Dribbling().CheckCanDribble(player.hero), row.takes || row.ignored);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallTakeCaseTest, ::testing::ValuesIn(TakeCases));

// Begin can be called directly, so it has to check for itself. A null hero and one 3 m away both
// get false, and neither the state nor the event log may change.
TEST_F(BallTakeTest, BeginRefusesAMissingOrFarHero) {
    Player far = At(1, 1, {3.0f, 0.0f, 0.0f});
    Settle();
    EXPECT_FALSE(Dribbling().Begin(nullptr));
    EXPECT_FALSE(Dribbling().Begin(far.hero));
    EXPECT_EQ(ball->State(), ball->idle.get());
    EXPECT_TRUE(dribblers->empty());
}

using BallDribbleTest = BallStatesWorld;

// Lets the dribble run for three seconds so that the spring settles, then measures the ball
// relative to the pelvis and not in the world, because the hero may have moved.
TEST_F(BallDribbleTest, TheSpringKeepsTheBallOnTheGroundHalfAMetreAlongTheMove) {
    Engine::GameObject* floor = Engine::GameObject::Create("floor");
    floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // The box is 1 m high and centred at -0.8, so its top lies at -0.3, the height expected of the
    // joint body at the end.
    floor->transform()->SetPosition({0.0f, -0.8f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    // The ball starts beside the hero, who faces and moves along +z.
    Player player = At(1, 1, {-1.0f, 0.0f, 0.0f});
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    StepFor(3.0f);
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    const Vector3 lead = ballRigid->position() - player.pelvis->position();
    // The height is dropped, as only the lead on the ground matters. The 0.1 m tolerance leaves
    // room for the swing of the spring.
    EXPECT_NEAR((Vector3(lead.x, 0.0f, lead.z) - Vector3(0.0f, 0.0f, 0.5f)).Magnitude(), 0.0f, 0.1f);
    // The joint body stands on the floor's top.
    EXPECT_NEAR(Dribbling().jointRigid->position().y, -0.3f, 1e-3f);
}

using BallReleaseTest = BallStatesWorld;

// The ball is first given 6 m/s, so the low speed afterwards can only come from the drop. It must
// be slowed to 0.3 m/s within one step, yet not stopped dead, hence the check above zero.
TEST_F(BallReleaseTest, AKnockedOutDribblerDropsTheBallAtWalkingPaceAtOnce) {
    Player player = At(1, 1, {1.0f, 0.0f, 0.0f});
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    ballRigid->SetVelocity({6.0f, 0.0f, 0.0f});
    player.hero->Status()->SetHealthState(HealthState::Unconscious);
    Step();
    EXPECT_EQ(ball->State(), ball->idle.get());
    const float speed = ballRigid->velocity().Magnitude();
    EXPECT_LE(speed, 0.3f + 1e-3f);
    EXPECT_GT(speed, 0.0f);
    // One entry for the take in Settle and one for the loss. The loss is reported as nullptr, and
    // the owner id goes back to 0, which stands for nobody.
    ASSERT_EQ(dribblers->size(), 2u);
    EXPECT_EQ(dribblers->back(), nullptr);
    EXPECT_EQ(manager->BallOwnerControllerId(), 0);
    EXPECT_FALSE(Dribbling().hero);
}

// Checks the hold from both sides: while dribbling it is renewed and stays ahead of the current
// time, and after the loss it runs out and is not renewed.
TEST_F(BallReleaseTest, PunchAndJumpWaitWhileDribblingAndForAMomentAfter) {
    Player player = At(1, 1, {1.0f, 0.0f, 0.0f});
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    const Character::Movement& movement = player.hero->Movement;
    ASSERT_NE(movement.punching, nullptr);
    ASSERT_NE(movement.jumping, nullptr);
    StepFor(1.0f);
    // The two actions have different types, and a braced list in a loop needs a single element
    // type, so both are cast to their common base.
    for (const Character::RagdollBreakableAction* action :
         {static_cast<const Character::RagdollBreakableAction*>(movement.punching),
          static_cast<const Character::RagdollBreakableAction*>(movement.jumping)}) {
        // After a full second of dribbling a hold set only once at the start would have expired.
        // Still finding more than 0.2 s left shows that the 0.3 s hold is renewed as the dribble
        // goes on.
        EXPECT_GT(action->delayUntil, Engine::Time::time() + 0.2f);
    }
    // Walking away loses the ball: the hold lasts 0.3 s past the last dribbling frame, no longer.
    player.pelvis->SetPosition(player.pelvis->position() + Vector3(3.0f, 0.0f, 0.0f));
    Step();
    ASSERT_EQ(ball->State(), ball->idle.get());
    // Taken in the frame that lost the ball. The last renewal was in this frame or shortly before,
    // so the hold must end between 0.3 s less two frames and 0.3 s after this time.
    const float lost = Engine::Time::time();
    // Longer than the hold, so the last check in the loop can require that it has already expired
    // and that both actions are free again.
    StepFor(0.5f);
    for (const Character::RagdollBreakableAction* action :
         {static_cast<const Character::RagdollBreakableAction*>(movement.punching),
          static_cast<const Character::RagdollBreakableAction*>(movement.jumping)}) {
        EXPECT_LE(action->delayUntil, lost + 0.3f + 1e-4f);
        EXPECT_GT(action->delayUntil, lost + 0.3f - 2.0f * Frame);
        EXPECT_LT(action->delayUntil, Engine::Time::time());
    }
}

// One button pressed by one kind of player, with the state and event it must lead to. A human
// kicks only with aim, a bot with all three buttons.
struct ButtonCase {
    const char* name;
    bool bot;
    /// Which button is held for 0.2 s and released: "aim", "hit" or "jump".
    const char* button;
    /// The state after the release: "dribbling", "striking", "shooting" or "passing".
    const char* state;
    // None means that no kick may be recorded at all, not that an event of this type is expected.
    FootballEventType recorded;
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& row) {
    return out << row.name;
}

const std::vector<ButtonCase> ButtonCases{
    {"a player's aim strikes", false, "aim", "striking", FootballEventType::Strike},
    {"a player's hit keeps the ball", false, "hit", "dribbling", FootballEventType::None},
    {"a player's jump keeps the ball", false, "jump", "dribbling", FootballEventType::None},
    {"a bot's aim strikes", true, "aim", "striking", FootballEventType::Strike},
    {"a bot's hit shoots", true, "hit", "shooting", FootballEventType::Shoot},
    {"a bot's jump passes", true, "jump", "passing", FootballEventType::Pass},
};

class BallButtonTest : public BallStatesWorld, public ::testing::WithParamInterface<ButtonCase> {};

// The kick belongs to the release: the ball must still be dribbled after 0.2 s of holding, and the
// state may change only in the step after the button goes up.
TEST_P(BallButtonTest, AReleasedButtonKicksAsThePlayerKindAllows) {
    const ButtonCase& row = GetParam();
    // Controller id 3 differs from the 0 that stands for nobody, so the actor check at the end
    // cannot pass on an unset id.
    Player player = At(3, 1, {-1.0f, 0.0f, 0.0f}, row.bot);
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    Networking::Input::InputState& input = player.hero->Input();
    // Both directions are set for every row, the movement direction and the aim. With neither
    // missing, the outcome depends only on the button and the kind of player.
    player.hero->Movement.control->direction = {1.0f, 0.0f, 0.0f};
    input.aim = {0.6f, 0.0f, 0.0f};
    const std::string button = row.button;
    Networking::Input::DigitalState& pressed =
        button == "aim" ? input.Aim : (button == "hit" ? input.Hit : input.Jump);
    pressed.Set(true);
    StepFor(0.2f);
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    pressed.Set(false);
    Step();
    const std::string state = row.state;
    // The states have different types, so each branch is cast to the common base to give the
    // conditional one type. An unknown name in a row would fall through to dribbling.
    const BallStateBase* expected = state == "striking"   ? static_cast<BallStateBase*>(ball->striking.get())
                                    : state == "shooting" ? static_cast<BallStateBase*>(ball->shooting.get())
                                    : state == "passing"  ? static_cast<BallStateBase*>(ball->passing.get())
                                                         : static_cast<BallStateBase*>(ball->dribbling.get());
    EXPECT_EQ(ball->State(), expected);
    // The mask covers all three kinds of kick, so a wrong kind is found and reported by the type
    // check and does not pass as no event. The 10 s window reaches back over the whole test.
    const auto record = ball->events->GetLastEvent(
        FootballEventType::Pass | FootballEventType::Shoot | FootballEventType::Strike, 10.0f);
    ASSERT_EQ(record.has_value(), row.recorded != FootballEventType::None);
    if (record) {
        EXPECT_EQ(record->Type(), row.recorded);
        EXPECT_EQ(record->ActorControllerId(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BallButtonTest, ::testing::ValuesIn(ButtonCases));

using BallKickTest = BallStatesWorld;

// Strike is called directly, with no button involved. Even without a path to fly it enters its
// state and remembers the hero, and it is the next physics step that ends it and clears the hero.
TEST_F(BallKickTest, AStrikeWithoutAimLaunchesNothingAndEndsAtTheNextStep) {
    Player player = At(1, 1, {-1.0f, 0.0f, 0.0f});
    Settle();
    ASSERT_EQ(ball->State(), ball->dribbling.get());
    // Any speed left over from dribbling would hide the result, so the ball is stopped first. The
    // zero speed after the strike then shows that nothing was launched.
    ballRigid->SetVelocity(Vector3::zero);
    ball->striking->Strike(*player.hero, Vector3::zero);
    ASSERT_EQ(ball->State(), ball->striking.get());
    EXPECT_EQ(ball->striking->fromHero.Get(), player.hero);
    EXPECT_EQ(ballRigid->velocity().Magnitude(), 0.0f);
    const BallPath& path = ball->striking->path;
    EXPECT_EQ(path.TotalDistance(), 0.0f);
    EXPECT_EQ((path.p3 - path.p0).Magnitude(), 0.0f);
    // Exactly one fixed step. Which state follows is left open, because the hero still stands 1 m
    // away, within reach of the ball.
    Engine::Application::Step(Engine::Time::fixedDeltaTime());
    EXPECT_NE(ball->State(), ball->striking.get());
    EXPECT_FALSE(ball->striking->fromHero);
}

struct PassCase {
    const char* name;
    /// Frames of 0.05 s the jump button is held.
    int frames;
    // With h as the held time over 0.4 s, capped at 1, the rows follow 14 + 8h. One frame gives h
    // = 0.125 and 15 m/s, four give h = 0.5 and 18 m/s, and twelve reach the cap with 22 m/s.
    float speed;
    // The ground distance follows 2 + 5h and the height is half of h times that distance. For h =
    // 0.5 this gives 4.5 m ahead and 0.5 * 0.5 * 4.5 = 1.125 m up.
    Vector3 endOffset;
    /// The start tangent's rise: the chord's, or the hold's from 0.3 on.
    float tangentRise;
};

std::ostream& operator<<(std::ostream& out, const PassCase& row) {
    return out << row.name;
}

// The kicker stands behind the ball on -x and moves along +x: the aim is +x.
const std::vector<PassCase> PassCases{
    // h = 0.125: 2.625 m ahead, rising half of h times that; the chord rises 0.0625 per metre ahead.
    {"a tap flies 2.6 m without lift of its own", 1, 15.0f, {2.625f, 0.1640625f, 0.0f}, 0.0623783f},
    {"a 0.2 s hold flies 4.5 m and lifts by the hold", 4, 18.0f, {4.5f, 1.125f, 0.0f}, 0.5f},
    {"a hold past 0.4 s flies 7 m at full speed", 12, 22.0f, {7.0f, 3.5f, 0.0f}, 1.0f},
};

class BallPassTest : public BallStatesWorld, public ::testing::WithParamInterface<PassCase> {};

// The only teammate is knocked out and the other player in front is an opponent, so no target
// remains and the pass must fly along the movement direction.
TEST_P(BallPassTest, APassWithoutHealthyTeammateFliesStraight) {
    const PassCase& row = GetParam();
    Player kicker = At(1, 1, {-1.0f, 0.0f, 0.0f}, true);
    Player knockedOut = At(2, 1, {0.0f, 0.0f, 8.0f});
    At(3, 2, {6.0f, 0.0f, 0.0f});
    Settle();
    knockedOut.hero->Status()->SetHealthState(HealthState::Unconscious);
    ASSERT_EQ(Dribbling().hero.Get(), kicker.hero);
    kicker.hero->Movement.control->direction = {1.0f, 0.0f, 0.0f};
    kicker.hero->Input().Jump.Set(true);
    // Steps are counted one by one because the expected speed and distance depend on the exact
    // length of the hold.
    for (int frame = 0; frame < row.frames; ++frame) {
        Step();
    }
    // Released without a step before Pass is called. The kicker is a bot, so a step here would let
    // the dribbling state make the pass by itself, and the start read below would no longer be the
    // ball's position at the kick.
    kicker.hero->Input().Jump.Set(false);
    const Vector3 start = ballRigid->position();
    ball->passing->Pass(*kicker.hero);
    ASSERT_EQ(ball->State(), ball->passing.get());
    EXPECT_FALSE(ball->passing->toHero);
    EXPECT_EQ(ball->passing->fromHero.Get(), kicker.hero);
    const BallPath& path = ball->passing->path;
    EXPECT_NEAR((path.p3 - start - row.endOffset).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(ballRigid->velocity().Magnitude(), row.speed, 1e-3f);
    // The start handle is half the chord long, so dividing its rise by that length gives the
    // vertical part of the unit tangent. For the tap this is the chord's own slope: 0.0625 /
    // sqrt(1 + 0.0625 * 0.0625) = 0.06238.
    const float half = (path.p3 - start).Magnitude() / 2.0f;
    EXPECT_NEAR((path.p1.y - start.y) / half, row.tangentRise, 1e-3f);
    // No step has run since the pass, so a window of 0 s is enough to find it and leaves out kicks
    // from earlier frames. The receiver id 0 in its payload means that there was no target.
    const auto record = ball->events->GetLastEvent(FootballEventType::Pass, 0.0f);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(std::get<FootballPassEvent>(record->payload).fromControllerId, 1);
    EXPECT_EQ(std::get<FootballPassEvent>(record->payload).toControllerId, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallPassTest, ::testing::ValuesIn(PassCases));

struct TargetCase {
    const char* name;
    Vector3 direction;
    /// The controller id chosen among 2 (behind the kicker), 3 (ahead and to the left, 45 degrees) and
    /// 4 (an opponent straight ahead); 0 for none.
    std::uint8_t chosen;
    /// Controller ids knocked out or ignored before the search.
    std::uint8_t knockedOut, ignored;
};

std::ostream& operator<<(std::ostream& out, const TargetCase& row) {
    return out << row.name;
}

// There is no limit on the angle: with teammate 2 knocked out, an aim along -x still picks 3 on
// the far side. A zero direction gives no angle to compare, and then the first teammate that
// joined is chosen.
const std::vector<TargetCase> TargetCases{
    {"the teammate nearest in angle", {1.0f, 0.0f, 0.0f}, 3, 0, 0},
    {"even one behind the kicker", {-1.0f, 0.0f, 0.0f}, 2, 0, 0},
    {"a knocked out teammate is passed over", {-1.0f, 0.0f, 0.0f}, 3, 2, 0},
    {"an ignored teammate is passed over", {1.0f, 0.0f, 0.0f}, 2, 0, 3},
    {"without a direction the first teammate", {0.0f, 0.0f, 0.0f}, 2, 0, 0},
    {"no teammate left", {1.0f, 0.0f, 0.0f}, 0, 2, 3},
};

class BallPassTargetTest : public BallStatesWorld, public ::testing::WithParamInterface<TargetCase> {};

// The search is called directly and needs no dribble: the kicker stands 3 m from the ball, out of
// reach, and the others even farther away.
TEST_P(BallPassTargetTest, TheTeammateNearestInAngleHealthyAndCounted) {
    const TargetCase& row = GetParam();
    Player kicker = At(1, 1, {-3.0f, 0.0f, 0.0f});
    // The order matters for the row without a direction, which expects the teammate who joined
    // first. The opponent stands straight along +x, so picking by angle alone would choose it in
    // the first row.
    std::vector<Player> others{At(2, 1, {-8.0f, 0.0f, 0.0f}), At(3, 1, {5.0f, 0.0f, 5.0f}),
                               At(4, 2, {6.0f, 0.0f, 0.0f})};
    Settle();
    for (const Player& other : others) {
        // An entry of 0 in the row matches none of the ids 2 to 4 and so changes nobody.
        if (other.record->ControllerID() == row.knockedOut) {
            other.hero->Status()->SetHealthState(HealthState::Unconscious);
        }
        if (other.record->ControllerID() == row.ignored) {
            other.record->SetIsIgnored(true);
        }
    }
    Character::Hero* chosen = ball->passing->FindPassTarget(*kicker.hero, row.direction);
    // No target is turned into id 0, so one comparison covers both the found and the empty result.
    EXPECT_EQ(chosen != nullptr ? chosen->Character()->ControllerID() : 0, row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallPassTargetTest, ::testing::ValuesIn(TargetCases));

// Compares two holds. The 0.2 s hold must land strictly between 14 and 28 m/s, and the 0.5 s hold
// must reach the full 28. The kicker is on team 1, so the goal aimed at is the red one.
TEST_F(BallKickTest, ABotsShotAimsAtTheOpposingGoalFasterForALongerHold) {
    Player kicker = At(1, 1, {0.0f, 0.0f, -1.0f}, true);
    Settle();
    ASSERT_EQ(Dribbling().hero.Get(), kicker.hero);
    kicker.hero->Input().Hit.Set(true);
    StepFor(0.2f);
    // As with the pass, no step may come between the release and Shoot, or the bot's dribbling
    // state would shoot on its own.
    kicker.hero->Input().Hit.Set(false);
    kicker.hero->Movement.control->direction = {0.0f, 0.0f, 1.0f};
    ball->shooting->Shoot(*kicker.hero);
    ASSERT_EQ(ball->State(), ball->shooting.get());
    EXPECT_EQ(ball->shooting->shootTarget.Get(), redGoal);
    const float tap = ballRigid->velocity().Magnitude();
    EXPECT_GT(tap, 14.0f);
    EXPECT_LT(tap, 28.0f);
    const auto record = ball->events->GetLastEvent(FootballEventType::Shoot, 0.0f);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->ActorControllerId(), 1);
    // Leaving the state must clear the target, so that a later shot does not begin with the goal
    // of an earlier one.
    ball->SetState(nullptr);
    EXPECT_FALSE(ball->shooting->shootTarget);

    kicker.hero->Input().Hit.Set(true);
    StepFor(0.5f);
    kicker.hero->Input().Hit.Set(false);
    ball->shooting->Shoot(*kicker.hero);
    EXPECT_NEAR(ballRigid->velocity().Magnitude(), 28.0f, 1e-3f);
}

// With both goals gone there is nothing to aim at, and the shot falls back to a straight flight
// along the movement direction. The distance and height match a pass held equally long; only the
// speed differs, 21 against 18 m/s.
TEST_F(BallKickTest, AShotWithoutAnOpposingGoalFliesStraight) {
    // Both goals go before the kicker joins, so no frame with a kicker in it has a goal that the
    // shot could pick up.
    Engine::Object::DestroyImmediate(blueGoal->gameObject());
    Engine::Object::DestroyImmediate(redGoal->gameObject());
    Player kicker = At(1, 1, {0.0f, 0.0f, -1.0f}, true);
    Settle();
    ASSERT_EQ(Dribbling().hero.Get(), kicker.hero);
    kicker.hero->Movement.control->direction = {0.0f, 0.0f, 1.0f};
    kicker.hero->Input().Hit.Set(true);
    // Four frames of 0.05 s make the 0.2 s hold on which the expected distance, height and speed
    // rest.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
    }
    kicker.hero->Input().Hit.Set(false);
    const Vector3 start = ballRigid->position();
    ball->shooting->Shoot(*kicker.hero);
    ASSERT_EQ(ball->State(), ball->shooting.get());
    EXPECT_FALSE(ball->shooting->shootTarget);
    // A 0.2 s hold: 4.5 m ahead, rising a quarter of that, at 21 m/s.
    EXPECT_NEAR((ball->shooting->path.p3 - start - Vector3(0.0f, 1.125f, 4.5f)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(ballRigid->velocity().Magnitude(), 21.0f, 1e-3f);
}

} // namespace
} // namespace Vorn::Gameplay
