// The ink refill on the authority and the ink tank on the weapon model.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "paint/weapons/ISwimmerTerritory.h"
#include "paint/weapons/WeaponInkController.h"
#include "paint/weapons/WeaponInkTankIndicator.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

/// The swimming controller as the refill reads it.
class SwimStandIn : public WeaponController, public ISwimmerTerritory {
    // It is a real weapon component, so tests can fetch it from the spawned weapon and steer the
    // refill through its two public fields.
    ENGINE_TYPE("Tests.SwimStandIn")
public:
    InkTerritory Territory() const override { return territory; }
    bool IsAirborne() const override { return airborne; }
    InkTerritory territory = InkTerritory::Unpainted;
    bool airborne = false;
};

// The expected value is the ink gained in one refill step, not in a second. The name comes along
// to label the generated test.
struct RateCase {
    const char* name;
    std::uint16_t state;
    InkTerritory territory;
    bool airborne;
    float perStep;
};

class InkRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(InkRateTest, TheDefaultRatesPerStep) {
    const RateCase& c = GetParam();
    // The rate function needs just the interface, so a plain local struct does and no world has to
    // be built.
    struct Swim : ISwimmerTerritory {
        InkTerritory territory;
        bool airborne;
        InkTerritory Territory() const override { return territory; }
        bool IsAirborne() const override { return airborne; }
    } swim;
    swim.territory = c.territory;
    swim.airborne = c.airborne;
    // The function answers per second and the table is per step. With a quarter-second step, 0.75
    // means 3 ink a second and 10 means 40.
    EXPECT_FLOAT_EQ(WeaponInkController::RestorePerSecond(InkSettings{}, c.state, &swim) *
                        WeaponInkController::StepSeconds,
                    c.perStep);
}

// Paint matters in the Swim state alone: Idle and Active get the base rate even on allied paint. A
// swimmer gains the fast rate in allied paint unless airborne, the base rate over unpainted
// ground, and nothing in opponent paint.
INSTANTIATE_TEST_SUITE_P(
    States, InkRateTest,
    ::testing::Values(
        RateCase{"Idle", PaintWeapon::Idle, InkTerritory::Ally, false, 0.75f},
        RateCase{"Active", PaintWeapon::Active, InkTerritory::Ally, false, 0.75f},
        RateCase{"SwimmingInOwnPaint", PaintWeapon::Swim, InkTerritory::Ally, false, 10.0f},
        RateCase{"JumpingOutOfOwnPaint", PaintWeapon::Swim, InkTerritory::Ally, true, 0.75f},
        RateCase{"SwimmingOverUnpainted", PaintWeapon::Swim, InkTerritory::Unpainted, false, 0.75f},
        RateCase{"SwimmingInOpponentPaint", PaintWeapon::Swim, InkTerritory::Opponent, false, 0.0f}),
    Super::Testing::CaseName<RateCase>);

class InkRefillTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        auto* ink = weaponTemplate->AddComponent<WeaponInkController>();
        auto* swim = weaponTemplate->AddComponent<SwimStandIn>();
        ink->paintSwim = swim;
    }
    /// Steps to the next refill step and past it.
    void NextRefill(PaintWeapon* weapon) {
        auto* ink = weapon->GetController<WeaponInkController>();
        // Watching the due time instead of the ink also works for steps that add nothing, such as
        // those at full ink or after a knock-out.
        const float due = ink->nextUpdateTime;
        ASSERT_TRUE(StepUntil([&] { return ink->nextUpdateTime > due; }, 20));
    }
};

