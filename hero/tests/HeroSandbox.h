/*
 * Builds a hero scene for each test and moves it on frame by frame. SetUp registers the types,
 * clears state shared by the whole process and puts a record template and a hero template into the
 * spawn registry. SpawnRecord and SpawnHero then make the copies, the record first, because a hero
 * is tied to it by controller id. Time passes when Frame is called, directly or through Run,
 * FrameUntil and the spawning helper. Heroes put their questions to the installed SandboxMatch,
 * which answers from the fixture's fields and notes what they raise in lists the test can read.
 */
#pragma once
// A sandbox for heroes on the authority in one process: a listening server, a floor on "Environment",
// gravity (0, -21, 0), a 0.02 s step, ready player records served through a fake of the match's seams, and
// heroes copied from a character template whose input the test writes straight into their InputState.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "hero/IMatchForHero.h"
#include "hero/RagdollState.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "hero/SuperpowerMaker.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netcode/NetworkTime.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SpawnRegistry.h"
#include "netcode/SyncClass.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkObject.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/tests/FakeMatchSeams.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Character::Testing {

/// A player record with what the hero reads of it.
class SandboxRecord : public Networking::NetworkObject<SandboxRecord>, public Networking::IPlayerData {
    ENGINE_TYPE("Tests.SandboxRecord")
public:
    // The one field in the sync table below; the others are plain values that stay in this
    // process.
    std::uint8_t controllerId = 0;
    std::uint8_t teamId = 1;
    bool ready = true;
    float attack = 10.0f;
    std::map<std::string, std::string> data;
    /// A human's record names its networked player; held weakly, as the player goes with its link.
    bool bot = true;
    Engine::Ref<Engine::Behaviour> player;

    std::uint8_t ControllerId() const override { return controllerId; }
    // The bit 1 here must match the one Fields() gives the same member, or a change would be
    // marked under another field.
    void SetControllerId(std::uint8_t id) override { SetSyncVar<SandboxRecord>(controllerId, id, 1); }
    bool IsBot() const override { return bot; }
    // Follows the controller id, so controller 1 reads "p1"; take it after the id has been set.
    std::string PlayerID() const override { return "p" + std::to_string(controllerId); }
    std::uint32_t NetworkId() const override { return netId(); }
    std::uint8_t TeamID() const override { return teamId; }
    std::uint16_t Hitpoints() const override { return 100; }
    Networking::INetworkPlayer* NetPlayer() const override {
        // The cast gives null both for no player and for a behaviour that is not a network player.
        return dynamic_cast<Networking::INetworkPlayer*>(player.Get());
    }
    void SetIsConnected(bool) override {}
    void SetCharacterDestroyTimestamp(float) override {}
    // Both bases take part in this name, so the interface's call is passed on to the network
    // object explicitly.
    void NetworkDestroy() override { NetworkObject::NetworkDestroy(); }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields() {
        // Built at the first call and shared by all records from then on.
        static const auto table = Netcode::SyncClass().Field(&SandboxRecord::controllerId, 1);
        return table;
    }
};

/// One knock-out or kill raised to the match.
struct Raise {
    // Plain pointers that do not keep a record alive; compare them freely, but read through them
    // only while the record exists.
    Networking::IPlayerData* aggressor;
    Networking::IPlayerData* victim;
    std::uint8_t type;
};

// A fixture that overrides SetUp calls this one first, as it needs the templates and the server,
// and one that overrides TearDown calls this one last.
class HeroSandbox : public ::testing::Test {
protected:
    // Fifty frames make one second, and SetUp gives physics the same step.
    static constexpr float Step = 0.02f;

    /// The match as the hero sees it here: the sandbox's rules and records, knock-outs and kills noted,
    /// and the hub's events as class-wide events that a test raises itself.
    class SandboxMatch : public NoMatchForHero {
    public:
        using TookDamage = Engine::Event<Record*, Record*, std::uint16_t, std::uint8_t, std::uint8_t>;
        using Outcome = Engine::Event<Record*, Record*, std::uint8_t, std::uint8_t>;
        // These events are static and so outlive a test; ClearEvents runs in both SetUp and
        // TearDown to keep one test's listeners out of the next.
        static inline TookDamage OnPlayerTookDamage;
        static inline Outcome OnPlayerKnockedOut;
        static inline Outcome OnPlayerKilled;
        static inline Engine::ClassEvent<Networking::NetworkCharacter*, HealthState> OnHealthStateChange;
        static inline Engine::ClassEvent<Record*, std::uint8_t> OnPlayerTeamChanged;

        // The interface holds a pointer to this very object until the destructor resets it, which
        // is why copying is deleted.
        explicit SandboxMatch(HeroSandbox& sandbox) : sandbox_(sandbox) { IMatchForHero::Install(this); }
        ~SandboxMatch() override { IMatchForHero::Reset(); }
        SandboxMatch(const SandboxMatch&) = delete;
        SandboxMatch& operator=(const SandboxMatch&) = delete;

