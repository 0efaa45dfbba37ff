// The banana gun: its tuning and consumer, when it is drawn and what that costs, whom it aims at, which
// hand fires, how often, when and on whom a hit lands, blocked shots, knocked-out gunners, the state's
// bytes, and a shot in each role of the authority for a human and a bot.

#include "bots/AI_Superpower.h"
#include "engine/core/Testing.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "supers/spawning/Bananagun.h"
#include "supers/spawning/BananagunEnergyConsumer.h"
#include "supers/spawning/BananagunProperties.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Bytes = std::vector<std::uint8_t>;
using Testing::CaseName;
using Testing::RoleCase;

// One damage report as a target received it: who was hit, the engine time of that frame, the
// damage value and the damage type as its raw byte.
struct Hit {
    Hero* target;
    float time;
    float value;
    std::uint8_t type;
};

class BananagunTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        // The ignore list is static and ChoiceTest puts a hero in it, so it is emptied before the
        // world and its heroes go.
        Character::AimDriver::IgnoredHeroes.clear();
        SuperWorld::TearDown();
    }

    Hero* Gunner(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_bulldog");
        if (bot) {
            // The bot flag is set on the record before the hero is created from it, so the hero
            // starts out as a bot's.
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
            EXPECT_TRUE(record->IsBot());
        }
        Hero* hero = HeroAt(record, feet);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(GunOf(hero), nullptr);
        return hero;
    }
    /// An enemy whose hits are recorded.
    Hero* Target(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        Hero* hero = HeroAt(controller, team, "h_alien", feet);
        // Targets share one list, so the hero is stored with each report and HitsOn can tell them
        // apart.
        hero->OnDamageReceived().Add([this, hero](const Networking::DamageReport& report) {
            hits.push_back({hero, Engine::Time::time(), report.value, report.type});
        });
        return hero;
    }
    static Bananagun* GunOf(const Hero* hero) { return dynamic_cast<Bananagun*>(SuperOf(hero)); }
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// Holds the Super button and steps until the gun is drawn.
    bool Draw(Hero* hero, float energy = 100.0f) {
        // Energy comes before the button, since drawing depends on it. At 40 or less the gun stays
        // holstered and this returns false after its 5 steps. The button is left held, so a caller
        // that wants the gun away must call Release.
        Charge(hero, energy);
        Hold(hero);
        return StepUntil([&] { return GunOf(hero)->IsActive(); }, 5);
    }
    /// Steps until the frame just run searched for a target.
    void StepThroughSearch() {
        // The first step leaves the current frame behind, so a search that has already run does
        // not count as the new one. The limit of 25 has to cover AimUpdateInterval: the result is
        // not checked, and a longer interval would end the wait without a search.
        Step();
        StepUntil([] { return Engine::Time::frameCount() % Bananagun::AimUpdateInterval == 0; }, 25);
    }
    /// Presses punch for one frame, as PressSuper does the Super button.
    void Punch(Hero* hero) {
        // Adds no energy, unlike the draw, so a test can read the cost of a shot from what is
        // left.
        hero->Input().Hit.Press(Frame * 1.5f);
        Step();
    }
    /// Holds the part still where the test wants it.
    static void Pin(Character::BodyPart& part, const Vector3& at) {
        // Kinematic first, then placed: a body still driven by physics would drift off the spot
        // during the next steps.
        part.rigid->SetIsKinematic(true);
        part.trans->SetPosition(at);
    }
    // Hits come back in the order they landed. The hero is compared by address and not looked
    // into, so asking about a destroyed target reads nothing from it.
    std::vector<Hit> HitsOn(const Hero* hero) const {
        std::vector<Hit> on;
        for (const Hit& hit : hits) {
            if (hit.target == hero) {
                on.push_back(hit);
            }
        }
        return on;
    }
    /// Counts the shots seen on this machine.
    void CountShots(Bananagun* gun) {
        // The flag passed along is true for the right hand and false for the left.
        gun->OnShoot.Add([this](bool right) { shots.push_back(right); });
    }
    /// A gunner at the origin facing +z and an enemy whose chest is pinned `distance` ahead of the
    /// gunner's pinned chest.
    void PinnedPair(float distance) {
        gunner = Gunner(1, 1, {0, 0, 0});
        target = Target(2, 2, {0, 0, distance});
        // Both chests are held at height 1.2 on the z axis, so the distance between them is
        // exactly `distance`. That is what lets the radius test tell 6.99 from 7.
        Pin(gunner->Body.Breast, {0, 1.2f, 0});
        Pin(target->Body.Breast, {0, 1.2f, distance});
    }

    // Filled by the handlers that Target and CountShots attach; `shots` stays empty in a test that
    // never calls CountShots.
    std::vector<Hit> hits;
    std::vector<bool> shots;
    Hero* gunner = nullptr;
    Hero* target = nullptr;
};

