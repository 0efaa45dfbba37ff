// The match's particle pools: growth only when every system is busy, reuse in creation order, systems of
// the named pools taken back once stopped, nothing handed out for a pool that was never made or holds
// nothing, the hit sparks' colour by the aggressor's side and their place by the kind of blow.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "hero/DamageInfo.h"
#include "match/ModeEventsBase.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/ParticlePool.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Other {
namespace {

using Bones = Character::HeroRenderBones;
using Character::DamageType;
using Engine::Vector3;

/// A particle effect as the designers author pooled ones: it waits to be placed and played.
Engine::ParticleSystem* Effect(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->main().playOnAwake = false;
    // A looping system does not finish by itself, so a test alone decides, by Play and Stop, when
    // it counts as busy.
    system->main().loop = true;
    // It played on being made, before the setting.
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

// Clears the particles as well, so every system is idle at once. Each reference is used untested:
// call it only while all the pool's systems are alive.
void StopAll(const ParticlePool& pool) {
    for (const auto& system : pool.pool) {
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

// Gives each test a fresh manager in a world with the netplay hooks installed. The log capture is
// a member, so it is already listening when SetUp creates the manager, and messages from its
// creation count too.
class GameplayParticlesTest : public Testing::PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        particles = Engine::GameObject::Create("particles")->AddComponent<GameplayParticles>();
    }

    Engine::Testing::LogCapture log;
    GameplayParticles* particles = nullptr;
};

// Follows one pool through filling and emptying: taking from an empty pool makes a system, taking
// while one is idle does not, and the pool keeps its size after the rush.
TEST_F(GameplayParticlesTest, APoolGrowsOnlyWhileEverySystemPlaysAndThenReusesTheFirst) {
    ParticlePool pool(Effect("spark"));
    Engine::ParticleSystem* first = pool.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(pool.pool.size(), 1u);
    EXPECT_EQ(first->name(), "spark");
    EXPECT_EQ(first->transform()->parent(), nullptr);

    std::vector<Engine::ParticleSystem*> overlapping;
    // Playing each system before the next take is what forces growth: the first take finds the
    // idle one, the second and third find all busy and bring the pool to 2 and then 3.
    for (int hit = 0; hit < 3; ++hit) {
        overlapping.push_back(pool.Get());
        overlapping.back()->Play();
    }
    EXPECT_EQ(pool.pool.size(), 3u);
    EXPECT_EQ(overlapping.front(), first) << "the idle instance serves the first hit";
    StopAll(pool);
    // All three are idle now, so only a search in creation order gives back the first.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.pool.size(), 3u);
}

TEST_F(GameplayParticlesTest, ADestroyedSystemLeavesThePoolAtTheNextTake) {
    ParticlePool pool(Effect("spark"));
    Engine::ParticleSystem* first = pool.Get();
    first->Play();
    Engine::ParticleSystem* second = pool.Get();
    // The second must be playing, or the next take would hand it out and no new system would be
    // made.
    second->Play();
    // Destroyed at once rather than at the end of the frame, so the pool already holds a dead
    // reference when the next take comes.
    Engine::Object::DestroyImmediate(first->gameObject());
    Engine::ParticleSystem* taken = pool.Get();
    ASSERT_EQ(pool.pool.size(), 2u) << "the gone one dropped, a new one made while the other plays";
    EXPECT_EQ(taken, pool.pool.back().Get());
    EXPECT_EQ(pool.pool.front().Get(), second);
}

// The scale argument multiplies the template's own scale, 2 x 2 = 4, instead of replacing it. The
// parent stands at x = 5 to tell world from local placing: the asked position of x = 1 is a world
// one, so the system must end there and not at x = 6.
TEST_F(GameplayParticlesTest, PlacingScalesFromTheTemplateAndHangsTheSystemUnderTheParent) {
    Engine::ParticleSystem* original = Effect("spark");
    original->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    ParticlePool pool(original);
    Engine::Transform* parent = Engine::GameObject::Create("character")->transform();
    parent->SetPosition({5.0f, 0.0f, 0.0f});
    Engine::ParticleSystem* placed = pool.Get({1.0f, 2.0f, 3.0f}, parent, 2.0f);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->parent(), parent);
    EXPECT_EQ(placed->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(placed->transform()->localScale(), Vector3(4.0f, 4.0f, 4.0f));
    EXPECT_FALSE(placed->isPlaying()) << "the caller plays it";
}

// The manager takes a system back in its own frame step, so each change of state is followed by a
// Step before it is checked. While the system plays, it must stay under whatever parent the caller
// gave it.
TEST_F(GameplayParticlesTest, ANamedPoolsSystemComesBackUnderTheManagerOnceStopped) {
    particles->CreatePool("smoke", {Effect("smoke")});
    Engine::ParticleSystem* system = particles->GetFromPool("smoke");
    ASSERT_NE(system, nullptr);
    Engine::Transform* elsewhere = Engine::GameObject::Create("crown")->transform();
    system->transform()->SetParent(elsewhere);
    system->Play();
    Step();
    EXPECT_EQ(particles->PlayingCount(), 1u);
    EXPECT_EQ(system->transform()->parent(), elsewhere);
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Step();
    EXPECT_EQ(particles->PlayingCount(), 0u);
    EXPECT_EQ(system->transform()->parent(), particles->transform());
}

TEST_F(GameplayParticlesTest, CreatingAPoolAgainReplacesWhatTheIdHeld) {
    particles->CreatePool("smoke", {Effect("a"), Effect("b")});
    // One effect after two: appending would leave three pools, and replacing only the first slot
    // would leave two.
    particles->CreatePool("smoke", {Effect("c")});
    ASSERT_EQ(particles->Pools["smoke"].size(), 1u);
    EXPECT_EQ(particles->GetFromPool("smoke")->name(), "c");
}

// Separates two ways of getting nothing: an id that was never created is an error, logged once
// however often it is asked for, while an id created with no effects is a valid, silent choice.
TEST_F(GameplayParticlesTest, AnIdNeverCreatedOrAPoolOfNothingPlaysNothingAndTheUnknownIdIsToldOnce) {
    EXPECT_EQ(particles->GetFromPool("ghost"), nullptr);
    EXPECT_EQ(particles->GetFromPool("ghost"), nullptr);
    particles->CreatePool("empty", {});
    EXPECT_EQ(particles->GetFromPool("empty"), nullptr);
    EXPECT_EQ(particles->PlayingCount(), 0u);
    // Compares the whole list of errors, so a second message for the same id, or one about the
    // empty pool, would fail here.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"No particle pool was created under the id ghost"});
    std::vector<ParticlePool> none;
    std::vector<ParticlePool> red{ParticlePool(Effect("red"))};
    // With no local player, team 1 draws from the first list. That list is empty, so the answer is
    // null and the filled second list is not used in its place.
    EXPECT_EQ(particles->GetParticlePool(none, red, 1), nullptr);

    // The picks leave the game's generator alone: its draws decide the match.
    std::vector<ParticlePool> two{ParticlePool(Effect("a")), ParticlePool(Effect("b"))};
    const Engine::Random::State before = Engine::Random::GetState();
    std::set<ParticlePool*> picked;
    // Sixteen picks are enough to expect both pools: if each were an even, independent draw, one
    // pool would be missed in 2 of 65,536 runs, or 1 in 32,768.
    for (int i = 0; i < 16; ++i) {
        picked.insert(particles->GetParticlePool(two, two, 1));
    }
    EXPECT_EQ(Engine::Random::GetState(), before);
    EXPECT_EQ(picked.size(), 2u);
}

// One pairing of the local player's team with the aggressor's, and whether the blue sparks are
// expected for it; otherwise the red ones are.
struct SideCase {
    const char* name;
    std::uint8_t localTeam;
    std::uint8_t actorTeam;
    bool blue;
};

class HitColourTest : public GameplayParticlesTest, public ::testing::WithParamInterface<SideCase> {};

// Raises the real damage event instead of calling the handler, so the manager's subscription is
// tested along with the choice of colour. Both lists hold an effect, so a wrong choice shows up as
// a system in the other pool.
TEST_P(HitColourTest, TheSparksTakeTheAggressorsSideAsSeenFromTheLocalTeam) {
    const SideCase& c = GetParam();
    particles->blueHit.emplace_back(Effect("blue"));
    particles->redHit.emplace_back(Effect("red"));
    const Presented own = HeroOn(1, c.localTeam, {0.0f, 0.0f, -5.0f});
    // Must follow HeroOn, which gives the record the player id that MakeLocal copies to the local
    // player.
    MakeLocal(own.record);
    const Presented aggressor = HeroOn(2, c.actorTeam, {0.0f, 0.0f, 0.0f});
    // The victim is put on another team than the aggressor: team 2 against an aggressor of team 1,
    // otherwise team 1.
    const Presented victim = HeroOn(3, c.actorTeam == 1 ? 2 : 1, {0.0f, 0.0f, 1.0f});
    ModeEventsBase::RaiseOnPlayerTookDamage(aggressor.record, victim.record, 10,
                                            static_cast<std::uint8_t>(DamageType::RightPunch), 0);
    const std::vector<ParticlePool>& shown = c.blue ? particles->blueHit : particles->redHit;
    const std::vector<ParticlePool>& other = c.blue ? particles->redHit : particles->blueHit;
    ASSERT_EQ(shown.front().pool.size(), 1u);
    EXPECT_TRUE(shown.front().pool.front()->isPlaying());
    EXPECT_EQ(shown.front().pool.front()->transform()->parent(), aggressor.hero->transform());
    EXPECT_TRUE(other.front().pool.empty());
}

// Local teams 1 and 2 see their own side blue and the other red. The rows for local team 3 keep
// that from being taken as the general rule: there its own team is red and team 2 is blue.
INSTANTIATE_TEST_SUITE_P(Sides, HitColourTest,
                         ::testing::Values(SideCase{"LocalTwoSeesTwoBlue", 2, 2, true},
                                           SideCase{"LocalTwoSeesOneRed", 2, 1, false},
                                           SideCase{"LocalOneSeesTwoRed", 1, 2, false},
                                           SideCase{"LocalOneSeesOneBlue", 1, 1, true},
                                           SideCase{"LocalThreeSeesThreeRed", 3, 3, false},
                                           SideCase{"LocalThreeSeesTwoBlue", 3, 2, true}),
                         [](const ::testing::TestParamInfo<SideCase>& row) {
                             // The row's name becomes part of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return std::string(row.param.name);
                         });

TEST_F(GameplayParticlesTest, OnAHeadlessServerABlowSparksNothing) {
    const Presented aggressor = HeroOn(2, 1, {0.0f, 0.0f, 0.0f});
    const Presented victim = HeroOn(3, 2, {0.0f, 0.0f, 1.0f});
    // The fixture made its manager before the command line changed, so it is replaced by one
    // created under -batchmode. The heroes are built earlier and are not affected by the switch.
    Engine::Object::DestroyImmediate(particles->gameObject());
    Engine::Application::SetCommandLine({"-batchmode"});
    particles = Engine::GameObject::Create("particles")->AddComponent<GameplayParticles>();
    particles->blueHit.emplace_back(Effect("blue"));
    particles->redHit.emplace_back(Effect("red"));
    ModeEventsBase::RaiseOnPlayerTookDamage(aggressor.record, victim.record, 10,
                                            static_cast<std::uint8_t>(DamageType::RightPunch), 0);
    // The command line outlives this test's objects, so it is put back before the checks and later
    // tests do not run as a headless server.
    Engine::Application::SetCommandLine({});
    EXPECT_TRUE(particles->blueHit.front().pool.empty());
    EXPECT_TRUE(particles->redHit.front().pool.empty());
}

// A kind of blow with the place and scale its sparks should have. A scale of 0 means that no spark
// is expected, and `expected` is then not read.
struct SparkCase {
    const char* name;
    DamageType type;
    Vector3 expected;
    float scale;
};

class SparkPlaceTest : public GameplayParticlesTest, public ::testing::WithParamInterface<SparkCase> {};

// Sets the bones to known places and calls the handler directly, since only the geometry matters
// here. There is no local player, and an aggressor of team 1 then uses the blue list, the only one
// filled.
TEST_P(SparkPlaceTest, TheSparksSitBetweenTheStrikingLimbAndTheVictimsHead) {
    const SparkCase& c = GetParam();
    particles->blueHit.emplace_back(Effect("spark"));
    const Presented aggressor = HeroOn(2, 1, {0.0f, 0.0f, 0.0f});
    const Presented victim = HeroOn(3, 2, {0.0f, 0.0f, 1.0f});
    aggressor.Place(Bones::RightHand, {0.0f, 1.0f, 0.0f});
    aggressor.Place(Bones::LeftKnee, {0.2f, 0.6f, 0.0f});
    aggressor.Place(Bones::Head, {0.0f, 1.6f, 0.0f});
    victim.Place(Bones::Head, {0.0f, 1.4f, 1.0f});
    particles->OnPlayerTookDamage(aggressor.record, victim.record, 10, static_cast<std::uint8_t>(c.type), 0);
    const ParticlePool& pool = particles->blueHit.front();
    // No system may even be created for these blows; the early return keeps the checks below from
    // reading the front of an empty pool.
    if (c.scale == 0.0f) {
        EXPECT_TRUE(pool.pool.empty());
        return;
    }
    ASSERT_EQ(pool.pool.size(), 1u);
    const Engine::Transform* spark = pool.pool.front()->transform();
    // The distance is compared within a tolerance because the expected places come from divisions
    // and midpoints in floats.
    EXPECT_NEAR(Vector3::Distance(spark->position(), c.expected), 0.0f, 1e-5f)
        << spark->position().x << " " << spark->position().y << " " << spark->position().z;
    EXPECT_FLOAT_EQ(spark->localScale().x, c.scale);
}

// Punch and kick sit 0.1 above the midpoint of limb and victim's head: hand (0, 1.0, 0) and head
// (0, 1.4, 1) give (0, 1.2, 0.5), raised to 1.3. The headbutt is raised by 0.2, from 1.5 to 1.7.
// The paint melee goes 0.4 from the victim's head towards the aggressor's; 1.0198039 is the
// distance between the heads, the root of 0.2² + 1², which makes the direction a unit vector.
INSTANTIATE_TEST_SUITE_P(
    Blows, SparkPlaceTest,
    ::testing::Values(SparkCase{"RightPunch", DamageType::RightPunch, {0.0f, 1.3f, 0.5f}, 1.0f},
                      SparkCase{"LeftKick", DamageType::LeftKick, {0.1f, 1.1f, 0.5f}, 1.0f},
                      SparkCase{"Headbutt", DamageType::Headbutt, {0.0f, 1.7f, 0.5f}, 1.0f},
                      SparkCase{"ThrownWithoutObjectsAtTheAggressorsHead",
                                DamageType::ThrownObject,
                                {0.0f, 1.6f, 0.0f},
                                2.0f},
                      SparkCase{"PaintMeleeFromTheVictimsHead",
                                DamageType::PaintMelee,
                                {0.0f, 1.4f + 0.4f * 0.2f / 1.0198039f, 1.0f - 0.4f / 1.0198039f},
                                1.0f},
                      SparkCase{"FireHasNone", DamageType::Fire, {}, 0.0f},
                      SparkCase{"AgeDecayHasNone", DamageType::AgeDecay, {}, 0.0f}),
    [](const ::testing::TestParamInfo<SparkCase>& row) { return std::string(row.param.name); });

// The heads are 0.3 apart, less than the 0.4 the sparks are moved from the victim's head.
// Unlimited, they would land at z = 1.0 - 0.4 = 0.6, behind the aggressor; they must stop at its
// head, z = 0.7.
TEST_F(GameplayParticlesTest, APaintMeleeBetweenHeadsCloserThanItsReachSparksAtTheAggressorsHead) {
    particles->blueHit.emplace_back(Effect("spark"));
    const Presented aggressor = HeroOn(2, 1, {0.0f, 0.0f, 0.0f});
    const Presented victim = HeroOn(3, 2, {0.0f, 0.0f, 1.0f});
    aggressor.Place(Bones::Head, {0.0f, 1.5f, 0.7f});
    victim.Place(Bones::Head, {0.0f, 1.5f, 1.0f});
    particles->OnPlayerTookDamage(aggressor.record, victim.record, 10,
                                  static_cast<std::uint8_t>(DamageType::PaintMelee), 0);
    ASSERT_EQ(particles->blueHit.front().pool.size(), 1u);
    EXPECT_NEAR(Vector3::Distance(particles->blueHit.front().pool.front()->transform()->position(),
                                  {0.0f, 1.5f, 0.7f}),
                0.0f, 1e-5f);
}

// The manager's three checkpoint settings, the reward and kind of the checkpoint reached, and
// whether the effect should play for that mix.
struct CheckpointCase {
    const char* name;
    bool always;
    bool onScored;
    bool onFinish;
    int reward;
    bool final;
    bool plays;
};

class CheckpointEffectTest : public GameplayParticlesTest,
                             public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointEffectTest, ARacersCheckpointPlaysAtItsChestAsTheSettingsSay) {
    const CheckpointCase& c = GetParam();
    particles->checkpointReached = ParticlePool(Effect("checkpoint"));
    particles->alwaysPlayCheckpoints = c.always;
    particles->playCheckpointsOnScored = c.onScored;
    particles->playCheckpointsOnFinish = c.onFinish;
    // Raised only after the template is in place: the manager follows the race's checkpoints when
    // the mode changes, and only if it has an effect for them.
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Race);
    const Presented racer = HeroOn(1, 1, {2.0f, 0.0f, 0.0f});
    auto* checkpoint = Engine::GameObject::Create("checkpoint")->AddComponent<RaceCheckpoint>();
    checkpoint->isFinalCheckpoint = c.final;
    RaceModeEvents::OnPlayerReachedCheckpoint.Invoke(racer.record, checkpoint, c.reward);
    const auto& pool = particles->checkpointReached.pool;
    ASSERT_EQ(pool.size(), c.plays ? 1u : 0u);
    if (c.plays) {
        // The racer's feet are at x = 2 and HeroOn puts the breast 1.3 above them, which gives
        // this place.
        EXPECT_EQ(pool.front()->transform()->position(), Vector3(2.0f, 1.3f, 0.0f));
        EXPECT_EQ(pool.front()->transform()->parent(), racer.hero->transform());
        EXPECT_EQ(particles->PlayingCount(), 1u) << "taken back once it stops";
    }
}

