#pragma once
// A mode on its arena over loopback for the match's sounds and vibrations: the authority runs the mode
// with player "a" (team 1) and "b" (team 2), both heroes ready; client `a` joins either as a remote peer
// whose calls can be read off the wire or as the host's own client playing "a". Run from the repository
// root.

#include "engine/core/Find.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessages.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

class SoundMatchWorld : public ModeMatchWorld {
protected:
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }

    /// Loads the arena and starts the mode with both players' heroes ready.
    void StartMode(const std::string& scene, GameplayMode mode) {
        LoadArena(scene);
        Step();
        // As the server's own scene change would: the arena's networked objects are served.
        server.SpawnSceneObjects();
        ASSERT_TRUE(SceneData::HasInstanceCheck());
        const GameMode* found = FindMode(*SceneData::Inst()->gameplaySettings, mode);
        ASSERT_NE(found, nullptr);
        manager = Spawn<ModeManagerBase>(found->modeManagerPrefab.Get());
        ASSERT_NE(manager, nullptr);
        local = Player("a", 1, 1);
        other = Player("b", 2, 2);
        const auto ready = [](PlayerData* record) {
            Character::Hero* hero = HeroOf(record);
            return hero != nullptr && hero->IsReady();
        };
        ASSERT_TRUE(StepUntil(
            [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(local) && ready(other); },
            300));
    }
    void StartBrawl() { StartMode("BrawlArena", GameplayMode::Brawl); }

    /// Client `a` joins as the host's own client, its player playing "a".
    void HostPlaysLocal() {
        JoinAsHostsOwnClient(local);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(other->IsControlledLocally());
    }

    /// The copy of a scene component the authority holds (a test process holds the clients' too).
    template <class T>
    static T* ServerCopy() {
        for (T* candidate : Engine::FindObjectsOfType<T>()) {
            if (candidate->isServer()) {
                return candidate;
            }
        }
        return nullptr;
    }
    /// Client `a`'s copy of a component the authority serves.
    template <class T>
    T* CopyOnA(const T* served) {
        return served != nullptr ? CopyOn<T>(a, served->netId()) : nullptr;
    }

    /// Records the payloads of the named client call as client `a` receives them (the call itself then
    /// does not run there).
    void CaptureOnA(const std::string& call) {
        const std::int32_t hash = Netcode::RemoteCalls::Hash(call);
        a.RegisterHandler<Netcode::RpcMessage>(
            Engine::Action<Netcode::NetworkConnection&, Netcode::RpcMessage&>(
                [this, hash](Netcode::NetworkConnection&, Netcode::RpcMessage& message) {
                    if (message.functionHash == hash) {
                        captured.push_back(message.payload);
                    }
                }));
    }

    ModeManagerBase* manager = nullptr;
    PlayerData* local = nullptr;
    PlayerData* other = nullptr;
    std::vector<std::vector<std::uint8_t>> captured;
};

} // namespace Vorn::Gameplay::Testing