TEST_F(BananagunTest, PropertiesAndConsumerComeFromTheCatalogAndUnusableValuesFallBack) {
    Hero* hero = Gunner(1, 1, {0, 0, 0});
    const Bananagun* gun = GunOf(hero);
    const BananagunProperties defaults;
    EXPECT_FALSE(gun->Props.collectEnergyWhenActive);
    EXPECT_FLOAT_EQ(gun->Props.aimRadius, 7.0f);
    EXPECT_FLOAT_EQ(gun->Props.shootingInterval, 0.2f);
    EXPECT_FLOAT_EQ(gun->Props.projectileSpeed, 15.0f);
    EXPECT_FLOAT_EQ(gun->Props.projectileHitImpulseForce, 1000.0f);
    EXPECT_FLOAT_EQ(gun->Props.attackMultiplier, 1.0f);
    // This price of 40 is behind the numbers below: a full 100 becomes 60 after one shot and 20
    // after two.
    EXPECT_FLOAT_EQ(gun->Config()->energy.energyConsumption, 40.0f);
    // Bots arm it and punch, as they do every armed Super.
    const EnergyConsumerKind kinds = gun->EnergyConsumerKinds();
    EXPECT_EQ(kinds, EnergyConsumerKind::PerUsage | EnergyConsumerKind::ActivatedPerUsage);
    const auto module = AI_Superpower::For(kinds);
    EXPECT_NE(dynamic_cast<const AI_SuperpowerActivateAndHit*>(module.get()), nullptr);

    BananagunProperties odd;
    // One of each kind of unusable number: negative, infinite, zero and not-a-number. The
    // multiplier of 2 is the control, which Sanitise must leave as it is.
    odd.aimRadius = -1.0f;
    odd.shootingInterval = std::numeric_limits<float>::infinity();
    odd.projectileSpeed = 0.0f;
    odd.projectileHitImpulseForce = std::numeric_limits<float>::quiet_NaN();
    odd.attackMultiplier = 2.0f;
    odd.Sanitise();
    EXPECT_FLOAT_EQ(odd.aimRadius, defaults.aimRadius);
    EXPECT_FLOAT_EQ(odd.shootingInterval, defaults.shootingInterval);
    EXPECT_FLOAT_EQ(odd.projectileSpeed, defaults.projectileSpeed) << "a hit needs a flight time";
    EXPECT_FLOAT_EQ(odd.projectileHitImpulseForce, defaults.projectileHitImpulseForce);
    EXPECT_FLOAT_EQ(odd.attackMultiplier, 2.0f) << "a usable value stays";
}

// `energy` is the amount held when the button goes down, and `drawn` is whether that is enough.
struct DrawCase {
    const char* name;
    float energy;
    bool drawn;
};

