// The resize: its tuning, its flag on the wire, growing only where the grown body fits (retried every
// half second in a low tunnel), the second's wait after shrinking, the energy it needs and drains, the
// doubled punch, a knocked-out hero that stays big, the shrink ray passing such a hero by, and its use by
// a human and a bot on a dedicated server and on a host.

#include "bots/AI_Controller.h"
#include "bots/AI_Superpower.h"
#include "engine/core/Testing.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroTransformSyncher.h"
#include "models/HeroConfig.h"
#include "models/JsonReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/ResizeBody.h"
#include "supers/held/ResizeBodyProperties.h"
#include "supers/targeted/ShrinkRayTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;
using Testing::RoleCase;

// The suites below derive from this fixture. The usual order is to place a hero, fill its energy
// with Charge, press with Hold or Grow, then step. Without the charge the Super may refuse for
// lack of energy, which would look like a failure of the case under test.
class ResizeBodyTest : public Testing::SuperWorld {
protected:
    static constexpr const char* Panda = "h_panda"; // carries the resize
    static constexpr const char* Alien = "h_alien"; // carries no Super
    /// The catalog's cost: 40 a second, so growing needs energy above 12.
    static constexpr float Cost = 40.0f;

    // IsHeadless is static and so outlives the fixture. Resetting it here, not at the end of the
    // test that sets it, also covers a test that an ASSERT leaves early; otherwise later tests
    // would run without render animation.
    void TearDown() override {
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    // The cast yields null when the hero carries another Super or none, which is what PandaAt
    // checks for.
    static ResizeBody* ResizeOf(const Hero* hero) { return dynamic_cast<ResizeBody*>(SuperOf(hero)); }
    static PlayerData* RecordOf(const Hero* hero) {
        return dynamic_cast<PlayerData*>(hero->Character()->Data());
    }
    static float Factor(const Hero* hero) { return RecordOf(hero)->AttackMultipliers.Value(); }
    // The state stays set until Release or another writer clears it, and the Super reacts to it on
    // a later Step, not within this call.
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }

    Hero* PandaAt(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        Hero* hero = HeroAt(controller, team, Panda, feet);
        // EXPECT and not ASSERT, because an ASSERT may stand only in functions returning void.
        // Tests that go on to use the resize rely on this having held.
        EXPECT_NE(ResizeOf(hero), nullptr);
        return hero;
    }
    Hero* BotAt(std::uint8_t controller, std::uint8_t team, const std::string& heroId, const Vector3& feet) {
        PlayerData* record = Player(controller, team, heroId);
        // The record is marked as a bot before HeroAt builds the hero from it, so anything that
        // reads the record while the hero is built already sees a bot.
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }
    /// Holds the button and steps until the hero is big.
    bool Grow(Hero* hero, int frames = 5) {
        Hold(hero);
        // The button is still held on return, so the hero stays big until Release or until its
        // energy runs down. False means that the frames ran out first, which is why callers assert
        // the result.
        return StepUntil([&] { return ResizeOf(hero)->IsScaled(); }, frames);
    }
    /// The big or normal state, the same in the flag, the physics body, the render rig once its animation
    /// has settled, and the attack factor.
    static void ExpectBig(const Hero* hero, bool big) {
        const ResizeBody* resize = ResizeOf(hero);
        EXPECT_EQ(resize->IsScaled(), big);
        EXPECT_EQ(resize->IsInUse(), big);
        EXPECT_FLOAT_EQ(hero->Body.scale, big ? 2.0f : 1.0f);
        // The render scale lags behind the flag while it animates, so a caller has to step past
        // the animation first, usually by ten frames. The body scale and the attack factor need no
        // such wait.
        EXPECT_FLOAT_EQ(hero->Syncher()->Scale(), big ? 2.0f : 1.0f);
        EXPECT_FLOAT_EQ(Factor(hero), big ? 2.0f : 1.0f);
    }
    /// A low tunnel along z over `x`: room for a hero of normal size, none for the grown one.
    void Tunnel(float x, float ceilingHeight) {
        const int environment = Engine::LayerMask::NameToLayer("Environment");
        auto box = [&](const char* name, const Vector3& center, const Vector3& size) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->SetLayer(environment);
            object->transform()->SetPosition(center);
            object->AddComponent<Engine::BoxCollider>()->SetSize(size);
            tunnel.push_back(object);
        };
        // The box is 0.2 thick and centred 0.1 above the height asked for, so its underside lies
        // exactly at that height: for 2.0 it spans 2.0 to 2.2.
        box("tunnel ceiling", {x, ceilingHeight + 0.1f, 0.0f}, {3.0f, 0.2f, 6.0f});
        // The walls are 0.2 thick and centred 1.4 to each side, so their inner faces stand at 1.3
        // and the passage is 2.6 wide. Their outer faces at 1.5 line up with the edges of the
        // ceiling.
        box("tunnel left wall", {x - 1.4f, ceilingHeight * 0.5f, 0.0f}, {0.2f, ceilingHeight, 6.0f});
        box("tunnel right wall", {x + 1.4f, ceilingHeight * 0.5f, 0.0f}, {0.2f, ceilingHeight, 6.0f});
    }
    void LeaveTunnel() {
        for (Engine::GameObject* object : tunnel) {
            Engine::Object::DestroyImmediate(object);
        }
        // Drops the pointers to the destroyed boxes, so that a second call finds nothing to
        // destroy and a new tunnel starts from an empty list.
        tunnel.clear();
    }
    /// Steps until the frame after the game time `until`.
    void StepPast(float until) {
        while (Engine::Time::time() <= until) {
            Step();
        }
    }

    // The boxes of the standing tunnel, kept so that LeaveTunnel can remove them in the middle of
    // a test.
    std::vector<Engine::GameObject*> tunnel;
};