        static void ClearEvents() {
            OnPlayerTookDamage.Clear();
            OnPlayerKnockedOut.Clear();
            OnPlayerKilled.Clear();
            OnHealthStateChange.Clear();
            OnPlayerTeamChanged.Clear();
        }

        // Read afresh at each call, so a test may change the rules while heroes are running.
        std::optional<ModeRules> CurrentModeRules() override { return sandbox_.rules; }
        // The kind's name is ignored: heroes of different kinds get the same configuration.
        std::shared_ptr<Config> HeroConfig(const std::string&) override { return sandbox_.kindConfig; }
        bool IsReady(const Record& record) override {
            // This cast and those below are unchecked, so records that reach the match must be
            // SandboxRecords.
            return static_cast<const SandboxRecord&>(record).ready;
        }
        float AttackValue(const Record& record) override {
            return static_cast<const SandboxRecord&>(record).attack;
        }
        std::optional<std::string> Data(const Record& record, const std::string& key) override {
            const auto& data = static_cast<const SandboxRecord&>(record).data;
            auto found = data.find(key);
            // A missing key gives no value, which differs from a key that holds an empty string.
            return found != data.end() ? std::optional(found->second) : std::nullopt;
        }
        void RaiseOnPlayerKnockOut(Record* a, Record* v, std::uint8_t type, std::uint8_t) override {
            // Noted here and not passed on to OnPlayerKnockedOut, so listeners hear of it when the
            // test invokes that event. The last argument is dropped.
            sandbox_.knockOuts.push_back({a, v, type});
        }
        void RaiseOnPlayerKilled(Record* a, Record* v, std::uint8_t type, std::uint8_t) override {
            sandbox_.kills.push_back({a, v, type});
        }
        void Subscribe(IMatchEventListener& listener, MatchEvents events) override {
            Follow(listener, events, true);
        }
        void Unsubscribe(IMatchEventListener& listener) override {
            // The events that were asked for are not remembered, so None is passed and the
            // removing branch takes off all five handlers.
            Follow(listener, MatchEvents::None, false);
        }

    private:
        static void Follow(IMatchEventListener& listener, MatchEvents events, bool add) {
            using L = IMatchEventListener;
            // Handlers are bound anew at each call, both to add and to remove; removal depends on
            // two handlers bound to the same listener and method being equal.
            auto damage = TookDamage::Handler::Bind<&L::OnPlayerTookDamage>(&listener);
            auto knockedOut = Outcome::Handler::Bind<&L::OnPlayerKnockedOut>(&listener);
            auto killed = Outcome::Handler::Bind<&L::OnPlayerKilled>(&listener);
            auto state =
                Engine::Action<Networking::NetworkCharacter*, HealthState>::Bind<&L::OnHealthStateChange>(
                    &listener);
            auto team = Engine::Action<Record*, std::uint8_t>::Bind<&L::OnPlayerTeamChanged>(&listener);
            if (add) {
                // The events form a set of flags, so one call can sign a listener up for several
                // of them.
                if (Follows(events, MatchEvents::PlayerTookDamage)) {
                    OnPlayerTookDamage += damage;
                }
                if (Follows(events, MatchEvents::PlayerKnockedOut)) {
                    OnPlayerKnockedOut += knockedOut;
                }
                if (Follows(events, MatchEvents::PlayerKilled)) {
                    OnPlayerKilled += killed;
                }
                if (Follows(events, MatchEvents::HealthStateChange)) {
                    OnHealthStateChange += state;
                }
                if (Follows(events, MatchEvents::PlayerTeamChanged)) {
                    OnPlayerTeamChanged += team;
                }
            } else {
                OnPlayerTookDamage -= damage;
                OnPlayerKnockedOut -= knockedOut;
                OnPlayerKilled -= killed;
                OnHealthStateChange -= state;
                OnPlayerTeamChanged -= team;
            }
        }

        HeroSandbox& sandbox_;
    };

