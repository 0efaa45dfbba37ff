// Paint explosions and pure clients' colliders: the explosion's client call on the wire, where it is
// painted (once on a host, by the server and by each client on a dedicated one), nothing outside an Active
// match, an aggressor a client does not know; heroes getting body-part colliders from their ragdoll preset
// and props getting theirs back, only on a pure client.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkTransform.h"
#include "paint/grid/PaintClientColliderManager.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintSplatsManager.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;

// The same path is given to the manager as its explosion resource and used by Shown as the key of
// the pool, so both sides have to go on using this one constant.
constexpr const char* ExplosionLook = "Prefabs/Paint/Splats/PaintSplatExplosion";

// Adds nothing to its base but a type name of its own. Mode gives it a status, and that status is
// what the tests vary.
class ExplosionStatusOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.ExplosionStatusOnly")
};

class PaintExplosionTest : public Weapons::Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The command line is set through a static call and so outlives the test's world. TearDown
        // empties it again before the base class takes the world down.
        Engine::Application::SetCommandLine({"vorn-client"});
    }
    void TearDown() override {
        Engine::Application::SetCommandLine({});
        WeaponWorld::TearDown();
    }
    /// A grid of points around the origin and its manager.
    static void Grids() {
        // Seven by seven points, one unit apart at height 0, which makes 49 nodes from (-3, 0, -3)
        // to (3, 0, 3).
        std::vector<Vector3> points;
        for (int x = -3; x <= 3; ++x) {
            for (int z = -3; z <= 3; ++z) {
                points.push_back({static_cast<float>(x), 0, static_cast<float>(z)});
            }
        }
        Gameplay::Testing::GridOf(1, std::move(points));
        Engine::GameObject::Create("paint")->AddComponent<PaintGridManager>();
    }
    ExplosionStatusOnly* Mode(MatchStatus status) {
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* mode = object->AddComponent<ExplosionStatusOnly>();
        // The component is switched off before its status is written, and no test here spawns this
        // object on the server. The status is set directly on the component.
        mode->SetEnabled(false);
        mode->SetMatchStatus(status);
        return mode;
    }
    PaintSplatsManager* Splats() {
        Engine::GameObject* object = Engine::GameObject::Create("splats");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* manager = object->AddComponent<PaintSplatsManager>();
        // The list has a single entry, so there is only one look an explosion can show and Shown
        // needs to count only that pool.
        manager->explosions = {Presentation::SplatExplosionResource(ExplosionLook)};
        // Spawned and stepped once before it is handed out, so callers get a manager that is
        // already on the network. A host must therefore exist before this is called if its client
        // is to see the spawn.
        server.Spawn(object);
        Step();
        return manager;
    }
    // Counts the live instances in the look's pool. A pool that was never created counts as 0, so
    // "nothing shown" needs no case of its own in the tests.
    static std::size_t Shown() {
        auto& pools = Weapons::ResourceObjectsPool::Inst()->Pools;
        const auto found = pools.find(ExplosionLook);
        return found == pools.end() ? 0 : found->second->Spawned.size();
    }
};

TEST_F(PaintExplosionTest, TheClientCallCarriesTheRecordsIdAndThePointRadiusAndDurationAsPlainFloats) {
    Netcode::NetworkWriter writer;
    PaintSplatsManager::WriteExplosion(writer, 7, {1, 2, 3}, 5, 0.15f);
    const auto span = writer.ToSpan();
    // The layout is 1 + 5 * 4 = 21 bytes: the id 7 takes one byte, then x, y, z, radius and
    // duration follow as four-byte little-endian floats. For example 1 is 00 00 80 3f, the radius
    // 5 is 00 00 a0 40 and 0.15 is 9a 99 19 3e. Changing the order or a type here changes what
    // clients read.
    EXPECT_EQ(std::vector<std::uint8_t>(span.begin(), span.end()),
              (std::vector<std::uint8_t>{0x07, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,
                                         0x40, 0x40, 0x00, 0x00, 0xa0, 0x40, 0x9a, 0x99, 0x19, 0x3e}));
    EXPECT_EQ(PaintSplatsManager::ExplosionChannel, 0) << "the reliable channel: every client must paint it";
}

