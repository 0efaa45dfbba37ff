// A crown's life on the authority: where a free crown comes to rest or is destroyed, who may take it by
// touching it, how it hangs on the wearer and falls when the wearer is knocked out or killed, what the
// owner change tells its listeners, and its bytes on the wire.

#include "CrownWorld.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Bytes = std::vector<std::uint8_t>;
using HealthState = Character::HealthState;

class CrownObjectTest : public Testing::CrownWorld {};

// Each row spawns one crown and lets it settle. A kept crown must move only vertically, to 1.2 m
// above the floor, whose top is at y 0.
TEST_F(CrownObjectTest, AFreeCrownRestsAboveWalkableGroundOrIsDestroyed) {
    struct Case {
        const char* name;
        Engine::Vector3 at;
        bool kept;
    };
    // The walkable box spans x -10 to 20, y -1 to 5 and z -10 to 10. The rows at z 10.4 and 10.6
    // both have floor below, as it reaches z 11, so only the distance from the box separates them:
    // 0.4 is accepted and 0.6 is not. The pit row is the reverse, inside the box but past the
    // floor's edge at x 10.
    const std::vector<Case> cases{
        {"above the floor", {2.0f, 4.0f, 3.0f}, true},
        {"just outside the walkable box, within the margin", {2.0f, 3.4f, 10.4f}, true},
        {"beyond the margin", {2.0f, 3.0f, 10.6f}, false},
        {"above the pit", {PitX, 2.0f, 0.0f}, false},
        {"above the walkable box", {2.0f, 5.6f, 0.0f}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CrownObject* crown = Crown(row.at);
        Frames(2);
        ASSERT_EQ(CrownObject::Spawned.size(), row.kept ? 1u : 0u);
        if (row.kept) {
            const Engine::Vector3 rest = crown->transform()->position();
            EXPECT_NEAR(rest.x, row.at.x, 1e-4f);
            EXPECT_NEAR(rest.y, 1.2f, 1e-4f);
            EXPECT_NEAR(rest.z, row.at.z, 1e-4f);
            EXPECT_TRUE(crown->Trigger()->enabled());
            EXPECT_EQ(crown->OwnerId(), 0u);
            // The next row counts the spawned crowns, so this one has to be gone first.
            crown->NetworkDestroy();
            Frames(1);
        }
    }
}

// The crown under test is never handed over by a call: the hero's head part is moved onto it and
// the physics frames do the rest.
TEST_F(CrownObjectTest, OnlyAHealthyHeroWithoutACrownTakesOneByTouchingIt) {
    struct Case {
        const char* name;
        HealthState state;
        bool wearsAnother;
        bool takes;
    };
    const std::vector<Case> cases{
        {"healthy", HealthState::Healthy, false, true},
        {"knocked out", HealthState::Unconscious, false, false},
        {"dead", HealthState::Dead, false, false},
        {"already wearing a crown", HealthState::Healthy, true, false},
    };
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Heroes of earlier rows stay in the world, so each row needs a controller id of its own.
        Body body = Hero(controller++, -5.0f);
        CrownObject* other = row.wearsAnother ? Crown({-8.0f, 2.0f, -8.0f}) : nullptr;
        CrownObject* crown = Crown({0.0f, 3.0f, 0.0f});
        Frames(3);
        // The other crown is given directly, far from the one under test, so that only the second
        // take depends on touch.
        if (other != nullptr) {
            other->SetOwner(body.hero);
            ASSERT_EQ(other->OwnerId(), body.record->netId());
        }
        // The state is set before the head moves, so the first contact already sees it.
        body.character->SetHealthState(row.state);
        MoveHead(body, crown->transform()->position());
        Frames(3);
        EXPECT_EQ(crown->OwnerId(), row.takes ? body.record->netId() : 0u);
        // The trigger is on exactly while the crown is free, which keeps a worn crown from being
        // touched by others.
        EXPECT_EQ(crown->Trigger()->enabled(), !row.takes);
        // Whatever happened, the hero leaves and the crowns go.
        MoveHead(body, {-5.0f, 1.6f, 0.0f});
        // Iterates over a copy, because destroying a crown may change the live list.
        for (CrownObject* live : std::vector(CrownObject::Spawned)) {
            live->NetworkDestroy();
        }
        Frames(2);
    }
}

