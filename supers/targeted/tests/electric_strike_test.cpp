// The electric strike: its damage slices, the chain through a team, the per-target controllers and the
// effect once per machine.

#include "engine/core/Testing.h"
#include "hero/DamageInfo.h"
#include "netcode/NetworkWriter.h"
#include "supers/targeted/ElectricStrike.h"
#include "supers/targeted/ElectricStrikeSkeletonEffect.h"
#include "supers/targeted/ElectricStrikeTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Controller = ElectricStrikeTargetController;

// The hero whose Super has to be the electric strike, which Owner checks.
constexpr const char* Striker = "h_shaman";
constexpr const char* Plain = "h_alien";

// Follows a strike through the controllers on its possible targets. They exist before anything is
// struck, so a test reads a hero's strike count and state from its own controller, and a missing
// one means that the hero cannot be struck.
class ElectricStrikeTest : public Testing::SuperWorld {
protected:
    static ElectricStrike* StrikeOf(const Character::Hero* hero) {
        return dynamic_cast<ElectricStrike*>(SuperOf(hero));
    }
    // Null for a null hero as well as for one without a controller.
    static Controller* ControllerOf(const Character::Hero* hero) {
        return hero != nullptr ? Targeted::ControllerOf<Controller>(*hero) : nullptr;
    }
    static std::uint32_t NetIdOf(const Character::Hero* hero) { return hero->Character()->netId(); }

    /// A hero of a bot's record.
    Character::Hero* BotAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        // The backend is given its hero and bot flag before the spawn, and the hero is placed only
        // after the record has reported ready.
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* backend = object->GetComponent<Gameplay::Testing::FixedBackend>();
        backend->heroes = {Gameplay::Testing::OwnedHero(Plain, 0, 0)};
        backend->bot = true;
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId(Plain);
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetPlayerID("bot" + std::to_string(controller));
        EXPECT_TRUE(StepUntil([&] { return record->IsReady(); }, 50));
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }

    /// The striker on team 1 at the origin, charged.
    Character::Hero* Owner(std::uint8_t team = 1) {
        // Takes controller number 1, so the other heroes of a test are numbered from 2.
        Character::Hero* owner = HeroAt(1, team, Striker, {0.0f, 0.0f, 0.0f});
        EXPECT_NE(StrikeOf(owner), nullptr);
        Charge(owner);
        return owner;
    }

    /// Steps until the controller's stun has come and gone.
    bool StunOver(const Controller* controller) {
        // Waits for the stun first: the state is None before it too, so waiting for None alone
        // would succeed at once. 20 steps cover the beam's flight and 60 the stun; running out of
        // either gives false.
        return StepUntil([&] { return controller->State() == ElectricState::Stunt; }, 20) &&
               StepUntil([&] { return controller->State() == ElectricState::None; }, 60);
    }

    /// Steps `seconds`, noting every hero seen stunned.
    void Watch(float seconds, std::set<const Character::Hero*>& stunned) {
        // Looks once per frame, which cannot miss a stun of 1.5 s. The set is only added to, so it
        // also holds heroes whose stun is long over.
        for (float t = 0.0f; t < seconds; t += Frame) {
            Step();
            for (const Controller* controller : Controller::Spawned) {
                if (controller->State() == ElectricState::Stunt) {
                    stunned.insert(controller->Hero.Get());
                }
            }
        }
    }
};

TEST_F(ElectricStrikeTest, TheStunDealsSevenSlicesOfHalfTheAttackOverItsLength) {
    Character::Hero* owner = Owner();
    Character::Hero* target = HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    const float attack = Character::IMatchForHero::Get().AttackValue(*owner->Character()->Data());
    // With an attack of 0, slices of no damage would pass the comparison below.
    ASSERT_GT(attack, 0.0f);
    std::vector<std::pair<float, Networking::DamageReport>> hits;
    // Notes the time with each report, because the test is about when the slices land as much as
    // about their size.
    target->OnDamageReceived().Add(
        [&hits](const Networking::DamageReport& report) { hits.emplace_back(Engine::Time::time(), report); });

    const float pressed = Engine::Time::time();
    PressSuper(owner);
    Controller* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntil([&] { return controller->State() == ElectricState::Stunt; }, 10));
    ASSERT_NE(controller->skeletonEffect, nullptr);
    EXPECT_TRUE(controller->skeletonEffect->Active()) << "the skeleton shows during the stun";
    // The condition is never true, so this runs all 45 steps, past the end of the stun.
    StepUntil([] { return false; }, 45);

    ASSERT_EQ(hits.size(), 7u);
    // The first slice lands in the frame the stun starts, after the beam's 0.2 s.
    EXPECT_NEAR(hits[0].first - pressed, 0.2f, Frame + 0.001f);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(i);
        // The seven slices are 1.5 / 7 = 0.214 s apart, so the last lands 1.29 s after the first
        // and not at the very end. They fall on frames, hence the tolerance of one frame.
        EXPECT_NEAR(hits[i].first - hits[0].first, static_cast<float>(i) * 1.5f / 7.0f, Frame + 0.001f);
        // Half the attack is the damage of one slice, not of the whole stun: seven of them make
        // 3.5 times the attack.
        EXPECT_FLOAT_EQ(hits[i].second.value, 0.5f * attack);
        EXPECT_EQ(hits[i].second.type, static_cast<std::uint8_t>(Character::DamageType::Magic));
        EXPECT_EQ(hits[i].second.aggressor, owner);
    }
    EXPECT_EQ(controller->State(), ElectricState::None);
    EXPECT_FALSE(controller->skeletonEffect->Active());
}

