// The shrink ray: its tuning, its client call, the controllers made in advance, the choice of the target,
// the strike's timeline (damage factor, physics body, flashes), growing back only with room, and the
// effect running once per machine.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "hero/HeroTransformSyncher.h"
#include "models/JsonReader.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"
#include "supers/IResizesBody.h"
#include "supers/targeted/ShrinkRay.h"
#include "supers/targeted/ShrinkRayTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::LogType;

// Fixture for the tests below. The usual course is to place the heroes, which also makes the
// controllers, then Charge the attacker, Use the Super and step frames while watching the target's
// controller, body and damage multiplier.
class ShrinkRayTest : public Testing::SuperWorld {
protected:
    static constexpr const char* Racoon = "h_racoon"; // carries the shrink ray
    static constexpr const char* Alien = "h_alien";   // carries no Super

    // Gives null when the hero's Super is of another type, so tests assert on it before relying on
    // the ray.
    static ShrinkRay* RayOf(const Character::Hero* hero) { return dynamic_cast<ShrinkRay*>(SuperOf(hero)); }
    static ShrinkRayTargetController* ControllerOf(const Character::Hero* hero) {
        return Targeted::ControllerOf<ShrinkRayTargetController>(*hero);
    }
    // The cast gives null for character data that is not a PlayerData; Multiplier and the team
    // change below dereference the result directly, so they are only for heroes made by this
    // fixture.
    static PlayerData* RecordOf(const Character::Hero* hero) {
        return dynamic_cast<PlayerData*>(hero->Character()->Data());
    }
    // The factor on the damage this hero deals: 1 when unaffected, 0.5 while shrunk with the
    // default tuning.
    static float Multiplier(const Character::Hero* hero) { return RecordOf(hero)->AttackMultipliers.Value(); }

    Character::Hero* Bot(std::uint8_t controller, std::uint8_t team, const std::string& heroId,
                         const Engine::Vector3& feet) {
        PlayerData* record = Player(controller, team, heroId);
        // The bot flag is set on the player record before HeroAt makes the hero, so the hero is a
        // bot from its first frame.
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        return HeroAt(record, feet);
    }

    /// Frames of `dt` seconds (finer than Step's) for `seconds`.
    void StepFine(float seconds, float dt) {
        for (float passed = 0.0f; passed < seconds; passed += dt) {
            // The fixture's clock advances by the same dt as the engine, so the two do not drift
            // apart when frames are finer than usual.
            clock += dt;
            Engine::Application::Step(dt);
        }
    }

    /// Presses the attacker's Super; the game time of the use.
    float Use(Character::Hero* attacker) {
        // The time is read only after PressSuper returns, so callers can subtract it from later
        // times to get seconds since the use.
        PressSuper(attacker);
        return Engine::Time::time();
    }

    // Records presentation calls with their target and time. It exists before the test body runs,
    // so a test can change its flags before the first hero is placed.
    Testing::RecordingSuperPresentation presentation;
};

TEST(ShrinkRayPropertiesTest, UnusableValuesFallBackToTheDefaults) {
    struct Case {
        const char* json;
        float scale, multiplier, duration;
    };
    // Missing keys keep their defaults, and each field is judged on its own: in the last row the
    // scale of -2 falls back to 0.5 while the duration of 3 is kept. A scale of exactly 1 is
    // accepted, whereas 0 is not.
    const Case cases[] = {
        {"{}", 0.5f, 0.5f, 10.0f},
        {R"({"shrinkScale":0.3,"shrinkedDamageMultiplier":0.2,"shrinkDuration":4})", 0.3f, 0.2f, 4.0f},
        {R"({"shrinkScale":1})", 1.0f, 0.5f, 10.0f},
        {R"({"shrinkScale":0})", 0.5f, 0.5f, 10.0f},
        {R"({"shrinkScale":-2,"shrinkDuration":3})", 0.5f, 0.5f, 3.0f},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, since parsing leaves absent keys untouched and a value
        // from the previous row would otherwise carry over.
        ShrinkRayProperties props;
        ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(c.json, props)) << c.json;
        props.Sanitise();
        EXPECT_EQ(props.shrinkScale, c.scale) << c.json;
        EXPECT_EQ(props.shrinkedDamageMultiplier, c.multiplier) << c.json;
        EXPECT_EQ(props.shrinkDuration, c.duration) << c.json;
    }
    // JSON has no literals for these values, so they are set directly. NaN compares false with
    // everything, so a range check written as a rejection of values at or below zero would let it
    // through.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        ShrinkRayProperties props{bad, bad, bad};
        props.Sanitise();
        EXPECT_EQ(props.shrinkScale, 0.5f) << bad;
        EXPECT_EQ(props.shrinkedDamageMultiplier, 0.5f) << bad;
        EXPECT_EQ(props.shrinkDuration, 10.0f) << bad;
    }
}

