// The rage: its client call's bytes, who gets a controller, who catches the rage and when, the "rage"
// factors and their return to 1, and the effect running once per machine.

#include "bots/AI_Controller.h"
#include "bots/AI_Superpower.h"
#include "engine/core/Testing.h"
#include "hero/HeadbuttAction.h"
#include "hero/PunchAction.h"
#include "hero/WalkAction.h"
#include "netcode/NetworkWriter.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/RageHeroController.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::HealthState;
using Character::Hero;

// The length the catalog gives a rage, checked against the loaded tuning below. It also sets the
// frame limits: 300 frames of 0.05 s are 15 s, enough to outlast it.
constexpr float Duration = 12.0f;

class RageTest : public Testing::SuperWorld {
protected:
    Hero* Gorilla(std::uint8_t team, const Engine::Vector3& feet) {
        // Each hero takes the next free controller number, so tests that spawn heroes row after
        // row never reuse one.
        return HeroAt(next_++, team, "h_gorilla", feet);
    }
    /// A hero without a Super.
    Hero* Mate(std::uint8_t team, const Engine::Vector3& feet) {
        return HeroAt(next_++, team, "h_alien", feet);
    }

    static Rage* RageOf(const Hero* hero) { return dynamic_cast<Rage*>(SuperOf(hero)); }
    static RageHeroController* ControllerOn(const Hero* hero) {
        // Searches the registry of live controllers, not the hero's children, and returns the
        // first match. Null means the hero can't catch a rage, as with enemies.
        for (RageTargetController* controller : RageTargetController::Spawned) {
            auto* own = dynamic_cast<RageHeroController*>(controller);
            if (own != nullptr && own->Hero.Get() == hero) {
                return own;
            }
        }
        return nullptr;
    }
    static int ControllerCount(const Hero* hero) {
        // Counts all of them, inactive ones included, so a duplicate that ControllerOn would hide
        // behind its first match is found.
        return static_cast<int>(
            hero->gameObject()->GetComponentsInChildren<RageTargetController>(true).size());
    }
    // There is no step between the charge and the press. A second start in the same test needs a
    // step first, so that the button counts as newly pressed.
    void StartRage(Hero* owner) {
        Charge(owner);
        PressSuper(owner);
    }

    /// The four "rage" factors: walk speed, punch interval, headbutt interval, attack.
    struct Factors {
        float walk, punch, headbutt, attack;
    };
    // Three factors live on the hero's movement actions, while the attack factor lives on the
    // player's record. A value of 1 means no effect. For the two intervals a smaller number means
    // faster blows.
    static Factors FactorsOf(const Hero* hero) {
        const auto* record = dynamic_cast<PlayerData*>(hero->Character()->Data());
        return {hero->Movement.walking->WalkSpeedMultiplier.Value(),
                hero->Movement.punching->PunchIntervalMultiplier.Value(),
                hero->Movement.headbutting->HeadbuttIntervalMultiplier.Value(),
                record->AttackMultipliers.Value()};
    }
    static void ExpectFactors(const Hero* hero, const Factors& expected) {
        const Factors got = FactorsOf(hero);
        EXPECT_FLOAT_EQ(got.walk, expected.walk);
        EXPECT_FLOAT_EQ(got.punch, expected.punch);
        EXPECT_FLOAT_EQ(got.headbutt, expected.headbutt);
        EXPECT_FLOAT_EQ(got.attack, expected.attack);
    }

    // Shared by the dedicated and the host test, so both roles must meet exactly the same
    // expectations.
    void ExpectEachRageAppliedOnce();

    std::uint8_t next_ = 1;
};

TEST_F(RageTest, RpcApplyCarriesThePackedIdTheFlagAndTheFloat) {
    Netcode::NetworkWriter writer;
    Netcode::RemoteCalls::WriteArguments(writer, std::uint32_t{5}, true, 12.0f);
    const auto bytes = writer.ToSpan();
    // 5 fits in a single packed byte and true is 0x01. 12.0f is 0x41400000, sent lowest byte first
    // as 00 00 40 41.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{0x05, 0x01, 0x00, 0x00, 0x40, 0x41}));
}