// The two values have different lower limits. A scale must be above zero, so 0 and -1 both go back
// to 2, while 0.5 stays. A multiplier of 0 is accepted and only the negative one is replaced. Each
// field is repaired on its own, and fields missing from the JSON keep their defaults.
TEST(ResizeBodyPropertiesTest, ReadsTheTuningAndPutsUnusableValuesBack) {
    struct Case {
        const char* json;
        bool disable;
        float scale, multiplier;
    };
    const Case cases[] = {
        {"{}", true, 2.0f, 2.0f},
        {R"({"disableEnergyCollectionWhenScaled":false,"scale":1.5,"attackMultiplier":3})", false, 1.5f,
         3.0f},
        {R"({"scale":0.5,"attackMultiplier":0})", true, 0.5f, 0.0f},
        {R"({"scale":0})", true, 2.0f, 2.0f},
        {R"({"scale":-1,"attackMultiplier":-2})", true, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        ResizeBodyProperties props;
        ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(c.json, props)) << c.json;
        props.Sanitise();
        EXPECT_EQ(props.disableEnergyCollectionWhenScaled, c.disable) << c.json;
        EXPECT_EQ(props.scale, c.scale) << c.json;
        EXPECT_EQ(props.attackMultiplier, c.multiplier) << c.json;
    }
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // JSON has no notation for NaN or infinity, so these values are put into the struct
        // directly instead of being parsed.
        ResizeBodyProperties props{false, bad, bad};
        props.Sanitise();
        EXPECT_EQ(props.scale, 2.0f) << bad;
        EXPECT_EQ(props.attackMultiplier, 2.0f) << bad;
    }
}

