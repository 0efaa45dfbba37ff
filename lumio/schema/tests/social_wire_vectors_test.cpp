/*
 * Pins the MessagePack bytes of the social records. A table pairs functions that build and encode
 * a record with the expected hex, and one test walks it; the tests after it decode bytes, write a
 * decoded map back, and check the group and direct-message helpers. A record travels as an array
 * whose elements go by position, so moving, adding or dropping a field changes the bytes.
 */
#include "lumio/schema/SocialSchemaTypes.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;
namespace M = Shared::Messages;

// One expected encoding. The record sits behind a function, so it is built and encoded when the
// test runs, not while the table is set up during static initialization.
struct Vector {
    const char* name;
    std::function<Bytes()> encode;
    // Spaces only group the digits for the reader. The first byte carries the element count: 94
    // opens an array of four.
    const char* hex;
};

// Sets just the query id on a default-constructed message, so fields a vector leaves alone show
// their defaults in the expected bytes. T needs a default constructor and a QueryId member.
template <class T>
T WithQuery(std::uint16_t queryId) {
    T message;
    message.QueryId = queryId;
    return message;
}

const Vector kVectors[] = {
    {"GroupInfo all nil", [] { return Encoded(GroupInfo{}); }, "94 c0 c0 c0 c0"},
    {"GroupSettings",
     [] {
         M::GroupSettings settings;
         // Only the first flag is set: it gives c3 and the untouched second one c2, so exchanging
         // the two would show. 10 and 50 follow as 0a and 32.
         settings.kickMembersOnDisconnect = true;
         settings.maxMembers = 10;
         settings.trimInboxCount = 50;
         return Encoded(settings);
     },
     "94 c3 c2 0a 32"},
    {"CreateGroupRequest for a team",
     [] {
         auto request = WithQuery<CreateGroupRequest>(3);
         request.options = CreateGroupOptions::UseNameAsGenerateIdPrefix;
         request.name = "T:";
         return Encoded(request);
     },
     "94 03 02 a2543a c0"},
    {"PushToGroupRequest without storing",
     [] {
         auto request = WithQuery<PushToGroupRequest>(1);
         request.groupId = "g";
         request.messages = std::vector<std::vector<std::byte>>{{std::byte{7}}};
         // This DoNotStore goes out as 01, while the one in DirectMessageOptions goes out as 02,
         // so the two enums are not interchangeable on the wire.
         request.options = GroupMessageOptions::DoNotStore;
         return Encoded(request);
     },
     "94 01 a167 91 c40107 01"},
    {"FetchGroupMessagesRequest for the whole list",
     [] {
         auto request = WithQuery<FetchGroupMessagesRequest>(2);
         request.groupId = "g";
         // -1 takes a single byte, ff. The start index is left at its default and still goes out,
         // as 00.
         request.stopIndex = -1;
         return Encoded(request);
     },
     "94 02 a167 00 ff"},
    {"UpdateRoomSettings all unset", [] { return Encoded(UpdateRoomSettings{}); },
     "98 c0 c0 c0 c0 c0 c0 c0 c0"},
    {"UpdateRoomSettings with state and level",
     [] {
         UpdateRoomSettings settings;
         // Set but empty has to stay apart from unset: "" gives a0 and Idle, whose number is 0,
         // gives 00, while the untouched fields give c0.
         settings.mode = "";
         settings.state = Models::RoomState::Idle;
         settings.heroMaxLvl = -1;
         return Encoded(settings);
     },
     "98 c0 c0 a0 c0 c0 c0 00 ff"},
    {"RoomPingValue",
     [] {
         // The two values land in the second and third elements; the first stays nil.
         return Encoded(RoomPingValue{"A", 40});
     },
     "93 c0 a141 28"},
    {"JoinRoomResponse from room and group",
     [] {
         GroupInfo group;
         group.groupId = "R:X";
         // The missing room still holds its place as c0, and the group follows as a nested array
         // of four.
         auto response = JoinRoomResponse(std::nullopt, group);
         response.QueryId = 9;
         return Encoded(response);
     },
     "93 09 c0 94 c0 a3523a58 c0 c0"},
    {"FetchRoomsRequest as the client searches",
     [] {
         auto request = WithQuery<FetchRoomsRequest>(1);
         request.sort = Models::RoomSorting::Nearest;
         request.modes = std::vector<std::string>{"m"};
         // Public and Idle both have the number 0 and must be written as 00; as c0 they would read
         // as not set.
         request.privacy = Models::RoomPrivacy::Public;
         request.state = Models::RoomState::Idle;
         return Encoded(request);
     },
     "9a 01 01 c0 91a16d c0 c0 00 00 c0 c0"},
    {"JoinRoomRequest into an invited group",
     [] {
         auto request = WithQuery<JoinRoomRequest>(1);
         request.id = "R:X";
         request.groupIdx = 1;
         request.fallbackToAnyGroup = true;
         return Encoded(request);
     },
     "95 01 a3523a58 01 c0 c3"},
    {"ModifyRoomMemberRequest removing a bot",
     [] {
         auto request = WithQuery<ModifyRoomMemberRequest>(1);
         request.id = "R:X";
         request.groupIdx = 1;
         // The last element stays unset, and that nil is what tells a removal here.
         request.memberIdx = 2;
         return Encoded(request);
     },
     "95 01 a3523a58 01 02 c0"},
    {"RoomUpdatedMessage without a room", [] { return Encoded(RoomUpdatedMessage{}); }, "91 c0"},
    {"FetchTicketRequest", [] { return Encoded(WithQuery<FetchTicketRequest>(4)); }, "91 04"},
    {"SearchFields as new", [] { return Encoded(SearchFields{}); }, "93 80 80 c0"},
    {"Ticket waiting",
     [] {
         Ticket ticket;
         ticket.id = "t";
         // Too large for 32 bits, so it takes the cf form with eight bytes, highest first.
         ticket.timestamp = 1700000000000;
         ticket.users = std::vector<UserProfile>{{"u"}};
         return Encoded(ticket);
     },
     "95 a174 cf0000018bcfe56800 9191a175 c0 c0"},
    {"FetchInboxPartnersRequest", [] { return Encoded(WithQuery<FetchInboxPartnersRequest>(4)); }, "91 04"},
    {"FetchOutboxPartnersRequest", [] { return Encoded(WithQuery<FetchOutboxPartnersRequest>(4)); }, "91 04"},
    {"GetFriendsRequest", [] { return Encoded(WithQuery<GetFriendsRequest>(4)); }, "91 04"},
    {"RemoveInboxMessageRequest for message id 1",
     [] {
         auto request = WithQuery<RemoveInboxMessageRequest>(1);
         // The id goes out as eight raw bytes (c408), lowest byte first, unlike MessagePack's own
         // integers, which put the highest byte first.
         request.prefix = DirectMessageIdPrefix(1);
         request.partnerId = "p";
         return Encoded(request);
     },
     "93 01 c408 0100000000000000 a170"},
    {"SendDirectMessageRequest delivered only",
     [] {
         auto request = WithQuery<SendDirectMessageRequest>(1);
         request.targetUser = "u";
         request.options = DirectMessageOptions::DoNotStore;
         return Encoded(request);
     },
     "94 01 a175 02 c0"},
    {"FetchInboxRequest for the whole inbox",
     [] {
         auto request = WithQuery<FetchInboxRequest>(1);
         request.stopIndex = -1;
         return Encoded(request);
     },
     "94 01 00 ff c0"},
    {"CloudSaveOptions all nil", [] { return Encoded(CloudSaveOptions{}); }, "93 c0 c0 c0"},
    {"CloudSaveOptions for the weekly missions",
     [] {
         // 691200 does not fit 16 bits, so it takes the four-byte form, ce 000a8c00.
         return Encoded(CloudSaveOptions{691200, Shared::Utility::CompressionType::Deflate});
     },
     "93 c0 ce000a8c00 01"},
    {"CloudSaveRequest keeps the order of its keys",
     [] {
         auto request = WithQuery<CloudSaveRequest>(1);
         // The map is optional and starts unset, so it has to be created before anything is
         // inserted.
         request.data.emplace();
         // With "b" put in before "a", a map that sorted its keys would write a161 first and fail.
         // A key without a value keeps its entry, as a161 c0.
         request.data->insert_or_assign("b", std::vector<std::byte>{std::byte{1}});
         request.data->insert_or_assign("a", std::nullopt);
         request.options.emplace();
         request.options->insert_or_assign("b", CloudSaveOptions{172800, std::nullopt});
         return Encoded(request);
     },
     "94 01 c0 82 a162 c40101 a161 c0 81 a162 93c0ce0002a300c0"},
    {"LogOutMessage", [] { return Encoded(M::LogOutMessage{}); }, "90"},
    {"MultipleSessionsDetectedMessage", [] { return Encoded(M::MultipleSessionsDetectedMessage{}); }, "90"},
    {"UserFeed with the session alone",
     [] { return Encoded(M::UserFeed::Create("u", SessionState::LoggedIn, std::nullopt)); }, "93 a175 01 c0"},
    {"GroupLeaderChangedMessage",
     [] {
         M::GroupLeaderChangedMessage message;
         message.groupId = "g";
         // The new leader is written before the previous one; two different ids make a swap
         // visible.
         message.leaderId = "a";
         message.prevLeaderId = "b";
         return Encoded(message);
     },
     "93 a167 a161 a162"},
    {"GroupMemberStatusChangedMessage removing a status",
     [] {
         M::GroupMemberStatusChangedMessage message;
         message.groupId = "g";
         // The status without a value is still a pair, 92 a175 c0: the user is named and nil marks
         // the removal.
         message.status = M::MemberStatus::Create("u", std::nullopt);
         return Encoded(message);
     },
     "92 a167 92a175c0"},
    {"TicketUnassignedMessage", [] { return Encoded(M::TicketUnassignedMessage{}); }, "91 c0"},
    {"UserConnectedMessage",
     [] {
         M::UserConnectedMessage message;
         message.userID = "u";
         message.ticket = "t";
         return Encoded(message);
     },
     "92 a175 a174"},
    {"CombinedDataMessage with the clock alone",
     [] {
         M::CombinedDataMessage message;
         message.serverUtc = 5;
         return Encoded(message);
     },
     "99 05 c0 c0 c0 c0 c0 c0 c0 c0"},
};

