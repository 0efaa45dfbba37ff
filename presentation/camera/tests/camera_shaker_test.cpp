// The camera shakes: quick hits of the local player kicking harder with the trauma they build, which
// decays back; the blows that shake and those that do not; the jump kicks of the local hero only, and
// nothing for a local hero a bot drives; the headbutt kick after a quick tap of "dive" unless an enemy is
// close; and the continuous shake's length, which the highlight reaches while a shaker is in the scene.

#include "engine/camera/ImpulseSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "hero/DamageInfo.h"
#include "hero/HeroPresentation.h"
#include "match/ModeEventsBase.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/particles/PlayerParticles.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::DamageType;
using Engine::Vector3;

// Builds the shaker on an inactive object, so its sources are wired before it wakes and a test can
// still change its settings or rotation. MakeLocal decides whose blows and jumps count, and each
// kind of shake has its own source, so emitCount tells which one fired.
class CameraShakerTest : public Testing::PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        // The virtual buttons are shared static state, cleared here and in TearDown so that no
        // "dive" press passes between tests.
        Engine::VirtualInput::Reset();
        Engine::GameObject* rig = Engine::GameObject::Create("rig");
        auto source = [&](const std::string& name) {
            return Engine::GameObject::Create(name, rig->transform())->AddComponent<Engine::ImpulseSource>();
        };
        punch = source("punch");
        headbutt = source("headbutt");
        jumpStart = source("jumpStart");
        jumpEnd = source("jumpEnd");
        continuous = source("continuous");
        Engine::GameObject* object = Engine::GameObject::Create("shaker");
        object->SetActive(false);
        shaker = object->AddComponent<CameraShaker>();
        shaker->punchSources = {punch};
        shaker->headbuttSource = headbutt;
        shaker->jumpStartSource = jumpStart;
        shaker->jumpEndSource = jumpEnd;
        shaker->contentiousSource = continuous;
    }
    void TearDown() override {
        Engine::VirtualInput::Reset();
        PresentedHeroesWorld::TearDown();
    }
    void Wake() { shaker->gameObject()->SetActive(true); }
    // Raises the damage event directly, with no blow played; whether it shakes depends on the two
    // records and the damage type.
    void Hit(const Presented& aggressor, const Presented& victim, DamageType type = DamageType::RightPunch) {
        ModeEventsBase::RaiseOnPlayerTookDamage(aggressor.record, victim.record, 10,
                                                static_cast<std::uint8_t>(type), 0);
    }

    Engine::ImpulseSource* punch = nullptr;
    Engine::ImpulseSource* headbutt = nullptr;
    Engine::ImpulseSource* jumpStart = nullptr;
    Engine::ImpulseSource* jumpEnd = nullptr;
    Engine::ImpulseSource* continuous = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, QuickHitsKickHarderUpToTheCapAndTraumaDecaysBack) {
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented enemy = HeroOn(2, 2, {0.0f, 0.0f, 1.0f});
    MakeLocal(own.record);
    std::vector<float> kicks;
    // No frame runs between the hits, so nothing decays. Each kick is as strong as the trauma
    // before its own hit, and the hit then adds 0.5 up to a cap: 0.5 kicks 0.5, 1.0 kicks 1.0, and
    // the next 1.5 is cut to 1.3.
    for (int hit = 0; hit < 4; ++hit) {
        Hit(own, enemy);
        kicks.push_back(punch->lastVelocity().Magnitude());
    }
    EXPECT_EQ(punch->emitCount(), 4);
    ASSERT_EQ(kicks.size(), 4u);
    EXPECT_FLOAT_EQ(kicks[0], 0.5f);
    EXPECT_FLOAT_EQ(kicks[1], 1.0f);
    EXPECT_FLOAT_EQ(kicks[2], 1.3f);
    EXPECT_FLOAT_EQ(kicks[3], 1.3f);
    EXPECT_EQ(punch->lastVelocity().Normalized(), Vector3(0.0f, 0.0f, -1.0f)) << "the predefined kick";
    // The decay stops at the resting 0.5 and does not run on to zero.
    StepFor(5.0f);
    EXPECT_FLOAT_EQ(shaker->Trauma(), 0.5f);
}

TEST_F(CameraShakerTest, TheKickTurnsWithTheShakerOrFollowsTheBlowsDirection) {
    // A quarter turn about y carries -z to -x, so the predefined kick comes out as (-0.5, 0, 0) at
    // the resting trauma.
    shaker->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented enemy = HeroOn(2, 2, {3.0f, 0.0f, 0.0f});
    MakeLocal(own.record);
    Hit(own, enemy);
    EXPECT_LT(Vector3::Distance(punch->lastVelocity(), {-0.5f, 0.0f, 0.0f}), 1e-5f)
        << "local (0, 0, -1) turned";
    // The shaker is still turned, so the local space switch matters here: with it on, (2, 0, 0)
    // would come out as (0, 0, -2). The first hit raised the trauma to 1, and of the 3 m to the
    // enemy only the direction counts.
    shaker->punchUsePredefinedImpulse = false;
    shaker->punchUseLocalSpace = false;
    shaker->punchImpulseMagnitude = {2.0f, 1.0f, 1.0f};
    Hit(own, enemy);
    EXPECT_LT(Vector3::Distance(punch->lastVelocity(), {2.0f, 0.0f, 0.0f}), 1e-5f)
        << "towards the victim's chest, x doubled, at trauma 1";
}