TEST_F(ResizeBodyTest, TheCatalogsPandaCarriesItWithABodyBuiltAheadAndTheFlagTravelsAtBitEight) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    ASSERT_NE(resize, nullptr);
    EXPECT_TRUE(resize->Props.disableEnergyCollectionWhenScaled);
    EXPECT_FLOAT_EQ(resize->Props.scale, 2.0f);
    EXPECT_FLOAT_EQ(resize->Props.attackMultiplier, 2.0f);
    EXPECT_EQ(KindsOf(resize->GetEnergyConsumer()), EnergyConsumerKind::PerSecond);
    EXPECT_FLOAT_EQ(resize->DefaultScale(), 1.0f);
    EXPECT_FALSE(resize->IsInUse());
    // Checked before the hero has grown for the first time: the single scaler must already hold a
    // body for scale 2, so that growing does not have to build one.
    ASSERT_EQ(Character::HeroPhysicsScaler::Spawned.size(), 1u);
    EXPECT_TRUE(Character::HeroPhysicsScaler::Spawned.front()->HasScaledBody(2.0f)) << "built at start";

    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    // Growing has marked state as changed. Clearing it all and then setting the one bit leaves the
    // flag as the sole change to write, so the expected bytes do not depend on what else changed
    // on the way.
    resize->ClearAllDirtyBits();
    resize->SetDirtyBit(ResizeBody::IsScaledBit);
    Netcode::NetworkWriter delta;
    resize->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x01}));
}

struct TunnelCase {
    const char* name;
    float offset;  // of the hero across the tunnel
    float ceiling; // height of the tunnel's ceiling
};

