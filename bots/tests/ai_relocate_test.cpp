// A bot carrying things: the refused inactive target, which holds of the hero's hands count as holding
// the target, the lift attempts, the carry to the destination, the restart of a stuck carry (and a carry
// begun after standing still, which is not one) and the two ways of ending one.

#include "BotWorld.h"
#include "bots/AI_Relocate.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPartController.h"
#include "hero/ChickenObject.h"
#include "hero/HandSide.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;
using State = AI_Relocate::RelocateState;

class RelocateTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        Run(0.5f);
    }
    static void Hold(Character::Hero* holder, Character::HandSide side, Engine::Rigidbody* body,
                     InteractableObject* object) {
        Character::BodyPart& hand =
            side == Character::HandSide::Left ? holder->Body.LeftHand : holder->Body.RightHand;
        holder->Body.AttachJoint(side, hand.trans->gameObject(), body, object);
    }
    /// A weightless prop floating beside the hero's breast, within the reach that needs no walk.
    InteractableObject* PropAtHand() {
        InteractableObject* prop = Crate(hero->Body.Breast.trans->position() + Vector3(0.0f, 0.0f, 0.4f),
                                         InteractableObject::Priority::Medium);
        prop->rigid->SetUseGravity(false);
        prop->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
        return prop;
    }
    /// A bot (`bot`, or a new one) that has lifted `prop` (put in its left hand within the lift window) and
    /// walks to `destination`.
    AI_Controller* Carrying(InteractableObject* prop, const Vector3& destination,
                            AI_Controller* bot = nullptr) {
        bot = bot != nullptr ? bot : Bot(hero);
        bot->Relocate.Relocate(prop, destination);
        EXPECT_EQ(bot->Relocate.State, State::Chasing);
        Frame();
        // Taken where a grab would take it: touching the hand, beyond it along the arm.
        Character::BodyPart& hand = hero->Body.LeftHand;
        const Vector3 out = (hand.trans->position() - hero->Body.LeftArm.trans->position()).Normalized();
        prop->transform()->SetPosition(hand.trans->position() + out * 0.23f);
        Hold(hero, Character::HandSide::Left, prop->rigid.Get(), prop);
        EXPECT_TRUE(FrameUntil([&] { return bot->Relocate.State != State::Chasing; }, 50));
        EXPECT_EQ(bot->Relocate.State, State::Relocating);
        EXPECT_TRUE(bot->Movement.HasDestination);
        return bot;
    }

    Character::Hero* hero = nullptr;
};

