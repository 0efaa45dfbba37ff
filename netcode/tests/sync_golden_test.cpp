#include "TestObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkIdentity.h"

#include <gtest/gtest.h>

namespace Netcode {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Testing::Record;
using Testing::SyncedDerived;

class SyncGoldenTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
    Engine::GameObject* object = Engine::GameObject::Create("thing");
    NetworkIdentity* identity = object->AddComponent<NetworkIdentity>();
    SyncedDerived* synced = object->AddComponent<SyncedDerived>();

    Bytes Serialize(NetworkBehaviour& b, bool initial, bool* wrote = nullptr) {
        NetworkWriter w;
        const bool result = b.OnSerialize(w, initial);
        if (wrote != nullptr) {
            *wrote = result;
        }
        return w.ToArray();
    }
};

TEST_F(SyncGoldenTest, FullStateIsEveryLevelBaseFirstWithoutMask) {
    synced->SetHealth(100);
    synced->SetLabel("ab");
    synced->SetSpeed(1.0f);
    synced->SetTarget(300);
    const Bytes expected = {0x64,                   // health
                            0x01, 0x02, 'a',  'b',  // label
                            0x00, 0x00, 0x80, 0x3F, // speed
                            0xF1, 0x3C};            // target, packed: 300 - 240 = 60
    EXPECT_EQ(Serialize(*synced, true), expected);
}

TEST_F(SyncGoldenTest, DeltaWritesTheWholeMaskAtEachLevelThenThatLevelsFields) {
    synced->SetHealth(7);
    synced->SetTarget(5);
    EXPECT_EQ(synced->syncVarDirtyBits(), 9u);
    bool wrote = false;
    const Bytes expected = {0x00,        // no synchronised collections
                            0x09, 0x07,  // base level: whole mask, health
                            0x09, 0x05}; // subclass level: whole mask, target
    EXPECT_EQ(Serialize(*synced, false, &wrote), expected);
    EXPECT_TRUE(wrote);

    synced->ClearAllDirtyBits();
    EXPECT_EQ(Serialize(*synced, false, &wrote), (Bytes{0x00, 0x00, 0x00}));
    EXPECT_FALSE(wrote);
}

TEST_F(SyncGoldenTest, AReusedBaseBitWritesBothLevelsFields) {
    auto* reusing = Engine::GameObject::Create("umbrella")->AddComponent<Testing::ReusingDerived>();
    reusing->label = "x";
    reusing->SetExtra(5);
    const Bytes expected = {0x00,                  // no collections
                            0x02, 0x01, 0x01, 'x', // base level: mask, label (bit 2)
                            0x02, 0x05};           // subclass level: mask, extra (bit 2 again)
    EXPECT_EQ(Serialize(*reusing, false), expected);
}

TEST_F(SyncGoldenTest, UnchangedWriteRaisesNoDirtyBit) {
    synced->SetHealth(3);
    synced->ClearAllDirtyBits();
    synced->SetHealth(3);
    synced->SetLabel("");
    EXPECT_EQ(synced->syncVarDirtyBits(), 0u);
    EXPECT_FALSE(synced->HasChanges());
}

TEST_F(SyncGoldenTest, ReadingADeltaRunsTheHookBeforeTheStore) {
    auto* other = Engine::GameObject::Create("copy")->AddComponent<SyncedDerived>();
    synced->SetHealth(9);
    synced->SetSpeed(2.0f);
    const Bytes delta = Serialize(*synced, false);
    NetworkReader reader(delta);
    other->OnDeserialize(reader, false);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(other->health, 9);
    EXPECT_EQ(other->speed, 2.0f);
    ASSERT_EQ(other->healthHooks.size(), 1u);
    EXPECT_EQ(other->healthHooks[0].value, 9);
    EXPECT_EQ(other->healthHooks[0].storedAtCall, 0);
}

TEST_F(SyncGoldenTest, CollectionsComeFirstInFullStateAndDelta) {
    auto* record = object->AddComponent<Record>();
    for (SyncObject* collection : record->SyncObjects()) {
        collection->SetRecording(true);
    }
    record->data.Set("k", "v");
    record->SetScore(-1);
    const Bytes full = {0x01, 0x01, 0x01, 'k', 0x01, 0x01, 'v', // one entry: "k" -> "v"
                        0x01};                                  // score -1, zig-zag
    EXPECT_EQ(Serialize(*record, true), full);
    const Bytes delta = {0x01,                                         // collection 0 changed
                         0x01, 0x00, 0x01, 0x01, 'k', 0x01, 0x01, 'v', // one Add
                         0x01, 0x01};                                  // mask, score
    EXPECT_EQ(Serialize(*record, false), delta);
}

TEST(SyncDictionaryTest, MalformedDeltaFailsTheRead) {
    const std::vector<Bytes> cases = {{0x01, 0x07}, {0x02, 0x00, 0x01}, {0xFB, 0xFF, 0xFF, 0xFF, 0x7F}};
    for (const auto& bytes : cases) {
        SyncDictionary dictionary;
        NetworkReader reader(bytes);
        dictionary.OnDeserializeDelta(reader);
        EXPECT_TRUE(reader.Failed());
    }
}

} // namespace
} // namespace Netcode