TEST_F(ShrinkRayTest, TheStrikeCarriesOnePackedNetIdAndIsRefusedOnADedicatedServer) {
    Netcode::NetworkWriter writer;
    Netcode::RemoteCalls::WriteArguments(writer, std::uint32_t{300});
    // The id 300 takes two bytes here instead of the four of a raw 32-bit integer. The exact bytes
    // are compared because both ends of the connection must agree on them.
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{0xF1, 0x3C}));

    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    ShrinkRay* ray = RayOf(attacker);
    ASSERT_NE(ray, nullptr);
    // Capturing starts after the heroes are placed, so the exact comparison below covers only what
    // the call itself logs.
    Engine::Testing::LogCapture log;
    Netcode::NetworkWriter arguments;
    Netcode::RemoteCalls::WriteArguments(arguments, target->Character()->netId());
    const auto bytes = arguments.ToArray();
    Netcode::NetworkReader reader(bytes);
    // The call is made by hash with a reader, as an incoming message would be. With no client
    // active it must end as WrongSide with one error, and the target's controller staying in None
    // shows that the body of the call did not run.
    EXPECT_EQ(Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *ray,
                                           Netcode::RemoteCalls::Hash("RpcStrike"), reader, nullptr),
              Netcode::CallResult::WrongSide);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"RPC RpcStrike called on server."});
    EXPECT_EQ(ControllerOf(target)->State(), ShrinkState::None);
}

TEST_F(ShrinkRayTest, ControllersWaitUnderEveryHeroOfAnotherTeamOnePerHero) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* mate = HeroAt(2, 1, Alien, {2.0f, 0.0f, 0.0f});
    Character::Hero* enemy = HeroAt(3, 2, Alien, {4.0f, 0.0f, 0.0f});
    // A second shrink ray of the same side makes no second controller.
    Character::Hero* secondRay = HeroAt(4, 1, Racoon, {0.0f, 0.0f, 4.0f});
    // Placed after both rays exist and on a third team, so it shows that late arrivals get a
    // controller too and that any team other than the owner's counts.
    Character::Hero* late = HeroAt(5, 3, Alien, {6.0f, 0.0f, 0.0f});
    ASSERT_NE(RayOf(attacker), nullptr);
    ASSERT_NE(RayOf(secondRay), nullptr);

    // Nobody on the rays' own side gets a controller, the two owners included.
    EXPECT_EQ(ControllerOf(attacker), nullptr);
    EXPECT_EQ(ControllerOf(mate), nullptr);
    EXPECT_EQ(ControllerOf(secondRay), nullptr);
    for (Character::Hero* hero : {enemy, late}) {
        ShrinkRayTargetController* controller = ControllerOf(hero);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->transform()->parent(), hero->transform());
        EXPECT_EQ(controller->State(), ShrinkState::None);
        EXPECT_FALSE(controller->IsTrapped());
        EXPECT_FALSE(controller->enabled()) << "no per-step work while idle";
    }
    // Two controllers for enemy and late, although two rays are present; one per ray and target
    // would make four.
    EXPECT_EQ(ShrinkRayTargetController::Spawned.size(), 2u);

    // A teammate who changes sides is a target from then on.
    RecordOf(mate)->SetTeamID(2);
    // The change of team takes effect within one step, without the hero being placed again, and
    // raises the count from two to three.
    Step();
    ASSERT_NE(ControllerOf(mate), nullptr);
    EXPECT_EQ(ShrinkRayTargetController::Spawned.size(), 3u);
}