// Each setting opens its own way to play. `always` needs nothing else, `onScored` needs a reward
// above 0, and `onFinish` needs the final checkpoint, as the last two rows show by differing in
// that flag alone.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, CheckpointEffectTest,
    ::testing::Values(CheckpointCase{"NoRewardOnScoredOnly", false, true, false, 0, false, false},
                      CheckpointCase{"NoRewardButAlways", true, true, false, 0, false, true},
                      CheckpointCase{"ScoredOnScored", false, true, false, 1, false, true},
                      CheckpointCase{"ScoredWithoutTheSetting", false, false, false, 1, false, false},
                      CheckpointCase{"TheFinishOnFinish", false, false, true, 0, true, true},
                      CheckpointCase{"AnotherOnFinish", false, false, true, 0, false, false}),
    [](const ::testing::TestParamInfo<CheckpointCase>& row) { return std::string(row.param.name); });

// The kicker is on team 2 and the local player on team 1, so the red list is due. The ball lies
// away from the kicker, at (1, 0.5, 4), which shows that the place comes from the ball while the
// parent is the kicker's hero.
TEST_F(GameplayParticlesTest, ABallKickPlaysAtTheBallInTheKickersColoursAndAGoalDoesNot) {
    particles->blueBallKick.emplace_back(Effect("blue kick"));
    particles->redBallKick.emplace_back(Effect("red kick"));
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Football);
    Engine::GameObject* ball = Engine::GameObject::Create("ball");
    ball->transform()->SetPosition({1.0f, 0.5f, 4.0f});
    ball->AddComponent<BallTransform>();
    const Presented own = HeroOn(1, 1, {0.0f, 0.0f, -5.0f});
    MakeLocal(own.record);
    const Presented kicker = HeroOn(2, 2, {});
    // The goal comes first, while the pool is still empty, so any system made for it would be seen
    // before the pass adds its own.
    FootballModeEvents::OnFootballEvent.Invoke(FootballEventType::Goal, kicker.record);
    EXPECT_TRUE(particles->redBallKick.front().pool.empty());
    FootballModeEvents::OnFootballEvent.Invoke(FootballEventType::Pass, kicker.record);
    ASSERT_EQ(particles->redBallKick.front().pool.size(), 1u);
    const Engine::Transform* kick = particles->redBallKick.front().pool.front()->transform();
    EXPECT_EQ(kick->position(), Vector3(1.0f, 0.5f, 4.0f));
    EXPECT_EQ(kick->parent(), kicker.hero->transform());
    EXPECT_TRUE(particles->blueBallKick.front().pool.empty());
    // Unlike the checkpoint effect, a kick is not counted among the systems the manager takes back
    // when they stop.
    EXPECT_EQ(particles->PlayingCount(), 0u) << "a kick stays with its kicker";
}

