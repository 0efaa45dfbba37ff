// The hub's two calls: their bytes, one raise per machine over loopback, who may raise and receive, and
// ids a client cannot resolve.

#include "ChickenWorld.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using Raise = std::tuple<PlayerData*, ChickenObject*, ChickenArenaBase*>;

// Runs an authority and one loopback client in a single process and checks how the hub's enter and
// leave events travel between them. The authority's hub and the client's copy raise the same
// static events, so both sides' raises land in the same two lists and only the object pointers
// tell them apart. The tests move a held chicken, call the raise and receive methods directly, or
// hand argument bytes to the client's copy. SetUp has to finish replication first, because the
// tests dereference the copies it looks up.
class ChickenCalls : public ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        Connect(a);
        carrier = Join(1, Team::BLUE, false, true);
        chicken = Chicken({0.0f, 0.0f, 0.0f});
        // The copies arrive some steps after the connect. Without this wait the lookups below
        // could return null.
        ASSERT_TRUE(StepUntil([&] {
            return CopyOn<ChickenModeEvents>(a, hub->netId()) != nullptr &&
                   CopyOn<PlayerData>(a, carrier.record->netId()) != nullptr &&
                   CopyOn<ChickenObject>(a, chicken->netId()) != nullptr;
        }));
        remoteHub = CopyOn<ChickenModeEvents>(a, hub->netId());
        remoteRecord = CopyOn<PlayerData>(a, carrier.record->netId());
        remoteChicken = CopyOn<ChickenObject>(a, chicken->netId());
        ChickenModeEvents::OnChickenEnteredBase.Add(
            [this](PlayerData* p, ChickenObject* c, ChickenArenaBase* base) { entered.emplace_back(p, c, base); });
        ChickenModeEvents::OnChickenLeftBase.Add(
            [this](PlayerData* p, ChickenObject* c, ChickenArenaBase* base) { left.emplace_back(p, c, base); });
    }
    // Waits up to 200 steps for the expected number of raises, then runs five more so that a
    // surplus raise also lands in the list. The outcome of the wait is ignored, so the caller has
    // to check the list itself.
    void Settle(const std::vector<Raise>& events, std::size_t count) {
        StepUntil([&] { return events.size() >= count; }, 200);
        for (int i = 0; i < 5; ++i) {
            Step();
        }
    }
    // Skips the transport and runs the call on the client's copy, found by the hash of its name.
    // The bytes hold the arguments alone, in the order WriteArguments put them.
    Netcode::CallResult Receive(const char* call, const std::vector<std::uint8_t>& bytes) {
        Netcode::NetworkReader reader(bytes);
        return Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *remoteHub,
                                            Netcode::RemoteCalls::Hash(call), reader, nullptr);
    }

    Fighter carrier{};
    ChickenObject* chicken = nullptr;
    ChickenModeEvents* remoteHub = nullptr;
    PlayerData* remoteRecord = nullptr;
    ChickenObject* remoteChicken = nullptr;
    std::vector<Raise> entered;
    std::vector<Raise> left;
};

TEST_F(ChickenCalls, TheArgumentsAreThreePackedIds) {
    Netcode::NetworkWriter writer;
    // An id up to 240 takes one byte, as 5 and 2 do. 300 takes two: 300 - 240 = 60, giving 241 +
    // 60 / 256 = 0xF1 and then 60 % 256 = 0x3C.
    Netcode::RemoteCalls::WriteArguments(writer, std::uint32_t{300}, std::uint32_t{5}, std::uint32_t{2});
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{0xF1, 0x3C, 0x05, 0x02}));
}