class BananagunDrawTest : public BananagunTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(BananagunDrawTest, DrawingNeedsMoreThanOneShotAndHoldingSpendsNothing) {
    const DrawCase& c = GetParam();
    Hero* hero = Gunner(1, 1, {0, 0, 0});
    Target(2, 2, {0, 0, 3});
    Bananagun* gun = GunOf(hero);
    Charge(hero, c.energy);
    Hold(hero);
    // Long enough for two target searches, never punching.
    for (int i = 0; i < 45; ++i) {
        Step();
        // Checked from the first frame on, so a gun that draws late, or draws and then drops back,
        // fails too.
        ASSERT_EQ(gun->IsActive(), c.drawn) << "frame " << i;
        ASSERT_FLOAT_EQ(Energy(hero), c.energy) << "frame " << i;
    }
    EXPECT_EQ(gun->IsInUse(), c.drawn);
    // Matches the catalog's collectEnergyWhenActive being false: collecting is switched off by the
    // draw and back on when the gun is put away.
    EXPECT_EQ(hero->Status()->collectEnergy, !c.drawn) << "no energy gained while drawn";
    if (c.drawn) {
        // A chosen target shows that searches ran during the loop, so aiming is covered by the
        // check that holding costs nothing.
        EXPECT_NE(gun->AimTarget(), nullptr);
    }
    Release(hero);
    Step();
    EXPECT_FALSE(gun->IsActive());
    EXPECT_TRUE(hero->Status()->collectEnergy);
    EXPECT_FLOAT_EQ(Energy(hero), c.energy);
}

INSTANTIATE_TEST_SUITE_P(Energies, BananagunDrawTest,
                         ::testing::Values(DrawCase{"ExactlyOneShot", 40.0f, false},
                                           DrawCase{"JustAboveOneShot", 40.01f, true},
                                           DrawCase{"Full", 100.0f, true}),
                         CaseName<DrawCase>);

TEST_F(BananagunTest, TheGunStaysDrawnWhileKnockedOutAndHolstersOnceHealthy) {
    Hero* hero = Gunner(1, 1, {0, 0, 0});
    Bananagun* gun = GunOf(hero);
    ASSERT_TRUE(Draw(hero));
    // Knocked out before the button is let go, with no step between, so the gun never sees a
    // healthy hero with the button up until the end of the test.
    hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    Release(hero);
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(gun->IsActive()) << "frame " << i;
    }
    StepThroughSearch();
    EXPECT_EQ(gun->AimTarget(), nullptr) << "a knocked-out gunner aims at nobody";
    EXPECT_EQ(gun->TargetControllerId(), 0);
    hero->Character()->SetHealthState(Character::HealthState::Healthy);
    // One healthy frame with the button up is enough; the release made while unconscious still
    // counts.
    Step();
    EXPECT_FALSE(gun->IsActive());
    EXPECT_TRUE(hero->Status()->collectEnergy);
}

// `distance` is measured chest to chest, because PinnedPair holds both chests.
struct RadiusCase {
    const char* name;
    float distance;
    bool chosen;
};

class BananagunRadiusTest : public BananagunTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(BananagunRadiusTest, OnlyATargetCloserThanTheRadiusIsChosen) {
    const RadiusCase& c = GetParam();
    PinnedPair(c.distance);
    Bananagun* gun = GunOf(gunner);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    EXPECT_EQ(gun->AimTarget() == target, c.chosen);
    // The target has controller id 2; an id of 0 means that nobody is aimed at.
    EXPECT_EQ(gun->TargetControllerId(), c.chosen ? 2 : 0);
}

// A target exactly at the radius of 7 is already too far, so the comparison is strict.
INSTANTIATE_TEST_SUITE_P(Distances, BananagunRadiusTest,
                         ::testing::Values(RadiusCase{"Inside", 6.99f, true},
                                           RadiusCase{"AtTheRadius", 7.0f, false},
                                           RadiusCase{"Beyond", 7.01f, false}),
                         CaseName<RadiusCase>);

// The candidate varies by team, health and ignore list. `chosen` false means that the aim goes to
// the enemy behind it, not that there is no aim.
struct ChoiceCase {
    const char* name;
    std::uint8_t team;
    bool unconscious;
    bool ignored;
    bool chosen;
};

class BananagunChoiceTest : public BananagunTest, public ::testing::WithParamInterface<ChoiceCase> {};

