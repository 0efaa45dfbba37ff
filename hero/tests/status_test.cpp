// The status rules on the authority: which hits count, what running out of hit points does, getting up,
// regeneration, stamina and the Super energy that match events grant.

#include "HeroSandbox.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "hero/DamageInfo.h"
#include "hero/Superpower.h"
#include "hero/WalkAction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

// Drives a victim's StatusHandler with hits, direct knock-outs and match events, then reads back
// health, state, stamina and energy. Simulated time moves only when a test calls Frame or Run, so
// hits made without either in between share one timestamp. Many tables spawn a new victim for each
// row and repoint victim and status to it, so that protection, dazes and knock-outs do not carry
// over. The knockOuts, kills and rules members come from the sandbox and are shared by all rows of
// a test.
class StatusTest : public HeroSandbox {
public:
    void SetUp() override {
        HeroSandbox::SetUp();
        victim = SpawnHero(1);
        aggressor = SpawnHero(2, 2);
        status = victim->Status();
        // The listener sits on this first victim only. A test that repoints status to another hero
        // gets nothing in received.
        status->OnDamageReceived.Add([this](Hero*, const DamageInfo& hit) { received.push_back(hit.value); });
    }

    // Goes to whichever hero status points at now, with the fixture's aggressor as its source.
    void Hit(DamageType type, float value, DamageFlags flags = DamageFlags::None) {
        status->AddDamage(DamageInfo(aggressor, type, flags, value));
    }
    // Calls KnockOut directly, so the filters of AddDamage play no part. The ASSERT leaves only
    // this helper on failure; the calling test runs on.
    void KnockOutVictim() {
        status->KnockOut(DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
        ASSERT_EQ(StateOf(victim), HeroState::Unconscious);
    }

    Hero* victim = nullptr;
    Hero* aggressor = nullptr;
    StatusHandler* status = nullptr;
    std::vector<float> received;
};

// The window belongs to the aggressor's punches, not to one hand: the right punch 0.05 s after the
// left is dropped whole, leaving health at 70 and raising no event. At 0.15 s the next punch
// counts, 70 - 30 = 40.
TEST_F(StatusTest, ARepeatedStrikeOfTheSameAggressorCountsOncePerTenthOfASecond) {
    ASSERT_EQ(status->Health(), 100.0f);
    Hit(DamageType::LeftPunch, 30.0f);
    Frame(0.05f);
    Hit(DamageType::RightPunch, 30.0f);
    EXPECT_EQ(status->Health(), 70.0f);
    Frame(0.1f);
    Hit(DamageType::LeftPunch, 30.0f);
    EXPECT_EQ(status->Health(), 40.0f);
    EXPECT_EQ(received, (std::vector<float>{30.0f, 30.0f}));
}

// Health drops by the exact 0.3, but there is no event and no daze, although a plain kick of full
// strength can daze.
TEST_F(StatusTest, AHitBelowHalfAPointRemovesHealthButRaisesNothing) {
    Hit(DamageType::LeftKick, 0.3f);
    EXPECT_NEAR(status->Health(), 99.7f, 1e-4f);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(victim->Movement.disableUntil, 0.0f);
}

// Each row prepares a hero so that one filter applies. The lambdas capture nothing, which lets
// them convert to plain function pointers; the fixture comes in as the argument.
TEST_F(StatusTest, OrdinaryHitsAreDroppedByTheFilters) {
    struct Case {
        const char* name;
        void (*prepare)(StatusTest&);
        float value;
    };
    const std::vector<Case> cases = {
        {"zero value", [](StatusTest&) {}, 0.0f},
        {"negative value", [](StatusTest&) {}, -5.0f},
        {"protected", [](StatusTest& t) { t.status->ignoreDamageUntil = Engine::Time::time() + 1.0f; }, 20.0f},
        {"unconscious", [](StatusTest& t) { t.KnockOutVictim(); }, 20.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's index in the vector gives ids 10 to 13, clear of the fixture's heroes 1 and 2.
        victim = SpawnHero(static_cast<std::uint8_t>(10 + (&row - cases.data())));
        status = victim->Status();
        row.prepare(*this);
        // Read after prepare, because a knock-out may itself change health.
        const float before = status->Health();
        status->AddDamage(DamageInfo(nullptr, DamageType::Magic, DamageFlags::None, row.value));
        EXPECT_EQ(status->Health(), before);
    }
}

// A hit of 150 on 100 points stops at 0 in every mode; the mode decides only the state and which
// event is raised. Kill raises a kill and no knock-out, and None raises neither and leaves the
// hero standing.
TEST_F(StatusTest, RunningOutOfHitPointsFollowsTheMode) {
    struct Case {
        HeroStatusAction action;
        HeroState state;
        std::size_t knockOuts;
        std::size_t kills;
    };
    std::uint8_t id = 20;
    // The None row has to stay last: the checks after the loop go on with its victim, still
    // standing at 0.
    for (const Case& row : {Case{HeroStatusAction::KnockOut, HeroState::Unconscious, 1, 0},
                            Case{HeroStatusAction::Kill, HeroState::Dead, 0, 1},
                            Case{HeroStatusAction::None, HeroState::Stand, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.action));
        // Set before the spawn, so the new hero starts under this row's mode.
        rules.onHitpointsLost = row.action;
        knockOuts.clear();
        kills.clear();
        victim = SpawnHero(id++);
        status = victim->Status();
        status->AddDamage(DamageInfo(aggressor, DamageType::RightKick, DamageFlags::None, 150.0f));
        EXPECT_EQ(status->Health(), 0.0f);
        EXPECT_EQ(StateOf(victim), row.state);
        EXPECT_EQ(knockOuts.size(), row.knockOuts);
        EXPECT_EQ(kills.size(), row.kills);
        for (const auto& raise : knockOuts) {
            EXPECT_EQ(raise.aggressor, aggressor->Character()->Data());
            EXPECT_EQ(raise.victim, victim->Character()->Data());
        }
    }
    // A standing hero at 0 ignores further ordinary hits.
    Frame(0.2f);
    // The 0.2 s above is longer than the repeat window, so the hit is dropped because of the empty
    // health and not as a repeated strike.
    status->AddDamage(DamageInfo(aggressor, DamageType::Magic, DamageFlags::None, 10.0f));
    EXPECT_EQ(StateOf(victim), HeroState::Stand);
    EXPECT_EQ(status->Health(), 0.0f);
}

// Every row uses a value of 0 and a hero protected for 5 s, either of which would stop an ordinary
// hit. A deadly collider still turns an unconscious hero dead, whereas a knock-out collider
// changes neither an unconscious nor a dead one and raises no event.
TEST_F(StatusTest, ColliderDamageIgnoresTheFiltersButNotTheState) {
    struct Case {
        const char* name;
        bool dead;
        DamageType type;
        HeroState expected;
    };
    std::uint8_t id = 30;
    for (const Case& row : {Case{"deadly on unconscious", false, DamageType::DeadlyCollider, HeroState::Dead},
                            Case{"knock-out on unconscious", false, DamageType::KnockOutCollider,
                                 HeroState::Unconscious},
                            Case{"knock-out on dead", true, DamageType::KnockOutCollider, HeroState::Dead}}) {
        SCOPED_TRACE(row.name);
        victim = SpawnHero(id++);
        status = victim->Status();
        KnockOutVictim();
        if (row.dead) {
            status->Kill(DamageInfo(nullptr, DamageType::DeadlyCollider, DamageFlags::None, 0.0f));
        }
        status->ignoreDamageUntil = Engine::Time::time() + 5.0f;
        // Cleared after the preparation, so that only events from the hit below are counted.
        knockOuts.clear();
        status->AddDamage(DamageInfo(nullptr, row.type, DamageFlags::None, 0.0f));
        EXPECT_EQ(StateOf(victim), row.expected);
        EXPECT_TRUE(knockOuts.empty());
    }
}

// A plain kick or thrown object dazes by its type alone. A punch or headbutt needs a flag:
// PowerPunch is shown for the punch, Critical for the headbutt.
TEST_F(StatusTest, HeavyHitsDazeAtMostOncePerTwoSecondsAfterTheLastDaze) {
    struct Case {
        DamageType type;
        DamageFlags flags;
        bool dazes;
    };
    std::uint8_t id = 40;
    // The last row must be one that dazes, since the check after the loop measures from its
    // victim's disableUntil.
    for (const Case& row : {Case{DamageType::LeftPunch, DamageFlags::None, false},
                            Case{DamageType::LeftPunch, DamageFlags::PowerPunch, true},
                            Case{DamageType::Headbutt, DamageFlags::Critical, true},
                            Case{DamageType::RightKick, DamageFlags::None, true},
                            Case{DamageType::Headbutt, DamageFlags::None, false},
                            Case{DamageType::ThrownObject, DamageFlags::None, true}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        victim = SpawnHero(id++);
        status = victim->Status();
        // A hero never dazed has disableUntil at 0. Running past two seconds keeps that zero from
        // counting as a recent daze in the first row.
        Run(2.1f);
        const float now = Engine::Time::time();
        Hit(row.type, 10.0f, row.flags);
        EXPECT_EQ(victim->Movement.disableUntil, row.dazes ? now + victim->Config().dizzinessDuration : 0.0f);
    }
    const float dazedUntil = victim->Movement.disableUntil;
    // 2.5 s is more than two seconds after the hit that dazed, yet the kick is refused: the wait
    // is counted from the end of the daze, not from its start.
    Run(2.5f);
    Hit(DamageType::RightKick, 10.0f);
    EXPECT_EQ(victim->Movement.disableUntil, dazedUntil) << "within 2 s of the end of the last daze";
}

TEST_F(StatusTest, AnUnconsciousHeroWithinOnePointOfFullGetsUpNextFrame) {
    // The revive rule on its own: the walk would set a grounded hero on its feet in the same frame.
    victim->Movement.RemoveAction(victim->Movement.walking);
    KnockOutVictim();
    // 99.2 is less than one point short of 100, so the hero need not be exactly full to revive.
    status->SetHealth(99.2f);
    Frame();
    // Reviving gives Fall, not Stand; getting from there onto its feet is the walk's work, which
    // was removed above.
    EXPECT_EQ(StateOf(victim), HeroState::Fall);
    EXPECT_EQ(status->GetHealthState(), HealthState::Healthy);
}

TEST_F(StatusTest, HoldingJumpRevivesFivePercentEveryFifthOfASecond) {
    // The duration sets the pace: 100 points in steps of 5 are 20 steps, and 20 steps of 0.2 s
    // take 4 s. It is set before the spawn so the new hero starts with it.
    rules.selfReviveDuration = 4.0f;
    victim = SpawnHero(50);
    status = victim->Status();
    KnockOutVictim();
    victim->Input().Jump.Set(true);
    std::vector<std::pair<float, float>> steps;
    float last = status->Health();
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Pressed again after each frame, so the button counts as held for the whole run.
        victim->Input().Jump.Set(true);
        if (status->Health() != last) {
            steps.emplace_back(Engine::Time::time(), status->Health() - last);
            last = status->Health();
        }
    }
    ASSERT_GE(steps.size(), 5u);
    // Starts at the second gain, because the first has no earlier gain to measure its interval
    // from. Health is polled once a frame, hence a tolerance of about one Step on the interval.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].second, 5.0f, 1e-3f);
        EXPECT_NEAR(steps[i].first - steps[i - 1].first, 0.2f, Step + 1e-4f);
    }
}

// The hit leaves 50 points. Nothing comes back for 3 s, then health goes to 55, to 60 half a
// second later, to 65 after another half, and so on.
TEST_F(StatusTest, RegenerationGivesFivePercentPerHalfSecondFromThreeSecondsAfterTheLastHit) {
    status->AddDamage(DamageInfo(nullptr, DamageType::Magic, DamageFlags::None, 50.0f));
    const float hitAt = Engine::Time::time();
    std::vector<std::pair<float, float>> steps;
    float last = status->Health();
    for (int i = 0; i < 250; ++i) {
        Frame();
        if (status->Health() != last) {
            // Times are kept relative to the hit, so the first entry is the delay itself.
            steps.emplace_back(Engine::Time::time() - hitAt, status->Health() - last);
            last = status->Health();
        }
    }
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GE(steps.front().first, 3.0f);
    // Two frames of slack cover the frame in which the delay runs out and the one in which the
    // gain is seen.
    EXPECT_LT(steps.front().first, 3.0f + 2 * Step);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].second, 5.0f, 1e-3f);
        if (i > 0) {
            EXPECT_NEAR(steps[i].first - steps[i - 1].first, 0.5f, Step + 1e-4f);
        }
    }
}

