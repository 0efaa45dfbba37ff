// The paint mode's weapon switch on a Super: gone outside the paint mode, refusing until the hero's
// weapon is known, deciding by the weapon's state, and keeping the weapon off while a held Super runs.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "match/ModeManagerBase.h"
#include "supers/DisablePaintWeaponWhenTrapped.h"
#include "supers/ICanBeTrapped.h"
#include "supers/IPaintWeapon.h"
#include "supers/SuperpowerUsagePaintWeaponController.h"
#include "supers/held/FireBreathing.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;

/// A mode manager that only says which mode runs; disabled, so it runs no match.
class ModeStandIn : public ModeManagerBase {
    ENGINE_TYPE("Tests.ModeStandIn")
public:
    GameplayMode GetGameplayMode() const override { return mode; }
    // Read on each GetGameplayMode call, so SetMode can assign it after the component has been
    // added.
    GameplayMode mode = GameplayMode::Paint;
};

/// The paint weapon's state rules as the Super sees them: a switch-off time holds it Idle.
class FakeWeapon : public Engine::Behaviour, public IPaintWeapon {
    ENGINE_TYPE("Tests.FakePaintWeapon")
public:
    const Hero* WeaponHero() const override { return hero.Get(); }
    std::uint16_t State() const override { return state; }
    float DisableUntil() const override { return disableUntil; }
    void SetDisableUntil(float time) override {
        disableUntil = time;
        // Only a time still ahead forces Idle. At time 10, a switch-off until 10.5 turns Active
        // into Idle, while one until 9 is stored and leaves the state alone.
        if (state != Idle && time > Engine::Time::time()) {
            state = Idle;
        }
    }
    // Plays the part of whoever wants to use the weapon. Idle is accepted at any time; other
    // states are refused strictly before disableUntil, so a try at exactly that time succeeds.
    bool TrySetState(std::uint16_t wanted) {
        if (wanted != Idle && Engine::Time::time() < disableUntil) {
            return false;
        }
        state = wanted;
        return true;
    }

    Engine::Ref<Hero> hero;
    std::uint16_t state = Active;
    float disableUntil = 0.0f;
};

class PaintWeaponUsageTest : public Testing::SuperWorld {
protected:
    void SetMode(GameplayMode mode) {
        auto* manager = Engine::GameObject::Create("mode")->AddComponent<ModeStandIn>();
        manager->mode = mode;
        // Disabled before the next step, so that only its mode answer matters to the test.
        manager->SetEnabled(false);
    }
    FakeWeapon* WeaponFor(Hero* hero, std::uint16_t state) {
        // The weapon sits on an object of its own, not under the hero, so WeaponHero is what ties
        // the two together.
        auto* weapon = Engine::GameObject::Create("weapon")->AddComponent<FakeWeapon>();
        weapon->hero = hero;
        weapon->state = state;
        return weapon;
    }
    /// The switch as a Super's template would carry it: under the Super's object, collected by the Super.
    SuperpowerUsagePaintWeaponController* SwitchOn(Hero* hero, bool forbidWhileShooting, bool disableWeapon) {
        // Needs a hero whose Super is already known to its status, since the result is used
        // unchecked. HeroAt steps until that is so.
        Character::Superpower* super = SuperOf(hero);
        auto* controller = super->gameObject()->AddComponent<SuperpowerUsagePaintWeaponController>();
        controller->super = super;
        controller->whenUsingWeaponForbidSuper = forbidWhileShooting;
        controller->whenSuperIsUsedDisableWeapon = disableWeapon;
        // Entered by hand because the component is added to a Super that has already started.
        super->UsageControllers.emplace_back(controller);
        return controller;
    }
    static bool Carries(const Character::Superpower* super) {
        // Looks for a live reference instead of testing the list's size, since a removed
        // controller can leave an empty reference behind.
        return std::any_of(super->UsageControllers.begin(), super->UsageControllers.end(),
                           [](const auto& ref) { return ref.Get() != nullptr; });
    }
    Hero* Dragon() { return HeroAt(1, 1, "h_dragon", {0, 0, 0}); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }
};

