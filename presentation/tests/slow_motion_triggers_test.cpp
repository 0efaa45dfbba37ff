// Which slow-motion effects the match events start on the client: the knock-out and kill rows, hits the
// local player lands, a goal, and events whose nearest effect is missing.

#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroTransformSyncher.h"
#include "match/ModeEventsBase.h"
#include "match/modes/football/FootballModeEvents.h"
#include "netplay/NetworkTransform.h"
#include "netplay/TransformSyncSettings.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/tests/EffectsMatchWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::DamageType;

// Names the fixture's two players by role; Nobody stands for a null player, as when a hazard
// causes the fall.
enum class Who : std::uint8_t { Local, Other, Nobody };
enum class Event : std::uint8_t { KnockOut, Kill };

// One row of the table: the event to raise, and whether each hero's effect must be in slow motion
// straight after it.
struct FallCase {
    const char* name;
    Event event;
    Who aggressor;
    Who victim;
    DamageType type;
    bool localSlowed;
    bool otherSlowed;
};

// One fixture serves both the table rows and the plain cases. Only the TEST_P body may call
// GetParam, because a TEST_F case has no parameter set and gtest would abort there.
class SlowMotionTriggersTest : public Testing::EffectsMatchWorld,
                               public ::testing::WithParamInterface<FallCase> {
protected:
    void SetUp() override {
        EffectsMatchWorld::SetUp();
        StartMatch("BrawlArena", GameplayMode::Brawl);
        // The arena's own.
        triggers = GameplaySlowMotion::Inst();
        // A fatal failure in SetUp keeps gtest from running the test body, so the cases use
        // triggers without checking it again.
        ASSERT_NE(triggers, nullptr);
    }
    PlayerData* Of(Who who) const { return who == Who::Local ? local : who == Who::Other ? other : nullptr; }

    GameplaySlowMotion* triggers = nullptr;
};

// No frame is stepped between the event and the checks, so the effects have to start inside the
// event call itself.
TEST_P(SlowMotionTriggersTest, AKnockOutOrKillSlowsTheLocalPlayersSide) {
    const FallCase& row = GetParam();
    Engine::Testing::LogCapture log;
    if (row.event == Event::KnockOut) {
        KnockOut(Of(row.aggressor), Of(row.victim), row.type);
    } else {
        Kill(Of(row.aggressor), Of(row.victim), row.type);
    }
    EXPECT_EQ(LocalEffect()->InSlowMo(), row.localSlowed);
    EXPECT_EQ(OtherEffect()->InSlowMo(), row.otherSlowed);
    // The lookup by player must give the same effect that sits on that player's hero, not a second
    // one.
    EXPECT_EQ(triggers->Get(local), LocalEffect());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

// The rows follow one pattern: nothing slows unless the local player is aggressor or victim, and
// AgeDecay never slows. HazardKnocksOutLocal passes a null aggressor, so only the local effect
// starts; HazardKnocksOutOther leaves both alone. Names become part of the test names, so each
// must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, SlowMotionTriggersTest,
    ::testing::Values(
        FallCase{"LocalKnocksOutOther", Event::KnockOut, Who::Local, Who::Other, DamageType::RightPunch, true,
                 true},
        FallCase{"OtherKnocksOutLocal", Event::KnockOut, Who::Other, Who::Local, DamageType::LeftKick, true,
                 true},
        FallCase{"HazardKnocksOutLocal", Event::KnockOut, Who::Nobody, Who::Local, DamageType::DeadlyCollider,
                 true, false},
        FallCase{"HazardKnocksOutOther", Event::KnockOut, Who::Nobody, Who::Other, DamageType::DeadlyCollider,
                 false, false},
        FallCase{"AgeDecayKnockOut", Event::KnockOut, Who::Local, Who::Other, DamageType::AgeDecay, false,
                 false},
        FallCase{"ThrownObjectKnockOut", Event::KnockOut, Who::Local, Who::Other, DamageType::ThrownObject,
                 true, true},
        FallCase{"LocalKillsOther", Event::Kill, Who::Local, Who::Other, DamageType::Headbutt, true, true},
        FallCase{"OtherKillsLocal", Event::Kill, Who::Other, Who::Local, DamageType::RightPunch, true, true},
        FallCase{"LocalDiesAlone", Event::Kill, Who::Nobody, Who::Local, DamageType::DeadlyCollider, true,
                 false},
        FallCase{"AgeDecayKill", Event::Kill, Who::Other, Who::Local, DamageType::AgeDecay, false, false},
        FallCase{"ThrownObjectKill", Event::Kill, Who::Local, Who::Other, DamageType::ThrownObject, true,
                 true}),
    [](const ::testing::TestParamInfo<FallCase>& row) { return std::string(row.param.name); });