TEST_F(InkRefillTest, TheWeaponStartsFullAndRefillsEveryQuarterSecondByItsStateAndPaint) {
    Character::Hero* hero = Dragon();
    PaintWeapon* weapon = ReadyWeapon(hero);
    EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f) << "the initial ink";
    auto* swim = weapon->GetController<SwimStandIn>();

    weapon->SetInk(50.0f);
    NextRefill(weapon);
    EXPECT_FLOAT_EQ(weapon->Ink(), 50.75f) << "Active";
    weapon->SetState(PaintWeapon::Swim);
    swim->territory = InkTerritory::Ally;
    // Swimming in allied paint adds 10, from 50.75 to 60.75.
    NextRefill(weapon);
    EXPECT_FLOAT_EQ(weapon->Ink(), 60.75f) << "swimming in own paint";
    swim->territory = InkTerritory::Opponent;
    NextRefill(weapon);
    EXPECT_FLOAT_EQ(weapon->Ink(), 60.75f) << "swimming in the opponents' paint";

    // One step at most every quarter second, however many frames pass.
    const float before = weapon->Ink();
    swim->territory = InkTerritory::Ally;
    NextRefill(weapon);
    const float stepTime = Engine::Time::time();
    // The wait stays well under a quarter second, so no second refill may fall into it and the ink
    // must have grown by a single 10.
    while (Engine::Time::time() - stepTime < 0.15f) {
        Step();
    }
    EXPECT_FLOAT_EQ(weapon->Ink(), before + 10.0f);

    // The weapon still swims in allied paint, so the step would reach 109.5 without the clamp.
    weapon->SetInk(99.5f);
    NextRefill(weapon);
    EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f) << "clamped to exactly 100";
    NextRefill(weapon);
    EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f);
}

TEST_F(InkRefillTest, AKnockedOutHerosWeaponDoesNotRefillWhileTheRhythmGoesOn) {
    Character::Hero* hero = Dragon();
    PaintWeapon* weapon = ReadyWeapon(hero);
    weapon->SetInk(20.0f);
    // The health state is set directly, which leaves the weapon in place to be watched.
    hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    auto* ink = weapon->GetController<WeaponInkController>();
    // This first step lines the loop up with a due time, so each round measures one whole
    // interval.
    NextRefill(weapon);
    for (int step = 0; step < 4; ++step) {
        const float due = ink->nextUpdateTime;
        NextRefill(weapon);
        // The tolerance leaves room for due times that shift with the frames.
        EXPECT_NEAR(ink->nextUpdateTime - due, WeaponInkController::StepSeconds, 0.06f);
    }
    // Five steps have passed; a conscious hero would have reached 23.75.
    EXPECT_FLOAT_EQ(weapon->Ink(), 20.0f);
}

TEST(InkTankScaleTest, TheContentScalesFromEmptyToFullWithTheInkClamped) {
    const Vector3 empty{1, 0, 1};
    const Vector3 full{2, 4, 2};
    struct Case {
        float ink;
        Vector3 scale;
    };
    // Each axis is blended on its own: 50 gives the midpoint, x from 1 to 2 becoming 1.5 and y
    // from 0 to 4 becoming 2. Ink of 150 and -5 must land on the two ends.
    for (const Case& c : {Case{0, {1, 0, 1}}, Case{50, {1.5f, 2, 1.5f}}, Case{100, {2, 4, 2}},
                          Case{150, {2, 4, 2}}, Case{-5, {1, 0, 1}}}) {
        const Vector3 got = WeaponInkTankIndicator::TankScale(empty, full, c.ink);
        EXPECT_FLOAT_EQ(got.x, c.scale.x) << c.ink;
        EXPECT_FLOAT_EQ(got.y, c.scale.y) << c.ink;
        EXPECT_FLOAT_EQ(got.z, c.scale.z) << c.ink;
    }
}

class InkTankTest : public Testing::WeaponWorld {
protected:
    WeaponInkTankIndicator* TankOn(PaintWeapon* weapon) {
        auto* tank = weapon->GetController<WeaponInkTankIndicator>();
        EXPECT_NE(tank, nullptr);
        // The tests look at the tweens right after this call, so the tank has to finish its setup
        // first.
        EXPECT_TRUE(StepUntil([&] { return tank->isReady; }, 5));
        return tank;
    }
    PaintWeapon* ArmedWithTank(bool onlyLocal) {
        Engine::GameObject* content = Engine::GameObject::Create("ink content", weaponTemplate->transform());
        // The scale set here is the one for a full tank, so the expected height is 2 times the ink
        // share.
        content->transform()->SetLocalScale({1, 2, 1});
        Engine::GameObject* pulsing = Engine::GameObject::Create("tank", weaponTemplate->transform());
        auto* paint = pulsing->AddComponent<Engine::MeshRenderer>();
        paint->SetMaterials({Engine::Material::Create("tank", nullptr)});
        // The indicator and the objects it refers to are put on the template before the weapon is
        // spawned from it.
        auto* tank = weaponTemplate->AddComponent<WeaponInkTankIndicator>();
        tank->flashColorReference.renderer = paint;
        tank->flashColorReference.propertyName = "_Color";
        tank->inkTankContent = content->transform();
        tank->scaleTweenTrans = pulsing->transform();
        tank->tweenOnlyForLocalPlayer = onlyLocal;
        return ReadyWeapon(Dragon());
    }
};