// `maxInfected` counts the heroes reached after the one struck directly, so `reached` is one more:
// 3 gives 4, and 0 gives the first target alone.
struct ChainCase {
    int maxInfected;
    float spacing;
    std::size_t reached;
};

class ElectricStrikeChain : public ElectricStrikeTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ElectricStrikeChain, PassesAlongALineOfTeammatesUpToTheChainLength) {
    const ChainCase row = GetParam();
    Character::Hero* owner = Owner();
    std::vector<Character::Hero*> line;
    // Five heroes are one more than the longest chain reaches, so the limit shows in each case. At
    // a spacing of 1.8 they stand at 4, 5.8, 7.6, 9.4 and 11.2 m.
    for (int i = 0; i < 5; ++i) {
        line.push_back(HeroAt(static_cast<std::uint8_t>(2 + i), 2, Plain,
                              {4.0f + static_cast<float>(i) * row.spacing, 0.0f, 0.0f}));
    }
    StrikeOf(owner)->Props.maxInfected = row.maxInfected;

    PressSuper(owner);
    std::set<const Character::Hero*> stunned;
    Watch(3.0f, stunned);

    EXPECT_EQ(stunned.size(), row.reached);
    // The heroes reached have to be the first ones of the line, without a gap. A count of exactly
    // 1 also shows that the chain does not turn back to a neighbour it has already struck.
    for (std::size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stunned.count(line[i]), i < row.reached ? 1u : 0u);
        EXPECT_EQ(ControllerOf(line[i])->Strikes(), i < row.reached ? 1 : 0);
    }
}

// Each length runs at two spacings with the same result, so the distance between teammates does
// not shorten the chain within 2.4 m.
INSTANTIATE_TEST_SUITE_P(Lengths, ElectricStrikeChain,
                         ::testing::Values(ChainCase{3, 1.8f, 4}, ChainCase{3, 2.4f, 4},
                                           ChainCase{1, 1.8f, 2}, ChainCase{1, 2.4f, 2},
                                           ChainCase{0, 1.8f, 1}, ChainCase{0, 2.4f, 1}));

class ElectricStrikeCooldown : public ElectricStrikeTest, public ::testing::WithParamInterface<float> {};

TEST_P(ElectricStrikeCooldown, AHeroWhoseStunEndedUnderHalfASecondAgoIsNotInfected) {
    const float wait = GetParam();
    Character::Hero* owner = Owner();
    Character::Hero* near = HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    Character::Hero* far = HeroAt(3, 2, Plain, {5.0f, 0.0f, 0.0f});
    // The far hero is struck alone first.
    ElectricStrike* strike = StrikeOf(owner);
    // No infection for this strike, or it would pass to the near hero 2 m away. The far one is
    // struck by its id, because a press would choose the near one.
    strike->Props.maxInfected = 0;
    strike->Strike(NetIdOf(far));
    strike->Props.maxInfected = 3;
    Controller* farController = ControllerOf(far);
    ASSERT_TRUE(StunOver(farController));
    ASSERT_EQ(ControllerOf(near)->Strikes(), 0);
    const float farEnded = farController->EndTime();
    // The pauses of 0, 0.1 and 0.25 s all end within the half second in which the far hero cannot
    // be infected.
    StepUntil([&] { return Engine::Time::time() >= farEnded + wait; }, 20);

    PressSuper(owner);
    ASSERT_EQ(ControllerOf(near)->Strikes(), 1);
    // The near hero's stun outlasts the pause: the far one is infected, but only once it has passed.
    ASSERT_TRUE(StepUntil([&] { return farController->Strikes() == 2; }, 60));
    // With no wait, the near hero is stunned from about 0.2 to 1.7 s after the far one's stun
    // ended, so the cooldown runs out while it can still infect. The far hero's second strike may
    // not come before that.
    EXPECT_GE(Engine::Time::time(), farEnded + Controller::InfectionCooldown);
}