// The refused hits come first, while nothing is slowed; after an accepted hit InSlowMo would
// already be true and could not show a refusal.
TEST_F(SlowMotionTriggersTest, AHitTheLocalPlayerLandsSlowsBothOnceWhileNotAlreadySlowed) {
    const auto hit = [&](PlayerData* aggressor, DamageType type) {
        ModeEventsBase::RaiseOnPlayerTookDamage(aggressor, other, 10, static_cast<std::uint8_t>(type), 0);
    };
    hit(other, DamageType::RightPunch);
    EXPECT_FALSE(LocalEffect()->InSlowMo()) << "another player's hit";
    hit(local, DamageType::Magic);
    EXPECT_FALSE(LocalEffect()->InSlowMo()) << "magic";
    // Health is set before the event because the trigger looks at what the victim has left: 1
    // refuses the hit, while 50 below lets one through.
    HeroOf(other)->Status()->SetHealth(1.0f);
    hit(local, DamageType::RightPunch);
    EXPECT_FALSE(OtherEffect()->InSlowMo()) << "a victim left at 1";
    HeroOf(other)->Status()->SetHealth(50.0f);
    hit(local, DamageType::PaintMelee);
    ASSERT_TRUE(LocalEffect()->InSlowMo());
    ASSERT_TRUE(OtherEffect()->InSlowMo());
    Step();
    const float shown = LocalEffect()->ModifiedTime();
    // No step follows until the wait below, so this is also the time of the knock-out.
    const float start = Engine::Time::time();
    hit(local, DamageType::LeftPunch);
    // No frame passes between the two readings, so a difference could only come from the second
    // hit.
    EXPECT_FLOAT_EQ(LocalEffect()->ModifiedTime(), shown) << "a hit does not override";
    // A knock-out does: the envelope runs its full length again from now.
    KnockOut(local, other, DamageType::RightPunch);
    ASSERT_TRUE(StepUntil([&] { return !LocalEffect()->InSlowMo(); }, 100));
    // The first hit landed one step before start. An envelope of the same length still counted
    // from that hit would end a frame too early for this bound; the 1e-3 only absorbs float
    // rounding.
    EXPECT_GE(Engine::Time::time(), start + 1.1f - 1e-3f);
}

TEST_F(SlowMotionTriggersTest, AGoalByAnotherPlayerSlowsTheBallTheScorerAndTheLocalHeroWithTheGoalPreset) {
    // A ball whose pose is replicated: the triggers give it its effect as it appears.
    Engine::GameObject* ball = Engine::GameObject::Create("ball");
    // The ball stays inactive until its replicator has a target and BallTransform is attached, so
    // it appears fully set up.
    ball->SetActive(false);
    auto* replicator = ball->AddComponent<Networking::NetworkTransform>();
    replicator->targets = {Networking::TransformSyncSettings(
        ball->transform(), Networking::TransformSpace::Global, Networking::TransformSpace::Global)};
    ball->AddComponent<BallTransform>();
    ball->SetActive(true);
    auto* ballEffect = ball->GetComponentInChildren<SlowMotionEffect>();
    ASSERT_NE(ballEffect, nullptr);
    // One target, matching the single transform the replicator was given.
    ASSERT_EQ(ballEffect->targets.size(), 1u);
    Step();
    const float start = Engine::Time::time();
    FootballModeEvents::OnFootballEvent.Invoke(FootballEventType::Goal, other);
    for (SlowMotionEffect* effect : {ballEffect, static_cast<SlowMotionEffect*>(LocalEffect()),
                                     static_cast<SlowMotionEffect*>(OtherEffect())}) {
        EXPECT_TRUE(effect->InSlowMo()) << effect->gameObject()->name();
        EXPECT_EQ(effect->State(), SlowMotionEffectState::Sustain) << "no attack";
    }
    const float frozen = ballEffect->ModifiedTime();
    // Steps only while the next frame still ends inside the hold. With a frame of 0.05 s, for
    // example, it steps to 0.05, 0.10 and 0.15 and stops, since the next would land on 0.2; the
    // 1e-3 keeps rounding from letting that one in.
    while (Engine::Time::time() + Frame < start + 0.2f - 1e-3f) {
        Step();
        EXPECT_FLOAT_EQ(ballEffect->ModifiedTime(), frozen) << "scale 0 holds the shown clock";
    }
    ASSERT_TRUE(StepUntil([&] { return ballEffect->State() == SlowMotionEffectState::Decay; }, 10));
    ASSERT_TRUE(StepUntil([&] { return !ballEffect->InSlowMo(); }, 20));
    // The end is seen only at a frame boundary, hence the tolerance of one frame around 0.2 + 0.5
    // = 0.7 s.
    EXPECT_NEAR(Engine::Time::time() - start, 0.7f, Frame + 1e-3f) << "0.2 s held, then a 0.5 s catch-up";
    EXPECT_FALSE(LocalEffect()->InSlowMo());

    FootballModeEvents::OnFootballEvent.Invoke(FootballEventType::GoalInterception, other);
    // This means something only because the goal's slow motion has run out by now.
    EXPECT_FALSE(ballEffect->InSlowMo()) << "another player's interception";
    FootballModeEvents::OnFootballEvent.Invoke(FootballEventType::GoalInterception, local);
    EXPECT_TRUE(ballEffect->InSlowMo());
    EXPECT_TRUE(LocalEffect()->InSlowMo());
    EXPECT_FALSE(OtherEffect()->InSlowMo());
}