/// A candidate 2 m ahead and an ordinary enemy 4 m ahead: the candidate wins when it may be aimed at.
TEST_P(BananagunChoiceTest, TheNearestEnemyThatMayBeAimedAtIsChosen) {
    const ChoiceCase& c = GetParam();
    Hero* hero = Gunner(1, 1, {0, 0, 0});
    Hero* candidate = Target(2, c.team, {0, 0, 2});
    // Team 3 makes this hero an enemy in each case, whichever team the candidate is on, so there
    // is always somebody valid to fall back to.
    Hero* farther = Target(3, 3, {0, 0, 4});
    Bananagun* gun = GunOf(hero);
    if (c.ignored) {
        Character::AimDriver::IgnoredHeroes.emplace_back(candidate);
    }
    ASSERT_TRUE(Draw(hero));
    if (c.unconscious) {
        candidate->Character()->SetHealthState(Character::HealthState::Unconscious);
    }
    // A search may already have run during the draw and picked the candidate while it was
    // conscious. This later one has to drop it.
    StepThroughSearch();
    EXPECT_EQ(gun->AimTarget(), c.chosen ? candidate : farther);
    EXPECT_EQ(gun->TargetControllerId(), c.chosen ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Candidates, BananagunChoiceTest,
                         ::testing::Values(ChoiceCase{"NearerEnemy", 2, false, false, true},
                                           ChoiceCase{"Teammate", 1, false, false, false},
                                           ChoiceCase{"KnockedOut", 2, true, false, false},
                                           ChoiceCase{"IgnoredByAutoAim", 2, false, true, false}),
                         CaseName<ChoiceCase>);

struct HandCase {
    const char* name;
    float rightBehind; // how much farther the right hand is from the target's head than the left
    // The expected hand of each shot in turn, true for the right. Equally near hands start with
    // the right one.
    std::vector<bool> hands;
};

class BananagunHandTest : public BananagunTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(BananagunHandTest, ANearerHandFiresEveryTimeEquallyNearHandsAlternate) {
    const HandCase& c = GetParam();
    PinnedPair(5.0f);
    Bananagun* gun = GunOf(gunner);
    CountShots(gun);
    Pin(target->Body.Head, {0, 1.6f, 5.0f});
    // Both hands on the line to the head, so the difference of their distances is exact.
    Pin(gunner->Body.LeftHand, {0, 1.6f, 0.5f});
    // Worked for 0.6: the left hand at z = 0.5 is 4.5 m from the head at z = 5, and the right at
    // -0.1 is 5.1 m away. With -0.6 the right hand sits at 1.1, only 3.9 m away.
    Pin(gunner->Body.RightHand, {0, 1.6f, 0.5f - c.rightBehind});
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    std::vector<bool> fired;
    // A pass takes five frames, one inside Punch and four below, or 0.25 s against the interval of
    // 0.2 s. Without that gap a press would be dropped and the list of hands would shift.
    for (std::size_t i = 0; i < c.hands.size(); ++i) {
        // Four shots at 40 need 160, more than a full charge, so the energy is topped up before
        // each one.
        Charge(gunner);
        Punch(gunner);
        // Read straight after the shot, this is the hand that has just fired. The event's own flag
        // is collected in `shots` and must agree.
        fired.push_back(gun->useRightHand);
        // Past the shooting interval, within the same target search.
        Step();
        Step();
        Step();
        Step();
    }
    EXPECT_EQ(fired, c.hands);
    EXPECT_EQ(shots, c.hands) << "each shot tells this machine its hand";
}

// A difference of 0.4 m still counts as equal and alternates, while 0.6 m makes the nearer hand
// fire each time.
INSTANTIATE_TEST_SUITE_P(Hands, BananagunHandTest,
                         ::testing::Values(HandCase{"Equal", 0.0f, {true, false, true, false}},
                                           HandCase{"RightWithinTheMargin", 0.4f, {true, false, true, false}},
                                           HandCase{"LeftNearer", 0.6f, {false, false, false, false}},
                                           HandCase{"RightNearer", -0.6f, {true, true, true, true}}),
                         CaseName<HandCase>);

// `framesApart` counts frames from the first press to the second; `shots` is how many of the two
// presses fire.
struct IntervalCase {
    const char* name;
    int framesApart;
    int shots;
};

class BananagunIntervalTest : public BananagunTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(BananagunIntervalTest, PressesWithinTheIntervalFireOnce) {
    const IntervalCase& c = GetParam();
    PinnedPair(3.0f);
    Bananagun* gun = GunOf(gunner);
    CountShots(gun);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    Punch(gunner);
    // Starts at 1 because the second Punch makes a step of its own: for 4 frames apart, three
    // steps run here and the fourth is in Punch.
    for (int i = 1; i < c.framesApart; ++i) {
        Step();
    }
    Punch(gunner);
    EXPECT_EQ(static_cast<int>(shots.size()), c.shots);
    // A refused press costs nothing, so two presses leave 60 when one fires and 20 when both do.
    EXPECT_FLOAT_EQ(Energy(gunner), 100.0f - 40.0f * static_cast<float>(c.shots))
        << "each shot costs one use";
}

// Four frames are 0.2 s, exactly the interval, and still too soon; the fifth, at 0.25 s, is the
// first that fires.
INSTANTIATE_TEST_SUITE_P(Spacing, BananagunIntervalTest,
                         ::testing::Values(IntervalCase{"NextFrame", 1, 1},
                                           IntervalCase{"ExactlyTheInterval", 4, 1},
                                           IntervalCase{"PastTheInterval", 5, 2}),
                         CaseName<IntervalCase>);

// `distance` runs from the firing hand to the target's head, which is the length that sets the
// flight time.
struct FlightCase {
    const char* name;
    float distance;
};

class BananagunFlightTest : public BananagunTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BananagunFlightTest, TheHitLandsAfterTheDistanceOverTheSpeed) {
    const FlightCase& c = GetParam();
    PinnedPair(5.0f);
    Bananagun* gun = GunOf(gunner);
    gun->Props.aimRadius = 8.0f;
    Pin(gunner->Body.RightHand, {0, 1.6f, 0.5f});
    // The left hand is 1.5 m farther from the head, beyond what counts as equally near, so the
    // right hand fires and the flight starts at z = 0.5.
    Pin(gunner->Body.LeftHand, {0, 1.6f, -1.0f});
    Pin(target->Body.Head, {0, 1.6f, 0.5f + c.distance});
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    Punch(gunner);
    const float shot = Engine::Time::time();
    ASSERT_TRUE(gun->useRightHand);
    // The energy is taken at the shot, before the banana has landed.
    EXPECT_FLOAT_EQ(Energy(gunner), 60.0f);
    ASSERT_TRUE(StepUntil([&] { return !HitsOn(target).empty(); }, 40));
    const Hit hit = HitsOn(target).front();
    const float flight = c.distance / 15.0f;
    // 2 m at 15 m/s is 0.133 s, which falls due in the frame at 0.15 s; 7 m is 0.467 s, due at 0.5
    // s. The small tolerance absorbs float rounding.
    EXPECT_GE(hit.time - shot, flight - 1e-4f);
    EXPECT_LT(hit.time - shot, flight + Frame + 1e-4f) << "in the first frame after the flight";
    EXPECT_EQ(hit.type, static_cast<std::uint8_t>(Character::DamageType::Projectile));
    const auto* record = dynamic_cast<PlayerData*>(gunner->Character()->Data());
    // The gunner's plain attack value, because the catalog's attackMultiplier is 1.
    EXPECT_FLOAT_EQ(hit.value, record->AttackValue);
    EXPECT_FLOAT_EQ(target->Movement.ragdoll->appliedForce, 0.0f) << "the target goes limp at the hit";
    // Ten more frames show that one shot does not land twice.
    StepUntil([] { return false; }, 10);
    EXPECT_EQ(HitsOn(target).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Distances, BananagunFlightTest,
                         ::testing::Values(FlightCase{"Near", 2.0f}, FlightCase{"SevenMetres", 7.0f}),
                         CaseName<FlightCase>);

TEST_F(BananagunTest, TheHitLandsOnTheHeroFiredAtNotOnANewNearestOne) {
    PinnedPair(6.5f);
    Bananagun* gun = GunOf(gunner);
    Hero* late = Target(3, 2, {3, 0, 0});
    // The chest is what counts for the aim: at 20 m it is far outside the radius of 7, so this
    // enemy cannot be chosen yet, although its feet were placed near the gunner.
    Pin(late->Body.Breast, {0, 1.2f, 20.0f});
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    // The shot goes in the frame before a search; the other enemy then comes nearest and is chosen at
    // once, well before the banana lands.
    ASSERT_TRUE(
        StepUntil([] { return (Engine::Time::frameCount() + 2) % Bananagun::AimUpdateInterval == 0; }, 25));
    // If the wait ended at frame f, then f + 2 is a search frame. Punch runs f + 1 and the Step
    // below runs f + 2, so the aim changes one frame after the shot.
    Punch(gunner);
    EXPECT_FLOAT_EQ(Energy(gunner), 60.0f);
    // Now 1.5 m away against the target's 6.5, and moved after the shot, so the banana was fired
    // at the old target.
    Pin(late->Body.Breast, {0, 1.2f, 1.5f});
    Step();
    ASSERT_EQ(gun->AimTarget(), late);
    // A flight of about 6.5 m takes around 0.4 s, and one frame has passed since the shot.
    EXPECT_TRUE(hits.empty()) << "still in flight";
    StepUntil([] { return false; }, 20);
    EXPECT_EQ(HitsOn(target).size(), 1u);
    EXPECT_TRUE(HitsOn(late).empty());
}

TEST_F(BananagunTest, AHeroGoneBeforeTheHitGetsNothingAndNothingFails) {
    PinnedPair(5.0f);
    Bananagun* gun = GunOf(gunner);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    // Capturing starts here, so messages from building the heroes do not count against the shot.
    Engine::Testing::LogCapture log;
    Punch(gunner);
    // Destroyed while the banana is on its way: about 5 m takes some 0.33 s. The pending hit has
    // to find its hero gone, and the steps below run well past the moment it was due.
    Engine::Object::Destroy(target->gameObject());
    StepUntil([] { return false; }, 20);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(BananagunTest, ABlockedShotCostsItsEnergyAndHitsNobody) {
    PinnedPair(5.0f);
    Bananagun* gun = GunOf(gunner);
    CountShots(gun);
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // Halfway between the chests at z = 0 and z = 5, wide and high enough to cut the line from
    // either hand to the head.
    wall->transform()->SetPosition({0.0f, 1.5f, 2.5f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 3.0f, 0.2f});
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target) << "the wall does not hide the target from the aim";
    Punch(gunner);
    EXPECT_FLOAT_EQ(Energy(gunner), 60.0f);
    EXPECT_EQ(shots.size(), 1u) << "the banana still flies, to the wall";
    StepUntil([] { return false; }, 20);
    // 20 frames are a full second, about three times the flight over 5 m, so a hit that was merely
    // late would show up here.
    EXPECT_TRUE(HitsOn(target).empty());
}

TEST_F(BananagunTest, WhileDrawnTheHeroNeitherPunchesNorGrabsNorJumpKicks) {
    PinnedPair(3.0f);
    Bananagun* gun = GunOf(gunner);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->AimTarget(), target);
    const float now = Engine::Time::time();
    const Character::Movement& movement = gunner->Movement;
    // Punching, grabbing and both hands used in walking have separate delays. Leaving one out
    // would let that action start while the gun is drawn.
    EXPECT_GE(movement.punching->delayUntil, now + 0.5f);
    EXPECT_GE(movement.grabbing->delayUntil, now + 0.5f);
    EXPECT_GE(movement.walking->leftHandDelayUntil, now + 0.5f);
    EXPECT_GE(movement.walking->rightHandDelayUntil, now + 0.5f);
    // The presses come frame after frame, so some fall inside the shooting interval and fire
    // nothing. Those must not turn into ordinary punches either.
    for (int i = 0; i < 10; ++i) {
        Charge(gunner);
        Punch(gunner);
        EXPECT_FALSE(movement.punching->IsPunching.Value()) << "press " << i;
    }
}

