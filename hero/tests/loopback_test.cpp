// A hero over loopback: the authority simulates it (ragdoll, status) while a client's copy only shows
// the replicated health and state; the client's own Jump taps, sent as input, revive it.

#include "HeroSandbox.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/SphereCollider.h"
#include "hero/DamageInfo.h"
#include "hero/RedirectDamageToHeroBodyPart.h"
#include "hero/WalkAction.h"
#include "netcode/NetworkConnection.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/NetworkInput.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;
using Testing::SandboxRecord;

// Runs a server and a client in one process and checks what crosses between them. SetUp spawns a
// hero on the server and waits until the client holds its copy, so a test can compare the
// simulated hero with the shown one. Damage enters through the authority's status handler and is
// read back from the copy's network character. Input goes the other way: virtual buttons feed a
// NetworkInput set up with the client's record, and the controller id ties it to the server's
// hero. The last test needs none of this input wiring and builds its own client.
class LocalPlayer : public Networking::INetworkPlayer {
public:
    Networking::IPlayerData* Data() const override { return data; }
    bool isLocalPlayer() const override { return true; }
    bool HasCharacter() const override { return true; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }
    // Null until SetUp finds the client's copy of the record, which must happen before the input
    // is set up with this player. Not owned.
    Networking::IPlayerData* data = nullptr;
};

class HeroLoopbackTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        ASSERT_TRUE(ConnectClient(client));
        // The authority routes the connection's input to its player's controller.
        record = SpawnRecord(0);
        auto* playerObject =
            Engine::GameObject::Create("PlayerObject")->AddComponent<Netcode::NetworkIdentity>();
        server.Connections()[0]->SetIdentity(playerObject);
        Networking::ServerInputManager::Init();
        // Every identity is answered with the one record, as there is a single player. The lambda
        // captures the fixture, so TearDown has to clear it.
        Networking::ServerInputManager::PlayerDataOf = [this](Netcode::NetworkIdentity&) { return record; };
        Networking::ServerInputManager::AssignController(record);
        // A zero id would also match a client record that has not received its id yet, and the
        // wait further down would end too early.
        ASSERT_NE(record->controllerId, 0);

        rules.selfRevivePerTap = 0.25f;
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        server.Spawn(object);
        // The hero gets the same id as the record, which is how input arriving for that player
        // finds this hero.
        character->SetControllerID(record->controllerId);
        character->SetControllerEnabled(true);
        authority = object->GetComponent<Hero>();
        // Waits for two things at once: the client's copy, looked up by the net id both sides
        // share, and the authority's own readiness.
        ASSERT_TRUE(FrameUntil([&] {
            Netcode::NetworkIdentity* copy =
                client.FindSpawned(authority->GetComponent<Netcode::NetworkIdentity>()->netId());
            shown = copy != nullptr ? copy->GetComponent<Hero>() : nullptr;
            return shown != nullptr && authority->IsReady();
        }));

        // The client sends its on-screen input once its copy of the record has the controller id.
        ASSERT_TRUE(FrameUntil([&] {
            // Both sides live in one process, so this list holds the server's record as well; the
            // pointer comparison leaves it out.
            for (SandboxRecord* copy : SandboxRecord::Spawned) {
                if (copy != record && copy->controllerId == record->controllerId) {
                    local.data = copy;
                }
            }
            return local.data != nullptr;
        }));
        input = Engine::GameObject::Create("LocalPlayer")->AddComponent<Networking::NetworkInput>();
        input->Setup(&local);
        input->OnStartLocalPlayer();
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] { client.Disconnect(); });
        // The hook is static and outlives the fixture it points into, so it must not survive into
        // the next test.
        Networking::ServerInputManager::PlayerDataOf = nullptr;
        // The tapping loop can end with the button still down, and button state is global.
        Engine::VirtualInput::Reset();
        HeroSandbox::TearDown();
    }

    Netcode::NetworkClient client;
    SandboxRecord* record = nullptr;
    Hero* authority = nullptr;
    Hero* shown = nullptr;
    LocalPlayer local;
    Networking::NetworkInput* input = nullptr;
};