// One take must show up in the transform, the mode's event and the skins' event alike.
TEST_F(CrownObjectTest, AWornCrownHangsOnTheHeadAndTellsItsListeners) {
    Body body = Hero(1, -5.0f);
    CrownObject* crown = Crown({0.0f, 3.0f, 0.0f});
    crown->headLocalRotation = {0.0f, 90.0f, 0.0f};
    Frames(2);
    std::vector<std::pair<PlayerData*, PlayerData*>> changes;
    CrownModeEvents::OnCrownOwnerChanged.Add(
        [&](PlayerData* owner, PlayerData* old, CrownObject*) { changes.emplace_back(owner, old); });
    int skinChanges = 0;
    Character::CrownWearers::OnCrownOwnerChanged.Add([&] { ++skinChanges; });

    crown->SetOwner(body.hero);
    EXPECT_EQ(crown->transform()->parent(), body.headBone);
    const Engine::Vector3 local = crown->transform()->localPosition();
    // The crown sits 1 m above the head bone in the bone's own space, turned by the rotation set
    // above.
    EXPECT_NEAR(local.y, 1.0f, 1e-5f);
    EXPECT_NEAR(crown->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(crown->Trigger()->enabled());
    // The listener gets the new owner first and the old one second; a first take has no old owner.
    EXPECT_EQ(changes, (std::vector<std::pair<PlayerData*, PlayerData*>>{{body.record, nullptr}}));
    EXPECT_EQ(skinChanges, 1);
    EXPECT_TRUE(Character::CrownWearers::Wears(body.record->netId()));

    // A second take by the same hero changes nothing.
    crown->SetOwner(body.hero);
    EXPECT_EQ(changes.size(), 1u);
}

// Moves the wearer to the place of the fall, then raises the hub's event as the match would. The
// crown itself is never told to drop.
TEST_F(CrownObjectTest, AKnockOutOrKillDropsTheCrownToTheGroundOrDestroysItOverAPit) {
    struct Case {
        const char* name;
        bool kill;
        float x;
        bool kept;
    };
    const std::vector<Case> cases{
        {"knocked out over the floor", false, 3.0f, true},
        {"killed over the floor", true, 3.0f, true},
        {"knocked out over the pit", false, PitX, false},
    };
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Body body = Hero(controller++, -5.0f);
        CrownObject* crown = Crown({-8.0f, 2.0f, -8.0f});
        Frames(2);
        crown->SetOwner(body.hero);
        // The crown hangs on the head bone, so this decides where it falls: x 3 has floor below, x
        // 15 does not.
        MoveHead(body, {row.x, 1.6f, 0.0f});
        std::vector<std::pair<PlayerData*, PlayerData*>> changes;
        // Added after the take, so the list holds only what follows from the knock-out or kill.
        CrownModeEvents::OnCrownOwnerChanged.Add(
            [&](PlayerData* owner, PlayerData* old, CrownObject*) { changes.emplace_back(owner, old); });

        ModeEventsBase* hub = Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub " + std::string(row.name)));
        // As the status rules do: the hero is down before the hub hears of it.
        body.character->SetHealthState(row.kill ? HealthState::Dead : HealthState::Unconscious);
        if (row.kill) {
            hub->RaiseOnPlayerKilled(nullptr, body.record, 0, 0);
        } else {
            hub->RaiseOnPlayerKnockOut(nullptr, body.record, 0, 0);
        }
        // The drop, then (over the pit) the destruction: both report the wearer as the one who lost it.
        Frames(1);
        ASSERT_EQ(CrownObject::Spawned.size(), row.kept ? 1u : 0u);
        // The loop below would pass on an empty list. The number of reports is left open because a
        // crown lost over the pit reports more than once.
        ASSERT_FALSE(changes.empty());
        for (const auto& [owner, old] : changes) {
            EXPECT_EQ(owner, nullptr);
            EXPECT_EQ(old, body.record);
        }
        EXPECT_FALSE(Character::CrownWearers::Wears(body.record->netId()));
        // Over the pit the crown has been destroyed, so its pointer may be used only in the kept
        // rows.
        if (row.kept) {
            EXPECT_EQ(crown->OwnerId(), 0u);
            // The last wearer stays on record after the drop, although the current owner is back
            // to 0.
            EXPECT_EQ(crown->PrevOwnerId, body.record->netId());
            EXPECT_EQ(crown->transform()->parent(), nullptr);
            EXPECT_NEAR(crown->transform()->position().y, 1.2f, 1e-3f);
            EXPECT_TRUE(crown->Trigger()->enabled());
            crown->NetworkDestroy();
        }
        // The listener holds a reference to this row's list, so it must be gone before the row
        // ends.
        CrownModeEvents::OnCrownOwnerChanged.Clear();
        server.Destroy(hub->gameObject());
        Frames(1);
    }
}

