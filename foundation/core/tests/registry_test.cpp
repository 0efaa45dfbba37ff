#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "foundation/core/ModuleBase.h"
#include "foundation/core/MonoSpawnable.h"
#include "foundation/core/ObjectContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;

struct Owner {};

class Module : public ModuleBase<Owner> {
public:
    int initialised = 0;

protected:
    void OnInitialize() override { ++initialised; }
};

TEST(ModuleTest, SetUpStoresTheManagerAndRunsTheHookEvenForNull) {
    Owner owner;
    Module module;
    module.SetUp(nullptr);
    EXPECT_EQ(module.initialised, 1);
    EXPECT_FALSE(module.IsInitialized());
    module.SetUp(&owner);
    EXPECT_TRUE(module.IsInitialized());
    module.Destroy();
    EXPECT_EQ(module.Manager(), &owner);
}

class Crate : public MonoSpawnable<Crate> {
    ENGINE_TYPE("Tests.Crate")
public:
    int initialised = 0;
    bool deferRegistration = false;

protected:
    void OnInitialized() override { ++initialised; }
    void Awake() override {
        if (!deferRegistration) {
            MonoSpawnable<Crate>::Awake();
        }
    }
};

class SpawnableTest : public ::testing::Test {
protected:
    SpawnableTest() {
        Crate::OnSpawned += spawned;
        Crate::OnDestroyed += destroyed;
    }
    ~SpawnableTest() override {
        Crate::OnSpawned -= spawned;
        Crate::OnDestroyed -= destroyed;
    }
    Engine::Testing::EngineScope engine;
    std::vector<std::string> events;
    Engine::Action<Crate*> spawned = [this](Crate* c) { events.push_back("+" + c->name()); };
    Engine::Action<Crate*> destroyed = [this](Crate* c) {
        events.push_back("-" + c->name() + (c->IsBeingDestroyed() ? "" : "?"));
    };
};

TEST_F(SpawnableTest, RegistersOnceAndLeavesBeforeTheDepartureEvent) {
    auto* crate = GameObject::Create("A")->AddComponent<Crate>();
    crate->Initialize();
    EXPECT_EQ(Crate::Spawned.size(), 1u);
    EXPECT_EQ(crate->initialised, 1);
    std::size_t countDuringDeparture = 99;
    Engine::Action<Crate*> probe = [&countDuringDeparture](Crate*) {
        countDuringDeparture = Crate::Spawned.size();
    };
    Crate::OnDestroyed += probe;
    Engine::Object::DestroyImmediate(crate->gameObject());
    Crate::OnDestroyed -= probe;
    EXPECT_EQ(countDuringDeparture, 0u);
    EXPECT_THAT(events, ElementsAre("+A", "-A"));
}

TEST_F(SpawnableTest, AThrowingArrivalHandlerIsLoggedAndTheRegistrationStands) {
    Engine::Testing::LogCapture log;
    Engine::Action<Crate*> thrower = [](Crate*) { throw std::runtime_error("handler failed"); };
    Crate::OnSpawned += thrower;
    GameObject::Create("B")->AddComponent<Crate>();
    Crate::OnSpawned -= thrower;
    EXPECT_EQ(Crate::Spawned.size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("handler failed"));
}

TEST_F(SpawnableTest, DestroyingAnUnregisteredSpawnableStillAnnouncesIt) {
    auto* object = GameObject::Create("C");
    object->SetActive(false);
    auto* crate = object->AddComponent<Crate>();
    crate->deferRegistration = true;
    object->SetActive(true);
    EXPECT_TRUE(Crate::Spawned.empty());
    Engine::Object::DestroyImmediate(object);
    EXPECT_THAT(events, ElementsAre("-C"));
}

TEST_F(SpawnableTest, ContainerKeysByTransformId) {
    ObjectContainer<Engine::Component> container;
    auto* object = GameObject::Create("D");
    auto* first = object->AddComponent<Crate>();
    auto* second = object->AddComponent<Crate>();
    container.Add(first);
    container.Add(first);
    container.Add(second);
    EXPECT_EQ(container.Items.size(), 1u);
    EXPECT_EQ(container.ItemsList.size(), 1u);
    EXPECT_EQ(container.Find(object->transform()), first);
    container.Remove(second); // never added: only the entry under its transform's id goes
    EXPECT_TRUE(container.Items.empty());
    EXPECT_EQ(container.ItemsList.size(), 1u);
}

} // namespace
} // namespace SharedUtility