TEST_F(HeroLoopbackTest, HitsKnockOutTheHeroAndTheClientsJumpTapsReviveIt) {
    EXPECT_TRUE(authority->IsActive());
    EXPECT_TRUE(authority->Body.IsBuilt());
    EXPECT_FALSE(shown->IsActive());
    EXPECT_FALSE(shown->Body.IsBuilt());
    EXPECT_EQ(shown->transform()->Find("physics"), nullptr);

    // The revive itself is watched: the walk would set the grounded hero on its feet in the same frame.
    authority->Movement.RemoveAction(authority->Movement.walking);
    StatusHandler* status = authority->Status();
    Networking::NetworkCharacter* seen = shown->Character();
    // 100 health less 40 leaves the 60 that the copy must show.
    status->AddDamage(DamageInfo(nullptr, DamageType::Magic, DamageFlags::None, 40.0f));
    ASSERT_TRUE(FrameUntil([&] { return seen->Health() == 60.0f; }));
    Run(0.2f);
    // 80 against the remaining 60 stops at 0, not at -20, as the check on the copy shows. The
    // authority changes state within the call, while the copy needs frames to hear of it.
    status->AddDamage(DamageInfo(nullptr, DamageType::Magic, DamageFlags::None, 80.0f));
    ASSERT_EQ(StateOf(authority), HeroState::Unconscious);
    ASSERT_TRUE(FrameUntil([&] { return seen->GetHealthState() == HealthState::Unconscious; }));
    EXPECT_EQ(seen->Health(), 0.0f);

    // Flipped on each poll, so presses and releases alternate and every second poll is a fresh
    // press. Holding the button would give only one.
    bool down = false;
    ASSERT_TRUE(FrameUntil(
        [&] {
            down = !down;
            if (down) {
                Engine::VirtualInput::SetButtonDown("jump");
            } else {
                Engine::VirtualInput::SetButtonUp("jump");
            }
            // Lets a frame pass with the button in its new position before the state is judged and
            // the next poll flips it back.
            Frame();
            return StateOf(authority) == HeroState::Fall;
        },
        400));
    ASSERT_TRUE(FrameUntil([&] { return seen->GetHealthState() == HealthState::Healthy; }));
    EXPECT_GE(seen->Health(), 99.0f);
}

// A process running the server beside a loopback client holds the client's copies too: a damage redirect
// on a copy goes with its colliders, as on a pure client, while the authority's keeps them.
TEST_F(HeroSandbox, ADamageRedirectOnALoopbackClientsCopyGoesWithItsColliders) {
    Netcode::NetworkClient client;
    ASSERT_TRUE(ConnectClient(client));
    Engine::GameObject* hatTemplate = Engine::GameObject::CreateTemplate("hat");
    hatTemplate->AddComponent<Netcode::NetworkIdentity>();
    Engine::GameObject* brim = Engine::GameObject::CreateTemplate("brim", hatTemplate->transform());
    brim->AddComponent<Engine::SphereCollider>();
    // Redirect and collider sit on a child, not on the root with the identity, so the removal has
    // to reach down the hierarchy.
    brim->AddComponent<RedirectDamageToHeroBodyPart>()->organ = PhysicsUtility::BodyOrgan::Head;
    ASSERT_TRUE(Netcode::SpawnRegistry::Register("hat", hatTemplate));
    Engine::GameObject* hat = Engine::Instantiate(hatTemplate);
    ASSERT_TRUE(server.Spawn(hat));
    const std::uint32_t netId = hat->GetComponent<Netcode::NetworkIdentity>()->netId();
    Netcode::NetworkIdentity* copy = nullptr;
    // The assignment inside the condition keeps the found copy for the checks below.
    ASSERT_TRUE(FrameUntil([&] { return (copy = client.FindSpawned(netId)) != nullptr; }));
    Frame();
    EXPECT_NE(hat->GetComponentInChildren<RedirectDamageToHeroBodyPart>(true), nullptr) << "the authority's";
    EXPECT_NE(hat->GetComponentInChildren<Engine::Collider>(true), nullptr);
    EXPECT_EQ(copy->GetComponentInChildren<RedirectDamageToHeroBodyPart>(true), nullptr) << "the copy's";
    EXPECT_EQ(copy->GetComponentInChildren<Engine::Collider>(true), nullptr);
    // The client is local to the test, so it disconnects here while the fixture's server is still
    // running.
    client.Disconnect();
}

} // namespace
} // namespace Vorn::Character