    void SetUp() override {
        // Types are registered before any resource is loaded, since the hero prefab further down
        // is made of them.
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        RegisterHeroTypes();
        Engine::Resources::SetRoot("assets/Resources");
        SandboxMatch::ClearEvents();
        Netcode::SpawnRegistry::Clear();
        // Each test measures the rest poses of its own templates (and repeated runs report a missing one
        // again).
        RigPreset::CachedPresets.clear();
        // The clock function captures this fixture, so TearDown replaces it before the fixture
        // goes.
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        // Static switches of the powers, put back here and again in TearDown, so a test may change
        // them without undoing it.
        Superpower::DisableEnergyCollection = false;
        SuperpowerMaker::spawner = {};
        Engine::Time::SetFixedDeltaTime(Step);
        Engine::Physics::SetGravity({0.0f, -21.0f, 0.0f});

        // The list is collected at each call, so records spawned later in the test are found too.
        match.records = [] {
            std::vector<Networking::IPlayerData*> live;
            for (SandboxRecord* record : SandboxRecord::Spawned) {
                live.push_back(record);
            }
            return live;
        };
        match.sceneSettings = true;

        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        // The box is 1 high and centred at -0.5, so its top lies at y = 0; it reaches 30 units
        // from the origin along x and z.
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});

        recordTemplate = Engine::GameObject::CreateTemplate("record");
        recordTemplate->AddComponent<Netcode::NetworkIdentity>();
        recordTemplate->AddComponent<SandboxRecord>();
        // The spawn registry was cleared above, so these names are free again in each test.
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("record", recordTemplate));
        heroTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_alien");
        ASSERT_NE(heroTemplate, nullptr);
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("hero", heroTemplate));
        // Port 0 lets the system pick a free port; ConnectClient asks the server which one it got.
        ASSERT_TRUE(server.Listen(0));
    }

    void TearDown() override {
        // The server goes first, while the registry and the clock it works with are still in
        // place. A derived fixture may have shut it down already, as the afterimage tests do.
        Engine::Debug::Guarded([&] { server.Shutdown(); });
        Netcode::SpawnRegistry::Clear();
        Netcode::RemoteCalls::Clear();
        SandboxMatch::ClearEvents();
        SuperpowerMaker::spawner = {};
        Superpower::DisableEnergyCollection = false;
        Netcode::NetworkTime::SetLocalClock({});
    }

    SandboxRecord* SpawnRecord(std::uint8_t controllerId, std::uint8_t team = 1) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* record = object->GetComponent<SandboxRecord>();
        // The team is not synced and is written before the spawn; the controller id follows after
        // it, as a change of a sync var.
        record->teamId = team;
        server.Spawn(object);
        record->SetControllerId(controllerId);
        return record;
    }

    /// A hero for the record, stepped until it is ready; its input is the test's to write.
    Hero* SpawnHero(SandboxRecord* record, bool expectReady = true) {
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        // Set before the spawn, so that network input does not overwrite what the test writes into
        // the input.
        character->IgnoreNetworkInput = true;
        server.Spawn(object);
        character->SetControllerID(record->controllerId);
        Hero* hero = object->GetComponent<Hero>();
        // At most 10 frames, 0.2 s. With expectReady false no frame is run, and the hero must
        // simply not be ready right after its spawn.
        for (int i = 0; i < 10 && expectReady && !hero->IsReady(); ++i) {
            Frame();
        }
        EXPECT_EQ(hero->IsReady(), expectReady);
        return hero;
    }

    Hero* SpawnHero(std::uint8_t controllerId, std::uint8_t team = 1) {
        return SpawnHero(SpawnRecord(controllerId, team));
    }

    void Frame(float seconds = Step) {
        // The network clock moves first, so code run inside the frame already sees the new time:
        // the first default frame runs at 100.02.
        clock += seconds;
        Engine::Application::Step(seconds);
    }
    /// Frames until `done` holds, at most `frames` of them; whether it held.
    template <class F>
    bool FrameUntil(F&& done, int frames = 500) {
        // The condition is tested before each frame, so one that holds already costs no time. The
        // default limit of 500 frames is 10 s, and the last frame gets its own test after the
        // loop.
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    /// Connects the client over loopback and frames until the server counts it as its one ready connection.
    bool ConnectClient(Netcode::NetworkClient& client) {
        // A refused connection returns at once without running frames. The size test guards the
        // access to the first connection, and it also means that a second client makes the wait
        // run out.
        return client.Connect("127.0.0.1", server.Port()) && FrameUntil([&] {
                   auto connections = server.Connections();
                   return client.isConnected() && connections.size() == 1 && connections[0]->isReady();
               });
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient just under 30 still gives 30
        // and not 29.
        const int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

    static HeroState StateOf(const Hero* hero) { return hero->Movement.ragdoll->State(); }

    // Declared first and therefore destroyed last, after the server and the match objects that
    // live on the engine.
    Engine::Testing::EngineScope engine;
    double clock = 100.0;
    Netcode::NetworkServer server;
    ModeRules rules;
    /// The configuration every hero reads as its kind's; none leaves each hero its default.
    std::shared_ptr<Lumio::Shared::Models::HeroConfig> kindConfig;
    std::vector<Raise> knockOuts;
    std::vector<Raise> kills;
    Networking::Testing::FakeMatchForNetplay match;
    // Declared after the rules and lists it refers to, so it is uninstalled before they are
    // destroyed.
    SandboxMatch heroMatch{*this};
    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* heroTemplate = nullptr;
};

} // namespace Vorn::Character::Testing