INSTANTIATE_TEST_SUITE_P(Pauses, ElectricStrikeCooldown, ::testing::Values(0.0f, 0.1f, 0.25f));

class ElectricStrikeKnockOut : public ElectricStrikeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ElectricStrikeKnockOut, AKnockedOutStunnedHeroPassesNothingOn) {
    const bool knockedOut = GetParam();
    Character::Hero* owner = Owner();
    Character::Hero* near = HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    Character::Hero* mate = HeroAt(3, 2, Plain, {5.0f, 0.0f, 0.0f});
    PressSuper(owner);
    ASSERT_EQ(ControllerOf(near)->Strikes(), 1);
    // The blow comes after the strike has been counted but before the stun has begun, while the
    // beam is still on its way.
    if (knockedOut) {
        Character::DamageInfo blow;
        blow.damageType = Character::DamageType::KnockOutCollider;
        near->Status()->AddDamage(blow);
        ASSERT_NE(near->Character()->GetHealthState(), Character::HealthState::Healthy);
    }
    std::set<const Character::Hero*> stunned;
    Watch(2.5f, stunned);
    // The knocked-out hero is still stunned itself; only the passing on stops. The run without the
    // blow shows that the mate is within reach.
    EXPECT_EQ(stunned.count(near), 1u);
    EXPECT_EQ(stunned.count(mate), knockedOut ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Standing, ElectricStrikeKnockOut, ::testing::Bool());

TEST_F(ElectricStrikeTest, ClientCallsCarryPackedCharacterIds) {
    Netcode::NetworkWriter strike;
    Netcode::RemoteCalls::WriteArguments(strike, std::uint32_t{300});
    // 300 is above 240 and takes two bytes: 0xF1, then 300 - 240 = 60 = 0x3C.
    EXPECT_EQ(strike.ToArray(), (std::vector<std::uint8_t>{0xF1, 0x3C}));
    Netcode::NetworkWriter infect;
    Netcode::RemoteCalls::WriteArguments(infect, std::uint32_t{5}, std::uint32_t{300});
    // 5 fits one byte as it is, and the second id follows directly, in the order of the call's
    // parameters.
    EXPECT_EQ(infect.ToArray(), (std::vector<std::uint8_t>{0x05, 0xF1, 0x3C}));
}

TEST_F(ElectricStrikeTest, EveryHeroOfAnotherTeamGetsAControllerIncludingLateSpawnsAndTeamChanges) {
    Character::Hero* owner = Owner();
    Character::Hero* enemy = HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    // The record is kept, because the mate changes its team further down.
    PlayerData* mateRecord = Player(3, 1, Plain);
    Character::Hero* mate = HeroAt(mateRecord, {-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(ControllerOf(owner), nullptr);
    EXPECT_EQ(ControllerOf(mate), nullptr);
    ASSERT_NE(ControllerOf(enemy), nullptr);
    // Being a child of the hero, the controller moves with it.
    EXPECT_EQ(ControllerOf(enemy)->transform()->parent(), enemy->transform());
    EXPECT_EQ(ControllerOf(enemy)->State(), ElectricState::None);

    Character::Hero* lateEnemy = HeroAt(4, 2, Plain, {0.0f, 0.0f, 3.0f});
    Character::Hero* lateMate = HeroAt(5, 1, Plain, {0.0f, 0.0f, -3.0f});
    EXPECT_NE(ControllerOf(lateEnemy), nullptr);
    EXPECT_EQ(ControllerOf(lateMate), nullptr);

    // The change of team alone has to bring the controller, since the hero is not spawned again.
    mateRecord->SetTeamID(2);
    Step();
    EXPECT_NE(ControllerOf(mate), nullptr);
    // One that joins the owner's side keeps its controller, and is no longer a target.
    auto* enemyRecord = dynamic_cast<PlayerData*>(enemy->Character()->Data());
    ASSERT_NE(enemyRecord, nullptr);
    enemyRecord->SetTeamID(1);
    Step();
    EXPECT_NE(ControllerOf(enemy), nullptr);
    // The first enemy, the late enemy and the mate who changed sides: one each, and none twice.
    EXPECT_EQ(Controller::Spawned.size(), 3u);
}

TEST_F(ElectricStrikeTest, ATeamZeroOwnerCanStrikeEveryOtherHeroButNoneWithoutAController) {
    Character::Hero* owner = Owner(0);
    // Shares the owner's team number 0, but 0 stands for no team, so it is a target like any
    // other.
    Character::Hero* near = HeroAt(2, 0, Plain, {3.0f, 0.0f, 0.0f});
    Character::Hero* far = HeroAt(3, 2, Plain, {12.0f, 0.0f, 0.0f});
    ASSERT_NE(ControllerOf(near), nullptr);
    ASSERT_NE(ControllerOf(far), nullptr);

    Engine::Testing::LogCapture log;
    PressSuper(owner);
    EXPECT_EQ(ControllerOf(near)->Strikes(), 1);
    ASSERT_TRUE(StunOver(ControllerOf(near)));

    // Takes the nearest hero out of the choice without removing the hero. The next press has to
    // pass over it and take the one at 12 m, and must not give it a new controller.
    Engine::Object::DestroyImmediate(ControllerOf(near)->gameObject());
    Charge(owner);
    PressSuper(owner);
    EXPECT_EQ(ControllerOf(near), nullptr);
    // Exactly 1 also shows that the first strike did not jump the 9 m from the near hero to this
    // one.
    EXPECT_EQ(ControllerOf(far)->Strikes(), 1);
    ASSERT_TRUE(StunOver(ControllerOf(far)));

    // Now no hero has a controller left, so the press finds no target, keeps the full energy and
    // logs no error.
    Engine::Object::DestroyImmediate(ControllerOf(far)->gameObject());
    Charge(owner);
    PressSuper(owner);
    EXPECT_FLOAT_EQ(owner->Status()->Energy(), 100.0f) << "nobody to strike costs nothing";
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

struct StrikeRoleCase {
    bool host;
    bool botTarget;
};

class ElectricStrikeRoles : public ElectricStrikeTest,
                            public ::testing::WithParamInterface<StrikeRoleCase> {};

TEST_P(ElectricStrikeRoles, TheStrikeAndItsInfectionRunOncePerMachine) {
    if (GetParam().host) {
        BecomeHost();
    }
    // Makes sure that the role was really taken: only a host has a client running, through which
    // the effect could arrive a second time.
    ASSERT_EQ(Netcode::NetworkClient::active(), GetParam().host);
    Character::Hero* owner = Owner();
    Character::Hero* target =
        GetParam().botTarget ? BotAt(2, 2, {3.0f, 0.0f, 0.0f}) : HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    Character::Hero* mate = HeroAt(3, 2, Plain, {5.0f, 0.0f, 0.0f});
    ASSERT_NE(ControllerOf(target), nullptr);

    PressSuper(owner);
    std::set<const Character::Hero*> stunned;
    Watch(2.5f, stunned);
    // A host that ran the strike both as server and through its client call would count 2 here,
    // and so would the infected mate.
    EXPECT_EQ(ControllerOf(target)->Strikes(), 1);
    EXPECT_EQ(ControllerOf(mate)->Strikes(), 1);
    EXPECT_EQ(stunned, (std::set<const Character::Hero*>{target, mate}));
    EXPECT_LT(owner->Status()->Energy(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Machines, ElectricStrikeRoles,
                         ::testing::Values(StrikeRoleCase{false, false}, StrikeRoleCase{false, true},
                                           StrikeRoleCase{true, false}, StrikeRoleCase{true, true}));

TEST_F(ElectricStrikeTest, ClientCallsAreRefusedOnAServerAndAFailedLookupIsDropped) {
    Character::Hero* owner = Owner();
    Character::Hero* target = HeroAt(2, 2, Plain, {3.0f, 0.0f, 0.0f});
    ElectricStrike* strike = StrikeOf(owner);
    {
        // Has a block of its own, so that this capture is over before the next one starts.
        Engine::Testing::LogCapture log;
        strike->RpcStrike(NetIdOf(target));
        strike->RpcInfect(NetIdOf(target), NetIdOf(target));
        EXPECT_EQ(
            log.Messages(Engine::LogType::Error),
            (std::vector<std::string>{"RPC RpcStrike called on server.", "RPC RpcInfect called on server."}));
    }
    // As a host the calls are accepted, so what stops them from here on is the id that belongs to
    // no hero.
    BecomeHost();
    Engine::Testing::LogCapture log;
    // The unknown id is tried in both places; each call logs one error and strikes nobody. The
    // count of 0 also covers the calls refused above.
    strike->RpcInfect(NetIdOf(target), 99999);
    strike->RpcInfect(99999, NetIdOf(target));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    EXPECT_EQ(ControllerOf(target)->Strikes(), 0);
}

} // namespace
} // namespace Vorn::Gameplay::Super
