// The balloon pull: the knee draw, its client calls' bytes, balloons popped by counted hits, what ends a
// pull, the target hovering and dragged along, and the effect run once per machine.

#include "engine/core/Testing.h"
#include "engine/render/Renderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/DamageInfo.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkWriter.h"
#include "supers/targeted/BalloonPull.h"
#include "supers/targeted/BalloonPullTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::DamageFlags;
using Character::DamageInfo;
using Character::DamageType;
using Character::Hero;
using PhysicsUtility::BodyOrgan;

/// The bytes a client call's arguments travel as, typed by the call itself.
template <class... A>
std::vector<std::uint8_t> CallBytes(void (BalloonPull::*)(A...), A... arguments) {
    // Both the member pointer and the arguments deduce A, so a literal of another type than the
    // call's parameter does not compile: the id must be written 300u, the organ 128. The pointer
    // serves only for its types and is never called.
    Netcode::NetworkWriter writer;
    Netcode::RemoteCalls::WriteArguments(writer, arguments...);
    return writer.ToArray();
}

// Empty when the hero has no breast transform. The hover test dereferences the result unchecked,
// so it may only ask for heroes whose body is still there.
std::optional<Engine::Vector3> PhysicsBreast(const Hero* hero) {
    const Engine::Transform* breast = hero->Body.Breast.trans.Get();
    return breast != nullptr ? std::optional(breast->position()) : std::nullopt;
}

// The distance on the ground: the height is dropped, so that a target lifted by its balloons does
// not count as farther away. Offsets of 3, 2 and 4 m give 5 m.
float Flat(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector3(a.x - b.x, 0.0f, a.z - b.z).Magnitude();
}

// Puts heroes on two teams, so that a press of the attacker's Super has enemies to choose from.
// The tests then watch the pull from two sides: the Super on the attacker and the controller
// looked up by its target.
class BalloonPullTest : public Testing::SuperWorld {
protected:
    /// The bunny (its Super is the balloon pull) of team 1 at the origin.
    Hero* Attacker(std::uint8_t controller = 1) {
        return HeroAt(controller, 1, "h_bunny", {0.0f, 0.0f, 0.0f});
    }
    Hero* Enemy(std::uint8_t controller, const Engine::Vector3& feet) {
        return HeroAt(controller, 2, "h_alien", feet);
    }
    /// A bot's record and hero of team 2.
    Hero* Bot(std::uint8_t controller, const Engine::Vector3& feet) {
        // The backend gets its hero and its bot flag before the spawn, and the hero is only placed
        // once the record reports ready. A record that is not ready after 50 steps fails the test
        // here rather than somewhere in the pull.
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* backend = object->GetComponent<Gameplay::Testing::FixedBackend>();
        backend->heroes = {Gameplay::Testing::OwnedHero("h_alien", 0, 0)};
        backend->bot = true;
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_alien");
        record->SetControllerID(controller);
        record->SetTeamID(2);
        record->SetPlayerID("bot" + std::to_string(controller));
        EXPECT_TRUE(StepUntil([&] { return record->IsReady(); }, 50));
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }

    // Null when the hero's Super is of another kind, which the tests assert against before they
    // use it.
    static BalloonPull* PullOf(Hero* hero) { return dynamic_cast<BalloonPull*>(SuperOf(hero)); }
    // Null as long as nothing has been thrown at this hero; several tests use that as the proof
    // that no pull began.
    static BalloonPullTargetController* ControllerOn(const Hero* hero) {
        return Targeted::ControllerOf<BalloonPullTargetController>(*hero);
    }
    static PlayerData* RecordOf(const Hero* hero) {
        return dynamic_cast<PlayerData*>(hero->Character()->Data());
    }

    /// Charges the attacker, presses its Super and steps until the rope has reached the target.
    BalloonPullTargetController* PullAndWait(Hero* attacker, Hero* target) {
        // The controller is looked up right after the press, without a step between, so the use
        // has to create it at once. The target is not passed to the press: the Super chooses it,
        // and a wrong choice shows as a missing controller on `target`.
        Charge(attacker);
        PressSuper(attacker);
        BalloonPullTargetController* controller = ControllerOn(target);
        EXPECT_NE(controller, nullptr);
        // The expectation above records the failure but does not stop, and the wait below would
        // dereference the null. Callers assert on the result for the same reason.
        if (controller == nullptr) {
            return nullptr;
        }
        // A rope that has not arrived after 40 steps fails the test, but the controller is still
        // returned.
        EXPECT_TRUE(StepUntil([&] { return controller->State() == PullState::Pull; }, 40));
        return controller;
    }

