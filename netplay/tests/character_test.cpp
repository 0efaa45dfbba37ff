// The networked character: vital values rounded and replicated with their events on both sides, the
// authority's input merge, and damage told once per machine.

#include "NetplayWorld.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkWriter.h"
#include "netplay/InputController.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::FakeHero;
using Testing::FakeRecord;
using Testing::Raised;
using HealthState = Character::HealthState;

// Holds one character twice: the authority's object and the copy spawned on client a, both in this
// process. The two sides report to the same match hooks, so each recorded event carries isServer
// to tell them apart.
class CharacterTest : public Testing::NetplayWorld {
protected:
    void SetUp() override {
        NetplayWorld::SetUp();
        Listen();
        Connect(a);
        // The hooks are in place before the spawn, so an event raised while spawning is recorded
        // too. Tests that count events clear the vectors first.
        match.energyChanged = [this](NetworkCharacter& who, std::uint8_t value, int delta) {
            energy.push_back({who.isServer(), value, delta});
        };
        match.healthChanged = [this](NetworkCharacter& who, std::uint16_t value, int delta) {
            health.push_back({who.isServer(), value, delta});
        };
        std::tie(character, copy) = SpawnSeenBy<NetworkCharacter>(characterTemplate, a);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use copy
        // without a null check.
        ASSERT_NE(copy, nullptr);
    }

    /// Runs until the client's copy shows the authority's state.
    void Sync() {
        // Clear dirty bits only say that the authority has written its changes out; the four steps
        // after that give the client time to receive and apply them.
        ASSERT_TRUE(StepUntil([&] { return character->syncVarDirtyBits() == 0; }));
        for (int i = 0; i < 4; ++i) {
            Step();
        }
    }
    // Picks one side's events and keeps their order, so index 0 is the first event that side
    // raised.
    std::vector<Raised> On(const std::vector<Raised>& all, bool authority) const {
        std::vector<Raised> picked;
        for (const Raised& r : all) {
            if (r.onServer == authority) {
                picked.push_back(r);
            }
        }
        return picked;
    }

    NetworkCharacter* character = nullptr;
    NetworkCharacter* copy = nullptr;
    std::vector<Raised> energy;
    std::vector<Raised> health;
};

// The authority keeps the clamped float, while the client gets a whole number: 42.5 goes to 42 and
// 43.5 to 44, since halves round to the even neighbour.
TEST_F(CharacterTest, EnergyIsClampedAndRoundedHalfToEven) {
    struct Case {
        float written;
        float exact;
        int replicated;
    };
    for (const Case& row :
         {Case{150.0f, 100.0f, 100}, Case{-5.0f, 0.0f, 0}, Case{42.5f, 42.5f, 42}, Case{43.5f, 43.5f, 44}}) {
        SCOPED_TRACE(row.written);
        character->SetEnergy(row.written);
        Sync();
        EXPECT_EQ(character->Energy(), row.exact);
        EXPECT_EQ(copy->Energy(), static_cast<float>(row.replicated));
    }
    character->SetEnergy(42.4f);
    Sync();
    // Drops the events of the step down to 42.4, so that only the next change is counted.
    energy.clear();
    character->SetEnergy(42.6f);
    Sync();
    ASSERT_EQ(On(energy, true).size(), 1u);
    // The delta is taken between rounded values: 42.4 is 42 and 42.6 is 43, giving 1 although the
    // float moved by only 0.2.
    EXPECT_EQ(On(energy, true)[0].delta, 1);
    ASSERT_EQ(On(energy, false).size(), 1u);
    EXPECT_EQ(On(energy, false)[0].value, 43);
    EXPECT_EQ(On(energy, false)[0].delta, 1);
}

TEST_F(CharacterTest, HealthKeepsItsExactValueOnTheAuthorityAndNeverWraps) {
    character->SetHealth(99.6f);
    Sync();
    EXPECT_FLOAT_EQ(character->Health(), 99.6f);
    EXPECT_EQ(copy->Health(), 100.0f);

    health.clear();
    character->SetHealth(-1.0f);
    Sync();
    // Unlike energy, health is not clamped on the authority. Only the replicated 16-bit value is
    // held at 0; a plain wrap would have shown the client 65535.
    EXPECT_EQ(character->Health(), -1.0f);
    EXPECT_EQ(copy->Health(), 0.0f);
    ASSERT_EQ(On(health, false).size(), 1u);
    // Measured from the rounded 100 that stood for 99.6, not from the exact value.
    EXPECT_EQ(On(health, false)[0].delta, -100);

    character->SetHealth(1.0e6f);
    Sync();
    // Saturates at the top of 16 bits; keeping just the low bits of 1000000 would have given
    // 16960.
    EXPECT_EQ(copy->Health(), 65535.0f);
}