TEST(SocialWireVectors, FixedBytes) {
    for (const auto& vector : kVectors) {
        // EXPECT lets the loop go on after a mismatch, so one run reports each differing vector by
        // name.
        EXPECT_EQ(vector.encode(), Hex(vector.hex)) << vector.name;
    }
}

TEST(SocialWireVectors, TicketReadsItsAssignmentAndSkipsWhatItDoesNotKnow) {
    // A newer peer's sixth element, a nested map, is skipped.
    const auto ticket = Decoded<Ticket>(Hex("96 a174 05 c0 93808090 91a165 81a17891c0"));
    EXPECT_EQ(ticket.id, "t");
    EXPECT_EQ(ticket.timestamp, 5);
    // ASSERT ends the test here, because the lines below dereference both optionals.
    ASSERT_TRUE(ticket.searchFields && ticket.assignedMatch);
    EXPECT_EQ(ticket.assignedMatch->endpoint, "e");
    // The tags arrive as 90, an empty list, which must decode as present and empty rather than as
    // unset.
    ASSERT_TRUE(ticket.searchFields->tags);
    EXPECT_TRUE(ticket.searchFields->tags->empty());

    const auto response = Decoded<CancelTicketResponse>(Hex("94 07 a174 c2 c3"));
    EXPECT_EQ(response.ticketId, "t");
    // The two flags carry opposite values, c2 and c3, so reading them in the wrong order would
    // fail.
    EXPECT_FALSE(response.canceled);
    EXPECT_TRUE(response.exists);
}