TEST_F(PaintWeaponUsageTest, OutsideThePaintModeTheSwitchRemovesItselfAndLeavesTheSuperAlone) {
    // The case without a manager must come first, because the manager made in the second pass
    // stays in the world.
    for (const bool withManager : {false, true}) {
        SCOPED_TRACE(withManager ? "brawl running" : "no mode manager");
        if (withManager) {
            SetMode(GameplayMode::Brawl);
        }
        // The second dragon gets its own controller id and stands three units away, so the two
        // passes share neither record nor place.
        Hero* dragon = HeroAt(withManager ? 2 : 1, 1, "h_dragon", {withManager ? 3.0f : 0.0f, 0, 0});
        // Swim with both flags on is the strictest setting: in the paint mode it would refuse the
        // Super, so a usable Super shows that the switch has no say.
        WeaponFor(dragon, IPaintWeapon::Swim);
        Character::Superpower* super = SuperOf(dragon);
        SwitchOn(dragon, true, true);
        Steps(3);
        EXPECT_FALSE(Carries(super));
        EXPECT_TRUE(super->CanBeUsed()) << "a swimming weapon outside the paint mode forbids nothing";
    }
}

// One row of the decision: the weapon's state and the forbid flag go in, and whether the Super may
// be used comes out.
struct StateCase {
    const char* name;
    std::uint16_t state;
    bool forbidWhileShooting;
    bool allowed;
};

class PaintWeaponStateTest : public PaintWeaponUsageTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PaintWeaponStateTest, TheWeaponsStateDecides) {
    const StateCase& c = GetParam();
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    WeaponFor(dragon, c.state);
    auto* controller = SwitchOn(dragon, c.forbidWhileShooting, false);
    // Checked before any step, so the controller has had no frame in which to find the weapon.
    EXPECT_FALSE(SuperOf(dragon)->CanBeUsed()) << "refused before the weapon is known";
    ASSERT_TRUE(StepUntil([&] { return controller->IsReady(); }, 5));
    EXPECT_EQ(SuperOf(dragon)->CanBeUsed(), c.allowed);
}

