// A dropped pickup: who may take it and when, its expiry and reuse, its synchronised bytes and the
// calls' side guard.

#include "BrawlWorld.h"
#include "engine/core/Testing.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Remembers what the pickup last asked of its presentation.
class RecordingPointEffects : public BrawlPointEffects {
    ENGINE_TYPE("Tests.RecordingPointEffects")
public:
    void Show(const Engine::Vector3&) override {}
    void Claim(PlayerData*) override {}
    void SetVisibility(bool value) override { visible = value; }
    // Empty until the pickup asks for something, which keeps "never asked" apart from "asked to
    // hide".
    std::optional<bool> visible;
};

class BrawlPickupTest : public Testing::BrawlWorld {
protected:
    /// A victim holding one point is killed far from everyone: one pickup lies on the ground.
    BrawlPointObject* DropOne(std::uint8_t victimController = 1) {
        Fighter victim = Join(victimController, {});
        Step();
        // One whole point gives exactly one pickup, which the size check below relies on.
        victim.record->SetScore(1.0f);
        // No aggressor is given: the victim drops its score all the same, and nobody gains points
        // that would blur a later score check.
        hub->RaiseOnPlayerKilled(nullptr, victim.record, 0, 0);
        // The victim fell where the pickup lies, so it is moved away before it could count as
        // standing on it.
        PelvisTo(victim, {50.0f, 50.0f, 50.0f});
        // The fatal gtest macros only work in functions returning void, so this one merely records
        // the failure. The null returned below lets the caller stop with its own assertion.
        EXPECT_EQ(BrawlPointObject::ActivePoints.size(), 1u);
        return BrawlPointObject::ActivePoints.empty() ? nullptr : BrawlPointObject::ActivePoints.front();
    }
};

TEST_F(BrawlPickupTest, OnlyAHealthyHeroTakesItOnceTheWaitIsOver) {
    struct Case {
        const char* name;
        Character::HealthState state;
        bool ignored;
        bool taken;
    };
    // The second and third rows each differ from the first in one condition only, so a failing row
    // names the rule that broke.
    const std::vector<Case> cases{
        {"healthy", Character::HealthState::Healthy, false, true},
        {"knocked out", Character::HealthState::Unconscious, false, false},
        {"ignored record", Character::HealthState::Healthy, true, false},
    };
    // Runs on across the rows, as earlier fighters stay in the world: the rows use controllers 1
    // and 2, 3 and 4, then 5 and 6.
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        BrawlPointObject::ActivePoints.clear();
        BrawlPointObject* point = DropOne(controller++);
        ASSERT_NE(point, nullptr);
        Fighter picker = Join(controller++, {40.0f, 0.0f, 40.0f});
        Step();
        picker.hero->GetComponent<Networking::NetworkCharacter>()->SetHealthState(row.state);
        picker.record->SetIsIgnored(row.ignored);
        // It stands on the pickup from the start.
        PelvisTo(picker, point->WorldPosition() + Engine::Vector3(0.0f, 0.5f, 0.0f));

        // The two waits straddle the end of the pickup's delay: at 1.4 seconds its volume is still
        // off and even a healthy hero standing on it gets nothing, while at 1.6 seconds the volume
        // has come on.
        StepFor(1.4f);
        EXPECT_TRUE(point->IsActive());
        EXPECT_FALSE(point->heroVolume->enabled());
        StepFor(0.2f);
        EXPECT_EQ(point->IsActive(), !row.taken);
        EXPECT_FLOAT_EQ(picker.record->Score(), row.taken ? 1.0f : 0.0f);
        // Taking the pickup switches its volume off again; an untaken one keeps it on and goes on
        // waiting.
        EXPECT_EQ(point->heroVolume->enabled(), !row.taken);
        // A row that leaves its pickup untaken would otherwise hand an active one to the next row,
        // and the picker would still be standing near the drop.
        point->Deactivate();
        PelvisTo(picker, {-40.0f, 0.0f, -40.0f});
    }
}