TEST_F(ShrinkRayTest, AnOwnerOfTeamZeroOnlyStrikesHeroesWithAController) {
    Character::Hero* attacker = HeroAt(1, 0, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* near = HeroAt(2, 0, Alien, {2.0f, 0.0f, 0.0f});
    Character::Hero* far = HeroAt(3, 1, Alien, {5.0f, 0.0f, 0.0f});
    // Attacker and target are both on team 0, yet the controller exists: equal team numbers mean
    // the same side only for teams other than 0.
    ASSERT_NE(ControllerOf(near), nullptr) << "team 0 has no teammates";
    ASSERT_NE(ControllerOf(far), nullptr);

    // Leaves the nearer hero an enemy by team but without a controller. The choice of target must
    // then pass over it and take the one at 5, instead of choosing it and failing.
    Engine::Object::DestroyImmediate(ControllerOf(near)->gameObject());
    Charge(attacker);
    Use(attacker);
    Step();
    EXPECT_EQ(ControllerOf(far)->State(), ShrinkState::ProjectileCasting) << "the nearer one has none";
    // A charged hero has 100 energy and a strike costs 40, so 60 left shows that exactly one
    // strike was paid for.
    EXPECT_NEAR(attacker->Status()->Energy(), 60.0f, 0.01f);
}

// Adds no behaviour; the ray's choice of target only needs to see a Super that is also an
// IResizesBody.
class ShrinkTestResizingSuper : public Character::Superpower, public IResizesBody {
    ENGINE_TYPE("Tests.ShrinkTestResizingSuper")
};

TEST_F(ShrinkRayTest, TheNearestEligibleEnemyIsStruckAndAResizingHeroNever) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* resizing = HeroAt(2, 2, Alien, {2.0f, 0.0f, 0.0f});
    Character::Hero* far = HeroAt(3, 2, Alien, {5.0f, 0.0f, 0.0f});
    Engine::GameObject* super = Engine::GameObject::Create("resizing_super");
    super->SetActive(false);
    // The Super is swapped in after the controllers were made, so this hero does have one, as the
    // check of its state below relies on. It is therefore the choice of target that excludes it,
    // not a missing controller.
    resizing->Status()->superpower = super->AddComponent<ShrinkTestResizingSuper>();

    Charge(attacker);
    Use(attacker);
    Step();
    EXPECT_EQ(ControllerOf(resizing)->State(), ShrinkState::None);
    EXPECT_EQ(ControllerOf(far)->State(), ShrinkState::ProjectileCasting);
    EXPECT_TRUE(ControllerOf(far)->IsTrapped());
}

TEST_F(ShrinkRayTest, AStrikeOnAHeroWithoutAControllerIsLogged) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* mate = HeroAt(2, 1, Alien, {2.0f, 0.0f, 0.0f});
    Engine::Testing::LogCapture log;
    const std::uint32_t netId = mate->Character()->netId();
    // Calls the strike directly, because the choice of target would not pick a teammate. The id
    // resolves to a real hero, but one without a controller, which must end in a logged error
    // naming the id.
    RayOf(attacker)->Strike(netId);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Shrink strike controller is not found " + std::to_string(netId)});
}

// One arrangement for the timeline test: how far apart the heroes stand, and which of them are
// bots.
struct ShrinkPlacement {
    float distance;
    bool attackerIsBot;
    bool targetIsBot;
};

class ShrinkRayTimelineTest : public ShrinkRayTest, public ::testing::WithParamInterface<ShrinkPlacement> {};