struct BlowCase {
    const char* name;
    DamageType type;
    // False swaps the two heroes, so the local player takes the blow.
    bool byLocal;
    bool shakes;
};

class ShakingBlowTest : public CameraShakerTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(ShakingBlowTest, OnlyTheLocalPlayersBodyBlowsAndThrownObjectsShake) {
    const BlowCase& c = GetParam();
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 1.0f});
    MakeLocal(own.record);
    if (c.byLocal) {
        Hit(own, other, c.type);
    } else {
        Hit(other, own, c.type);
    }
    EXPECT_EQ(punch->emitCount(), c.shakes ? 1 : 0);
    // A blow that does not shake must leave the trauma alone too, or it would strengthen the next
    // punch.
    EXPECT_FLOAT_EQ(shaker->Trauma(), c.shakes ? 1.0f : 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Blows, ShakingBlowTest,
    ::testing::Values(BlowCase{"Punch", DamageType::LeftPunch, true, true},
                      BlowCase{"Kick", DamageType::RightKick, true, true},
                      BlowCase{"DeadlyCollider", DamageType::DeadlyCollider, true, true},
                      BlowCase{"ThrownObject", DamageType::ThrownObject, true, true},
                      BlowCase{"Magic", DamageType::Magic, true, false},
                      BlowCase{"Fire", DamageType::Fire, true, false},
                      BlowCase{"Projectile", DamageType::Projectile, true, false},
                      BlowCase{"PaintProjectile", DamageType::PaintProjectile, true, false},
                      BlowCase{"PaintMelee", DamageType::PaintMelee, true, false},
                      BlowCase{"PunchTaken", DamageType::LeftPunch, false, false}),
    [](const ::testing::TestParamInfo<BlowCase>& row) { return std::string(row.param.name); });

TEST_F(CameraShakerTest, NoHitKicksWhenPunchesAreSwitchedOff) {
    shaker->punchDisabled = true;
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented enemy = HeroOn(2, 2, {0.0f, 0.0f, 1.0f});
    MakeLocal(own.record);
    Hit(own, enemy);
    EXPECT_EQ(punch->emitCount(), 0);
}