// The first argument of the match events is the player credited. With the victim hero in that
// place it gains energy; with the two swapped, as in hurt and killed, it gains none. The damage is
// 10 in each damage row, so the differing gains of 5, 6.5, 8 and 0 come from the argument after
// it.
TEST_F(StatusTest, MatchEventsGrantSuperEnergy) {
    auto* own = victim->Character()->Data();
    auto* other = aggressor->Character()->Data();
    struct Case {
        const char* name;
        void (*raise)(Networking::IPlayerData* own, Networking::IPlayerData* other);
        float gain;
    };
    const std::vector<Case> cases = {
        {"punch", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(o, x, 10, 3, 0); }, 5.0f},
        {"headbutt", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(o, x, 10, 2, 0); }, 6.5f},
        {"kick", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(o, x, 10, 6, 0); }, 6.5f},
        {"throw", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(o, x, 10, 20, 0); }, 8.0f},
        {"magic", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(o, x, 10, 35, 0); }, 0.0f},
        {"hurt", [](auto* o, auto* x) { SandboxMatch::OnPlayerTookDamage.Invoke(x, o, 10, 3, 0); }, 0.0f},
        {"knock-out", [](auto* o, auto* x) { SandboxMatch::OnPlayerKnockedOut.Invoke(o, x, 3, 0); }, 16.0f},
        {"kill", [](auto* o, auto* x) { SandboxMatch::OnPlayerKilled.Invoke(o, x, 3, 0); }, 24.0f},
        {"killed", [](auto* o, auto* x) { SandboxMatch::OnPlayerKilled.Invoke(x, o, 3, 0); }, 0.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each event is raised twice from an energy of 0, first with collection on and then with
        // it off, so the full gain and the blocked one are both seen.
        for (bool disabled : {false, true}) {
            Superpower::DisableEnergyCollection = disabled;
            status->SetEnergy(0.0f);
            row.raise(own, other);
            EXPECT_FLOAT_EQ(status->Energy(), disabled ? 0.0f : row.gain);
        }
    }
    // The switch is static and the loop leaves it on. It must be off here, or it would hide the
    // effect of the hero's own collectEnergy.
    Superpower::DisableEnergyCollection = false;
    status->collectEnergy = false;
    status->SetEnergy(0.0f);
    SandboxMatch::OnPlayerKilled.Invoke(own, other, 3, 0);
    EXPECT_EQ(status->Energy(), 0.0f);
    status->ModifyEnergy(0.001f);
    EXPECT_EQ(status->Energy(), 0.0f) << "tiny deltas are ignored";
    status->ModifyEnergy(12.0f);
    EXPECT_EQ(status->Energy(), 12.0f) << "direct gains are not gated";
}