// With the defaults the shrunk hero deals half damage from the start of Sustain (3.5 s) to the end of
// Decay (15.5 s), its physics body small over the same span.
TEST_P(ShrinkRayTimelineTest, TheTargetIsSmallAndWeakFromThreeAndAHalfToFifteenAndAHalfSeconds) {
    const ShrinkPlacement p = GetParam();
    Character::Hero* attacker =
        p.attackerIsBot ? Bot(1, 1, Racoon, {0.0f, 0.0f, 0.0f}) : HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = p.targetIsBot ? Bot(2, 2, Alien, {p.distance, 0.0f, 0.0f})
                                            : HeroAt(2, 2, Alien, {p.distance, 0.0f, 0.0f});
    ASSERT_NE(RayOf(attacker), nullptr);
    ShrinkRayTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    Engine::Testing::LogCapture log;

    Charge(attacker);
    const float used = Use(attacker);
    EXPECT_NEAR(attacker->Status()->Energy(), 60.0f, 0.01f) << "the whole cost";
    // Minus one means not seen yet; real readings are seconds since the use and so cannot be
    // negative.
    float weakFrom = -1.0f;
    float weakUntil = -1.0f;
    float smallFrom = -1.0f;
    // Read after the use, when the strike has already begun, so the list opens with
    // ProjectileCasting and not with None.
    std::vector<ShrinkState> states{controller->State()};
    ASSERT_TRUE(StepUntil(
        [&] {
            const float now = Engine::Time::time() - used;
            // Exact comparison is sound here, as 0.5 and 1 are both represented exactly in a
            // float.
            if (weakFrom < 0.0f && Multiplier(target) == 0.5f) {
                weakFrom = now;
            }
            // Requires weakFrom first, because the multiplier is also 1 before the target shrinks
            // and that would be taken for the end.
            if (weakFrom >= 0.0f && weakUntil < 0.0f && Multiplier(target) == 1.0f) {
                weakUntil = now;
            }
            if (smallFrom < 0.0f && target->Body.scale == 0.5f) {
                smallFrom = now;
                // The syncher's scale must already agree in the very frame in which the body is
                // first seen small.
                EXPECT_EQ(target->Syncher()->Scale(), 0.5f);
            }
            if (states.back() != controller->State()) {
                states.push_back(controller->State());
            }
            return controller->State() == ShrinkState::None && weakUntil >= 0.0f;
        },
        400));
    // State changes land on the first physics step at or after each boundary; the test sees them at the
    // end of that frame.
    const float late = Frame + PhysicsStep + 0.001f;
    EXPECT_GE(weakFrom, 3.5f - 0.001f);
    EXPECT_LE(weakFrom, 3.5f + late);
    // From 3.5 to 15.5 is 12 seconds, two more than the default shrinkDuration of 10, because the
    // weakness lasts through Decay as well.
    EXPECT_GE(weakUntil, 15.5f - 0.001f);
    EXPECT_LE(weakUntil, 15.5f + late);
    EXPECT_NEAR(smallFrom, weakFrom, 0.001f);
    EXPECT_EQ(states,
              (std::vector<ShrinkState>{ShrinkState::ProjectileCasting, ShrinkState::Attack,
                                        ShrinkState::Sustain, ShrinkState::Decay, ShrinkState::None}));
    EXPECT_EQ(target->Body.scale, 1.0f);
    EXPECT_EQ(target->Syncher()->Scale(), 1.0f);
    EXPECT_EQ(Multiplier(attacker), 1.0f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Lines().front();
}

// The same time limits hold for all three rows, so neither the distance nor a bot on either side
// may shift the timeline.
INSTANTIATE_TEST_SUITE_P(Placements, ShrinkRayTimelineTest,
                         ::testing::Values(ShrinkPlacement{1.5f, false, false},
                                           ShrinkPlacement{4.0f, false, true},
                                           ShrinkPlacement{9.0f, true, false}));

// The parameter is the distance between attacker and target.
class ShrinkRayCeilingTest : public ShrinkRayTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShrinkRayCeilingTest, GrowthWaitsUnderALowCeiling) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {GetParam(), 0.0f, 0.0f});
    ShrinkRayTargetController* controller = ControllerOf(target);
    // Set before the use, so this strike already runs with it and reaches Decay after a much
    // shorter wait than with the default of 10.
    RayOf(attacker)->Props.shrinkDuration = 1.0f;
    Charge(attacker);
    Use(attacker);
    // The ceiling may only appear once the body is small; placed earlier, it would cut into the
    // hero at full size.
    ASSERT_TRUE(StepUntil([&] { return controller->State() == ShrinkState::Sustain; }, 100));

    // Room for the small body, none for the grown one.
    const Engine::Vector3 pelvis = target->Body.Pelvis.trans->position();
    Engine::GameObject* ceiling = Engine::GameObject::Create("ceiling");
    ceiling->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // Centred at 1.1 with a height of 0.2, the box has its underside at 1.0 above the ground the
    // target stands on. It is placed over the pelvis and is 3 wide each way, so it covers the
    // whole hero.
    ceiling->transform()->SetPosition({pelvis.x, 1.1f, pelvis.z});
    ceiling->AddComponent<Engine::BoxCollider>()->SetSize({3.0f, 0.2f, 3.0f});
    const float end = controller->EndTime();
    // A full second beyond EndTime the controller must still be in Decay: the time running out is
    // necessary for growing back, but not enough.
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() > end + 1.0f; }, 200));
    EXPECT_EQ(controller->State(), ShrinkState::Decay);
    EXPECT_TRUE(controller->IsTrapped());
    EXPECT_EQ(target->Body.scale, 0.5f);
    // The damage penalty stays as long as the body is small, so a blocked hero does not regain
    // full damage early.
    EXPECT_EQ(Multiplier(target), 0.5f);

    // Removed at once, so the next step already finds room. One step is enough for growth, which
    // shows that the check is repeated while waiting and not made just once at EndTime.
    Engine::Object::DestroyImmediate(ceiling);
    Step();
    EXPECT_EQ(controller->State(), ShrinkState::None);
    EXPECT_EQ(target->Body.scale, 1.0f);
    EXPECT_EQ(Multiplier(target), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Placements, ShrinkRayCeilingTest, ::testing::Values(2.0f, 4.5f, 8.0f));

