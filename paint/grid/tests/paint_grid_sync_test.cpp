// The late-join sync message of one team on one grid: its exact bytes, when it is deflated, a joiner's
// grid coming out like the authority's, the refusal of malformed messages and a message that waits for
// a grid still loading.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "models/utility/Compression.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PaintGridSyncTest : public ::testing::Test {
protected:
    // The event is static, and its handlers capture locals of the test, which are gone once the
    // test body ends.
    void TearDown() override { PaintGrid::OnDeserialized.Clear(); }

    /// A grid of `count` points in a row, unloaded until `load` (no resource: the grid says so, quietly).
    PaintGrid* Grid(int count, std::uint32_t id = 1, bool load = true) {
        PaintGrid* grid = nullptr;
        {
            // The capture covers only the creation, so errors logged by the loading below are not
            // hidden.
            const Engine::Testing::LogCapture quiet;
            grid = Engine::GameObject::Create("grid")->AddComponent<PaintGrid>();
        }
        grid->gridId = id;
        if (load) {
            Load(grid, count);
        }
        return grid;
    }
    // Safe to call later on a grid made without points, which is how a test decides when loading
    // ends. Returning nothing is what allows the ASSERT inside.
    static void Load(PaintGrid* grid, int count) {
        PaintGridData data;
        for (int i = 0; i < count; ++i) {
            data.points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
            data.normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
        auto loaded = PaintGrid::Load(PaintGridDataCodec::EncodeRecord(data));
        ASSERT_TRUE(loaded.IsOk());
        grid->OnLoaded(std::move(loaded).Value());
    }
    // Gives the bytes as sent, with the two-byte message id in front of the fields.
    static Bytes Wire(const PaintGridSyncMessage& message) {
        Netcode::NetworkWriter writer;
        Netcode::PackMessage(message, writer);
        return writer.ToArray();
    }

    // A new fixture object is made for each test, so each one has an engine of its own, still
    // alive while TearDown runs.
    Engine::Testing::EngineScope engine;
};

TEST_F(PaintGridSyncTest, TenPointsMakeATwoByteBitsetBehindTheMessagesId) {
    PaintGrid* grid = Grid(10);
    grid->SetTeamValue(0, 2);
    grid->SetTeamValue(9, 2);
    // A point of another team, which must leave no trace in the message for team 2.
    grid->SetTeamValue(4, 1);
    const PaintGridSyncMessage message = grid->Serialize(2);
    EXPECT_EQ(Netcode::MessageId<PaintGridSyncMessage>(), 0x718c);
    // After the id, with its low byte first, 00 says there is no label, then come grid id 1 in
    // four bytes, team 2 and two zero bytes. 01 marks a payload and 02 is its length. Point 0 is
    // bit 0 of the first byte, 0x01, and point 9 is bit 1 of the second, 0x02.
    EXPECT_EQ(Wire(message),
              (Bytes{0x8C, 0x71, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01, 0x02, 0x01, 0x02}));

    // Read into a recycled message, every field is overwritten.
    PaintGridSyncMessage recycled;
    recycled.label = "debug";
    recycled.flags = 1;
    recycled.payload = {9, 9, 9};
    const Bytes wire = Wire(message);
    // The first two bytes are the message id, which Deserialize doesn't expect. The reader works
    // on a view, so the bytes are kept in a named variable.
    Netcode::NetworkReader reader(std::span<const std::uint8_t>(wire).subspan(2));
    recycled.Deserialize(reader);
    ASSERT_FALSE(reader.Failed());
    EXPECT_FALSE(recycled.label.has_value());
    EXPECT_EQ(recycled.gridId, 1u);
    EXPECT_EQ(recycled.teamValue, 2);
    EXPECT_EQ(recycled.flags, 0);
    EXPECT_EQ(recycled.payload, (Bytes{0x01, 0x02}));
}

TEST_F(PaintGridSyncTest, GridsOfMoreThan2048PointsTravelDeflated) {
    PaintGrid* exact = Grid(2048);
    for (int i = 0; i < 2048; ++i) {
        exact->SetTeamValue(i, 1);
    }
    const PaintGridSyncMessage plain = exact->Serialize(1);
    EXPECT_EQ(plain.flags, PaintGridSyncMessage::None);
    // The payload's 2048 bits fill 256 bytes. 01 marks it as present, and F1 10 is its length in
    // two bytes: 240 plus 0x10.
    Bytes expected{0x01, 0xF1, 0x10};
    expected.insert(expected.end(), 256, 0xFF);
    const Bytes wire = Wire(plain);
    EXPECT_EQ(Bytes(wire.end() - static_cast<std::ptrdiff_t>(expected.size()), wire.end()), expected);

    PaintGrid* over = Grid(2049, 2);
    // Point 2048 is the first bit of byte 256, so the inflated bitset has 257 bytes and ends in
    // 0x01.
    over->SetTeamValue(2048, 1);
    const PaintGridSyncMessage deflated = over->Serialize(1);
    EXPECT_EQ(deflated.flags, PaintGridSyncMessage::CompressDeflate);
    const auto inflated = Lumio::Shared::Utility::Compression::DecompressDeflate(deflated.payload, false);
    ASSERT_TRUE(inflated.IsOk());
    ASSERT_EQ(inflated.Value().size(), 257u);
    EXPECT_EQ(inflated.Value().back(), 0x01);
}