TEST_F(RageTest, TheRageReadsItsTuningAndRecognisesItself) {
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    Rage* rage = RageOf(owner);
    ASSERT_NE(rage, nullptr);
    EXPECT_TRUE(Rage::Is(*rage));
    EXPECT_FLOAT_EQ(rage->Props.duration, Duration);
    EXPECT_FLOAT_EQ(rage->Props.lunchInfectionRadius, 3.2f);
    EXPECT_FLOAT_EQ(rage->Props.infectionRadius, 2.0f);
    EXPECT_EQ(rage->EnergyConsumerKinds(), EnergyConsumerKind::PerUsage);
    // A bare Superpower without any rage in it, to show that Is doesn't accept just any Super.
    auto* plain = Engine::GameObject::Create("plain")->AddComponent<Character::Superpower>();
    EXPECT_FALSE(Rage::Is(*plain));
    EXPECT_FALSE(rage->IsInUse());
}

TEST_F(RageTest, UnusableTuningFallsBackToTheDefaults) {
    RageProperties props;
    props.duration = std::numeric_limits<float>::quiet_NaN();
    // Negative radii are finite but unusable, so they fall back just like NaN and the infinities.
    props.lunchInfectionRadius = -1.0f;
    props.infectionRadius = std::numeric_limits<float>::infinity();
    // The one usable value must survive while the fields around it are repaired.
    props.rageAttackMultiplier = 2.0f;
    props.ragePunchIntervalMultiplier = -std::numeric_limits<float>::infinity();
    props.Sanitise();
    EXPECT_FLOAT_EQ(props.duration, 12.0f);
    EXPECT_FLOAT_EQ(props.lunchInfectionRadius, 3.2f);
    EXPECT_FLOAT_EQ(props.infectionRadius, 2.0f);
    EXPECT_FLOAT_EQ(props.rageAttackMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(props.ragePunchIntervalMultiplier, 0.15f);
}

TEST_F(RageTest, TheOwnerAndItsTeammatesGetOneControllerEachAtStartSpawnAndTeamChange) {
    // Spawned before any rage exists, so this hero can get its controller only when the owner's
    // rage starts up. The late mate below covers the opposite order.
    Hero* early = Mate(1, {3.0f, 0.0f, 0.0f});
    Hero* enemy = Mate(2, {-3.0f, 0.0f, 0.0f});
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(RageOf(owner), nullptr);
    EXPECT_EQ(ControllerCount(owner), 1);
    EXPECT_EQ(ControllerCount(early), 1);
    EXPECT_EQ(ControllerCount(enemy), 0);
    EXPECT_EQ(RageOf(owner)->HeroRage(), ControllerOn(owner));

    Hero* late = Mate(1, {0.0f, 0.0f, 3.0f});
    EXPECT_EQ(ControllerCount(late), 1);

    auto* record = dynamic_cast<PlayerData*>(enemy->Character()->Data());
    // Joining the team later has to bring a controller as well. The step gives the change time to
    // take effect.
    record->SetTeamID(1);
    Step();
    EXPECT_EQ(ControllerCount(enemy), 1);

    // A second rage on the team adds no second controller to anyone.
    Hero* second = Gorilla(1, {0.0f, 0.0f, -3.0f});
    ASSERT_NE(RageOf(second), nullptr);
    for (const Hero* hero : {owner, early, late, enemy, second}) {
        EXPECT_EQ(ControllerCount(hero), 1);
    }
}

// The reach is 3.2 m times the owner's scale in the first second and 2 m times it afterwards. At
// scale 2 the first reach is 6.4 m, so 6 m is caught and 7 m isn't. At scale 0.5 it is 1.6 m, so
// 1.3 m is caught and 2 m isn't.
TEST_F(RageTest, TeammatesCatchTheRageWithinTheRadiusTimesTheOwnersScale) {
    struct Case {
        const char* name;
        float distance;
        float scale;
        /// Seconds of a rage of the teammate's own, started with the owner's (0: none).
        float ownRage;
        bool knockedOut;
        bool caught;
    };
    // An own rage of 1.2 s keeps a teammate out of reach through the first second; one of 11.3 s until
    // less than a second of the owner's is left.
    const Case cases[] = {
        {"3 m in the first second", 3.0f, 1.0f, 0.0f, false, true},
        {"3 m after the first second", 3.0f, 1.0f, 1.2f, false, false},
        {"1.5 m after the first second", 1.5f, 1.0f, 1.2f, false, true},
        {"1.5 m with under a second left", 1.5f, 1.0f, 11.3f, false, false},
        {"3.6 m", 3.6f, 1.0f, 0.0f, false, false},
        {"scale 2, 6 m", 6.0f, 2.0f, 0.0f, false, true},
        {"scale 2, 7 m", 7.0f, 2.0f, 0.0f, false, false},
        {"scale 0.5, 1.3 m", 1.3f, 0.5f, 0.0f, false, true},
        {"scale 0.5, 2 m", 2.0f, 0.5f, 0.0f, false, false},
        {"raging already, 1 m", 1.0f, 1.0f, 30.0f, false, false},
        {"knocked out, 1 m", 1.0f, 1.0f, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
        Hero* mate = Mate(1, {c.distance, 0.0f, 0.0f});
        Rage* rage = RageOf(owner);
        RageHeroController* target = ControllerOn(mate);
        ASSERT_NE(target, nullptr);
        owner->Body.scale = c.scale;
        if (c.ownRage > 0.0f) {
            // Passing false marks this as a rage of the teammate's own, so isInfected stays unset
            // and can later tell a caught rage apart from it.
            target->Apply(*rage, false, c.ownRage);
        }
        if (c.knockedOut) {
            mate->Character()->SetHealthState(HealthState::Unconscious);
        }
        // Taken before the owner starts: 0 or the end of the teammate's own rage. An uncaught
        // teammate must still have this value at the end.
        const float ownRageEnd = target->rageUntilTime;
        StartRage(owner);
        ASSERT_TRUE(rage->IsInUse());
        const float start = Engine::Time::time();
        std::optional<float> caughtAt;
        // Stops at the catch or when the owner's rage ends. The cap of 300 frames only guards
        // against a rage that never does.
        for (int i = 0; i < 300 && rage->IsInUse() && !caughtAt; ++i) {
            Step();
            if (target->isInfected) {
                caughtAt = Engine::Time::time() - start;
            }
        }
        // Without this, a loop that merely ran out of frames would count as not caught.
        EXPECT_TRUE(caughtAt || !rage->IsInUse()) << "watched the whole rage";
        EXPECT_EQ(caughtAt.has_value(), c.caught);
        // Without a rage of its own, the teammate is in reach from the start, so the catch has to
        // fall in the first second.
        if (c.caught && c.ownRage == 0.0f) {
            EXPECT_LE(*caughtAt, 1.0f);
        }
        if (!c.caught) {
            EXPECT_FLOAT_EQ(target->rageUntilTime, ownRageEnd);
        }
        // Iterates over a copy, because destroying a hero may change the registry during the loop.
        // Each row clears its heroes so that none is in reach of the next row's owner.
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        Step();
    }
}

TEST_F(RageTest, EnemiesAndTeamlessHeroesNeverCatchIt) {
    struct Case {
        const char* name;
        std::uint8_t ownerTeam;
        std::uint8_t otherTeam;
    };
    // Two heroes of team 0 have equal team numbers but aren't teammates, so comparing the numbers
    // alone isn't enough.
    const Case cases[] = {{"enemy", 1, 2}, {"both without a team", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* owner = Gorilla(c.ownerTeam, {0.0f, 0.0f, 0.0f});
        Hero* other = Mate(c.otherTeam, {1.0f, 0.0f, 0.0f});
        StartRage(owner);
        // 30 frames are 1.5 s, which covers the wide reach of the first second and the narrower
        // one after it. At 1 m the other hero is inside both.
        for (int i = 0; i < 30; ++i) {
            Step();
        }
        EXPECT_TRUE(RageOf(owner)->IsInUse());
        EXPECT_EQ(ControllerOn(other), nullptr);
        EXPECT_FLOAT_EQ(FactorsOf(other).walk, 1.0f);
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        Step();
    }
}

TEST_F(RageTest, ACaughtRageEndsWithTheOwnersAndOutlivesTheOwnersKnockOut) {
    for (const bool knockOut : {false, true}) {
        SCOPED_TRACE(knockOut ? "owner knocked out" : "owner's rage runs out");
        Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
        // 2.5 m lies between the two reaches, 2 and 3.2 m, so the catch must happen in the first
        // second.
        Hero* mate = Mate(1, {2.5f, 0.0f, 0.0f});
        RageHeroController* own = ControllerOn(owner);
        RageHeroController* caught = ControllerOn(mate);
        StartRage(owner);
        ASSERT_TRUE(StepUntil([&] { return caught->inRage; }, 20));
        EXPECT_TRUE(caught->isInfected);
        // A caught rage takes over the owner's end time. It doesn't run a full 12 s from the
        // moment of the catch.
        EXPECT_FLOAT_EQ(caught->rageUntilTime, own->rageUntilTime);
        ExpectFactors(mate, {1.5f, 0.15f, 0.15f, 1.5f});
        if (knockOut) {
            owner->Character()->SetHealthState(HealthState::Unconscious);
            Step();
            EXPECT_FALSE(own->inRage);
            // Once caught, the rage belongs to the teammate and runs to its set end, even though
            // its source has already stopped.
            EXPECT_TRUE(caught->inRage);
        }
        ASSERT_TRUE(StepUntil([&] { return !caught->inRage; }, 300));
        EXPECT_GE(Engine::Time::time(), caught->rageUntilTime);
        EXPECT_FALSE(own->inRage);
        ExpectFactors(mate, {1.0f, 1.0f, 1.0f, 1.0f});
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        Step();
    }
}

TEST_F(RageTest, TheRageFactorsGoBackToOneOnEveryExit) {
    enum class Exit { Timeout, KnockOut, ControllerDestroyed };
    struct Case {
        const char* name;
        Exit exit;
    };
    const Case cases[] = {{"timeout", Exit::Timeout},
                          {"knock-out", Exit::KnockOut},
                          {"controller destroyed", Exit::ControllerDestroyed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
        Rage* rage = RageOf(owner);
        StartRage(owner);
        ASSERT_TRUE(StepUntil([&] { return rage->IsInUse(); }, 5));
        ExpectFactors(owner, {1.5f, 0.15f, 0.15f, 1.5f});
        const float began = Engine::Time::time();
        switch (c.exit) {
        case Exit::Timeout:
            ASSERT_TRUE(StepUntil([&] { return !rage->IsInUse(); }, 400));
            // The start is read between frames and so is the end, so a lag of up to two frames is
            // allowed for.
            EXPECT_NEAR(Engine::Time::time() - began, Duration, 0.1f);
            break;
        case Exit::KnockOut:
            owner->Character()->SetHealthState(HealthState::Unconscious);
            // No step before this check: the knock-out has to end the rage at once.
            EXPECT_FALSE(rage->IsInUse());
            break;
        case Exit::ControllerDestroyed:
            // The controller goes while the hero stays. It must take its factors back as it is
            // destroyed, or the hero would keep them for good.
            Engine::Object::Destroy(ControllerOn(owner)->gameObject());
            Step();
            break;
        }
        ExpectFactors(owner, {1.0f, 1.0f, 1.0f, 1.0f});
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        Step();
    }
}

TEST_F(RageTest, APressWhileRagingCostsNothing) {
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    StartRage(owner);
    ASSERT_TRUE(StepUntil([&] { return RageOf(owner)->IsInUse(); }, 5));
    const float energy = owner->Status()->Energy();
    const float end = ControllerOn(owner)->rageUntilTime;
    // Releases the first press, so the second one counts as new. Without this step the test would
    // pass simply because no press was seen.
    Step();
    PressSuper(owner);
    Step();
    EXPECT_FLOAT_EQ(owner->Status()->Energy(), energy);
    // The second press must not extend the running rage either.
    EXPECT_FLOAT_EQ(ControllerOn(owner)->rageUntilTime, end);
}

/// The owner's rage and a teammate's caught one, each applied once on the authority's objects.
void RageTest::ExpectEachRageAppliedOnce() {
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    Hero* mate = Mate(1, {2.5f, 0.0f, 0.0f});
    StartRage(owner);
    // 40 frames are 2 s: the catch in the first second, and another second in which a repeated
    // application would raise the counts.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    EXPECT_EQ(ControllerOn(owner)->AppliedCount(), 1);
    EXPECT_EQ(ControllerOn(mate)->AppliedCount(), 1);
    EXPECT_TRUE(ControllerOn(mate)->inRage);
    EXPECT_TRUE(RageOf(owner)->IsInUse());
}

TEST_F(RageTest, ADedicatedServerRunsTheEffectItselfOnce) {
    ExpectEachRageAppliedOnce();
}

TEST_F(RageTest, AHostRunsTheEffectOnceThroughItsOwnClient) {
    // Done before any hero is spawned, so that all of them are created in the host's role.
    BecomeHost();
    ExpectEachRageAppliedOnce();
}

/// Records the skin calls per hero; every rim starts grey and every skin without emission.
class SkinRecorder : public NoSuperPresentation {
public:
    struct Rim {
        bool on;
        Engine::Color color;
    };
    // Answers grey even after SetRim, so the colour that has to be restored is known in advance.
    std::optional<Engine::Color> RimColor(Hero&) override { return Grey; }
    void SetRim(Hero& hero, bool on, const Engine::Color& color) override {
        rims[&hero].push_back({on, color});
    }
    std::optional<Engine::Color> EmissionColor(Hero& hero) override {
        const auto& seen = emissions[&hero];
        // Answers with the colour last set, as a real skin would. Asking creates at most an empty
        // list, so a hero whose emission was merely read still counts as never flashed.
        return seen.empty() ? Black : seen.back();
    }
    void SetEmissionColor(Hero& hero, const Engine::Color& color) override {
        emissions[&hero].push_back(color);
    }

    static constexpr Engine::Color Grey{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Engine::Color Black{0.0f, 0.0f, 0.0f, 1.0f};
    std::map<const Hero*, std::vector<Rim>> rims;
    std::map<const Hero*, std::vector<Engine::Color>> emissions;
};

TEST_F(RageTest, RagingSkinsWearTheOutlineAndACaughtRageFlashesOnce) {
    SkinRecorder skins;
    // Installed before the heroes exist, so no skin call can be missed.
    ISuperPresentation::Install(&skins);
    const Engine::Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    Hero* mate = Mate(1, {2.5f, 0.0f, 0.0f});
    StartRage(owner);
    ASSERT_TRUE(StepUntil([&] { return ControllerOn(mate)->inRage; }, 20));
    // Half a second, enough for the flash to be over while both rages still run.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    for (const Hero* hero : {owner, mate}) {
        // One call in all these frames: the outline is switched on once and not set again each
        // frame.
        ASSERT_EQ(skins.rims[hero].size(), 1u);
        EXPECT_TRUE(skins.rims[hero][0].on);
        EXPECT_EQ(skins.rims[hero][0].color, magenta);
    }
    // The owner started its own rage instead of catching one, so it doesn't flash.
    EXPECT_TRUE(skins.emissions[owner].empty());
    const auto& flash = skins.emissions[mate];
    ASSERT_FALSE(flash.empty());
    EXPECT_TRUE(
        std::any_of(flash.begin(), flash.end(), [&](const Engine::Color& c) { return c == magenta; }));
    // The last colour written must be the original one, or the skin would stay tinted after the
    // flash.
    EXPECT_EQ(flash.back(), SkinRecorder::Black);

    ASSERT_TRUE(StepUntil([&] { return !ControllerOn(mate)->inRage; }, 300));
    // The caught rage ends together with the owner's, so both outlines are off by now. Each is
    // handed back the grey it had before.
    for (const Hero* hero : {owner, mate}) {
        ASSERT_EQ(skins.rims[hero].size(), 2u);
        EXPECT_FALSE(skins.rims[hero][1].on);
        EXPECT_EQ(skins.rims[hero][1].color, SkinRecorder::Grey);
    }
}

TEST_F(RageTest, TheRageEffectShowsTheLaterRadiusAndStopsAtTheOwnersKnockOut) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
        Rage* rage = RageOf(owner);
        Engine::ParticleSystem* fx = rage->rageFx.Get();
        Engine::ParticleSystem* sphere = rage->rageSphereFx.Get();
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(sphere, nullptr);
        EXPECT_FALSE(sphere->isPlaying());
        owner->Body.scale = scale;
        StartRage(owner);
        EXPECT_TRUE(sphere->isPlaying());
        // The sphere shows infectionRadius, 2 m times the scale, and not the wider 3.2 m reach of
        // the first second.
        EXPECT_FLOAT_EQ(sphere->main().startSize.constantMax, 2.0f * scale);
        EXPECT_FLOAT_EQ(sphere->main().duration, Duration);
        EXPECT_FLOAT_EQ(fx->transform()->localScale().x, scale);
        owner->Character()->SetHealthState(HealthState::Unconscious);
        // Read straight after the knock-out, with no frame in between, so the effect can't linger.
        EXPECT_FALSE(sphere->isPlaying());
        Engine::Object::Destroy(owner->gameObject());
        Step();
    }
}

TEST_F(RageTest, AnUnknownTargetIsLoggedAndDropped) {
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    // Opened after the spawn, so that just the messages of the call under test are compared.
    Engine::Testing::LogCapture logs;
    RageOf(owner)->Apply(9999, false, Duration);
    EXPECT_EQ(logs.Messages(Engine::LogType::Error), std::vector<std::string>{"Rage Target is not found"});
    EXPECT_FALSE(RageOf(owner)->IsInUse());
}

TEST_F(RageTest, ABotRagesThroughItsPerUsagePress) {
    Hero* owner = Gorilla(1, {0.0f, 0.0f, 0.0f});
    auto* record = dynamic_cast<PlayerData*>(owner->Character()->Data());
    auto* bot = record->gameObject()->AddComponent<AI_Controller>();
    bot->hero = owner;
    // Holds the controller back for the whole test, so the press comes from the explicit
    // Superpower update below.
    bot->disableUntil = std::numeric_limits<float>::max();
    Charge(owner);
    // The bot's handler is chosen by how the Super consumes energy, and the rage reports PerUsage.
    bot->Superpower = AI_Superpower::For(RageOf(owner)->EnergyConsumerKinds());
    bot->Superpower->SetUp(bot);
    bot->Superpower->Update();
    // A frame shorter than the bot's tap, so the press is still down when the Super looks.
    clock += 0.01;
    // Steps the engine directly because the fixture's Step uses its fixed frame length. The clock
    // was moved by the same 0.01 s just before.
    Engine::Application::Step(0.01f);
    ASSERT_TRUE(StepUntil([&] { return RageOf(owner)->IsInUse(); }, 5));
    ExpectFactors(owner, {1.5f, 0.15f, 0.15f, 1.5f});
}

} // namespace
} // namespace Vorn::Gameplay::Super