TEST_F(ShrinkRayTest, AStrikeCannotBeRepeatedUntilTheControllerIsBackInNone) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    ShrinkRayTargetController* controller = ControllerOf(target);
    RayOf(attacker)->Props.shrinkDuration = 1.0f;
    Charge(attacker);
    Use(attacker);
    EXPECT_EQ(controller->State(), ShrinkState::ProjectileCasting) << "busy from the strike on";
    // Kept to tell whether later presses restart the strike, which would move EndTime.
    const float end = controller->EndTime();
    Step(); // past the consumer's spacing of uses

    // The states are listed in the order in which they come, since each wait continues from the
    // previous one; Attack passes between the first two entries.
    for (const ShrinkState busy :
         {ShrinkState::ProjectileCasting, ShrinkState::Sustain, ShrinkState::Decay}) {
        ASSERT_TRUE(StepUntil([&] { return controller->State() == busy; }, 200));
        // The attacker still holds 60 energy, enough for a cost of 40, so the lack of an eligible
        // target is what stops this use.
        Use(attacker);
        EXPECT_NEAR(attacker->Status()->Energy(), 60.0f, 0.01f) << "nobody else to strike: no cost";
        EXPECT_EQ(controller->EndTime(), end) << "the running strike goes on";
    }
    ASSERT_TRUE(StepUntil([&] { return controller->State() == ShrinkState::None; }, 200));
    Use(attacker);
    Step();
    // The second strike brings the energy from 60 to 20, and EndTime moves on with it.
    EXPECT_NEAR(attacker->Status()->Energy(), 20.0f, 0.01f);
    EXPECT_GT(controller->EndTime(), end);
    EXPECT_EQ(controller->State(), ShrinkState::ProjectileCasting);
}

TEST_F(ShrinkRayTest, TwoRaysUsedInOneFrameStrikeTheOnlyEnemyOnce) {
    Character::Hero* first = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* second = HeroAt(2, 1, Racoon, {0.0f, 0.0f, 2.0f});
    Character::Hero* target = HeroAt(3, 2, Alien, {3.0f, 0.0f, 0.0f});
    Charge(first);
    Charge(second);
    // Pressed without stepping, and for one and a half frames, so the press is still there when
    // PressSuper handles the second hero and both uses fall in the same frame.
    first->Input().Super.Press(Frame * 1.5f);
    PressSuper(second);
    // Two full charges make 200; one payment leaves 160, two would leave 120. The sum is used
    // because the test does not depend on which of the two rays comes first.
    EXPECT_NEAR(first->Status()->Energy() + second->Status()->Energy(), 160.0f, 0.01f) << "one pays";
    EXPECT_EQ(ControllerOf(target)->State(), ShrinkState::ProjectileCasting);
    // The condition is never met, so this simply runs 30 frames. A second strike on the same
    // target would show as more than three flashes.
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(presentation.Calls("FlashDamage", target).size(), 3u);
}

TEST_F(ShrinkRayTest, AScaleOfOneKeepsTheBodyAndStillRunsThePhases) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    ShrinkRayTargetController* controller = ControllerOf(target);
    // One is a valid scale, so it must be handled as a strike without resizing and not be refused.
    RayOf(attacker)->Props.shrinkScale = 1.0f;
    RayOf(attacker)->Props.shrinkDuration = 1.0f;
    Engine::Testing::LogCapture log;
    Charge(attacker);
    Use(attacker);
    Step();
    std::vector<ShrinkState> states{controller->State()};
    ASSERT_TRUE(StepUntil(
        [&] {
            // Checked on every polled frame, so even a brief change of size during a phase would
            // be noticed.
            EXPECT_EQ(target->Body.scale, 1.0f);
            if (states.back() != controller->State()) {
                states.push_back(controller->State());
            }
            return controller->State() == ShrinkState::None;
        },
        200));
    EXPECT_EQ(states,
              (std::vector<ShrinkState>{ShrinkState::ProjectileCasting, ShrinkState::Attack,
                                        ShrinkState::Sustain, ShrinkState::Decay, ShrinkState::None}));
    // With no growth to wait for, the controller still may not return to None before its EndTime.
    EXPECT_GE(Engine::Time::time(), controller->EndTime());
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Lines().front();
}