TEST_F(CharacterTest, DeathEndsARevive) {
    character->SetHealthState(HealthState::Unconscious);
    character->SetIsBeingRevived(true);
    // Setting the same state again must leave a running revive alone; only the change to Dead
    // below ends it.
    character->SetHealthState(HealthState::Unconscious);
    EXPECT_TRUE(character->IsBeingRevived());
    character->SetHealthState(HealthState::Dead);
    EXPECT_FALSE(character->IsBeingRevived());
    Sync();
    EXPECT_EQ(copy->GetHealthState(), HealthState::Dead);
    EXPECT_FALSE(copy->IsBeingRevived());
}

TEST_F(CharacterTest, FullStateIsSevenBytes) {
    character->SetControllerID(3);
    character->SetEnergy(42.0f);
    character->SetStamina(7.0f);
    character->SetHealth(300.0f);
    character->SetHealthState(HealthState::Unconscious);
    character->SetIsBeingRevived(true);
    Netcode::NetworkWriter writer;
    character->OnSerialize(writer, true);
    // Full state carries no dirty mask, just the fields: controller 3, energy 42 (0x2A), stamina
    // 7, then health 300 as 0x012C with the low byte first. The last two bytes are the health
    // state and the revive flag. Changing the order or a width breaks the format for the reading
    // side.
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{0x03, 0x2A, 0x07, 0x2C, 0x01, 0x01, 0x01}));
}

class CharacterInputTest : public CharacterTest {
protected:
    // Send addresses controller 1, so that controller must exist and the character must be bound
    // to it and enabled before a test sends input.
    void SetUp() override {
        CharacterTest::SetUp();
        ServerInputManager::Init();
        ServerInputManager::CreateController(1);
        character->SetControllerID(1);
        character->SetControllerEnabled(true);
        Sync();
    }
    // Hands the message straight to the input manager without a network trip, so its effect can be
    // checked before the next Step. Move and aim default to zero, which still counts as a value
    // sent.
    void Send(PackedInput flags, Engine::Vector2 move = {}, Engine::Vector3 aim = {}) {
        InputMessage message;
        message.PackedDigital = flags;
        message.move = move;
        message.aim = aim;
        ServerInputManager::UpdateClientInput(1, message);
    }
    // Returns a reference to the hero's live state, so a test can take it once and watch later
    // messages change it.
    Input::InputState& HeroInput(NetworkCharacter* of) { return of->GetComponent<FakeHero>()->input; }
};

TEST_F(CharacterInputTest, AButtonHeldInAnyMessageOfAFrameIsHeldForTheFrame) {
    Send(PackedInput::Jump | PackedInput::Hit, {0.5f, -1.0f});
    // Within one frame buttons add up, so this empty message does not release Jump or Hit.
    // Movement is not merged: the latest vector, (0.25, 0), replaces the earlier one.
    Send(PackedInput::None, {0.25f, 0.0f});
    Input::InputState& input = HeroInput(character);
    EXPECT_TRUE(input.Jump.State());
    EXPECT_TRUE(input.Hit.State());
    EXPECT_EQ(input.move, Engine::Vector2(0.25f, 0.0f));
    // Step closes the frame; without it the next empty message would still be merged with the held
    // Jump.
    Step();
    Send(PackedInput::None);
    EXPECT_FALSE(input.Jump.State());
    // The client's copy of the hero never takes the input.
    EXPECT_FALSE(HeroInput(copy).Jump.State());
}