// Idle allows the Super even with the flag on, Active follows the flag, and Swim refuses either
// way.
INSTANTIATE_TEST_SUITE_P(States, PaintWeaponStateTest,
                         ::testing::Values(StateCase{"Idle", IPaintWeapon::Idle, true, true},
                                           StateCase{"ActiveAllowed", IPaintWeapon::Active, false, true},
                                           StateCase{"ActiveForbidden", IPaintWeapon::Active, true, false},
                                           StateCase{"Swimming", IPaintWeapon::Swim, false, false},
                                           StateCase{"SwimmingForbidden", IPaintWeapon::Swim, true, false}),
                         [](const ::testing::TestParamInfo<StateCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(PaintWeaponUsageTest, AHeldSuperKeepsTheWeaponIdleUntilHalfASecondAfterItStops) {
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    FakeWeapon* weapon = WeaponFor(dragon, IPaintWeapon::Active);
    auto* controller = SwitchOn(dragon, false, true);
    ASSERT_TRUE(StepUntil([&] { return controller->IsReady(); }, 5));
    // The cast is needed for IsActive, which tells when the held Super starts and stops.
    auto* breath = dynamic_cast<FireBreathing*>(SuperOf(dragon));
    ASSERT_NE(breath, nullptr);

    Charge(dragon);
    // Held down with Set, because the press made by PressSuper lasts only one and a half frames
    // and would end the breath early.
    dragon->Input().Super.Set(true);
    ASSERT_TRUE(StepUntil([&] { return breath->IsActive(); }, 5));
    // One more frame gives the switch a chance to react to the Super that has just become active.
    Step();
    EXPECT_EQ(weapon->State(), IPaintWeapon::Idle) << "the weapon goes off at once";
    for (int i = 0; i < 10; ++i) {
        Step();
        // Trying every frame shows that the switch-off time stays ahead of the clock while the
        // Super runs, and not just that the weapon was idled once.
        EXPECT_FALSE(weapon->TrySetState(IPaintWeapon::Active)) << "frame " << i;
    }
    dragon->Input().Super.Set(false);
    ASSERT_TRUE(StepUntil([&] { return !breath->IsActive(); }, 5));
    const float stopped = Engine::Time::time();
    // The two checks bracket the half second. If the breath stopped at 10.0, the weapon is still
    // refused at about 10.4 and accepted at about 10.55.
    StepUntil([&] { return Engine::Time::time() - stopped >= 0.4f; }, 40);
    EXPECT_FALSE(weapon->TrySetState(IPaintWeapon::Active));
    StepUntil([&] { return Engine::Time::time() - stopped >= 0.55f; }, 40);
    EXPECT_TRUE(weapon->TrySetState(IPaintWeapon::Active));
}

TEST_F(PaintWeaponUsageTest, WithoutAWeaponTheSuperIsRefusedForUpToTwoSecondsThenUsable) {
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    Character::Superpower* super = SuperOf(dragon);
    SwitchOn(dragon, false, false);
    const float start = Engine::Time::time();
    // Just short of the two seconds, the switch must still be both present and refusing; the
    // checks below then allow until 2.1 seconds for it to go.
    StepUntil([&] { return Engine::Time::time() - start >= 1.9f; }, 200);
    EXPECT_FALSE(super->CanBeUsed());
    EXPECT_TRUE(Carries(super));
    ASSERT_TRUE(StepUntil([&] { return !Carries(super); }, 20));
    EXPECT_LE(Engine::Time::time() - start, 2.1f);
    EXPECT_TRUE(super->CanBeUsed());
}

TEST_F(PaintWeaponUsageTest, AnotherHerosWeaponIsNotTheOwners) {
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    Hero* other = HeroAt(2, 2, "h_penguin", {4, 0, 0});
    // Idle would allow the Super if this weapon were taken for the dragon's, so the refusal below
    // proves that the owner is compared.
    WeaponFor(other, IPaintWeapon::Idle);
    auto* controller = SwitchOn(dragon, false, false);
    // Twice the five frames in which the other tests expect the controller to be ready.
    Steps(10);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_FALSE(SuperOf(dragon)->CanBeUsed());
}

/// A trapping Super's per-target object as far as the trap rule reads it.
class FakeTrap : public Engine::Behaviour, public ICanBeTrapped {
    ENGINE_TYPE("Tests.FakeTrap")
public:
    bool IsTrapped() const override { return trapped; }
    bool trapped = false;
};

class TrappedWeaponTest : public PaintWeaponUsageTest {
protected:
    /// The trap object below the hero, with the rule beside its trap (or alone).
    DisablePaintWeaponWhenTrapped* TrapRuleOn(Hero* hero, FakeTrap** trap, bool withTrap = true) {
        // Parented to the hero, since the rule is given no hero directly. The trap is added before
        // the rule, so it is already there when the rule starts.
        Engine::GameObject* object = Engine::GameObject::Create("trap", hero->transform());
        *trap = withTrap ? object->AddComponent<FakeTrap>() : nullptr;
        return object->AddComponent<DisablePaintWeaponWhenTrapped>();
    }
    // Tests hold the rule in a Ref because it destroys itself; a raw pointer would dangle, while
    // the Ref compares equal to null.
    static bool Gone(const Engine::Ref<DisablePaintWeaponWhenTrapped>& rule) { return rule == nullptr; }
};

TEST_F(TrappedWeaponTest, ATrappedSwimmersWeaponGoesIdleAndStaysOffUntilHalfASecondAfterTheTrap) {
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    FakeWeapon* weapon = WeaponFor(dragon, IPaintWeapon::Swim);
    FakeTrap* trap = nullptr;
    Engine::Ref<DisablePaintWeaponWhenTrapped> rule = TrapRuleOn(dragon, &trap);
    ASSERT_TRUE(StepUntil([&] { return rule->IsReady(); }, 5));
    EXPECT_EQ(weapon->State(), IPaintWeapon::Swim) << "untrapped, nothing changes";

    trap->trapped = true;
    Step();
    EXPECT_EQ(weapon->State(), IPaintWeapon::Idle) << "off in the first trapped frame";
    const float trapStart = Engine::Time::time();
    // Three seconds is well beyond the half-second hold, so a switch-off set only once at the
    // start would lapse and fail here.
    while (Engine::Time::time() - trapStart < 3.0f) {
        Step();
        ASSERT_FALSE(weapon->TrySetState(IPaintWeapon::Active)) << "during the trap";
    }
    trap->trapped = false;
    // Taken before the next step, so it is the time of the last frame that saw the trap closed,
    // and the half second counts from there.
    const float lastTrapped = Engine::Time::time();
    Step();
    StepUntil([&] { return Engine::Time::time() - lastTrapped >= 0.4f; }, 40);
    EXPECT_FALSE(weapon->TrySetState(IPaintWeapon::Active)) << "still within half a second of the trap";
    // No slack is needed past 0.5: with a last trapped frame at 10.0 the hold ends at 10.5, and
    // TrySetState refuses only strictly before that.
    StepUntil([&] { return Engine::Time::time() - lastTrapped >= 0.5f; }, 40);
    EXPECT_TRUE(weapon->TrySetState(IPaintWeapon::Active));
}

// One reason for the rule to give up: not being on the server, another mode, or no weapon to be
// found.
struct RemovalCase {
    const char* name;
    bool client;
    GameplayMode mode;
    bool weapon;
};

class TrapRuleRemovalTest : public TrappedWeaponTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TrapRuleRemovalTest, TheRuleRemovesItselfSilentlyAndNeverTouchesAWeapon) {
    const RemovalCase& c = GetParam();
    SetMode(c.mode);
    Hero* dragon = Dragon();
    // Starts Active, so that any interference would show up as Idle at the end.
    FakeWeapon* weapon = c.weapon ? WeaponFor(dragon, IPaintWeapon::Active) : nullptr;
    if (c.client) {
        // Only after the hero exists, because building it spawns objects through this server.
        server.Shutdown();
    }
    FakeTrap* trap = nullptr;
    // Capturing starts before the rule is added, so errors from its start-up count too.
    Engine::Testing::LogCapture log;
    Engine::Ref<DisablePaintWeaponWhenTrapped> rule = TrapRuleOn(dragon, &trap);
    // Trapped from the outset: a rule that wrongly stayed at work would have cause to switch the
    // weapon off.
    trap->trapped = true;
    const float start = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return Gone(rule); }, 200));
    // With a weapon present the rule should go almost at once. Without one it may search for two
    // seconds, with 0.1 allowed for frame steps.
    EXPECT_LE(Engine::Time::time() - start, c.weapon ? 0.1f : 2.1f);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    if (weapon != nullptr) {
        EXPECT_EQ(weapon->State(), IPaintWeapon::Active) << "never touched";
    }
}