class ResizeBodyTunnelTest : public ResizeBodyTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(ResizeBodyTunnelTest, NoGrowthInALowTunnelTriedAgainEveryHalfSecondWhileHeld) {
    const TunnelCase& c = GetParam();
    Tunnel(0.0f, c.ceiling);
    Hero* panda = PandaAt(1, 1, {c.offset, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    Charge(panda);
    Hold(panda);
    std::vector<float> attempts;
    // Every refused try moves this timestamp to half a second ahead. The test can't see a try
    // directly, so it counts the moments at which the value changes.
    float lock = resize->ScaleLockedTimestamp();
    for (int i = 0; i < 50; ++i) {
        Step();
        ASSERT_FALSE(resize->IsScaled()) << "frame " << i;
        EXPECT_FLOAT_EQ(panda->Body.scale, 1.0f);
        if (resize->ScaleLockedTimestamp() != lock) {
            lock = resize->ScaleLockedTimestamp();
            attempts.push_back(Engine::Time::time());
            EXPECT_FLOAT_EQ(lock, attempts.back() + 0.5f);
        }
    }
    ASSERT_GE(attempts.size(), 4u);
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        // Tries happen only on frames, so the gap is never shorter than half a second and may be
        // up to one frame longer. The 1e-4 absorbs float rounding of the growing game time.
        EXPECT_GT(attempts[i] - attempts[i - 1], 0.5f - 1e-4f) << i;
        EXPECT_LE(attempts[i] - attempts[i - 1], 0.5f + Frame + 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(Energy(panda), 100.0f) << "no growth, no cost";
    EXPECT_FLOAT_EQ(Factor(panda), 1.0f);
    EXPECT_FLOAT_EQ(resize->RenderScale(), 1.0f);

    // Out of the tunnel the next try grows the hero.
    LeaveTunnel();
    // The button is still held and the lock of the last refused try still stands. Removing the
    // tunnel must not shorten that wait: growth is due on the first frame after this time, neither
    // earlier nor more than a frame later.
    const float next = resize->ScaleLockedTimestamp();
    EXPECT_FALSE(resize->UIReadyToUse()) << "locked until the next try";
    ASSERT_TRUE(StepUntil([&] { return resize->IsScaled(); }, 12));
    EXPECT_GT(Engine::Time::time(), next);
    EXPECT_LE(Engine::Time::time(), next + Frame + 1e-4f);
    EXPECT_FLOAT_EQ(panda->Body.scale, 2.0f);
}

// The off-centre heroes stand 0.8 from the nearer wall instead of 1.3. Even the 3.0 ceiling has to
// refuse the doubled body.
INSTANTIATE_TEST_SUITE_P(Placements, ResizeBodyTunnelTest,
                         ::testing::Values(TunnelCase{"MiddleUnderTwoMetres", 0.0f, 2.0f},
                                           TunnelCase{"LeftUnderTwoMetres", -0.5f, 2.0f},
                                           TunnelCase{"RightUnderTwoAndAHalf", 0.5f, 2.5f},
                                           TunnelCase{"MiddleUnderThree", 0.0f, 3.0f}),
                         CaseName<TunnelCase>);

TEST_F(ResizeBodyTest, AfterShrinkingItGrowsAgainOnlyASecondLater) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    Release(panda);
    Step();
    ASSERT_FALSE(resize->IsScaled());
    // Read right after the step that shrank the hero, so it is that frame's own time and the lock
    // must be exactly one second more.
    const float shrunk = Engine::Time::time();
    EXPECT_FLOAT_EQ(resize->ScaleLockedTimestamp(), shrunk + 1.0f);
    EXPECT_FLOAT_EQ(panda->Body.scale, 1.0f);

    Hold(panda);
    // Steps only while the coming frame would still end at or before the lock. The frame that
    // first passes it, on which growth is allowed, is left to the StepUntil below, so the
    // assertion inside can't fail on rounding up to that frame.
    while (Engine::Time::time() + Frame <= shrunk + 1.0f) {
        Step();
        ASSERT_FALSE(resize->IsScaled()) << Engine::Time::time() - shrunk;
        EXPECT_FALSE(resize->UIReadyToUse()) << "the button shows the wait";
    }
    ASSERT_TRUE(StepUntil([&] { return resize->IsScaled(); }, 2));
    EXPECT_GT(Engine::Time::time(), shrunk + 1.0f);
    EXPECT_LE(Engine::Time::time(), shrunk + 1.0f + Frame + 1e-4f);
}

struct ResizeEnergyCase {
    const char* name;
    float energy;
    bool grows;
};

class ResizeBodyEnergyTest : public ResizeBodyTest, public ::testing::WithParamInterface<ResizeEnergyCase> {};

// With the catalog's cost of 40 the threshold is ceil(12): growing drains nothing on its frame, then 40 a
// second, and the hero shrinks as soon as the energy is down to 12.
TEST_P(ResizeBodyEnergyTest, GrowsAboveTwelveDrainsFromTheNextFrameAndShrinksAtTwelve) {
    const ResizeEnergyCase& c = GetParam();
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    Charge(panda, c.energy);
    // The button's readiness must agree with what the press then does, at the threshold as well as
    // above it.
    EXPECT_EQ(resize->UIReadyToUse(), c.grows);
    Hold(panda);
    Step();
    ASSERT_EQ(resize->IsScaled(), c.grows);
    EXPECT_FLOAT_EQ(Energy(panda), c.energy) << "nothing is drained on the growing frame";
    if (!c.grows) {
        return;
    }
    EXPECT_FALSE(panda->Status()->collectEnergy);
    Step();
    // One frame of drain at 40 a second. Together with the unchanged energy on the growing frame,
    // this pins the start of the drain to the frame after.
    EXPECT_NEAR(Energy(panda), c.energy - Cost * Frame, 1e-3f);
    // From full energy the hero has 88 to spend before it reaches 12, which takes 2.2 seconds at
    // 40 a second; the frame limit has to cover that longest case.
    ASSERT_TRUE(StepUntil([&] { return !resize->IsScaled(); }, 60));
    EXPECT_LE(Energy(panda), 12.0f);
    // Energy falls in steps of one frame's drain, so it may land below 12, but by less than one
    // such step. A lower value would mean that the hero stayed big for a frame too long.
    EXPECT_GT(Energy(panda), 12.0f - Cost * Frame - 1e-3f);
    EXPECT_TRUE(panda->Status()->collectEnergy);
    const float stopped = Energy(panda);
    Step();
    EXPECT_FLOAT_EQ(Energy(panda), stopped) << "a normal hero drains nothing";
}

// The comparison is strict: exactly 12 does not grow, 12.5 does.
INSTANTIATE_TEST_SUITE_P(Energies, ResizeBodyEnergyTest,
                         ::testing::Values(ResizeEnergyCase{"AtTheThreshold", 12.0f, false},
                                           ResizeEnergyCase{"JustAbove", 12.5f, true},
                                           ResizeEnergyCase{"Half", 50.0f, true},
                                           ResizeEnergyCase{"Full", 100.0f, true}),
                         CaseName<ResizeEnergyCase>);

TEST_F(ResizeBodyTest, CollectionComesBackOnWhenTheHeroShrinksWhateverTheProperty) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        // Both passes share one world, so the second panda gets its own controller and a place 4
        // units away from the first.
        Hero* panda = PandaAt(disable ? 2 : 1, 1, {disable ? 4.0f : 0.0f, 0, 0});
        ResizeBody* resize = ResizeOf(panda);
        resize->Props.disableEnergyCollectionWhenScaled = disable;
        // Something else switched collection off: shrinking switches it back on regardless.
        panda->Status()->collectEnergy = false;
        Charge(panda);
        ASSERT_TRUE(Grow(panda));
        Release(panda);
        Step();
        ASSERT_FALSE(resize->IsScaled());
        // Collection was already off before the growth, so finding it on here shows that it was
        // switched on since, even in the pass whose property is false.
        EXPECT_TRUE(panda->Status()->collectEnergy);
    }
}