TEST_F(RelocateTest, AnInactiveTargetIsRefusedByNameAndChangesNothing) {
    AI_Controller* bot = Bot(hero);
    InteractableObject* carried = PropAtHand();
    bot->Relocate.Relocate(carried, {4.0f, 0.0f, 0.0f});
    ASSERT_EQ(bot->Relocate.State, State::Chasing);

    InteractableObject* hidden = Crate({2.0f, 0.5f, 0.0f}, InteractableObject::Priority::Medium);
    hidden->gameObject()->SetName("hidden crate");
    hidden->gameObject()->SetActive(false);
    Engine::Testing::LogCapture log;
    bot->Relocate.Relocate(hidden, {-4.0f, 0.0f, 0.0f});
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"The target relocate object is not active hidden crate"});
    EXPECT_EQ(bot->Relocate.State, State::Chasing);
    EXPECT_EQ(bot->Relocate.Target.Get(), carried);
    EXPECT_EQ(bot->Relocate.Destination, Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(RelocateTest, TheHandsHoldTheTargetWhenTheyHoldItsHeroItsChickenOrItself) {
    Character::Hero* victim = HeroAt(2, 2, {0.0f, 0.0f, 1.2f});
    Character::Hero* other = HeroAt(3, 2, {3.0f, 0.0f, 0.0f});
    Engine::GameObject* chickenBody = Engine::GameObject::Create("chicken");
    chickenBody->transform()->SetPosition({0.0f, 1.0f, 0.6f});
    auto* chickenRigid = chickenBody->AddComponent<Engine::Rigidbody>();
    chickenBody->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto* chickenGrab = chickenBody->AddComponent<InteractableObject>();
    auto* chicken = chickenBody->AddComponent<ChickenObject>();
    InteractableObject* crate = Crate({0.5f, 1.0f, 0.5f}, InteractableObject::Priority::Medium);
    InteractableObject* otherCrate = Crate({-0.5f, 1.0f, 0.5f}, InteractableObject::Priority::Medium);

    using Character::HandSide;
    struct Case {
        const char* what;
        Engine::Component* target;
        HandSide hand;
        Engine::Rigidbody* heldBody;
        InteractableObject* held;
        bool bodyPart;
        bool chickenHeld;
        bool object;
    };
    Character::BodyPart& victimArm = victim->Body.LeftArm;
    Character::BodyPart& victimBreast = victim->Body.Breast;
    Character::BodyPart& otherBreast = other->Body.Breast;
    const Case cases[] = {
        {"another part of the target's hero", victimArm.controller.Get(), HandSide::Left,
         victimBreast.rigid.Get(), victimBreast.controller.Get(), true, false, false},
        {"the target part itself, in the right hand", victimArm.controller.Get(), HandSide::Right,
         victimArm.rigid.Get(), victimArm.controller.Get(), true, false, true},
        {"a part of another hero", victimArm.controller.Get(), HandSide::Left, otherBreast.rigid.Get(),
         otherBreast.controller.Get(), false, false, false},
        {"the target chicken", chicken, HandSide::Right, chickenRigid, chickenGrab, false, true, true},
        {"the target crate", crate, HandSide::Right, crate->rigid.Get(), crate, false, false, true},
        {"another crate", crate, HandSide::Left, otherCrate->rigid.Get(), otherCrate, false, false, false},
    };
    AI_Controller* bot = Bot(hero, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot->Relocate.Target = c.target;
        Hold(hero, c.hand, c.heldBody, c.held);
        Character::BodyPartController* part = nullptr;
        ChickenObject* heldChicken = nullptr;
        InteractableObject* object = nullptr;
        EXPECT_EQ(bot->Relocate.GetLiftedBodyPart(part), c.bodyPart);
        EXPECT_EQ(part, c.bodyPart ? c.held : nullptr);
        EXPECT_EQ(bot->Relocate.GetLiftedChicken(heldChicken), c.chickenHeld);
        EXPECT_EQ(heldChicken, c.chickenHeld ? chicken : nullptr);
        EXPECT_EQ(bot->Relocate.GetLiftedInteractableObject(object), c.object);
        EXPECT_EQ(object, c.object ? c.held : nullptr);
        hero->Body.ReleaseAll();
    }
}

TEST_F(RelocateTest, AFailedLiftIsTriedAgainAtOnceEveryFifteenHundredthsUntilTheAttemptsAreUsedUp) {
    struct Case {
        int retries;
        float endsAfter;
    };
    // The first attempt holds Lift for 0.3 s; each further one waits 0.15 s and looks at once.
    const Case cases[] = {{1, 0.3f}, {3, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retries);
        AI_Controller* bot = Bot(hero);
        bot->settings->relocateLiftUpRetries = c.retries;
        // Nothing to take hold of half a metre before the breast.
        Engine::Transform* spot = Engine::GameObject::Create("spot")->transform();
        spot->SetPosition(hero->Body.Breast.trans->position() + Vector3(0.0f, 0.0f, 0.5f));
        const float start = Engine::Time::time();
        bot->Relocate.Relocate(spot, {5.0f, 0.0f, 5.0f});
        float liftReleased = -1.0f;
        ASSERT_TRUE(FrameUntil(
            [&] {
                if (liftReleased < 0.0f && !hero->Input().Lift.State()) {
                    liftReleased = Engine::Time::time() - start;
                }
                return bot->Relocate.State == State::Idle;
            },
            100));
        const float ended = Engine::Time::time() - start;
        EXPECT_NEAR(liftReleased, 0.3f, 0.03f);
        EXPECT_GE(ended, c.endsAfter - 0.01f);
        EXPECT_LE(ended, c.endsAfter + 0.05f);
        EXPECT_EQ(bot->Relocate.Target.Get(), nullptr);
        EXPECT_FALSE(hero->Input().Lift.State());
        EXPECT_FALSE(bot->Movement.HasDestination);
        Engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(RelocateTest, ATargetOutOfReachIsWalkedToBeforeTheLift) {
    InteractableObject* prop = Crate(hero->Body.Breast.trans->position() + Vector3(0.0f, 0.0f, 4.0f),
                                     InteractableObject::Priority::Medium);
    prop->rigid->SetUseGravity(false);
    prop->rigid->SetIsKinematic(true);
    AI_Controller* bot = Bot(hero);
    bot->Relocate.Relocate(prop, {-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(bot->Relocate.State, State::Chasing);
    EXPECT_EQ(bot->Movement.FollowTarget(), prop->transform());
    EXPECT_FALSE(hero->Input().Lift.State());
    ASSERT_TRUE(FrameUntil([&] { return hero->Input().Lift.State(); }, 300));
    // Lifting starts once the walk is within a metre on the ground plane.
    EXPECT_LE(bot->Movement.DistanceSqr(), 1.0f);
    EXPECT_GT(Anchor(hero).z, 2.0f);
    EXPECT_EQ(bot->Relocate.State, State::Chasing);
}

TEST_F(RelocateTest, AChickenIsFollowedWhereItsBodyIsNotWhereItsRecordWasSpawned) {
    Engine::GameObject* root = Engine::GameObject::Create("chicken");
    root->transform()->SetPosition(Anchor(hero) + Vector3(0.0f, 0.0f, 0.5f));
    Engine::GameObject* body = Engine::GameObject::Create("body", root->transform());
    body->transform()->SetPosition(Anchor(hero) + Vector3(3.0f, 0.3f, 3.0f));
    auto* chicken = root->AddComponent<ChickenObject>();
    chicken->grabbedBody = body->transform();
    AI_Controller* bot = Bot(hero);
    bot->Relocate.Relocate(chicken, {-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(bot->Relocate.State, State::Chasing);
    EXPECT_EQ(bot->Movement.FollowTarget(), body->transform());
}

TEST_F(RelocateTest, ALiftedPropIsCarriedToTheDestinationAndDroppedThere) {
    // Carried overhead, the load swings the hero about on its way, so the carry is judged over several
    // destinations, each of which must be reached.
    const Vector3 offsets[] = {{0.0f, 0.0f, 4.0f},  {4.0f, 0.0f, 0.0f},  {-3.0f, 0.0f, -2.0f},
                               {-2.0f, 0.0f, 3.5f}, {0.0f, 0.0f, -4.0f}, {-3.5f, 0.0f, -3.5f}};
    for (const Vector3& offset : offsets) {
        SCOPED_TRACE(testing::Message() << "destination " << offset.x << ", " << offset.z);
        InteractableObject* prop = PropAtHand();
        const Vector3 destination = Anchor(hero) + offset;
        AI_Controller* bot = Carrying(prop, destination);
        EXPECT_TRUE(hero->Input().Lift.State());
        ASSERT_TRUE(FrameUntil([&] { return bot->Relocate.State == State::Idle; }, 1000));
        // Arrival is judged on the anchor as the walk last sampled it (every tenth of a second), within the
        // carry's arrival radius; the swinging load may carry the hero a little further since.
        const auto planar = [&](const Vector3& at) {
            return Vector3(at.x - destination.x, 0.0f, at.z - destination.z).Magnitude();
        };
        EXPECT_LT(planar(bot->Movement.Position), 0.5f) << "arrived where the walk was sent";
        EXPECT_LT(planar(Anchor(hero)), 1.0f) << "and stopped there";
        EXPECT_FALSE(hero->Input().Lift.State());
        EXPECT_EQ(bot->Relocate.Target.Get(), nullptr);
        EXPECT_FALSE(bot->Movement.HasDestination);
        Engine::Object::DestroyImmediate(bot->gameObject());
        Engine::Object::DestroyImmediate(prop->gameObject());
    }
}

TEST_F(RelocateTest, AStuckCarryDropsTheLoadAndStartsAgainFromTheChaseAfterThreeTenths) {
    InteractableObject* prop = PropAtHand();
    AI_Controller* bot = Carrying(prop, Anchor(hero) + Vector3(0.0f, 0.0f, 6.0f));
    // The hero stops moving: its modules are off for good.
    hero->Movement.disableUntil = 1e9f;
    float released = -1.0f;
    ASSERT_TRUE(FrameUntil(
        [&] {
            if (released < 0.0f && !hero->Input().Lift.State()) {
                released = Engine::Time::time();
                EXPECT_EQ(bot->Relocate.State, State::Relocating);
                EXPECT_GT(bot->Movement.StuckTimeElapsed(), 1.1f);
            }
            return bot->Relocate.State == State::Chasing;
        },
        200));
    ASSERT_GT(released, 0.0f);
    EXPECT_NEAR(Engine::Time::time() - released, 0.3f, 0.05f);
    EXPECT_EQ(bot->Relocate.Target.Get(), prop);
}

TEST_F(RelocateTest, ACarryAfterStandingStillAtTheLoadIsNotTakenForStuck) {
    // The bot's hero stands by the prop for longer than a stuck carry's 1.1 s, so the walk agent's last
    // step is older than that when the carry begins.
    AI_Controller* bot = Bot(hero);
    Run(1.5f);
    InteractableObject* prop = PropAtHand();
    const Vector3 destination = Anchor(hero) + Vector3(0.0f, 0.0f, 4.0f);
    Carrying(prop, destination, bot);
    ASSERT_GT(bot->Movement.StuckTimeElapsed(), 1.1f) << "the agent's clock dates from before the carry";
    const float carryStart = Engine::Time::time();
    ASSERT_TRUE(FrameUntil(
        [&] {
            EXPECT_TRUE(hero->Input().Lift.State())
                << Engine::Time::time() - carryStart << " s into the carry";
            return Engine::Time::time() - carryStart > 0.5f || !hero->Input().Lift.State();
        },
        100));
    EXPECT_EQ(bot->Relocate.State, State::Relocating);
    ASSERT_TRUE(FrameUntil([&] { return bot->Relocate.State == State::Idle; }, 400));
    // Arrival as the walk last sampled it, within the carry's arrival radius (as for any carry above).
    const auto planar = [&](const Vector3& at) {
        return Vector3(at.x - destination.x, 0.0f, at.z - destination.z).Magnitude();
    };
    EXPECT_LT(planar(bot->Movement.Position), 0.5f) << "arrived where the walk was sent";
    EXPECT_LT(planar(Anchor(hero)), 1.0f) << "and stopped there";
}

TEST_F(RelocateTest, CancellingKeepsTheWalkWhileBreakingDropsIt) {
    struct Case {
        bool cancel;
        bool keepsDestination;
    };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancel ? "cancel" : "break");
        InteractableObject* prop = PropAtHand();
        AI_Controller* bot = Carrying(prop, Anchor(hero) + Vector3(0.0f, 0.0f, 6.0f));
        if (c.cancel) {
            bot->Relocate.Relocate(nullptr, Vector3::zero);
        } else {
            bot->Relocate.Break();
        }
        EXPECT_EQ(bot->Relocate.State, State::Idle);
        EXPECT_EQ(bot->Relocate.Target.Get(), nullptr);
        EXPECT_FALSE(hero->Input().Lift.State());
        EXPECT_EQ(bot->Movement.HasDestination, c.keepsDestination);
        // The routine is gone: nothing lifts or carries any more.
        Run(0.5f);
        EXPECT_EQ(bot->Relocate.State, State::Idle);
        EXPECT_FALSE(hero->Input().Lift.State());
        Engine::Object::DestroyImmediate(bot->gameObject());
        hero->Body.ReleaseAll();
    }
}

} // namespace
} // namespace Vorn::Gameplay