TEST_F(PaintGridSyncTest, AJoinersGridComesOutWithTheAuthoritysTeamsAndTotals) {
    // Ten points travel plain and 3000 deflated, so both forms are covered.
    for (const int count : {10, 3000}) {
        SCOPED_TRACE(count);
        PaintGrid* authority = Grid(count, 1);
        PaintGrid* joiner = Grid(count, 1);
        for (int i = 0; i < count; ++i) {
            authority->SetTeamValue(i, static_cast<std::uint8_t>(i % 3)); // 0, 1, 2 in turn
        }
        // The joiner painted some points itself in its first moments, with a team the authority disagrees on.
        joiner->SetTeamValue(1, 2);
        joiner->SetTeamValue(2, 1);
        int raised = 0;
        const auto counting = Engine::Action<PaintGrid*, const PaintGridSyncMessage&>(
            [&](PaintGrid* grid, const PaintGridSyncMessage&) { raised += grid == joiner; });
        // The handler refers to a counter local to this round, so it is removed before the round
        // ends. Naming the action is what makes the removal possible.
        PaintGrid::OnDeserialized.Add(counting);
        for (const std::uint8_t team : {1, 2}) {
            ASSERT_TRUE(joiner->Deserialize(authority->Serialize(team)));
        }
        PaintGrid::OnDeserialized.Remove(counting);
        EXPECT_EQ(raised, 2);
        EXPECT_EQ(joiner->teamValues, authority->teamValues);
        EXPECT_EQ(joiner->TeamTotalScores, authority->TeamTotalScores) << "team 0's total too";
    }
}

TEST_F(PaintGridSyncTest, MalformedMessagesAreDroppedWithALine) {
    PaintGrid* grid = Grid(20);
    PaintGridSyncMessage good = grid->Serialize(1);
    // Twenty points need three bytes, and the last holds only four valid bits, hence 0x0F.
    good.payload = {0xFF, 0xFF, 0x0F};
    std::vector<PaintGridSyncMessage> bad(5, good);
    // Each copy gets one kind of damage, starting with a team number that is out of range and a
    // flag that is not known.
    bad[0].teamValue = 16;
    bad[1].flags = 2;
    bad[2].payload = {0xFF, 0xFF}; // 16 bits for 20 points
    bad[3].flags = PaintGridSyncMessage::CompressDeflate;
    // This inflates without trouble, but to two bytes where the grid needs three.
    bad[3].payload = Lumio::Shared::Utility::Compression::CompressDeflate(Bytes{0xFF, 0xFF}, false);
    bad[4].flags = PaintGridSyncMessage::CompressDeflate; // inflates far past the three bytes a bitset needs
    bad[4].payload = Lumio::Shared::Utility::Compression::CompressDeflate(Bytes(1 << 20, 0xFF), false);
    const auto before = grid->teamValues;
    const Engine::Testing::LogCapture log;
    for (const PaintGridSyncMessage& message : bad) {
        EXPECT_FALSE(grid->Deserialize(message));
    }
    EXPECT_EQ(grid->teamValues, before);
    // One error per message, so none is dropped silently and none is reported twice.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), bad.size());
    // The undamaged message is accepted by the same grid, which shows that the refusals above came
    // from the damage alone.
    EXPECT_TRUE(grid->Deserialize(good));
    EXPECT_EQ(grid->TeamTotalScores[1], 20);
}

TEST_F(PaintGridSyncTest, AMessageForAGridStillLoadingWaitsForItsPoints) {
    PaintGrid* authority = Grid(12);
    authority->SetTeamValue(3, 1);
    authority->SetTeamValue(11, 2);
    // Points 3 and 11 fall in different bytes of the bitset and in different teams, so each
    // message has its own mark to bring.
    PaintGrid* joiner = Grid(12, 1, false);
    int raised = 0;
    PaintGrid::OnDeserialized.Add(Engine::Action<PaintGrid*, const PaintGridSyncMessage&>(
        [&](PaintGrid*, const PaintGridSyncMessage&) { ++raised; }));
    // The result is true although nothing is marked yet: the message is kept, not refused. The
    // second must be kept beside the first and not replace it.
    EXPECT_TRUE(joiner->Deserialize(authority->Serialize(1)));
    EXPECT_TRUE(joiner->Deserialize(authority->Serialize(2)));
    EXPECT_EQ(raised, 0) << "nothing to mark yet";
    // Loading applies both kept messages, and only then is the event raised, once for each.
    Load(joiner, 12);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(joiner->teamValues, authority->teamValues);
    EXPECT_EQ(joiner->TeamTotalScores, authority->TeamTotalScores);
}

} // namespace
} // namespace Vorn::Gameplay::Painting
