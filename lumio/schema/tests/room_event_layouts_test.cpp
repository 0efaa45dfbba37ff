#include "lumio/schema/RecordCodec.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Lumio::Messaging {
namespace {

namespace M = Shared::Models;
using Bytes = std::vector<std::uint8_t>;

using RecordBytes::Encoded;

TEST(RoomLayouts, RoomModelIsNineteenElementsWithNilGaps) {
    M::RoomModel room;
    room.id = "R:ABCD";
    room.lastModified = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    room.country = static_cast<M::CountryCode>(5);
    room.privacy = M::RoomPrivacy::Private;
    room.voiceChat = M::VoiceChatOption::On;
    room.state = M::RoomState::InMatch;
    room.heroMaxLvl = -1;
    room.groups = std::vector<M::RoomMemberGroup>{M::RoomMemberGroup(1)};
    const Bytes expected{0xDC, 0x00, 0x13,                               // 19 elements
                         0xA6, 'R',  ':',  'A',  'B',  'C',  'D',        // 0 id
                         0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00,             // 1 timestamp 32
                         0x05, 0xC0, 0xC0, 0xC0, 0xC0,                   // 2 country, 3, 4 mode, 5 scene, 6
                         0x01, 0x01, 0x02, 0xC0, 0xFF,                   // 7-9, 10, 11 heroMaxLvl
                         0xC0, 0xC0, 0xC0, 0x91, 0x91, 0x91, 0x91, 0xC0, // 12-14, 15 groups
                         0xC0, 0xC0, 0xC0};                              // 16-17, 18 assignedMatch
    const Bytes bytes = Encoded(room);
    EXPECT_EQ(bytes, expected);
    const auto back = Decode<M::RoomModel>(bytes);
    ASSERT_TRUE(back.IsOk()) << back.GetError().message;
    EXPECT_EQ(back.Value().heroMaxLvl, -1);
    EXPECT_EQ(back.Value().lastModified, room.lastModified);
    ASSERT_TRUE(back.Value().groups.has_value());
    EXPECT_TRUE((*back.Value().groups)[0].members->at(0).IsFree());
    EXPECT_EQ(Encoded(M::RoomModel{})[0], 0xDC);
}

TEST(RoomLayouts, LastModifiedMustBeATimestamp) {
    Bytes bytes = Encoded(M::RoomModel{});
    // Position 1 follows the header (3 bytes) and the nil id.
    ASSERT_EQ(bytes[4], 0xD6);
    bytes.erase(bytes.begin() + 4, bytes.begin() + 10);
    bytes.insert(bytes.begin() + 4, 0xC0);
    const auto read = Decode<M::RoomModel>(bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_EQ(read.GetError().message, "expected a timestamp");
}

TEST(RoomLayouts, MembersAndGroups) {
    EXPECT_FALSE(M::RoomMemberGroup().members.has_value());
    EXPECT_EQ(M::RoomMemberGroup(0).members->size(), 0U);
    EXPECT_EQ(M::RoomMemberGroup(3).members->size(), 3U);
    EXPECT_EQ(Encoded(M::RoomMember{}), (Bytes{0x91, 0xC0}));
    EXPECT_EQ(Encoded(std::optional<M::RoomMember>{}), (Bytes{0xC0}));

    struct Case {
        std::optional<std::string> id;
        bool free;
        bool user;
    };
    const Case cases[] = {
        {std::nullopt, true, false}, {"", true, false},         {"m.AUTO_abc123XYZ90", false, false},
        {"i.bot", false, false},     {"player-1", false, true},
    };
    for (const auto& c : cases) {
        M::RoomMember member;
        member.id = c.id;
        EXPECT_EQ(member.IsFree(), c.free) << c.id.value_or("(null)");
        EXPECT_EQ(member.IsUser(), c.user) << c.id.value_or("(null)");
        M::RoomMember copy;
        copy.Set("x");
        member.CopyTo(copy);
        EXPECT_EQ(copy.id, c.id);
    }
}

TEST(EventLayouts, ParametersKeepTheirKindsAndWideIntegers) {
    M::UserEvent event;
    event.id = "e1";
    event.utc = 1700000000000;
    event.parameters = std::map<std::string, Utility::JsonValue>{
        {"big", Utility::Json(std::numeric_limits<std::int64_t>::min())},
        {"huge", Utility::Json(std::numeric_limits<std::uint64_t>::max())},
        {"flag", Utility::Json(true)},
        {"ratio", Utility::Json(0.5)},
        {"list", Utility::Json::array({1, "two", nullptr})},
        {"none", Utility::Json(nullptr)},
    };
    const Bytes bytes = Encoded(event);
    EXPECT_EQ(bytes[0], 0x96);
    EXPECT_EQ(bytes[1], 0xC0);
    const auto back = Decode<M::UserEvent>(bytes);
    ASSERT_TRUE(back.IsOk()) << back.GetError().message;
    const auto& parameters = *back.Value().parameters;
    EXPECT_EQ(parameters.at("big").Token().get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parameters.at("huge").Token().get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(parameters.at("ratio").Token().get<double>(), 0.5);
    EXPECT_EQ(back.Value().utc, 1700000000000);
    EXPECT_EQ(Encoded(back.Value()), bytes);
}

} // namespace
} // namespace Lumio::Messaging