struct PunchCase {
    const char* name;
    float ahead; // of the victim, in front of the puncher
    float aside;
};

class ResizeBodyPunchTest : public ResizeBodyTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(ResizeBodyPunchTest, APunchWhileBigDealsTwiceTheDamage) {
    const PunchCase& c = GetParam();
    struct Row {
        bool big;
        float x;
    };
    // Counts on through both rows, since all four heroes share the world: the normal panda and its
    // victim are 1 and 2, the big one and its victim 3 and 4.
    std::uint8_t id = 1;
    std::vector<float> dealt;
    for (const Row row : {Row{false, -3.0f}, Row{true, 3.0f}}) {
        SCOPED_TRACE(row.big ? "big" : "normal");
        Hero* panda = PandaAt(id++, 1, {row.x, 0, 0});
        // With no chance of a critical hit the damage is the same on every run; a random critical
        // would spoil the comparison between the two rows.
        panda->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
        if (row.big) {
            Charge(panda);
            ASSERT_TRUE(Grow(panda));
        }
        Hero* victim = HeroAt(id++, 2, Alien, {row.x + c.aside, 0, c.ahead});
        std::vector<Character::DamageInfo> hits;
        victim->Status()->OnDamageReceived.Add(
            [&hits](Hero*, const Character::DamageInfo& info) { hits.push_back(info); });
        // Past the aim driver's first search; the energy kept up so that the big hero stays big.
        for (int i = 0; i < 45; ++i) {
            Charge(panda);
            Step();
        }
        ASSERT_NE(panda->Targeting->Target(), nullptr);
        // Pressed for a single step, so that one punch is thrown and exactly one hit is expected.
        // The loop below then waits for it to land, up to 15 frames.
        panda->Input().Hit.Set(true);
        Step();
        panda->Input().Hit.Set(false);
        for (int i = 0; i < 15 && hits.empty(); ++i) {
            Charge(panda);
            Step();
        }
        // Makes sure that the big hero did not run out of energy and shrink before the punch
        // landed, which would compare two normal punches.
        ASSERT_EQ(ResizeOf(panda)->IsScaled(), row.big);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_TRUE(hits[0].damageType == Character::DamageType::LeftPunch ||
                    hits[0].damageType == Character::DamageType::RightPunch);
        // Stored in row order, so the normal punch comes first and the big one second: 110 and
        // then 220.
        dealt.push_back(hits[0].value);
    }
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_FLOAT_EQ(dealt[0], 110.0f) << "the panda's attack at level 0";
    EXPECT_FLOAT_EQ(dealt[1], 2.0f * dealt[0]);
}

INSTANTIATE_TEST_SUITE_P(Placements, ResizeBodyPunchTest,
                         ::testing::Values(PunchCase{"Close", 0.45f, 0.0f}, PunchCase{"Near", 0.6f, 0.0f},
                                           PunchCase{"AtArmsLength", 0.7f, 0.0f},
                                           PunchCase{"NearToTheLeft", 0.55f, -0.15f},
                                           PunchCase{"NearToTheRight", 0.55f, 0.15f}),
                         CaseName<PunchCase>);