    /// A hit on the target by `by`, then a few frames, so that strikes are not taken for one.
    void Hit(Hero* target, Hero* by, DamageType type, float value) {
        // The value matters only for damage kinds that count against the balloons, and is then
        // measured against what is left of the pop budget.
        target->Status()->AddDamage(DamageInfo(by, type, DamageFlags::None, value));
        for (int i = 0; i < 4; ++i) {
            Step();
        }
    }

    void StepSeconds(float seconds) {
        // Rounded to the nearest frame, because a quotient that comes out just under a whole
        // number would lose a step if it were cut off.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) {
            Step();
        }
    }
};

// Runs through all the draws from 0 to 99, so the border is fixed on both sides: 49 is the left
// knee, 50 the right one.
TEST(BalloonPullRules, TheDrawTiesTheLeftKneeBelowFiftyAndTheRightOneFromThere) {
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(BalloonPull::KneeOfDraw(draw), draw < 50 ? BodyOrgan::LeftKnee : BodyOrgan::RightKnee)
            << draw;
    }
    // The organ travels as its number, and only these two numbers name a knee.
    EXPECT_EQ(BalloonPull::KneeOf(16), BodyOrgan::LeftKnee);
    EXPECT_EQ(BalloonPull::KneeOf(128), BodyOrgan::RightKnee);
    // 144 is 16 + 128: both knees at once is refused too, so the number is compared as a whole and
    // not tested bit by bit. -16 shows that the sign is not ignored.
    for (int organ : {0, 2, 4, 32, 144, -16}) {
        EXPECT_FALSE(BalloonPull::KneeOf(organ).has_value()) << organ;
    }
}

TEST(BalloonPullRules, TheClientCallsCarryPackedIdsAndZigZagValues) {
    // 300 is above 240, so it takes two bytes: 0xF1 and 300 - 240 = 60 = 0x3C. The organ is signed
    // and zigzag doubles it first: 128 becomes 256, which is 0xF1 and 256 - 240 = 16 = 0x10.
    EXPECT_EQ(CallBytes(&BalloonPull::RpcPull, 300u, 128),
              (std::vector<std::uint8_t>{0xF1, 0x3C, 0xF1, 0x10}));
    // Doubled, 16 becomes 32 = 0x20, which is within 240 and fits one byte, so the call's length
    // depends on the knee.
    EXPECT_EQ(CallBytes(&BalloonPull::RpcPull, 300u, 16), (std::vector<std::uint8_t>{0xF1, 0x3C, 0x20}));
    EXPECT_EQ(CallBytes(&BalloonPull::RpcReduceBalloons, 300u, 2),
              (std::vector<std::uint8_t>{0xF1, 0x3C, 0x04}));
}

// The factor loses its fraction before it is multiplied: 1.9 with an attack of 10 gives 1 x 10 =
// 10, not 19. The cut goes toward zero, so -1.5 gives -10 and not -20. 3e9 does not fit an int and
// ends at the largest one instead of wrapping.
TEST(BalloonPullRules, ThePopThresholdTakesOnlyTheWholePartOfItsFactor) {
    struct Case {
        float factor;
        int attack;
        int threshold;
    };
    // The default 0.2 is truncated to 0: every counted hit pops a balloon.
    for (const Case& c : {Case{0.2f, 120, 0}, Case{0.99f, 1000, 0}, Case{1.9f, 10, 10}, Case{2.0f, 10, 20},
                          Case{-1.5f, 10, -10}, Case{3e9f, 10, std::numeric_limits<int>::max()}}) {
        BalloonPullProperties props;
        props.damageInPercentagePerBalloon = c.factor;
        EXPECT_EQ(props.PopThreshold(c.attack), c.threshold) << c.factor << " x " << c.attack;
    }
}