// The price is the amount times staminaConsumption. At 40, two calls take 100 to 60 and then 20;
// the third cannot pay 40, returns false and leaves the 20 untouched instead of draining it.
TEST_F(StatusTest, StaminaIsPaidOnlyWhenThereIsEnough) {
    EXPECT_TRUE(status->ConsumeStamina(5.0f));
    EXPECT_EQ(status->Stamina(), 100.0f) << "without consumption nothing is paid";
    victim->Config().staminaConsumption = 40.0f;
    EXPECT_TRUE(status->ConsumeStamina(1.0f));
    EXPECT_TRUE(status->ConsumeStamina(1.0f));
    EXPECT_FALSE(status->ConsumeStamina(1.0f));
    EXPECT_EQ(status->Stamina(), 20.0f);
    Run(0.9f);
    EXPECT_EQ(status->Stamina(), 20.0f) << "refill waits for its delay";
    // This brings the wait to 1.1 s since the last payment, and 12 points have come back.
    Run(0.2f);
    EXPECT_NEAR(status->Stamina(), 32.0f, 1e-3f);
}

// Create advances the countdown even for a collider whose value is 0, so the kind of attack does
// not matter to the sequence of critical hits.
TEST_F(StatusTest, EveryAttackAdvancesTheAggressorsCriticalCountdown) {
    // A reference, so the changes below reach the aggressor's own config, which Create reads.
    Lumio::Shared::Models::HeroConfig& config = aggressor->Config();
    config.critChance.Reset();
    const int before = config.critChance.Countdown();
    const DamageInfo info =
        DamageInfo::Create(aggressor, DamageType::KnockOutCollider, DamageFlags::None, nullptr);
    EXPECT_EQ(info.value, 0.0f);
    EXPECT_NE(config.critChance.Countdown(), before);

    struct Case {
        DamageType type;
        DamageFlags flags;
        float value;
    };
    // Replaced with a zero chance so that no critical hit alters the table's values: 10 for a
    // punch, 20 with PowerPunch, 13 for a headbutt or kick, 20 for a throw and 0 for fire.
    config.critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
    for (const Case& row : {Case{DamageType::LeftPunch, DamageFlags::None, 10.0f},
                            Case{DamageType::RightPunch, DamageFlags::PowerPunch, 20.0f},
                            Case{DamageType::Headbutt, DamageFlags::None, 13.0f},
                            Case{DamageType::LeftKick, DamageFlags::None, 13.0f},
                            Case{DamageType::ThrownObject, DamageFlags::None, 20.0f},
                            Case{DamageType::Fire, DamageFlags::None, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_FLOAT_EQ(DamageInfo::Create(aggressor, row.type, row.flags, nullptr).value, row.value);
    }
    // With no aggressor there is no config to take a strength from, and the value is 0.
    EXPECT_EQ(DamageInfo::Create(nullptr, DamageType::LeftPunch, DamageFlags::None, nullptr).value, 0.0f);
}

// Both switches are the process's: a run that ended with its match finished, or as a headless server,
// must not leave the next run's heroes without Super energy or visuals.
TEST(SuperpowerSwitchesTest, GoWithTheEnginesShutdown) {
    Engine::Testing::EngineScope engine;
    Superpower::DisableEnergyCollection = true;
    Superpower::IsHeadless = true;
    // Called while the scope is still alive, so the two checks see what Shutdown itself did to the
    // switches.
    Engine::Application::Shutdown();
    EXPECT_FALSE(Superpower::DisableEnergyCollection);
    EXPECT_FALSE(Superpower::IsHeadless);
}

} // namespace
} // namespace Vorn::Character