TEST_F(ChickenCalls, AnOwnerChangeIsRaisedOncePerMachine) {
    // Lifted before it is moved, so that the raise can name the carrier's record.
    chicken->LiftedBy.SetPickedUpBy(carrier.hero, Character::HandSide::Left);
    chicken->transform()->SetPosition(redBase->transform()->position());
    Settle(entered, 2);
    ASSERT_EQ(entered.size(), 2u);
    // The authority's raise comes first, as the client's has to wait for the message. Each side
    // passes its own record and chicken, while the base is the same object for both.
    EXPECT_EQ(entered[0], Raise(carrier.record, chicken, redBase));
    EXPECT_EQ(entered[1], Raise(remoteRecord, remoteChicken, redBase));
    EXPECT_TRUE(StepUntil([&] { return remoteChicken->OwnerId() == Team::RED; }, 100));

    chicken->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Settle(left, 2);
    EXPECT_EQ(left, (std::vector<Raise>{{carrier.record, chicken, redBase}, {remoteRecord, remoteChicken, redBase}}));
    EXPECT_TRUE(StepUntil([&] { return remoteChicken->OwnerId() == 0u; }, 100));
    // Leaving sets the owner back to 0, and the side that lost the chicken stays readable here.
    EXPECT_EQ(remoteChicken->PrevOwnerId, Team::RED);
}

TEST_F(ChickenCalls, UnknownIdsArriveAsNoneAndAreReported) {
    Engine::Testing::LogCapture log;
    Netcode::NetworkWriter known;
    // Player and chicken travel as net ids, but the base travels as its owner's side: 1 resolves
    // to blueBase, and 2 below to redBase.
    Netcode::RemoteCalls::WriteArguments(known, remoteRecord->netId(), remoteChicken->netId(), std::uint32_t{1});
    EXPECT_EQ(Receive("RpcOnChickenEnteredBase", known.ToArray()), Netcode::CallResult::Ran);
    Netcode::NetworkWriter unknown;
    Netcode::RemoteCalls::WriteArguments(unknown, std::uint32_t{9000}, std::uint32_t{9001}, std::uint32_t{7});
    // Ids that resolve to nothing still count as a call that ran, and the event is raised with
    // three nulls, so handlers must accept null.
    EXPECT_EQ(Receive("RpcOnChickenLeftBase", unknown.ToArray()), Netcode::CallResult::Ran);
    Netcode::NetworkWriter none;
    // A player id of 0 gives a null player, while the chicken and base still resolve. No second
    // error is expected for it.
    Netcode::RemoteCalls::WriteArguments(none, std::uint32_t{0}, remoteChicken->netId(), std::uint32_t{2});
    EXPECT_EQ(Receive("RpcOnChickenLeftBase", none.ToArray()), Netcode::CallResult::Ran);

    EXPECT_EQ(entered, (std::vector<Raise>{{remoteRecord, remoteChicken, blueBase}}));
    EXPECT_EQ(left, (std::vector<Raise>{{nullptr, nullptr, nullptr}, {nullptr, remoteChicken, redBase}}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Can't find Object, Player null, Chicken null, ChickenBase null"});
}

TEST_F(ChickenCalls, OnlyTheAuthorityRaisesAndOnlyClientsReceive) {
    Engine::Testing::LogCapture log;
    remoteHub->RaiseOnChickenEnteredBase(remoteRecord, remoteChicken, blueBase);
    remoteHub->RaiseOnChickenLeftBase(remoteRecord, remoteChicken, blueBase);
    hub->RpcOnChickenEnteredBase(carrier.record->netId(), chicken->netId(), 1);
    hub->RpcOnChickenLeftBase(carrier.record->netId(), chicken->netId(), 1);
    // No raise should come, so this uses up the whole wait and would catch a late one.
    Settle(entered, 1);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"RaiseOnChickenEnteredBase can be called on Server Only!",
                                        "RaiseOnChickenLeftBase can be called on Server Only!",
                                        "RPC RpcOnChickenEnteredBase called on server.",
                                        "RPC RpcOnChickenLeftBase called on server."}));
}

TEST_F(ChickenCalls, AMissingHubIsReported) {
    Engine::Object::DestroyImmediate(hub->gameObject());
    Engine::Object::DestroyImmediate(remoteHub->gameObject());
    // Capturing starts after the hubs are destroyed, so only errors from the two lookups count.
    // One message is expected for both.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(ChickenModeEvents::Instance(), nullptr);
    EXPECT_FALSE(ChickenModeEvents::HasInstance());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"ChickenModeEvents instance is not found"});
}

} // namespace
} // namespace Vorn::Gameplay::Testing