TEST(SocialWireVectors, MapsKeepTheWireOrder) {
    const Bytes bytes = Hex("93 00 c0 82 a17a a131 a161 a132");
    const auto data = Decoded<M::TitleCombinedDataMessage>(bytes);
    ASSERT_TRUE(data.titleData);
    // "z" precedes "a" in the bytes, so a sorted container would fail here and again when the
    // record is written back.
    EXPECT_EQ(data.titleData->begin()->first, "z");
    ASSERT_NE(data.titleData->Find("a"), nullptr);
    EXPECT_EQ(*data.titleData->Find("a"), "2");
    EXPECT_EQ(Encoded(data), bytes);
}

TEST(SocialWireVectors, GroupRecordHelpers) {
    M::GroupSettings settings;
    settings.maxMembers = 3;
    EXPECT_EQ(settings.Clone(), settings);

    GroupInfo info;
    info.groupId = "T:1";
    info.leaderId = "a";
    info.settings = settings;
    const GroupInfoResponse response = info.ToResponse();
    // The response starts with query id 0; the group's own fields are copied over.
    EXPECT_EQ(response.QueryId, 0);
    EXPECT_EQ(response.groupId, info.groupId);
    EXPECT_EQ(response.leaderId, info.leaderId);
    EXPECT_EQ(response.settings, info.settings);

    EXPECT_EQ(Lumio::Utility::NameOf(GroupErrorCode::DoesNotExist), "DoesNotExist");
    EXPECT_EQ(Lumio::Utility::NameOf(GroupErrorCode::Forbidden), "Forbidden");
    // A number without an enumerator gives an empty name instead of failing.
    EXPECT_EQ(Lumio::Utility::NameOf(static_cast<GroupErrorCode>(999)), "");
}

TEST(SocialWireVectors, DirectMessageIdPrefixes) {
    EXPECT_EQ(DirectMessageIdPrefix(0x0102030405060708),
              (std::vector<std::byte>{std::byte{8}, std::byte{7}, std::byte{6}, std::byte{5}, std::byte{4},
                                      std::byte{3}, std::byte{2}, std::byte{1}}));
    // The smallest value has just the sign bit set, in the last of the eight bytes, so the way
    // back must restore the sign too.
    const auto item = DirectMessageIdPrefix(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DirectMessageItemId(item), std::numeric_limits<std::int64_t>::min());
    // A short item from the network has no id.
    EXPECT_EQ(DirectMessageItemId(std::span(item).first(7)), std::nullopt);
}

} // namespace
} // namespace Lumio::Shared::Queries