TEST_F(SlowMotionTriggersTest, AThrownObjectKnockOutWithoutLiveEffectsStartsTheRestWithoutFailing) {
    Engine::Testing::LogCapture log;
    // An effect without targets lies nearest to the victim; the others are gone.
    Engine::GameObject* empty = Engine::GameObject::Create("no targets");
    empty->transform()->SetPosition(*HeroOf(other)->BreastPosition());
    auto* targetless = empty->AddComponent<SlowMotionEffect>();
    // With the victim's own effect destroyed at once, the nearest one left is the effect without
    // targets, which must be passed over while the aggressor's still starts.
    Engine::Object::DestroyImmediate(OtherEffect());
    KnockOut(local, other, DamageType::ThrownObject);
    EXPECT_TRUE(LocalEffect()->InSlowMo());
    EXPECT_FALSE(targetless->InSlowMo());
    Engine::Object::DestroyImmediate(targetless);
    Engine::Object::DestroyImmediate(LocalEffect());
    // Confirms that destroyed effects leave the shared list immediately, so the next knock-out
    // finds none at all.
    ASSERT_TRUE(SlowMotionEffect::Spawned.empty());
    KnockOut(other, local, DamageType::ThrownObject);
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(SlowMotionTriggersTest, TheHeroEffectsCloneTakesTheReplicatedPoseWhileTheOwnRigIsSlowed) {
    EXPECT_EQ(OtherEffect()->Clone(), nullptr) << "no copy before the first slow motion";
    Character::HeroTransformSyncher* syncher = HeroOf(other)->Syncher();
    // Kept from before the knock-out, because slow motion points the syncher's bonesRoot at the
    // copy.
    Engine::Transform* ownRoot = syncher->bonesRoot.Get();

    KnockOut(local, other, DamageType::RightPunch);
    ASSERT_TRUE(OtherEffect()->InSlowMo());
    HeroClonedBodyRig* clone = OtherEffect()->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->gameObject()->name(), "rig_clone");
    EXPECT_EQ(clone->original->bonesRoot.Get(), ownRoot);
    EXPECT_TRUE(clone->Override());
    EXPECT_EQ(syncher->bonesRoot.Get(), clone->clone->bonesRoot.Get())
        << "the replicated pose drives the copy";
    EXPECT_EQ(syncher->pelvis.Get(), clone->clone->pelvis.Get());
    // The knocked-out body is shoved along; the own rig shows it later than the copy has it.
    Engine::Rigidbody* pelvis = HeroOf(other)->Body.Pelvis.rigid.Get();
    ASSERT_NE(pelvis, nullptr);
    float apart = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        // VelocityChange ignores mass, so each frame adds 4 m/s to the pelvis and keeps the body
        // moving while its own rig lags.
        pelvis->AddForce(Engine::Vector3(0.0f, 0.0f, 4.0f), Engine::ForceMode::VelocityChange);
        Step();
        // Keeps the widest gap over the ten frames, as the distance in a single frame may be
        // small.
        apart = std::max(apart, Engine::Vector3::Distance(clone->clone->pelvis->position(),
                                                          clone->original->pelvis->position()));
    }
    EXPECT_GT(apart, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !OtherEffect()->InSlowMo(); }, 40));
    // The copy outlives the slow motion and is still readable here; only its override is switched
    // off.
    EXPECT_FALSE(clone->Override());
    EXPECT_EQ(syncher->bonesRoot.Get(), ownRoot) << "handed back";
}

} // namespace
} // namespace Vorn::Gameplay