TEST_F(PaintExplosionTest, AnExplosionPaintsAndShowsOnlyWhileTheMatchIsActive) {
    struct Case {
        const char* name;
        bool host;
        MatchStatus status;
        bool painted;
    };
    for (const Case& c : {Case{"dedicated, Preparation", false, MatchStatus::Preparation, false},
                          Case{"dedicated, Finished", false, MatchStatus::Finished, false},
                          Case{"dedicated, Active", false, MatchStatus::Active, true},
                          Case{"host, Preparation", true, MatchStatus::Preparation, false},
                          Case{"host, Active", true, MatchStatus::Active, true}}) {
        SCOPED_TRACE(c.name);
        Grids();
        ExplosionStatusOnly* mode = Mode(c.status);
        // Becoming host comes before Splats, so that the manager's spawn also reaches the host's
        // own client, through which the explosion is shown.
        if (c.host) {
            BecomeHost();
        }
        PaintSplatsManager* splats = Splats();
        PlayerData* aggressor = Player(1, 1, "h_dragon");
        // The centre is 0.2 above the grid's plane and the radius is 2, so several nodes lie well
        // within reach: (1, 0, 0) is about 1.02 away. A count of zero is then not for want of
        // nodes near the explosion.
        splats->Explosion(*aggressor, {0, 0.2f, 0}, 2, 0.15f);
        // The counts are read only after two steps, which leaves time for a client call to arrive
        // and for work put off to a later frame.
        Step();
        Step();
        EXPECT_EQ(PaintGridManager::GetTotalNodeCountByControllerId(1) > 0, c.painted);
        EXPECT_EQ(Shown(), c.painted ? 1u : 0u) << "shown once, on a host through its own client";
        // Each case on a world of its own.
        Engine::Object::DestroyImmediate(splats->gameObject());
        Engine::Object::DestroyImmediate(mode->gameObject());
        // The fixture is restarted by hand between cases. The loop body must end with SetUp,
        // because the framework calls TearDown once more after the test and needs a world to take
        // down.
        TearDown();
        SetUp();
    }
}

TEST_F(PaintExplosionTest, AClientSkipsAnExplosionOfAnAggressorItCannotFindAndLogsIt) {
    Grids();
    Mode(MatchStatus::Active);
    BecomeHost();
    PaintSplatsManager* splats = Splats();
    Engine::Testing::LogCapture log;
    // The client's side is called directly with a bare id. Explosion takes a PlayerData, so going
    // through it could not produce an id without a record.
    splats->RpcExplosion(4242, {0, 0, 0}, 2, 0.15f);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"A paint explosion of an unknown player record 4242 is skipped"});
    // Taking team 0's nodes from the total leaves those held by other teams. With the grid of 49
    // an untouched result is 49 - 49 = 0, and the check does not depend on the grid's size.
    EXPECT_EQ(PaintGridManager::GetTotalNodeCount() - PaintGridManager::GetTotalNodeCountByTeamId(0), 0);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(PaintExplosionTest, OnlyTheAuthorityStartsAnExplosion) {
    // With the server shut down this process has no authority, so the call has to end in a warning
    // instead of an explosion.
    server.Shutdown();
    auto* splats = Engine::GameObject::Create("splats")->AddComponent<PaintSplatsManager>();
    PlayerData* record = Record();
    Engine::Testing::LogCapture log;
    splats->Explosion(*record, {}, 1, 0.1f);
    // This has to be an ASSERT, since the next line indexes the first message and would read past
    // the end of an empty list.
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("called on client"), std::string::npos);
}

class ClientColliderTest : public Weapons::Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        Engine::Application::SetCommandLine({"vorn-client"});
    }
    void TearDown() override {
        // The client is disconnected while the world still exists, and only then does the base
        // class take the world down.
        pure.Disconnect();
        Engine::Application::SetCommandLine({});
        WeaponWorld::TearDown();
    }
    /// This process as a pure client: no server, a client on its way to a remote one.
    void PureClient() {
        // The server goes first: while one runs in this process the manager takes it for the
        // server's side and removes itself, as the last test shows.
        server.Shutdown();
        // The connection only has to be under way. The client counts as active straight after
        // Connect, with no step between, and no test here waits for an answer. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(pure.Connect("127.0.0.1", 9));
        ASSERT_TRUE(Netcode::NetworkClient::active());
    }
    /// A hero copy that joins the heroes' registry, as a spawned one does at the end of its start-up.
    static Character::Hero* Hero(const Vector3& at) {
        const auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_dragon");
        EXPECT_NE(original, nullptr);
        auto* hero =
            Engine::Instantiate(original, at, Engine::Quaternion::identity)->GetComponent<Character::Hero>();
        hero->Initialize();
        return hero;
    }
    /// The sphere and capsule colliders on the hero's render bones.
    static int BoneColliders(const Character::Hero* hero, bool* anyTrigger = nullptr) {
        const auto bones = Character::HeroRenderBones::Of(*hero);
        EXPECT_TRUE(bones.has_value());
        int count = 0;
        // Without bones the loop runs over a value-initialised All, whose entries, if it has any,
        // are null and skipped. The function then returns 0 after the failed expectation instead
        // of reading an empty optional.
        for (Engine::Transform* bone : bones ? bones->All : decltype(bones->All){}) {
            if (bone == nullptr) {
                continue;
            }
            for (Engine::Collider* collider : bone->gameObject()->GetComponents<Engine::Collider>()) {
                if (dynamic_cast<Engine::SphereCollider*>(collider) != nullptr ||
                    dynamic_cast<Engine::CapsuleCollider*>(collider) != nullptr) {
                    ++count;
                    // The flag is only ever raised, so the caller must start it at false. It
                    // covers every sphere or capsule on the bones, including those the hero had
                    // before the manager came.
                    if (anyTrigger != nullptr && collider->isTrigger()) {
                        *anyTrigger = true;
                    }
                }
            }
        }
        return count;
    }
    static PaintClientColliderManager* Manager(bool triggers = false) {
        auto* manager = Engine::GameObject::Create("colliders")->AddComponent<PaintClientColliderManager>();
        // The choice is made before the caller's next Step, so it is in place when the manager
        // first handles heroes.
        manager->setHeroCollidersAsTriggers = triggers;
        return manager;
    }
    // The box is switched off and sits on an inactive child, so it can only be restored by a
    // search that includes inactive objects and then enables the collider itself. The returned
    // replicator carries the disableColliders flag.
    static Networking::NetworkTransform* Prop(Engine::BoxCollider** collider) {
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->AddComponent<Netcode::NetworkIdentity>();
        Engine::GameObject* child = Engine::GameObject::Create("lid");
        child->transform()->SetParent(object->transform());
        *collider = child->AddComponent<Engine::BoxCollider>();
        (*collider)->SetEnabled(false);
        child->SetActive(false);
        return object->AddComponent<Networking::NetworkTransform>();
    }

    Netcode::NetworkClient pure;
};

