// A throw by a human's hero asks that player's client, over loopback, to reset its input controls; a
// bot's throw asks nobody.

#include "HeroSandbox.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/LocalData.h"
#include "hero/RagdollExtraActions.h"
#include "hero/ThrowAction.h"
#include "netplay/InputMessage.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

class ThrowLoopbackTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        Game::LocalData::ResetCache();
        Game::LocalData::SetPlayerID("p1");
        playerTemplate = Engine::GameObject::CreateTemplate("Player");
        playerTemplate->AddComponent<Netcode::NetworkIdentity>();
        playerTemplate->AddComponent<Networking::NetworkInput>();
        playerTemplate->AddComponent<Networking::NetworkPlayer>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("player", playerTemplate));
        server.SetPlayerTemplate(playerTemplate);
        Networking::ServerInputManager::Init();
        match.onRoster = [](const std::string& id) { return id == "p1"; };
        client.addPlayerOnReady = true;
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        // A spawned player may not have its id yet, so the wait asks for both.
        ASSERT_TRUE(
            FrameUntil([&] { return ServerPlayer() != nullptr && ServerPlayer()->PlayerID() == "p1"; }));
    }
    void TearDown() override {
        // The client goes before the base class tears down the server it is linked to.
        Engine::Debug::Guarded([&] { client.Disconnect(); });
        Game::LocalData::SetPlayerID(std::nullopt);
        Game::LocalData::ResetCache();
        HeroSandbox::TearDown();
    }

    // Spawned can hold the client's copy of the player as well, hence the isServer test. Null
    // means the server has no player, which the second test waits for.
    static Networking::NetworkPlayer* ServerPlayer() {
        for (Networking::NetworkPlayer* player : Networking::NetworkPlayer::Spawned) {
            if (player->isServer()) {
                return player;
            }
        }
        return nullptr;
    }
    template <class F>
    bool FrameUntil(F&& done, int frames = 300) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    Netcode::NetworkClient client;
    Engine::GameObject* playerTemplate = nullptr;
    Networking::Testing::FakeClientGameUi ui;
    // An alias into ui, which must therefore be declared first.
    int& resets = ui.resets;
};

TEST_F(ThrowLoopbackTest, AHumansThrowResetsItsClientsInputAndABotsDoesNot) {
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human ? "a human" : "a bot");
        resets = 0;
        Testing::SandboxRecord* record = SpawnRecord(human ? 1 : 2);
        record->bot = !human;
        // Even a bot's record naming a networked player asks nothing of its client.
        record->player = ServerPlayer();
        Hero* hero = SpawnHero(record);
        RagdollExtraActions::Create(*hero, {"throw_objects"});
        ThrowAction* throwing = hero->Movement.GetAction<ThrowAction>();
        ASSERT_NE(throwing, nullptr);
        throwing->IsThrowing.SetValue(true);
        Run(0.2f);
        EXPECT_EQ(resets, human ? 1 : 0);
        throwing->StopThrowing();
        Engine::Object::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(ThrowLoopbackTest, AThrowAfterTheServerClosedItsClientAsksNobody) {
    // Input nobody handles closes the client's link, and its player goes with it.
    server.UnregisterHandler<Networking::InputMessage>();
    Testing::SandboxRecord* record = SpawnRecord(1);
    record->bot = false;
    record->player = ServerPlayer();
    Hero* hero = SpawnHero(record);
    RagdollExtraActions::Create(*hero, {"throw_objects"});
    // The press gives the client input to send, which now meets no handler.
    Engine::VirtualInput::SetButtonDown("jump");
    ASSERT_TRUE(FrameUntil([&] { return ServerPlayer() == nullptr && !client.isConnected(); }));
    Run(0.1f);
    // The record was given a player that has since gone, and it must read as null.
    EXPECT_EQ(record->NetPlayer(), nullptr);
    ThrowAction* throwing = hero->Movement.GetAction<ThrowAction>();
    ASSERT_NE(throwing, nullptr);
    throwing->IsThrowing.SetValue(true);
    Run(0.2f);
    EXPECT_EQ(resets, 0);
    throwing->StopThrowing();
    // Virtual input is static, so the press would otherwise outlast this test.
    Engine::VirtualInput::Reset();
}

} // namespace
} // namespace Vorn::Character
