// Networked content from files: a scene's networked prop matched by its scene id, and a template named in
// a settings asset spawned by asset id.
#include "NetTestSupport.h"
#include "TestObjects.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netcode/SpawnRegistry.h"

#include <gtest/gtest.h>

namespace Netcode {
namespace {

using Testing::StepUntil;
using Testing::SyncedDerived;

// FNV-1a (64 bits) of "NetArena/7": the scene name, "/" and the prop's id in the file. A golden value: every
// build and machine must give the same id.
constexpr std::uint64_t PropSceneId = 5181107770260542381ull;

/// A designer value that is not synchronised: copies get it from the template or the scene file.
class Painted : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Painted")
public:
    std::string colour;
    static const Engine::FieldTable& DesignerFields() {
        // The name given here is the key under which scene and template files supply the value.
        static const auto table = Engine::FieldTable().Field("colour", &Painted::colour);
        return table;
    }
};

// The fixture registers component types and content paths before any file is read, and puts the
// shared ones back afterwards.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterNetcodeTypes();
        // SyncedDerived declares no designer fields of its own, so this table is attached to let
        // files set health and speed. It is static so that it outlives the fixture of any single
        // test.
        static const auto synced = Engine::FieldTable()
                                       .Field("health", &SyncedDerived::health)
                                       .Field("speed", &SyncedDerived::speed);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<SyncedDerived>(), synced);
        // Called for its effect, not its result: the type has to be known before a file names it.
        Engine::ComponentType::Of<Painted>();
        SpawnRegistry::Clear();
        // These paths are relative, so the tests depend on the directory they are started from.
        Engine::Resources::SetRoot("netcode/tests/data/Resources");
        Engine::SceneFiles::AddScene("NetArena", "netcode/tests/data/Scenes/NetArena.json");
    }
    void TearDown() override {
        client.Disconnect();
        // Only one test creates a manager; in the others this reference is empty and there is
        // nothing to stop.
        if (manager) {
            manager->StopHost();
        }
        SpawnRegistry::Clear();
        Engine::Resources::SetRoot("assets/Resources");
    }

    // Scene objects are found by scene id with an empty asset id, and copies of templates by scene
    // id 0 with their asset id. Returns null until the client holds a match, which lets StepUntil
    // poll it; entries whose object is already gone are skipped.
    NetworkIdentity* OnClient(std::uint64_t sceneId, const std::string& assetId) {
        for (const auto& [id, ref] : client.Spawned()) {
            if (ref && ref->sceneId() == sceneId && ref->assetId() == assetId) {
                return ref.Get();
            }
        }
        return nullptr;
    }

    Engine::Testing::EngineScope engine;
    Engine::Ref<NetworkManager> manager;
    NetworkClient client;
};

TEST_F(ContentTest, SceneIdsComeFromTheSceneNameAndTheObjectsIdInTheFile) {
    Engine::SceneManager::LoadScene("NetArena");
    auto* prop = Engine::GameObject::Find("Prop")->GetComponent<NetworkIdentity>();
    // Copied as a number because the second load replaces the object that prop points to.
    const std::uint64_t first = prop->sceneId();
    EXPECT_EQ(first, PropSceneId);
    // Another load (as on another machine) gives the same id.
    Engine::SceneManager::LoadScene("NetArena");
    EXPECT_EQ(Engine::GameObject::Find("Prop")->GetComponent<NetworkIdentity>()->sceneId(), first);
}

// NetArena is loaded first to show that a failed load leaves the current scene active, with one
// error naming the file, the object and the component.
TEST_F(ContentTest, ANetworkedObjectWithoutAnIdStopsTheLoad) {
    Engine::SceneManager::LoadScene("NetArena");
    Engine::SceneFiles::AddScene("NoId", "netcode/tests/data/Scenes/NoId.json");
    Engine::Testing::LogCapture log;
    Engine::SceneManager::LoadScene("NoId");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"netcode/tests/data/Scenes/NoId.json: Loose Netcode.NetworkIdentity: "
                                       "the object needs an id"});
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "NetArena");
}

// Follows content from file to client: the settings asset names a template, StartServer resolves
// and registers it, the scene change brings in the placed prop, and a spawned crate arrives by
// asset id.
TEST_F(ContentTest, AFileSceneAndASettingsAssetsTemplateReachTheClient) {
    auto* asset = Engine::Resources::Load<NetworkSettingsAsset>("Settings/Network");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->settings.serverTickRate, 60);
    EXPECT_EQ(asset->settings.defaultPort, 7000);
    EXPECT_EQ(asset->settings.logLevel, LogLevel::Error);
    ASSERT_EQ(asset->settings.spawnable.size(), 1u);

    auto* holder = Engine::GameObject::Create("Network");
    // ServerChangeScene below loads another scene, which would otherwise take the manager and its
    // server away with the old one.
    Engine::Object::DontDestroyOnLoad(holder);
    manager = holder->AddComponent<NetworkManager>();
    manager->settings = asset->settings;
    ASSERT_TRUE(manager->StartServer(0));
    EXPECT_NE(manager->settings.spawnable[0].resolved, nullptr);
    // Compares pointers: the registry must hold the very template that Resources returns for the
    // path, not a second load of it.
    EXPECT_EQ(SpawnRegistry::Find("crate"), Engine::Resources::Load<Engine::GameObject>("Prefabs/Crate"));

    ASSERT_TRUE(client.Connect("127.0.0.1", manager->server()->Port()));
    manager->ServerChangeScene("NetArena");
    ASSERT_TRUE(StepUntil([&] { return OnClient(PropSceneId, "") != nullptr; }));
    NetworkIdentity* prop = OnClient(PropSceneId, "");
    EXPECT_EQ(prop->GetComponent<SyncedDerived>()->health, 77);
    // The colour is not synchronised, so "blue" can only have come from the scene file.
    EXPECT_EQ(prop->GetComponent<Painted>()->colour, "blue");

    Engine::GameObject* crate = Engine::Instantiate(manager->settings.spawnable[0].resolved);
    // Written directly, without SetHealth: the object is not spawned yet, so the value travels
    // with its spawn and needs no dirty bit. It also differs from anything the copy could take
    // from the template.
    crate->GetComponent<SyncedDerived>()->health = 12;
    ASSERT_TRUE(manager->server()->Spawn(crate));
    ASSERT_TRUE(StepUntil([&] { return OnClient(0, "crate") != nullptr; }));
    NetworkIdentity* copy = OnClient(0, "crate");
    // Server and client share a process here, so this makes sure that the client built its own
    // object and did not find the server's.
    EXPECT_NE(copy->gameObject(), crate);
    EXPECT_EQ(copy->GetComponent<SyncedDerived>()->health, 12);  // synchronised
    EXPECT_EQ(copy->GetComponent<SyncedDerived>()->speed, 2.5f); // the template's, also synchronised
    EXPECT_EQ(copy->GetComponent<Painted>()->colour, "red");     // the template's designer value
}

} // namespace
} // namespace Netcode