// Each field is judged on its own: the four unusable ones are replaced while the balloon count of
// 5 stays, so the tuning is not reset as a whole.
TEST(BalloonPullRules, UnusableTuningFallsBackToTheDefaults) {
    BalloonPullProperties props;
    props.projectileSpeed = 0.0f;
    props.pullDuration = std::numeric_limits<float>::infinity();
    props.pullRopeDistance = std::numeric_limits<float>::quiet_NaN();
    props.damageInPercentagePerBalloon = -std::numeric_limits<float>::infinity();
    props.balloonCount = 5;
    props.Sanitise();
    // Compared with a fresh struct rather than with numbers, so the defaults can be retuned
    // without touching this test. A NaN left in place would fail as well, since it equals nothing.
    const BalloonPullProperties defaults;
    EXPECT_EQ(props.projectileSpeed, defaults.projectileSpeed);
    EXPECT_EQ(props.pullDuration, defaults.pullDuration);
    EXPECT_EQ(props.pullRopeDistance, defaults.pullRopeDistance);
    EXPECT_EQ(props.damageInPercentagePerBalloon, defaults.damageInPercentagePerBalloon);
    EXPECT_EQ(props.balloonCount, 5);
}

TEST_F(BalloonPullTest, TheCatalogTuningIsReadAndThePullRunsOnItsTimeline) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 6.0f});
    BalloonPull* super = PullOf(attacker);
    ASSERT_NE(super, nullptr);
    EXPECT_EQ(super->Props.pullDuration, 10.0f);
    EXPECT_EQ(super->Props.balloonCount, 3);
    EXPECT_EQ(super->Props.damageInPercentagePerBalloon, 0.2f);

    // Taken before the press, so that the start time less this one is the rope's flight alone.
    const float used = Engine::Time::time();
    Charge(attacker);
    PressSuper(attacker);
    BalloonPullTargetController* controller = ControllerOn(target);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(super->IsInUse());
    EXPECT_EQ(attacker->Character()->Energy(), 60.0f);
    // The state follows from the next physics step on.
    Step();
    EXPECT_EQ(controller->State(), PullState::ProjectileCasting);
    // The target counts as trapped from the throw on, while the rope is still in the air, and
    // until the pull ends.
    EXPECT_TRUE(controller->IsTrapped());
    // About 6 m between the breasts at 12 m/s.
    EXPECT_NEAR(controller->StartTime() - used, 0.5f, 0.1f);
    // The ten seconds run from the rope's arrival, not from the press, so a farther target is not
    // held for a shorter time.
    EXPECT_NEAR(controller->EndTime() - controller->StartTime(), 10.0f, 1e-4f);
    // The catalog's 0.2 loses its fraction and leaves a budget of 0.
    EXPECT_EQ(controller->RequiredDamageForBalloonPop(), 0);
    const float arrival = controller->StartTime();

    ASSERT_TRUE(StepUntil([&] { return controller->State() == PullState::Pull; }, 40));
    EXPECT_EQ(controller->BalloonCount(), 3);
    // Nobody hits the target here, so it is the time that ends the pull. The balloons still go
    // from 3 to 0 and the Super is released.
    ASSERT_TRUE(StepUntil([&] { return controller->State() == PullState::None; }, 300));
    EXPECT_NEAR(Engine::Time::time() - arrival, 10.0f, 0.1f);
    EXPECT_EQ(controller->BalloonCount(), 0);
    EXPECT_FALSE(super->IsInUse());
    EXPECT_FALSE(controller->IsTrapped());
}

TEST_F(BalloonPullTest, AnOrganThatIsNoKneeIsDroppedWithALogLine) {
    // The client call is made directly below, and a server without a client would refuse it before
    // it looked at the organ.
    BecomeHost();
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPull* super = PullOf(attacker);
    ASSERT_NE(super, nullptr);
    // Started after the heroes are set up, so that the count of one error covers the call alone.
    Engine::Testing::LogCapture log;
    super->RpcPull(target->Character()->netId(), 0);
    EXPECT_EQ(super->PullsRun(), 0u);
    EXPECT_EQ(ControllerOn(target), nullptr);
    const auto errors = log.Messages(Engine::LogType::Error);
    // Has to stop the test on a mismatch, because front() of an empty list is undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("RpcPull"), std::string::npos) << errors.front();

    // The same call with a valid knee goes through, which shows that the first was dropped for its
    // organ and not for its target.
    super->RpcPull(target->Character()->netId(), 128);
    EXPECT_EQ(super->PullsRun(), 1u);
    ASSERT_NE(ControllerOn(target), nullptr);
    EXPECT_EQ(ControllerOn(target)->TiedOrgan(), BodyOrgan::RightKnee);
}