struct KnockOutCase {
    const char* name;
    bool holding;
};

class ResizeBodyKnockOutTest : public ResizeBodyTest, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(ResizeBodyKnockOutTest, AKnockedOutBigHeroStaysBigUntilItIsHealthyAgain) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    StepUntil([] { return false; }, 10); // the render animation settles
    // The state changes while the hero is big and the button is down. Letting go during the
    // knock-out must make no difference, so both cases run through the same checks until the hero
    // is healthy.
    panda->Character()->SetHealthState(Character::HealthState::Unconscious);
    if (!GetParam().holding) {
        Release(panda);
    }
    // Read after the hero is knocked out, as the frames before it still drained energy.
    const float energy = Energy(panda);
    for (int i = 0; i < 20; ++i) {
        Step();
        // Guards the premise: if the hero recovered by itself during these frames, the checks for
        // staying big would no longer test a knocked-out hero.
        ASSERT_EQ(panda->Character()->GetHealthState(), Character::HealthState::Unconscious);
        ExpectBig(panda, true);
    }
    EXPECT_FLOAT_EQ(Energy(panda), energy) << "nothing drains while it cannot use the Super";

    panda->Character()->SetHealthState(Character::HealthState::Healthy);
    // In the case that kept holding, this is the first release; in the other it changes nothing.
    // Both must shrink on the very next step once the hero is healthy.
    Release(panda);
    Step();
    EXPECT_FALSE(resize->IsScaled());
    EXPECT_FLOAT_EQ(panda->Body.scale, 1.0f);
    EXPECT_FLOAT_EQ(Factor(panda), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ResizeBodyKnockOutTest,
                         ::testing::Values(KnockOutCase{"StillHolding", true}, KnockOutCase{"LetGo", false}),
                         CaseName<KnockOutCase>);

struct RayCase {
    const char* name;
    bool big;
    bool otherEnemy;
};

class ResizeBodyShrinkRayTest : public ResizeBodyTest, public ::testing::WithParamInterface<RayCase> {};

// The panda stands 2 units from the racoon and the other enemy 5, so a ray that simply took the
// nearest enemy would strike the panda.
TEST_P(ResizeBodyShrinkRayTest, AShrinkRayNeverPicksAHeroCarryingTheResize) {
    const RayCase& c = GetParam();
    Hero* racoon = HeroAt(1, 1, "h_racoon", {0, 0, 0});
    Hero* panda = PandaAt(2, 2, {2.0f, 0, 0});
    Hero* other = c.otherEnemy ? HeroAt(3, 2, Alien, {5.0f, 0, 0}) : nullptr;
    if (c.big) {
        Charge(panda);
        ASSERT_TRUE(Grow(panda));
    }
    auto* pandaController = Targeted::ControllerOf<ShrinkRayTargetController>(*panda);
    ASSERT_NE(pandaController, nullptr) << "the ray prepares for every enemy";
    Charge(racoon);
    PressSuper(racoon);
    Step();
    EXPECT_EQ(pandaController->State(), ShrinkState::None);
    EXPECT_FLOAT_EQ(panda->Body.scale, c.big ? 2.0f : 1.0f);
    if (other != nullptr) {
        EXPECT_EQ(Targeted::ControllerOf<ShrinkRayTargetController>(*other)->State(),
                  ShrinkState::ProjectileCasting)
            << "the farther enemy is struck instead";
        // A cast takes 40 of the full 100. The drop shows that the ray really went off, so the
        // panda was passed over and not spared by a failed use.
        EXPECT_NEAR(Energy(racoon), 60.0f, 0.01f);
    } else {
        EXPECT_FLOAT_EQ(Energy(racoon), 100.0f) << "no target, no cost";
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, ResizeBodyShrinkRayTest,
                         ::testing::Values(RayCase{"NormalBesideAnother", false, true},
                                           RayCase{"BigBesideAnother", true, true},
                                           RayCase{"TheOnlyEnemy", false, false},
                                           RayCase{"TheOnlyEnemyBig", true, false}),
                         CaseName<RayCase>);

TEST_F(ResizeBodyTest, HeadlessTheRenderScaleJumpsAtOnce) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    // Set after the hero exists but before it grows, as the change of scale is what has to skip
    // the animation.
    Character::Superpower::IsHeadless = true;
    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    // StepUntil stops on the frame on which the hero is seen big, so no further frames have passed
    // in which an animation could have reached 2.
    EXPECT_FLOAT_EQ(resize->RenderScale(), 2.0f);
    EXPECT_FLOAT_EQ(panda->Syncher()->Scale(), 2.0f);
    Release(panda);
    Step();
    EXPECT_FLOAT_EQ(resize->RenderScale(), 1.0f);
    EXPECT_FLOAT_EQ(panda->Syncher()->Scale(), 1.0f);
}