TEST_F(BananagunTest, TheStateTravelsAfterTheBaseFields) {
    PinnedPair(3.0f);
    Bananagun* gun = GunOf(gunner);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    ASSERT_EQ(gun->TargetControllerId(), 2);

    // A target controller id of 3 alone: no collections, the mask once per level, then the byte.
    Engine::GameObject* object = Engine::GameObject::Create("wire");
    object->AddComponent<Netcode::NetworkIdentity>();
    // A bare component without a hero, so the values checked below can only have come from the
    // bytes.
    auto* wire = object->AddComponent<Bananagun>();
    Netcode::NetworkWriter source;
    gun->OnSerialize(source, true);
    Bytes full = source.ToArray();
    // The check below steps back two bytes from the end, which needs at least two to be there.
    ASSERT_GE(full.size(), 2u);
    EXPECT_EQ(Bytes(full.end() - 2, full.end()), (Bytes{0x01, 0x02})) << "drawn, then the target's id";
    // The id is changed from 2 to 3 before reading, so the received value differs from the
    // gunner's own target.
    full.back() = 3;
    Netcode::NetworkReader reader(full);
    wire->OnDeserialize(reader, true);
    EXPECT_TRUE(wire->IsActive());
    EXPECT_EQ(wire->TargetControllerId(), 3);
    // Reading the full state may leave bits marked; clearing them and setting one bit keeps the
    // drawn flag out of the delta, so its size and mask are exact.
    wire->ClearAllDirtyBits();
    wire->SetDirtyBit(Bananagun::TargetControllerIdBit);
    Netcode::NetworkWriter delta;
    wire->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), (Bytes{0x00, 0x10, 0x10, 0x03}));
}