TEST_F(BalloonPullTest, ThreeCountedHitsPopTheThreeBalloonsAndEndThePull) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);
    const DamageType kinds[] = {DamageType::LeftPunch, DamageType::RightKick, DamageType::ThrownObject};
    // With a budget of 0 each of these kinds pops one balloon, whatever its value: the count goes
    // 2, 1, 0. The state is checked before each hit, so the pull may not end before the last
    // balloon is gone.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(controller->State(), PullState::Pull) << hit;
        Hit(target, attacker, kinds[hit], 1.0f);
        EXPECT_EQ(controller->BalloonCount(), 2 - hit) << hit;
    }
    EXPECT_EQ(controller->State(), PullState::None);
    EXPECT_FALSE(PullOf(attacker)->IsInUse());
}

TEST_F(BalloonPullTest, TheHighlightHidesThePullWhileItPlays) {
    bool playing = true;
    // Asked through a callback on the local, so flipping `playing` later changes the answer. It is
    // set before the press, so that the pull starts with the highlight already running.
    Character::SuperCoolEffect::isPlaying = [&] { return playing; };
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);
    const auto renderers = controller->gameObject()->GetComponentsInChildren<Engine::Renderer>(true);
    // With no renderers, each count below would be 0 and match without showing anything.
    ASSERT_FALSE(renderers.empty());
    const auto shown = [&] {
        return std::count_if(renderers.begin(), renderers.end(),
                             [](const Engine::Renderer* renderer) { return renderer->enabled(); });
    };
    EXPECT_EQ(shown(), 0) << "hidden while the highlight plays";
    // Cleared before the stop event goes out, so that a listener that asks again finds the
    // highlight over.
    playing = false;
    SharedUtility::Tools::SafeInvoke(Character::SuperCoolEffect::OnStop);
    EXPECT_EQ(shown(), static_cast<long>(renderers.size())) << "back when it ends, during the pull";
    // The highlight is already over at this point, so it is the end of the pull that hides the
    // renderers now.
    controller->Stop();
    EXPECT_EQ(shown(), 0) << "hidden once the pull is over";
    Character::SuperCoolEffect::isPlaying = {};
}

TEST_F(BalloonPullTest, FireMagicAndProjectilesNeverPopABalloon) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);
    // The budget is 0 here, so a single hit that counted would pop a balloon. That 50 damage
    // changes nothing shows that these kinds are left out before the budget is looked at.
    for (DamageType type :
         {DamageType::Fire, DamageType::Magic, DamageType::Projectile, DamageType::PaintProjectile}) {
        Hit(target, attacker, type, 50.0f);
        EXPECT_EQ(controller->BalloonCount(), 3) << static_cast<int>(type);
        EXPECT_EQ(controller->State(), PullState::Pull) << static_cast<int>(type);
    }
}

TEST_F(BalloonPullTest, ABudgetOfTwiceTheAttackIsWornDownAndRestartsAfterAPop) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    // Attack and factor are set before the press, so that the pull starts with a budget of 2 x 10
    // = 20.
    RecordOf(attacker)->SetAttack(10);
    PullOf(attacker)->Props.damageInPercentagePerBalloon = 2.0f;
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->RequiredDamageForBalloonPop(), 20);

    // 20 - 15 leaves 5, so the balloon holds.
    Hit(target, attacker, DamageType::LeftPunch, 15.0f);
    EXPECT_EQ(controller->RequiredDamageForBalloonPop(), 5);
    EXPECT_EQ(controller->BalloonCount(), 3);
    // 7 is 2 beyond the budget; the excess is not carried over.
    Hit(target, attacker, DamageType::RightPunch, 7.0f);
    EXPECT_EQ(controller->BalloonCount(), 2);
    // A full budget for the next balloon; had the excess of 2 been carried over, 18 would be left.
    EXPECT_EQ(controller->RequiredDamageForBalloonPop(), 20);
}