TEST_F(ResizeBodyTest, TheRenderScaleSpringsPastTheGoalAndSettlesWithinTheAnimation) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    Charge(panda);
    // The order matters: the second pass releases the hero that the first has grown, so it starts
    // from a settled scale of 2.
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big);
        const float goal = big ? 2.0f : 1.0f;
        if (big) {
            ASSERT_TRUE(Grow(panda));
        } else {
            Release(panda);
            Step();
        }
        const float changed = Engine::Time::time();
        bool overshot = false;
        // Samples the frames within the 0.35 seconds of the animation and stops just short of its
        // end. The margin of 1e-4 keeps rounding from adding a frame. Overshooting means above 2
        // when growing and below 1 when shrinking.
        while (Engine::Time::time() < changed + 0.35f - 1e-4f) {
            Step();
            overshot = overshot || (big ? resize->RenderScale() > goal : resize->RenderScale() < goal);
        }
        EXPECT_TRUE(overshot) << "the out-back ease passes the goal";
        // One more frame reaches the end of the animation, where the scale must equal the goal
        // instead of still swinging about it.
        Step();
        EXPECT_FLOAT_EQ(resize->RenderScale(), goal);
        EXPECT_FLOAT_EQ(panda->Syncher()->Scale(), goal);
    }
}

TEST_F(ResizeBodyTest, AHeroGoneWhileBigLeavesItsPlayersAttackAsItWas) {
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    // Taken before the hero is destroyed, as it can't be looked up through the hero afterwards.
    // The record outlives the hero, so a factor left on it would go on to strengthen the player's
    // next one.
    PlayerData* record = RecordOf(panda);
    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    ASSERT_FLOAT_EQ(record->AttackMultipliers.Value(), 2.0f);
    Engine::Object::Destroy(panda->gameObject());
    // The destruction is carried through during this step, and the factor has to be taken back
    // with it although the button was never released.
    Step();
    EXPECT_FLOAT_EQ(record->AttackMultipliers.Value(), 1.0f);
}

class ResizeBodyRoleTest : public ResizeBodyTest, public ::testing::WithParamInterface<RoleCase> {};