TEST_F(CrownObjectTest, OnlyTheAuthorityHandsCrownsOut) {
    // A crown that is not the authority's (never spawned) refuses with the guard's warning.
    Body body = Hero(1, -5.0f);
    Frames(2);
    // Instantiated but not passed to the server, so the crown has no authority and the call must
    // leave its owner at 0.
    CrownObject* crown = Engine::Instantiate(crownTemplate)->GetComponent<CrownObject>();
    Engine::Testing::LogCapture log;
    crown->SetOwner(body.hero);
    EXPECT_EQ(crown->OwnerId(), 0u);
    EXPECT_TRUE(Logged(log, "[Server] function 'System.Void Vorn.Gameplay.CrownObject::SetOwner"));
}

// Feeds the client call straight to the dispatcher, as if it had arrived over the network, on an
// object that is on the server.
TEST_F(CrownObjectTest, ThePlacementCallIsRefusedOnTheAuthority) {
    CrownObject* crown = Crown({2.0f, 3.0f, 0.0f});
    Frames(2);
    const Engine::Vector3 rest = crown->transform()->position();
    Netcode::NetworkWriter arguments;
    // The target differs from the resting place, so an accepted call would show as a move.
    Netcode::RemoteCalls::WriteArguments(arguments, Engine::Vector3{9.0f, 9.0f, 9.0f});
    const Bytes bytes = arguments.ToArray();
    Netcode::NetworkReader reader(bytes);
    Engine::Testing::LogCapture log;
    Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *crown,
                                 Netcode::RemoteCalls::Hash("RpcSetWorldPosition"), reader, nullptr);
    // Compares the whole list, so a second error would fail the test as well.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RPC RpcSetWorldPosition called on server."});
    EXPECT_EQ(crown->transform()->position(), rest);
}

TEST_F(CrownObjectTest, TheHubIsLookedUpInTheScene) {
    {
        Engine::Testing::LogCapture log;
        EXPECT_EQ(CrownModeEvents::Instance(), nullptr);
        EXPECT_TRUE(Logged(log, "KingModeEvents instance is not found"));
    }
    // The hub is created after a failed lookup, which shows that a miss is not remembered.
    auto* hub = Engine::GameObject::Create("hub")->AddComponent<CrownModeEvents>();
    EXPECT_EQ(CrownModeEvents::Instance(), hub);
    EXPECT_TRUE(CrownModeEvents::HasInstance());
}

TEST_F(CrownObjectTest, TheOwnerTravelsAsOnePackedNumber) {
    Body body = Hero(1, -5.0f);
    CrownObject* crown = Crown({0.0f, 3.0f, 0.0f});
    Frames(2);
    // A small id packs into one byte.
    ASSERT_LT(body.record->netId(), 241u);
    crown->SetOwner(body.hero);
    const std::uint32_t id = body.record->netId();
    Netcode::NetworkWriter full;
    crown->OnSerialize(full, true);
    // The full state carries no mask, just the packed owner id.
    EXPECT_EQ(full.ToArray(), Bytes{static_cast<std::uint8_t>(id)});

    // Forgets the change made by the take, so the delta describes only the drop.
    crown->ClearAllDirtyBits();
    crown->SetOwner(nullptr);
    Netcode::NetworkWriter delta;
    EXPECT_TRUE(crown->OnSerialize(delta, false));
    EXPECT_EQ(delta.ToArray(), (Bytes{0x00, 0x01, 0x00})); // no collections, mask 0x1, owner 0
}

} // namespace
} // namespace Vorn::Gameplay