TEST_F(CharacterInputTest, AimFollowsOnlyTheAimFlags) {
    Input::InputState& input = HeroInput(character);
    Send(PackedInput::AimByteXZ, {}, {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(input.Aim.State());
    Step();
    // AimByte without the XZ flag neither holds Aim nor moves the vector: (0, 0, 1) is ignored and
    // the earlier (1, 0, 0) stays.
    Send(PackedInput::AimByte, {}, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(input.aim, Engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(input.Aim.State());
}

TEST_F(CharacterInputTest, InputIsIgnoredWithoutControlOrSceneSettings) {
    Input::InputState& input = HeroInput(character);
    Send(PackedInput::Jump | PackedInput::Dive, {1.0f, 0.0f});
    ASSERT_TRUE(input.Jump.State());
    // Taking control away clears held buttons and movement at once, without waiting for a frame,
    // so the hero does not keep acting on its last input.
    character->SetControllerEnabled(false);
    EXPECT_FALSE(input.Jump.State());
    EXPECT_FALSE(input.Dive.State());
    EXPECT_EQ(input.move, Engine::Vector2(0.0f, 0.0f));
    Step();
    Send(PackedInput::Jump);
    EXPECT_FALSE(input.Jump.State());

    character->SetControllerEnabled(true);
    character->IgnoreNetworkInput = true;
    Send(PackedInput::Jump);
    EXPECT_FALSE(input.Jump.State());

    character->IgnoreNetworkInput = false;
    match.sceneSettings = false;
    // The capture starts just before the last message, so the one expected warning can only come
    // from input sent without scene settings.
    Engine::Testing::LogCapture log;
    Send(PackedInput::Jump);
    EXPECT_FALSE(input.Jump.State());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"There is no Scene settings instance detected"});
}

TEST_F(CharacterTest, DamageIsRaisedOncePerMachine) {
    // Two heroes with their records: the aggressor on controller 2, the victim on 1.
    auto [victimRecord, victimRecordCopy] = SpawnSeenBy<FakeRecord>(recordTemplate, a);
    auto [aggressorRecord, aggressorRecordCopy] = SpawnSeenBy<FakeRecord>(recordTemplate, a);
    // Records and characters are matched by controller id: the hook is handed player data and
    // checks for 2 as the aggressor and 1 as the victim.
    victimRecord->SetControllerId(1);
    aggressorRecord->SetControllerId(2);
    auto [aggressor, aggressorCopy] = SpawnSeenBy<NetworkCharacter>(characterTemplate, a);
    character->SetControllerID(1);
    aggressor->SetControllerID(2);
    // The client checks the same ids when it raises the damage, so they have to reach its copies
    // before the hit.
    Sync();
    std::vector<std::pair<bool, int>> raised;
    match.tookDamage = [&](IPlayerData* by, IPlayerData* to, int value, std::uint8_t, std::uint8_t flags) {
        EXPECT_EQ(by->ControllerId(), 2);
        EXPECT_EQ(to->ControllerId(), 1);
        EXPECT_EQ(flags, 4);
        raised.emplace_back(Netcode::NetworkServer::Active() != nullptr && raised.empty(), value);
    };
    // The damage is cut to a whole number, not rounded: 12.7 arrives as 12. The final 4 is the
    // flags value the hook expects.
    DamageReport report{aggressor->GetComponent<FakeHero>(), 12.7f, 3, 4};
    character->GetComponent<FakeHero>()->damaged.Invoke(report);
    // The dedicated authority raised it at once; the client raises it from the call.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].second, 12);
    ASSERT_TRUE(StepUntil([&] { return raised.size() == 2; }, 200));
    EXPECT_EQ(raised[1].second, 12);
    // Waiting for a count of two would miss a late third event, so ten more frames run before the
    // count is checked again.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(CharacterTest, ChatLinesReachClients) {
    std::vector<std::string> said;
    copy->OnChatSaid.Add([&](std::string id) { said.push_back(id); });
    // This listener is there to stay silent: if the authority raised the line on its own object as
    // well, "authority:#GoodGame" would show up in the list.
    character->OnChatSaid.Add([&](std::string id) { said.push_back("authority:" + id); });
    character->CallRpcChatSay("#GoodGame");
    ASSERT_TRUE(StepUntil([&] { return !said.empty(); }, 200));
    EXPECT_EQ(said, std::vector<std::string>{"#GoodGame"});
}

class HostCharacterTest : public Testing::NetplayWorld {};

TEST_F(HostCharacterTest, AHostRaisesDamageOnce) {
    Listen();
    // The host is authority and client at once, so one character object plays both roles and could
    // raise the same hit twice.
    ASSERT_TRUE(a.ConnectHost(server));
    auto spawn = [&](const Engine::GameObject* original) {
        Engine::GameObject* object = Engine::Instantiate(original);
        server.Spawn(object);
        return object;
    };
    spawn(recordTemplate)->GetComponent<FakeRecord>()->SetControllerId(1);
    spawn(recordTemplate)->GetComponent<FakeRecord>()->SetControllerId(2);
    auto* victim = spawn(characterTemplate)->GetComponent<NetworkCharacter>();
    auto* aggressor = spawn(characterTemplate)->GetComponent<NetworkCharacter>();
    victim->SetControllerID(1);
    aggressor->SetControllerID(2);
    int raised = 0;
    match.tookDamage = [&](IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t) { ++raised; };
    victim->GetComponent<FakeHero>()->damaged.Invoke(
        DamageReport{aggressor->GetComponent<FakeHero>(), 5.0f, 3, 0});
    // A host does not raise the damage at once as a dedicated authority does. It waits for the
    // call to come back to its own client, which keeps the total at one.
    EXPECT_EQ(raised, 0);
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace Vorn::Networking