TEST_F(InkTankTest, TheTankFollowsTheInkAndAJumpOfMoreThanFivePulsesItOnce) {
    PaintWeapon* weapon = ArmedWithTank(false);
    WeaponInkTankIndicator* tank = TankOn(weapon);
    // Active means that the tween exists, playing that a pulse is running. Between pulses the
    // tween stays active without playing.
    ASSERT_TRUE(tank->scaleTween.IsActive()) << "built for any hero when asked to";
    ASSERT_TRUE(tank->flashTween.IsActive());
    // The first frame sees the full tank rise from nothing and pulses; let that pulse end.
    Step();
    EXPECT_TRUE(tank->scaleTween.IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !tank->scaleTween.IsPlaying(); }, 20));
    // A fall moves the content without a pulse, and 20 is still above the low mark, so nothing
    // else starts one.
    weapon->SetInk(20.0f);
    Step();
    EXPECT_FLOAT_EQ(tank->inkTankContent->localScale().y, 0.4f);
    EXPECT_FALSE(tank->scaleTween.IsPlaying());

    weapon->SetInk(25.0f);
    Step();
    EXPECT_FALSE(tank->scaleTween.IsPlaying()) << "a rise of exactly 5 is no jump";
    // From 25 to 30.1 is a rise of 5.1, just over the threshold.
    weapon->SetInk(30.1f);
    Step();
    EXPECT_TRUE(tank->scaleTween.IsPlaying());
    const float pulseStart = Engine::Time::time();
    // The wait outlasts one pulse by 0.1 seconds, so a tween that repeated would still be playing
    // at the check.
    StepUntil([&] { return Engine::Time::time() - pulseStart > tank->tweenDuration + 0.1f; }, 40);
    EXPECT_FALSE(tank->scaleTween.IsPlaying()) << "one pulse";
    EXPECT_FLOAT_EQ(tank->inkTankContent->localScale().y, 2.0f * 0.301f);
}

TEST_F(InkTankTest, LowInkPulsesBackToBackUntilTheInkIsBackAboveTheMark) {
    PaintWeapon* weapon = ArmedWithTank(false);
    WeaponInkTankIndicator* tank = TankOn(weapon);
    weapon->SetInk(9.9f);
    const float start = Engine::Time::time();
    int pulses = 0;
    bool wasPlaying = false;
    bool idleFrame = false;
    while (Engine::Time::time() - start < 3 * tank->tweenDuration) {
        Step();
        const bool playing = tank->scaleTween.IsPlaying() && tank->flashTween.IsPlaying();
        // A pulse ends inside a frame and the next starts with the tank's next update: no idle frame between.
        EXPECT_FALSE(!playing && idleFrame) << Engine::Time::time() - start;
        // This holds the result of the previous step, so the check above fails on two idle steps
        // in a row and tolerates a single one.
        idleFrame = !playing;
        // A pulse is counted when playing follows idle, so two pulses are told apart by an idle
        // step seen between them.
        pulses += playing && !wasPlaying ? 1 : 0;
        wasPlaying = playing;
    }
    EXPECT_GE(pulses, 2);
    // Exactly 10 no longer counts as low, and the rise of 0.1 is too small to pulse by itself. A
    // pulse already running may finish first.
    weapon->SetInk(10.0f);
    StepUntil([&] { return !tank->scaleTween.IsPlaying(); }, 40);
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_FALSE(tank->scaleTween.IsPlaying());
    }
}

TEST_F(InkTankTest, AnotherPlayersTankShowsTheLevelWithoutPulses) {
    PaintWeapon* weapon = ArmedWithTank(true);
    WeaponInkTankIndicator* tank = TankOn(weapon);
    EXPECT_FALSE(tank->scaleTween.IsActive());
    EXPECT_FALSE(tank->flashTween.IsActive());
    // Ink of 5 is low enough to pulse in the test above. Here the tweens were never built, yet the
    // content still shrinks to 2 * 0.05.
    weapon->SetInk(5.0f);
    Step();
    EXPECT_FLOAT_EQ(tank->inkTankContent->localScale().y, 0.1f);
    EXPECT_FALSE(tank->scaleTween.IsPlaying());
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