TEST_F(BananagunTest, AShotCallOnAServerIsRefused) {
    PinnedPair(3.0f);
    Bananagun* gun = GunOf(gunner);
    CountShots(gun);
    ASSERT_TRUE(Draw(gunner));
    StepThroughSearch();
    Engine::Testing::LogCapture log;
    gun->RpcShoot(true);
    EXPECT_TRUE(shots.empty());
    // The whole list is compared, so the refusal has to be logged once and be the only error.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RPC RpcShoot called on server."});
}

class BananagunRoleTest : public BananagunTest, public ::testing::WithParamInterface<RoleCase> {};

/// Unpinned heroes a few metres apart, over placements: each shot is paid, told to this machine once, and
/// lands on the target as projectile damage that pushes its head away.
TEST_P(BananagunRoleTest, AShotFromAStandingGunnerLandsOnTheEnemy) {
    const RoleCase& c = GetParam();
    // The role is set before the gunner exists, so the hero is created under it.
    if (c.host) {
        BecomeHost();
    }
    Hero* hero = Gunner(1, 1, {0, 0, 0}, c.bot);
    Bananagun* gun = GunOf(hero);
    CountShots(gun);
    // Straight ahead at 3 m, diagonally at about 3.5 m and mostly to the side at about 4.1 m, so
    // the gun has to aim away from the hero's facing and stay within the radius of 7.
    const std::vector<Vector3> placements = {{0, 0, 3}, {2.5f, 0, 2.5f}, {-4, 0, 1}};
    std::uint8_t controller = 2;
    for (const Vector3& at : placements) {
        Hero* enemy = Target(controller, 2, at);
        shots.clear();
        // Draw fills the energy to 100 again, so the 60 expected after the shot holds for each
        // placement.
        ASSERT_TRUE(Draw(hero)) << "at " << at.x << ", " << at.z;
        StepThroughSearch();
        ASSERT_EQ(gun->AimTarget(), enemy) << "at " << at.x << ", " << at.z;
        Punch(hero);
        EXPECT_FLOAT_EQ(Energy(hero), 60.0f);
        // A host is server and client at once, and must still hear of the shot one time, not two.
        EXPECT_EQ(shots.size(), 1u) << "once on this machine";
        ASSERT_TRUE(StepUntil([&] { return !HitsOn(enemy).empty(); }, 20)) << "at " << at.x << ", " << at.z;
        EXPECT_EQ(HitsOn(enemy).front().type, static_cast<std::uint8_t>(Character::DamageType::Projectile));
        Release(hero);
        Step();
        EXPECT_FALSE(gun->IsActive());
        // The enemy is removed, with a step for that to take effect, so the next search finds the
        // new one alone. The new enemy gets a controller id of its own.
        Engine::Object::Destroy(enemy->gameObject());
        Step();
        ++controller;
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, BananagunRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

} // namespace
} // namespace Vorn::Gameplay::Super