// The first two rows have a weapon, so only the place or the mode can be the cause of removal; the
// last row lacks just the weapon.
INSTANTIATE_TEST_SUITE_P(Places, TrapRuleRemovalTest,
                         ::testing::Values(RemovalCase{"OnAClient", true, GameplayMode::Paint, true},
                                           RemovalCase{"InABrawl", false, GameplayMode::Brawl, true},
                                           RemovalCase{"WithNoWeaponWithinTwoSeconds", false,
                                                       GameplayMode::Paint, false}),
                         Testing::CaseName<RemovalCase>);

TEST_F(TrappedWeaponTest, WithoutATrapBesideItTheRuleSaysSoAndRemovesItself) {
    SetMode(GameplayMode::Paint);
    Hero* dragon = Dragon();
    WeaponFor(dragon, IPaintWeapon::Active);
    Engine::Testing::LogCapture log;
    FakeTrap* trap = nullptr;
    // Passing false leaves the trap pointer null, so this test must not use it.
    Engine::Ref<DisablePaintWeaponWhenTrapped> rule = TrapRuleOn(dragon, &trap, false);
    Step();
    EXPECT_TRUE(Gone(rule));
    // Comparing the whole list also proves that the error is logged exactly once and that no other
    // error comes with it.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"This component required a component with interface: ICanBeTrapped"});
}

} // namespace
} // namespace Vorn::Gameplay::Super