/// A human holds the button; a bot's own Super module holds it for its share of the energy. Either way the
/// hero grows once, stays big while held and shrinks back when the hold ends, in either role.
TEST_P(ResizeBodyRoleTest, UsedAndLetGoItGrowsOnceAndShrinksBack) {
    const RoleCase& c = GetParam();
    // The role is settled before any hero is created, so that the hero and its Super are spawned
    // under it.
    if (c.host) {
        BecomeHost();
    }
    ASSERT_EQ(Netcode::NetworkClient::active(), c.host);
    Hero* panda = c.bot ? BotAt(1, 1, Panda, {0, 0, 0}) : PandaAt(1, 1, {0, 0, 0});
    ResizeBody* resize = ResizeOf(panda);
    ASSERT_NE(resize, nullptr);
    int changes = 0;
    // Added before the button goes down so that it counts from the first growth. On a host, server
    // and client share the process; a change reported once for each would push the count beyond 2.
    resize->trackIsScaled.OnChanged.Add([&changes](bool) { ++changes; });
    Charge(panda);
    if (c.bot) {
        auto* bot = RecordOf(panda)->gameObject()->AddComponent<AI_Controller>();
        bot->hero = panda;
        bot->disableUntil = std::numeric_limits<float>::max();
        bot->Superpower = AI_Superpower::For(resize->EnergyConsumerKinds());
        bot->Superpower->SetUp(bot);
        // A single update by hand is enough for the module to press the button. It needs the
        // controller's hero and the set-up from the lines above.
        bot->Superpower->Update();
        ASSERT_TRUE(panda->Input().Super.State()) << "the bot holds the Super";
    } else {
        Hold(panda);
    }
    ASSERT_TRUE(StepUntil([&] { return resize->IsScaled(); }, 3));
    StepUntil([] { return false; }, 10);
    ExpectBig(panda, true);
    // Only the human is released by the test. For the bot it just waits for the hero to shrink
    // within the frame limit.
    if (!c.bot) {
        StepUntil([] { return false; }, 10);
        Release(panda);
    }
    ASSERT_TRUE(StepUntil([&] { return !resize->IsScaled(); }, 60));
    StepUntil([] { return false; }, 10);
    ExpectBig(panda, false);
    // Half a second at 40 a second costs 20, so the energy must be below 80.
    EXPECT_LT(Energy(panda), 100.0f - Cost * 0.5f) << "held for more than half a second";
    EXPECT_EQ(changes, 2) << "each change seen once on this machine";
}

INSTANTIATE_TEST_SUITE_P(Roles, ResizeBodyRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

// A loopback client with a local player: its copies of the hero and the Super get ready, and the copy
// follows the flag on its own render rig. (In this process the copy's hero reads the same player record
// as the authority's, so the record's factor is checked on the authority only.)
TEST_F(ResizeBodyTest, AClientsCopyFollowsTheFlagWithItsOwnRenderScaleAndWait) {
    Connect(a);
    Hero* panda = PandaAt(1, 1, {0, 0, 0});
    Engine::GameObject* object = Engine::GameObject::Create("client player");
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    // The local player gets the ID of the panda's own player, so on the client the hero belongs to
    // the local player.
    player->SetPlayerID(RecordOf(panda)->PlayerID());
    Networking::NetworkPlayer::SetLocal(player);
    ResizeBody* resize = ResizeOf(panda);
    ResizeBody* copy = nullptr;
    // The condition looks the copy up anew on each try and stores it outside, because it arrives
    // over the connection some frames later and may exist before it is ready.
    ASSERT_TRUE(StepUntil(
        [&] {
            copy = CopyOn<ResizeBody>(a, resize->netId());
            return copy != nullptr && copy->IsReady();
        },
        100));
    Hero* seen = copy->Hero();
    ASSERT_NE(seen, panda) << "the client's own copy of the hero";
    EXPECT_FALSE(seen->IsActive());

    Charge(panda);
    ASSERT_TRUE(Grow(panda));
    ASSERT_TRUE(StepUntil([&] { return copy->IsScaled(); }, 20));
    StepUntil([] { return false; }, 10);
    EXPECT_FLOAT_EQ(copy->RenderScale(), 2.0f);
    EXPECT_FLOAT_EQ(seen->Syncher()->Scale(), 2.0f);

    Release(panda);
    ASSERT_TRUE(StepUntil([&] { return !copy->IsScaled(); }, 20));
    // The copy counts its second from the frame on which it saw the flag change, not from the
    // authority's earlier shrink, so the time is read here and not at the release.
    const float shrunk = Engine::Time::time();
    EXPECT_FLOAT_EQ(copy->ScaleLockedTimestamp(), shrunk + 1.0f);
    // Refills the energy so that the button can't be refused for lack of it; what remains to hold
    // it back is the wait.
    Charge(panda);
    Step();
    EXPECT_FALSE(copy->UIReadyToUse()) << "the client's button waits too";
    StepUntil([] { return false; }, 10);
    EXPECT_FLOAT_EQ(copy->RenderScale(), 1.0f);
    EXPECT_FLOAT_EQ(seen->Syncher()->Scale(), 1.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Super