TEST_F(CameraShakerTest, OnlyTheLocalHerosJumpsKick) {
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    MakeLocal(own.record);
    // The jump events are static and carry only the particle component, so the shaker has to work
    // out the hero from it; hanging it under the hero's transform ties the two together.
    auto* mine =
        Engine::GameObject::Create("fx", own.hero->transform())->AddComponent<Other::PlayerParticles>();
    auto* theirs =
        Engine::GameObject::Create("fx", other.hero->transform())->AddComponent<Other::PlayerParticles>();
    // The other hero's events come first, while both counts are zero. The same two events from the
    // local hero then kick, so the silence came from the owner and not from missing wiring.
    Other::PlayerParticles::OnJumpedStart.Invoke(theirs);
    Other::PlayerParticles::OnJumpEnd.Invoke(theirs);
    EXPECT_EQ(jumpStart->emitCount() + jumpEnd->emitCount(), 0);
    Other::PlayerParticles::OnJumpedStart.Invoke(mine);
    Other::PlayerParticles::OnJumpEnd.Invoke(mine);
    EXPECT_EQ(jumpStart->lastVelocity(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(jumpEnd->lastVelocity(), Vector3(0.0f, -2.0f, 0.0f));
}

TEST_F(CameraShakerTest, TheLocalHeroHandedToABotKicksNothing) {
    Wake();
    const Presented own = HeroOn(1, 1, {});
    const Presented enemy = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    MakeLocal(own.record);
    auto* mine =
        Engine::GameObject::Create("fx", own.hero->transform())->AddComponent<Other::PlayerParticles>();
    Networking::NetworkCharacter* character = own.hero->Character();
    ASSERT_NE(character, nullptr);
    // A bot drives it (nobody holds the phone): the phone's camera is nobody's to shake.
    character->IgnoreNetworkInput = true;
    Other::PlayerParticles::OnJumpedStart.Invoke(mine);
    Other::PlayerParticles::OnJumpEnd.Invoke(mine);
    Hit(own, enemy);
    EXPECT_EQ(jumpStart->emitCount() + jumpEnd->emitCount() + punch->emitCount(), 0);
    // Cleared with no new spawn or wake, and both kicks work at once, so the flag must be read at
    // each event and not kept from earlier.
    character->IgnoreNetworkInput = false;
    Other::PlayerParticles::OnJumpedStart.Invoke(mine);
    Hit(own, enemy);
    EXPECT_EQ(jumpStart->emitCount(), 1);
    EXPECT_EQ(punch->emitCount(), 1);
}

struct TapCase {
    const char* name;
    // Frames from press to release: five is still a tap, seven is too long.
    int heldFrames;
    // Straight ahead along z; the limit lies between 1.9 and 2.1.
    float enemyDistance;
    bool kicks;
};

class HeadbuttTapTest : public CameraShakerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HeadbuttTapTest, AQuickTapWithNoEnemyCloseKicksAlongTheHeadsMotion) {
    const TapCase& c = GetParam();
    Wake();
    const Presented own = HeroOn(1, 1, {}, true);
    HeroOn(2, 2, {0.0f, 0.0f, c.enemyDistance}, true);
    // Far inside the limit but on the same team: the kicking rows would fail if teammates counted
    // as well as enemies.
    HeroOn(3, 1, {0.0f, 0.0f, 0.5f}, true); // a teammate right beside
    MakeLocal(own.record);
    Engine::VirtualInput::SetButtonDown("dive");
    // This is the first held frame, so the loop starts at 1 and a heldFrames of 5 gives five
    // frames before the release.
    Step();
    for (int i = 1; i < c.heldFrames; ++i) {
        Step();
    }
    Engine::VirtualInput::SetButtonUp("dive");
    // The head keeps moving forward while the routine looks at it twice.
    for (int i = 0; i < 20; ++i) {
        Step();
        // From the second pass on the head gains 0.1 along z per frame, so its motion between two
        // looks points along +z. The expected kick takes its length of 0.5 from the trauma and not
        // from the head's speed.
        own.Place(Character::HeroRenderBones::Head, {0.0f, 1.6f, 0.1f * static_cast<float>(i)});
    }
    EXPECT_EQ(headbutt->emitCount(), c.kicks ? 1 : 0);
    if (c.kicks) {
        EXPECT_LT(Vector3::Distance(headbutt->lastVelocity(), {0.0f, 0.0f, 0.5f}), 1e-5f) << "at trauma 0.5";
        // Only a lower bound, because the trauma decays in the frames that follow the kick.
        EXPECT_GT(shaker->Trauma(), 0.5f) << "raised by the kick";
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, HeadbuttTapTest,
                         ::testing::Values(TapCase{"QuickTap", 5, 5.0f, true},
                                           TapCase{"HeldTooLong", 7, 5.0f, false},
                                           TapCase{"EnemyJustOutOfReach", 5, 2.1f, true},
                                           TapCase{"EnemyTooClose", 5, 1.9f, false}),
                         [](const ::testing::TestParamInfo<TapCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(CameraShakerTest, AContinuousShakeLastsItsDurationOrTheDefault) {
    Wake();
    // Attack and decay make 0.3 together, which shows that a duration covers the whole envelope:
    // 1.1 reads back as 1.1 and not as 1.4.
    continuous->ImpulseDefinition.TimeEnvelope.AttackTime = 0.1f;
    continuous->ImpulseDefinition.TimeEnvelope.DecayTime = 0.2f;
    // A negative duration selects the default of 0.5. Both rows use the same source, so the second
    // also shows that the length is set afresh on each call.
    for (const auto& [duration, total] : {std::pair{1.1f, 1.1f}, std::pair{-1.0f, 0.5f}}) {
        shaker->PlayContinuous({1.0f, 1.0f, 1.0f}, duration);
        EXPECT_FLOAT_EQ(continuous->ImpulseDefinition.TimeEnvelope.Duration(), total);
        EXPECT_EQ(continuous->lastVelocity(), Vector3(1.0f, 1.0f, 1.0f));
    }
}

TEST_F(CameraShakerTest, TheHighlightShakesThroughTheShakerOnlyWhileItLives) {
    // The hook is empty while the shaker is inactive; waking fills it and destroying the shaker
    // empties it, so a caller has to test it before each call.
    EXPECT_FALSE(Character::SuperCoolEffect::playContinuousShake);
    Wake();
    ASSERT_TRUE(Character::SuperCoolEffect::playContinuousShake);
    Character::SuperCoolEffect::playContinuousShake({1.0f, 1.0f, 1.0f}, 1.1f);
    EXPECT_EQ(continuous->lastVelocity(), Vector3(1.0f, 1.0f, 1.0f));

    Engine::Object::DestroyImmediate(shaker->gameObject());
    EXPECT_FALSE(Character::SuperCoolEffect::playContinuousShake);
}

} // namespace
} // namespace Vorn::Gameplay