TEST_F(BalloonPullTest, TheAttackersKnockOutEndsThePullAndTheTargetsDoesNot) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);

    // The target goes first, while the pull is running, since the attacker's knock-out ends it.
    // The blow pops nothing either, although the budget is 0 and each counted hit would.
    target->Status()->AddDamage(DamageInfo(attacker, DamageType::KnockOutCollider, DamageFlags::None, 1.0f));
    StepSeconds(0.3f);
    // Without a real knock-out, the checks below would pass for the wrong reason.
    ASSERT_NE(target->Character()->GetHealthState(), Character::HealthState::Healthy);
    EXPECT_EQ(controller->State(), PullState::Pull);
    EXPECT_EQ(controller->BalloonCount(), 3);

    attacker->Status()->AddDamage(DamageInfo(target, DamageType::KnockOutCollider, DamageFlags::None, 1.0f));
    Step();
    ASSERT_NE(attacker->Character()->GetHealthState(), Character::HealthState::Healthy);
    EXPECT_EQ(controller->State(), PullState::None);
    EXPECT_EQ(controller->BalloonCount(), 0);
    EXPECT_FALSE(PullOf(attacker)->IsInUse());
}

TEST_F(BalloonPullTest, TheAttackerGoneEndsThePull) {
    Hero* attacker = Attacker();
    Hero* target = Enemy(2, {0.0f, 0.0f, 5.0f});
    BalloonPullTargetController* controller = PullAndWait(attacker, target);
    ASSERT_NE(controller, nullptr);
    // The controller belongs with the target, so it must outlive the attacker and end the pull by
    // itself.
    Engine::Object::Destroy(attacker->gameObject());
    Step();
    Step();
    // Compares pointers before the state is read, since the old pointer would dangle if the
    // controller had gone with the attacker.
    ASSERT_EQ(ControllerOn(target), controller);
    EXPECT_EQ(controller->State(), PullState::None);
}

TEST_F(BalloonPullTest, ASecondUseDuringAPullTakesAnotherHero) {
    Hero* attacker = Attacker();
    Hero* near = Enemy(2, {0.0f, 0.0f, 4.0f});
    Hero* far = Enemy(3, {0.0f, 0.0f, -7.0f});
    BalloonPullTargetController* first = PullAndWait(attacker, near);
    ASSERT_NE(first, nullptr);
    Step();
    // The hero at 4 m is still the nearest, but is already being pulled, so the choice passes on
    // to the one at 7 m. The first pull goes on, and the Super's own reference moves to the
    // newest.
    BalloonPullTargetController* second = PullAndWait(attacker, far);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->State(), PullState::Pull);
    EXPECT_EQ(PullOf(attacker)->Controller.Get(), second);
}

TEST_F(BalloonPullTest, NobodyToPullCostsNothing) {
    Hero* attacker = Attacker();
    // On the attacker's own team, and so no target even though nobody else is there.
    Hero* friendly = HeroAt(2, 1, "h_alien", {0.0f, 0.0f, 4.0f});
    Charge(attacker, 60.0f);
    PressSuper(attacker);
    EXPECT_EQ(attacker->Character()->Energy(), 60.0f);
    EXPECT_EQ(ControllerOn(friendly), nullptr);
    EXPECT_FALSE(PullOf(attacker)->IsInUse());
}