TEST_F(BrawlPickupTest, AnUntakenPickupExpiresAfter25SecondsAndIsReused) {
    BrawlPointObject* point = DropOne();
    ASSERT_NE(point, nullptr);
    std::vector<bool> changes;
    // Added after the drop, so the activation is not recorded and the expiry's single false is all
    // that may appear.
    BrawlModeEvents::OnPointActivityChanged.Add(
        [&](BrawlPointObject* p) { changes.push_back(p->IsActive()); });

    // 24.9 seconds lies just inside the 25 second lifetime, and the further 0.2 makes 25.1.
    // OnActive is called by hand after each wait so that the lifetime is judged at exactly these
    // times.
    StepFor(24.9f);
    manager->OnActive();
    EXPECT_TRUE(point->IsActive());
    StepFor(0.2f);
    manager->OnActive();
    EXPECT_FALSE(point->IsActive());
    EXPECT_FALSE(point->heroVolume->enabled());
    EXPECT_EQ(changes, std::vector<bool>{false});

    // The same pointer and a single spawned object show that the second drop revived the expired
    // pickup. Controller 3 is used because the first victim still holds 1.
    EXPECT_EQ(DropOne(3), point);
    EXPECT_EQ(BrawlPointObject::Spawned.size(), 1u);
}

TEST_F(BrawlPickupTest, AfterTheHighlightEachPickupShowsExactlyWhenActive) {
    BrawlPointObject* taken = DropOne(1);
    ASSERT_NE(taken, nullptr);
    Fighter second = Join(2, {});
    Step();
    second.record->SetScore(1.0f);
    hub->RaiseOnPlayerKilled(nullptr, second.record, 0, 0);
    ASSERT_EQ(BrawlPointObject::ActivePoints.size(), 2u);
    BrawlPointObject* lying = BrawlPointObject::ActivePoints.back();
    for (BrawlPointObject* point : {taken, lying}) {
        // Swapped in only once both pickups are down, so the recorders start empty and hear
        // nothing of the drops themselves.
        point->effects = point->gameObject()->AddComponent<RecordingPointEffects>();
    }
    taken->Deactivate();

    Character::SuperCoolEffect::OnStop.Invoke();
    // An empty optional is equal to neither false nor true, so these two checks also prove that
    // each pickup was asked at all.
    EXPECT_EQ(static_cast<RecordingPointEffects*>(taken->effects.Get())->visible, false);
    EXPECT_EQ(static_cast<RecordingPointEffects*>(lying->effects.Get())->visible, true);

    // Gone with its manager: a later highlight asks nothing.
    Engine::Object::DestroyImmediate(manager->gameObject());
    // Forgets the answer to the first highlight, which would otherwise pass for a new request.
    static_cast<RecordingPointEffects*>(lying->effects.Get())->visible.reset();
    Character::SuperCoolEffect::OnStop.Invoke();
    EXPECT_FALSE(static_cast<RecordingPointEffects*>(lying->effects.Get())->visible.has_value());
}

TEST_F(BrawlPickupTest, FullStateIsThePositionThenTheFlagAndADeltaOnlyWhatChanged) {
    BrawlPointObject* point = DropOne();
    ASSERT_NE(point, nullptr);
    // Three different coordinates, so that a swapped or missing axis would show in the bytes.
    point->Activate({}, {1.0f, 2.0f, -3.0f});

    Netcode::NetworkWriter full;
    point->OnSerialize(full, true);
    EXPECT_EQ(full.ToArray(),
              (Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0xC0, 0x01}));

    // Without this the delta would also carry what the activation changed; now the flag cleared by
    // Deactivate is the only difference.
    point->ClearAllDirtyBits();
    point->Deactivate();
    Netcode::NetworkWriter delta;
    EXPECT_TRUE(point->OnSerialize(delta, false));
    EXPECT_EQ(delta.ToArray(), (Bytes{0x00, 0x02, 0x00}));
}

TEST_F(BrawlPickupTest, TheEffectCallsRunOnlyOnClients) {
    BrawlPointObject* point = DropOne();
    ASSERT_NE(point, nullptr);
    for (const char* call : {"RpcSpawnFX", "RpcClaimFX"}) {
        SCOPED_TRACE(call);
        Netcode::NetworkWriter arguments;
        // Each call gets an argument of the kind it is sent with, a position or a single byte, so
        // the refusal cannot be put down to malformed data.
        if (std::string(call) == "RpcSpawnFX") {
            Netcode::RemoteCalls::WriteArguments(arguments, Engine::Vector3{});
        } else {
            Netcode::RemoteCalls::WriteArguments(arguments, std::uint8_t{0});
        }
        const Bytes bytes = arguments.ToArray();
        Netcode::NetworkReader reader(bytes);
        // A fresh capture for each call, so the second pass does not see the first one's error and
        // can expect exactly one message.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *point,
                                               Netcode::RemoteCalls::Hash(call), reader, nullptr),
                  Netcode::CallResult::WrongSide);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{std::string("RPC ") + call + " called on server."});
    }
}

} // namespace
} // namespace Vorn::Gameplay