TEST_F(ShrinkRayTest, TheTargetFlashesThreeTimesDuringTheCast) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    Charge(attacker);
    const float used = Use(attacker);
    // Frames of one millisecond pin down when each flash comes; the usual frame length would blur
    // the times too much for these limits.
    constexpr float Fine = 0.001f;
    // Runs past the last expected flash at about 1.1 seconds, with time left for an unwanted
    // fourth to show up.
    StepFine(1.3f, Fine);
    const auto flashes = presentation.Calls("FlashDamage", target);
    ASSERT_EQ(flashes.size(), 3u);
    const float expected[] = {0.4995f, 0.7995f, 1.0995f};
    for (std::size_t i = 0; i < 3; ++i) {
        const float at = flashes[i].time - used;
        EXPECT_GE(at, expected[i] - 0.0001f) << i;
        // A flash may come at most one fine frame late, with a little room for rounding. The first
        // must therefore lie between 0.4994 and 0.5006 seconds after the use.
        EXPECT_LE(at, expected[i] + Fine + 0.0001f) << i;
    }
    EXPECT_TRUE(presentation.Calls("FlashDamage", attacker).empty());
}

TEST_F(ShrinkRayTest, TheEndOfTheTargetsSlowMotionResetsItsParts) {
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    ShrinkRayTargetController* controller = ControllerOf(target);
    Charge(attacker);
    Use(attacker);
    // Halfway through the attack the first pair of parts has popped.
    ASSERT_TRUE(StepUntil([&] { return controller->State() == ShrinkState::Attack; }, 100));
    StepUntil([&] { return false; }, 10);
    // Counts the bones noticeably below full size. The limit of 0.99 ignores rounding, and empty
    // entries in the syncher's list are skipped.
    const auto shrunk = [&] {
        int count = 0;
        for (const Engine::Transform* bone : target->Syncher()->All()) {
            count += bone != nullptr && bone->localScale().x < 0.99f ? 1 : 0;
        }
        return count;
    };
    EXPECT_GE(shrunk(), 2);
    // Ends the slow motion by hand with no step in between, so the parts must be restored by the
    // notification itself and not by a later update.
    presentation.EndSlowMotion(*target);
    EXPECT_EQ(shrunk(), 0);
}

TEST_F(ShrinkRayTest, ATargetWithoutASlowMotionEffectIsLoggedAndStillShrinks) {
    // Must be cleared before the heroes are placed, because the effect is looked up while the
    // controllers are being made: the error is expected below before any strike.
    presentation.hasSlowMotion = false;
    Engine::Testing::LogCapture log;
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"SlowMotionEffect is not found"});
    Charge(attacker);
    Use(attacker);
    Step();
    EXPECT_EQ(ControllerOf(target)->State(), ShrinkState::ProjectileCasting);
}

class ShrinkRayRoleTest : public ShrinkRayTest, public ::testing::WithParamInterface<bool> {};

// The effect runs once on the authority's objects: locally on a dedicated server, through its own
// client's call on a host.
TEST_P(ShrinkRayRoleTest, TheEffectRunsOncePerMachine) {
    if (GetParam()) {
        // The role is settled before any hero exists, so heroes and controllers are created under
        // it.
        BecomeHost();
    }
    ASSERT_EQ(Netcode::NetworkClient::active(), GetParam());
    Character::Hero* attacker = HeroAt(1, 1, Racoon, {0.0f, 0.0f, 0.0f});
    Character::Hero* target = HeroAt(2, 2, Alien, {3.0f, 0.0f, 0.0f});
    ShrinkRayTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    Charge(attacker);
    Use(attacker);
    // A few frames are allowed, as on a host the strike arrives through a call to its own client
    // and need not start in the frame of the use.
    EXPECT_TRUE(StepUntil([&] { return controller->State() == ShrinkState::ProjectileCasting; }, 5));
    StepUntil([&] { return false; }, 30);
    // Running the effect both locally and through the client would give more than these three
    // flashes.
    EXPECT_EQ(presentation.Calls("FlashDamage", target).size(), 3u);
    EXPECT_EQ(controller->State(), ShrinkState::Attack);
}

INSTANTIATE_TEST_SUITE_P(Roles, ShrinkRayRoleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& role) {
                             // Names each case after its role in the test output in place of an
                             // index; GoogleTest accepts only letters, digits and underscores
                             // here.
                             return role.param ? "Host" : "DedicatedServer";
                         });

} // namespace
} // namespace Vorn::Gameplay::Super
