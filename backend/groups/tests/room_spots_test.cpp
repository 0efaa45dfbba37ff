/*
 * Tests the spot rules on whole room layouts written as rows of ids. Room builds a model from
 * rows, the function under test changes it in place, and Rows reads it back, so a user who is
 * lost, doubled or wrongly moved shows up wherever it happens. Refused moves, joins and reshapes
 * are compared with the layout before the call, which pins that a failure leaves nothing half
 * done.
 */
#include "backend/groups/RoomSpots.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/RoomExtensions.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Groups {
namespace {

using Shared::Models::RoomMember;
using Shared::Models::RoomMemberGroup;
using Shared::Models::RoomModel;
using Shared::Queries::GroupErrorCode;

// A room from rows of spot ids; "" is a free spot.
RoomModel Room(const std::vector<std::vector<std::string>>& rows) {
    RoomModel room;
    room.groups.emplace();
    for (const auto& row : rows) {
        RoomMemberGroup group(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // An empty string is skipped instead of set, so the spot stays as the group's
            // constructor made it.
            if (!row[i].empty()) {
                (*group.members)[i].Set(row[i]);
            }
        }
        room.groups->push_back(std::move(group));
    }
    return room;
}

// The reverse of Room. Absent groups, members and ids all read as empty, so a spot without an id
// and one with an empty id compare equal.
std::vector<std::vector<std::string>> Rows(const RoomModel& room) {
    std::vector<std::vector<std::string>> rows;
    for (const RoomMemberGroup& group : room.groups.value_or(std::vector<RoomMemberGroup>{})) {
        auto& row = rows.emplace_back();
        for (const RoomMember& spot : group.members.value_or(std::vector<RoomMember>{})) {
            row.push_back(spot.id.value_or(""));
        }
    }
    return rows;
}

// Folds success into 0 so that one table column covers both outcomes; this relies on no failure
// carrying the code 0.
std::int32_t CodeOf(const std::optional<Failure>& failure) {
    return failure ? failure->code : 0;
}

constexpr std::int32_t Code(GroupErrorCode code) {
    return static_cast<std::int32_t>(code);
}

using Rows_ = std::vector<std::vector<std::string>>;

TEST(RoomSpotsTest, ANewLayoutHoldsOnlyItsCreatorAndBots) {
    struct Case {
        const char* what;
        Rows_ layout;
        std::int32_t code;
        Rows_ after;
    };
    // The prefix counts towards the limit: 2 + 40 = 42 characters are refused, although the part
    // after the dot is exactly kMaxPlaceholderLength long.
    const std::string tooLong = "m." + std::string(kMaxPlaceholderLength, 'x');
    // The creator is "a". A free spot wins over a bot that stands earlier, so {"m.1", ""} becomes
    // {"m.1", "a"}. With no free spot only an "m." bot gives way: {"i.1", "m.2"} becomes {"i.1",
    // "a"}, and {"i.1", "i.2"} has no place left.
    const Case cases[] = {
        {"the creator placed",
         {{"a", "", ""}, {"", "m.BOT", "i.X"}},
         0,
         {{"a", "", ""}, {"", "m.BOT", "i.X"}}},
        {"the creator missing takes the first free spot", {{"m.1", ""}, {""}}, 0, {{"m.1", "a"}, {""}}},
        {"only bots: the creator displaces one", {{"i.1", "m.2"}}, 0, {{"i.1", "a"}}},
        {"no place at all", {{"i.1", "i.2"}}, Code(GroupErrorCode::MemberLimitReached), {}},
        {"another user placed", {{"a", "b"}}, Code(GroupErrorCode::Forbidden), {}},
        {"the creator twice", {{"a", "a"}}, Code(GroupErrorCode::Forbidden), {}},
        {"an overlong bot", {{"a", tooLong}}, Code(GroupErrorCode::BadRequest), {}},
        {"a group without spots", {{"a"}, {}}, Code(GroupErrorCode::BadRequest), {}},
        {"too many spots in a group",
         {std::vector<std::string>(kMaxSpotsPerGroup + 1, "")},
         Code(GroupErrorCode::BadRequest),
         {}},
        {"too many groups", Rows_(kMaxRoomGroups + 1, {""}), Code(GroupErrorCode::BadRequest), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomModel room = Room(c.layout);
        EXPECT_EQ(CodeOf(PrepareLayout(room.groups, "a")), c.code);
        // Refused cases leave `after` empty and pin the code alone, not what the groups hold
        // afterwards.
        if (c.code == 0) {
            EXPECT_EQ(Rows(room), c.after);
        }
    }
    RoomGroups none;
    EXPECT_EQ(CodeOf(PrepareLayout(none, "a")), Code(GroupErrorCode::BadRequest));
}

TEST(RoomSpotsTest, TakingASpotMovesOrSwapsOnlyTheSender) {
    // Group 1 offers one target of each kind: a bot that can be swapped, a free spot and a fixed
    // placeholder.
    const Rows_ start{{"a", "b", ""}, {"m.BOT", "", "i.X"}};
    struct Case {
        const char* what;
        std::uint8_t group;
        std::optional<std::uint8_t> member;
        bool swap;
        std::int32_t code;
        Rows_ after;
    };
    // Indexes count from zero. Swapping into group 1, spot 0 puts m.BOT into a's old spot; the
    // same target without `swap` is Forbidden. Asking for the own group without a spot changes
    // nothing, even though its spot 2 is free.
    const Case cases[] = {
        {"a free spot of the other group", 1, std::nullopt, false, 0, {{"", "b", ""}, {"m.BOT", "a", "i.X"}}},
        {"a bot's spot by swapping", 1, 0, true, 0, {{"m.BOT", "b", ""}, {"a", "", "i.X"}}},
        {"a member's spot by swapping", 0, 1, true, 0, {{"b", "a", ""}, {"m.BOT", "", "i.X"}}},
        {"a free spot in the own group", 0, 2, false, 0, {{"", "b", "a"}, {"m.BOT", "", "i.X"}}},
        {"the own spot", 0, 0, false, 0, start},
        {"the own group, anywhere", 0, std::nullopt, true, 0, start},
        {"a bot's spot without swapping", 1, 0, false, Code(GroupErrorCode::Forbidden), start},
        {"a fixed placeholder", 1, 2, true, Code(GroupErrorCode::Forbidden), start},
        {"a group outside the room", 2, std::nullopt, true, Code(GroupErrorCode::BadRequest), start},
        {"a spot outside the group", 1, 3, true, Code(GroupErrorCode::BadRequest), start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomModel room = Room(start);
        EXPECT_EQ(CodeOf(TakeSpot(room, "a", c.group, c.member, c.swap)), c.code);
        EXPECT_EQ(Rows(room), c.after);
    }
    // Group 1 has no free spot, so the move needs `swap`, and the bot then takes the spot a left.
    // The second call starts from the same room, so it also depends on the refused first call
    // having changed nothing.
    RoomModel full = Room({{"a"}, {"b", "m.BOT"}});
    EXPECT_EQ(CodeOf(TakeSpot(full, "a", 1, std::nullopt, false)), Code(GroupErrorCode::MemberLimitReached));
    EXPECT_EQ(CodeOf(TakeSpot(full, "a", 1, std::nullopt, true)), 0);
    EXPECT_EQ(Rows(full), (Rows_{{"m.BOT"}, {"b", "a"}}));
    // The target indexes are valid here; the refusal comes from a holding no spot to move from.
    RoomModel elsewhere = Room({{"b"}});
    EXPECT_EQ(CodeOf(TakeSpot(elsewhere, "a", 0, 0, true)), Code(GroupErrorCode::MemberDoesNotExist));
}

TEST(RoomSpotsTest, AJoinerFallsBackOnlyWhenAllowed) {
    struct Case {
        const char* what;
        std::optional<std::uint8_t> group;
        std::optional<std::uint8_t> member;
        bool fallback;
        std::int32_t code;
        Rows_ after;
    };
    const Rows_ start{{"a", "m.BOT"}, {"", "i.X"}};
    // Without a wish, j takes the free spot in group 1 although the bot in group 0 comes earlier.
    // Naming group 0 limits the search to it, so there the bot gives way. With no fallback, a
    // fixed spot reports MemberLimitReached and an outside index BadRequest; with fallback both
    // kinds of wish end in the free spot.
    const Case cases[] = {
        {"anywhere: a free spot before a bot",
         std::nullopt,
         std::nullopt,
         false,
         0,
         {{"a", "m.BOT"}, {"j", "i.X"}}},
        {"the wanted group's bot", 0, std::nullopt, false, 0, {{"a", "j"}, {"", "i.X"}}},
        {"a fixed spot, falling back", 1, 1, true, 0, {{"a", "m.BOT"}, {"j", "i.X"}}},
        {"a fixed spot, no fallback", 1, 1, false, Code(GroupErrorCode::MemberLimitReached), start},
        {"a group outside, falling back", 7, std::nullopt, true, 0, {{"a", "m.BOT"}, {"j", "i.X"}}},
        {"a spot outside, no fallback", 0, 9, false, Code(GroupErrorCode::BadRequest), start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomModel room = Room(start);
        EXPECT_EQ(CodeOf(PlaceJoiner(room, "j", c.group, c.member, c.fallback)), c.code);
        EXPECT_EQ(Rows(room), c.after);
    }
}

TEST(RoomSpotsTest, ReshapingKeepsSpotsInPlaceAndRefusesWhenMembersDoNotFit) {
    // The calls build on one another. {2, 2} cuts off m.BOT, which is dropped since only users are
    // placed again, and adds a free spot after c.
    RoomModel room = Room({{"a", "b", "m.BOT"}, {"c"}});
    EXPECT_EQ(CodeOf(Reshape(room, {2, 2})), 0);
    EXPECT_EQ(Rows(room), (Rows_{{"a", "b"}, {"c", ""}}));
    // This cuts off b's spot, and b moves to the free spot beside c.
    EXPECT_EQ(CodeOf(Reshape(room, {1, 2})), 0);
    EXPECT_EQ(Rows(room), (Rows_{{"a"}, {"c", "b"}}));
    // Three users cannot fit into two spots, so the layout of the previous step has to survive.
    EXPECT_EQ(CodeOf(Reshape(room, {1, 1})), Code(GroupErrorCode::MemberLimitReached));
    EXPECT_EQ(Rows(room), (Rows_{{"a"}, {"c", "b"}}));
    // The counts add up to 3, enough for the three users, so checking the total alone would miss
    // the negative one.
    EXPECT_EQ(CodeOf(Reshape(room, {-1, 4})), Code(GroupErrorCode::BadRequest));
}

} // namespace
} // namespace Lumio::Backend::Groups