// Counts the handlers on the race's event itself. That event outlives the manager, so a handler
// left behind would still be called after the manager is gone.
TEST_F(GameplayParticlesTest, ModeEffectsWithoutTemplatesAreNotFollowedAndAreLeftWhenTheManagerGoes) {
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Race);
    EXPECT_TRUE(RaceModeEvents::OnPlayerReachedCheckpoint.IsEmpty());
    particles->checkpointReached = ParticlePool(Effect("checkpoint"));
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Race);
    // The same mode announced twice must leave one handler; two would play the effect twice for
    // each checkpoint.
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Race);
    EXPECT_EQ(RaceModeEvents::OnPlayerReachedCheckpoint.Count(), 1u);
    Engine::Object::DestroyImmediate(particles->gameObject());
    EXPECT_TRUE(RaceModeEvents::OnPlayerReachedCheckpoint.IsEmpty());
}

/// What the match objects' named particles fall back on: counts what reaches it.
class CountingPresentation : public NoMatchPresentation {
public:
    // Only sounds are counted, as they are what the particle presentation is expected to pass on
    // to the one it wraps.
    void PlaySound(const std::string&, const Vector3&) override { ++sounds; }
    int sounds = 0;
};

// A particle name may mean one of the manager's own lists, such as blueHit, or a pool created
// under that id, such as bomb; both must play at the given place.
TEST_F(GameplayParticlesTest, TheMatchObjectsNamedParticlesPlayFromTheArenasPoolsAndSoundsGoOn) {
    CountingPresentation next;
    ParticlesMatchPresentation presentation(next);
    particles->blueHit.emplace_back(Effect("blue"));
    particles->CreatePool("bomb", {Effect("bomb")});
    presentation.PlayParticle("blueHit", {1.0f, 2.0f, 3.0f});
    presentation.PlayParticle("bomb", {4.0f, 5.0f, 6.0f});
    // redHit is a known list that nobody filled, so it must stay silent, unlike an id that was
    // never created, which logs an error.
    presentation.PlayParticle("redHit", {0.0f, 0.0f, 0.0f});
    presentation.PlaySound("punch", {});
    ASSERT_EQ(particles->blueHit.front().pool.size(), 1u);
    const Engine::ParticleSystem* spark = particles->blueHit.front().pool.front().Get();
    EXPECT_TRUE(spark->isPlaying());
    EXPECT_EQ(spark->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(particles->Pools["bomb"].front().pool.size(), 1u);
    const Engine::ParticleSystem* bomb = particles->Pools["bomb"].front().pool.front().Get();
    EXPECT_TRUE(bomb->isPlaying());
    EXPECT_EQ(bomb->transform()->position(), Vector3(4.0f, 5.0f, 6.0f));
    // Exactly one: the sound reached the wrapped presentation and was not sent twice.
    EXPECT_EQ(next.sounds, 1);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << "no red sparks authored: nothing to say";
}

} // namespace
} // namespace Vorn::Gameplay::Other