TEST_F(ClientColliderTest, APureClientsHeroesGetBodyPartCollidersBeforeAndAfterTheManagerStarts) {
    PureClient();
    for (const bool triggers : {false, true}) {
        SCOPED_TRACE(triggers ? "as triggers" : "solid");
        Character::Hero* early = Hero({0, 0, 0});
        // Colliders already on the prefab are subtracted from each count. The same baseline serves
        // the later hero, because both are copies of one prefab.
        const int before = BoneColliders(early);
        PaintClientColliderManager* manager = Manager(triggers);
        Step();
        bool anyTrigger = false;
        EXPECT_EQ(BoneColliders(early, &anyTrigger) - before, 12) << "one per body part of the preset";
        EXPECT_EQ(anyTrigger, triggers);
        Character::Hero* late = Hero({3, 0, 0});
        Step();
        EXPECT_EQ(BoneColliders(late) - before, 12) << "a hero spawned later is handled as it comes";
        // Each round removes its manager and heroes. A manager left over from the "solid" round
        // would also act on the heroes of the "as triggers" round.
        Engine::Object::DestroyImmediate(manager->gameObject());
        Engine::Object::DestroyImmediate(early->gameObject());
        Engine::Object::DestroyImmediate(late->gameObject());
    }
}

TEST_F(ClientColliderTest, APureClientsPropsGetTheirCollidersBackButAHerosAreLeftAlone) {
    PureClient();
    Engine::BoxCollider* lid = nullptr;
    Networking::NetworkTransform* crate = Prop(&lid);
    Character::Hero* hero = Hero({0, 0, 0});
    auto* carried = hero->GetComponent<Networking::NetworkTransform>();
    ASSERT_NE(carried, nullptr);
    // The hero's flag is recorded instead of assumed, so the test asks only that it does not
    // change, whatever the prefab sets.
    const bool heroFlag = carried->disableColliders;
    Manager();
    Step();
    EXPECT_FALSE(crate->disableColliders);
    EXPECT_TRUE(lid->enabled()) << "inactive ones included";
    EXPECT_EQ(carried->disableColliders, heroFlag);
}

TEST_F(ClientColliderTest, APropWhoseReplicatorLeavesItsCollidersAloneKeepsThemAsTheyAre) {
    PureClient();
    // As a paint weapon's: the parts' colliders are set for the client by the weapon's own controllers.
    Engine::BoxCollider* swimBody = nullptr;
    Networking::NetworkTransform* weapon = Prop(&swimBody);
    // The flag is cleared before the manager exists. This is the one difference from the crate of
    // the test above, and it decides whether the box is enabled again.
    weapon->disableColliders = false;
    Manager();
    Step();
    EXPECT_FALSE(swimBody->enabled());
}

TEST_F(ClientColliderTest, WhereTheServerRunsTheManagerRemovesItselfAndTouchesNothing) {
    Character::Hero* hero = HeroAt(1, 1, "h_dragon", {0, 0, 0});
    const int before = BoneColliders(hero);
    // A Ref is held in place of a raw pointer because the component destroys itself during the
    // steps. The Ref then tests as false, where a raw pointer would dangle.
    const Engine::Ref<PaintClientColliderManager> manager(Manager());
    Step();
    Step();
    EXPECT_FALSE(manager);
    EXPECT_EQ(BoneColliders(hero), before);
}

} // namespace
} // namespace Vorn::Gameplay::Painting
