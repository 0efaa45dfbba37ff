// A connected client and a dropped pickup: only the authority drops one.

#include "BrawlWorld.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class BrawlClientTest : public Testing::BrawlWorld {};

TEST_F(BrawlClientTest, AClientCannotActivateAPickup) {
    Fighter victim = Join(1, {});
    Step();
    // The client joins before the kill, so the pickup reaches it as a new object.
    Connect(a);
    victim.record->SetScore(1.0f);
    hub->RaiseOnPlayerKilled(nullptr, victim.record, 0, 0);
    ASSERT_EQ(BrawlPointObject::ActivePoints.size(), 1u);
    BrawlPointObject* point = BrawlPointObject::ActivePoints.front();
    // The kill leaves the pickup active. It is put away first, since the inactive check below
    // would otherwise fail whatever the client's call did.
    point->Deactivate();
    BrawlPointObject* copy = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (copy = CopyOn<BrawlPointObject>(a, point->netId())) != nullptr; }));

    Engine::Testing::LogCapture log;
    // Called on the client's copy, found through the authority's net id: the guard must refuse
    // with one warning and change nothing.
    copy->Activate({}, {1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(
        log.Messages(Engine::LogType::Warning),
        std::vector<std::string>{"[Server] function 'System.Void Vorn.Gameplay.BrawlPointObject::Activate("
                                 "Engine.Vector3,Engine.Vector3)' called on client"});
}

} // namespace
} // namespace Vorn::Gameplay