TEST_F(BalloonPullTest, TheTargetHoversAndIsDraggedTowardTheAttacker) {
    struct Placement {
        Engine::Vector3 feet;
    };
    // Around the attacker, from just beyond the rope to well beyond it.
    std::uint8_t controllerId = 1;
    // Each round takes two new controller numbers, 1 and 2, then 3 and 4, so the heroes of one
    // placement do not share them with the next.
    for (const Placement& p :
         {Placement{{0.0f, 0.0f, 5.0f}}, Placement{{6.0f, 0.0f, 0.0f}}, Placement{{-5.0f, 0.0f, -5.0f}},
          Placement{{3.0f, 0.0f, -8.0f}}, Placement{{-3.5f, 0.0f, 0.5f}}, Placement{{8.0f, 0.0f, 8.0f}}}) {
        SCOPED_TRACE(testing::Message() << "target at " << p.feet.x << ", " << p.feet.z);
        Hero* attacker = Attacker(controllerId++);
        Hero* target = Enemy(controllerId++, p.feet);
        const float before = Flat(*PhysicsBreast(target), *PhysicsBreast(attacker));
        // The higher of the two knees, because which one will be tied is drawn only at the press.
        // It is measured before the pull and must be under 0.8 m, so that the heights asked for
        // below can only come from hovering.
        const float standing =
            std::max(target->Body.LeftKnee.trans->position().y, target->Body.RightKnee.trans->position().y);
        BalloonPullTargetController* controller = PullAndWait(attacker, target);
        ASSERT_NE(controller, nullptr);
        const Engine::Transform* knee = target->Body.GetBodyPart(controller->TiedOrgan())->trans.Get();
        EXPECT_LT(standing, 0.8f);
        StepSeconds(1.0f);
        // Hovering: the hero hangs from the tied knee around the hover height of 2 to 3 m (a standing
        // hero's knee is below 0.6 m).
        float lowest = std::numeric_limits<float>::infinity();
        float sum = 0.0f;
        int samples = 0;
        for (; samples < 40; ++samples) {
            Step();
            lowest = std::min(lowest, knee->position().y);
            sum += knee->position().y;
        }
        // Asserted before the heights are judged, as a pull that ended during the samples would
        // have measured a falling hero.
        ASSERT_EQ(controller->State(), PullState::Pull);
        // The hero swings on its rope, so the lowest sample has a loose bound above standing
        // height, and the mean over 40 frames the tighter one.
        EXPECT_GT(lowest, 1.0f);
        EXPECT_GT(sum / samples, 1.4f);
        EXPECT_LT(sum / samples, 3.0f);
        // Dragged to within about the rope's length.
        const float after = Flat(*PhysicsBreast(target), *PhysicsBreast(attacker));
        // The target has to end up both nearer than it began and within a metre of the rope's
        // length. For the one at 8, 8, about 11.3 m away, the second decides unless the rope is
        // longer than that.
        EXPECT_LT(after, std::min(before, PullOf(attacker)->Props.pullRopeDistance + 1.0f));
        // Ends the pull and removes both heroes, since an enemy left behind could be the nearest
        // target of the next attacker.
        controller->Stop();
        Engine::Object::Destroy(attacker->gameObject());
        Engine::Object::Destroy(target->gameObject());
        StepSeconds(0.2f);
    }
}

class BalloonPullRoles : public BalloonPullTest, public testing::WithParamInterface<bool> {};

TEST_P(BalloonPullRoles, TheEffectRunsOnceOnTheAuthorityOnAHeroAndOnABot) {
    const bool host = GetParam();
    if (host) {
        // Takes on the role before the heroes are made, so they spawn on a host from the start.
        BecomeHost();
    }
    Hero* attacker = Attacker();
    Hero* human = Enemy(2, {0.0f, 0.0f, 4.0f});
    Hero* bot = Bot(3, {0.0f, 0.0f, -6.0f});
    BalloonPull* super = PullOf(attacker);
    ASSERT_NE(super, nullptr);
    std::uint32_t expected = 0;
    // The order follows the distances: the first press takes the human at 4 m, and the second the
    // bot at 6 m because the human is still being pulled.
    for (Hero* target : {human, bot}) {
        SCOPED_TRACE(RecordOf(target)->IsBot() ? "bot" : "human");
        BalloonPullTargetController* controller = PullAndWait(attacker, target);
        ASSERT_NE(controller, nullptr);
        // Counts how often the effect ran, not how often it was asked for: 1, then 2. A host that
        // ran it both as server and as client would be one ahead.
        EXPECT_EQ(super->PullsRun(), ++expected);
        EXPECT_EQ(controller->BalloonCount(), 3);
        // The pop goes through the client call on a host, locally on a dedicated server: once either way.
        Hit(target, attacker, DamageType::LeftPunch, 1.0f);
        // A pop run twice would leave 1.
        EXPECT_EQ(controller->BalloonCount(), 2);
        // Gives a second run that arrives late the time to show up.
        StepSeconds(0.3f);
        EXPECT_EQ(super->PullsRun(), expected);
    }
}

// The parameter is the host flag, and the generator turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(DedicatedAndHost, BalloonPullRoles, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& role) {
                             return role.param ? std::string("Host") : std::string("DedicatedServer");
                         });

} // namespace
} // namespace Vorn::Gameplay::Super
