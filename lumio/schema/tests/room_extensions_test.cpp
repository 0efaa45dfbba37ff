#include "lumio/schema/RoomExtensions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Models::RoomExtensions {
namespace {

using Layout = std::vector<std::vector<std::optional<std::string>>>;

Groups Room(const Layout& layout) {
    std::vector<RoomMemberGroup> groups;
    for (const auto& ids : layout) {
        RoomMemberGroup group(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            (*group.members)[i].id = ids[i];
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

Layout LayoutOf(const Groups& groups) {
    Layout layout;
    for (const auto& group : *groups) {
        auto& ids = layout.emplace_back();
        for (const auto& member : *group.members) {
            ids.push_back(member.id);
        }
    }
    return layout;
}

RoomMember Spot(std::optional<std::string> id) {
    RoomMember member;
    member.id = std::move(id);
    return member;
}

TEST(RoomExtensions, SpotKinds) {
    struct Case {
        std::optional<std::string> id;
        bool empty, mutableSpot, user;
    };
    const Case cases[] = {
        {std::nullopt, true, true, false}, {"", true, true, false},    {"m.bot", false, true, false},
        {"i.bot", false, false, false},    {"u1", false, false, true}, {"M.bot", false, false, true},
        {"m", false, false, true},
    };
    for (const auto& c : cases) {
        const RoomMember member = Spot(c.id);
        const std::string label = c.id.value_or("<nil>");
        EXPECT_EQ(IsEmpty(member), c.empty) << label;
        EXPECT_EQ(IsMutable(member), c.mutableSpot) << label;
        EXPECT_EQ(IsUser(member), c.user) << label;
    }
}

TEST(RoomExtensions, LookupsStayInsideTheRoom) {
    Groups room = Room({{"a", "b", ""}, {"m.x", "b", "i.y"}});
    ASSERT_NE(GetMember(room, 1, 2), nullptr);
    EXPECT_EQ(GetMember(room, 1, 2)->id, "i.y");
    EXPECT_EQ(GetMember(room, 0, 3), nullptr);
    EXPECT_EQ(GetMember(room, 2, 0), nullptr);
    EXPECT_EQ(GetMember(room, -1, 0), nullptr);
    EXPECT_EQ(GetMember(room, 0, -1), nullptr);
    EXPECT_EQ(GetMember(Groups{}, 0, 0), nullptr);

    // The first holder, groups in order.
    EXPECT_EQ(GetMember(room, "b"), GetMember(room, 0, 1));
    EXPECT_EQ(GetMember(room, "zz"), nullptr);
    SpotIndex spot{5, 5};
    EXPECT_TRUE(TryGetSpot(room, "i.y", spot));
    EXPECT_EQ(spot, (SpotIndex{1, 2}));
    EXPECT_FALSE(TryGetSpot(room, "zz", spot));
    EXPECT_EQ(spot, SpotIndex{});
    EXPECT_FALSE(TryGetSpot(Groups{}, "a", spot));

    // A group without a spot list has no spots.
    room->emplace_back();
    EXPECT_EQ(GetMember(room, 2, 0), nullptr);
    EXPECT_EQ(GetMaxMembers(room), 6);
    EXPECT_EQ(GetMaxMembers(Room({{"", "", ""}, {"", "", ""}})), 6);
    EXPECT_EQ(GetMaxMembers(Groups{}), 0);
}

TEST(RoomExtensions, TrySetSpot) {
    struct Case {
        const char* name;
        Layout before;
        std::optional<int> groupIdx, memberIdx;
        bool placed;
        SpotIndex spot;
        Layout after;
    };
    const std::optional<int> any;
    const Case cases[] = {
        {"anywhere: a free spot beats an earlier placeholder",
         {{"m.b", "u1"}, {"u2", ""}},
         any,
         any,
         true,
         {1, 1},
         {{"m.b", "u1"}, {"u2", "me"}}},
        {"anywhere: a nil spot is free", {{"u1", std::nullopt}}, any, any, true, {0, 1}, {{"u1", "me"}}},
        {"anywhere: the first placeholder when the room is full",
         {{"u1", "i.x"}, {"m.b", "m.c"}},
         any,
         any,
         true,
         {1, 0},
         {{"u1", "i.x"}, {"me", "m.c"}}},
        {"anywhere: no place", {{"u1", "i.x"}}, any, any, false, {}, {{"u1", "i.x"}}},
        {"anywhere: a seated member stays", {{"", "me"}}, any, any, true, {0, 1}, {{"", "me"}}},
        {"anywhere: a spot index alone is ignored", {{"u1", ""}}, any, 0, true, {0, 1}, {{"u1", "me"}}},
        {"group: seated in another group", {{"me", ""}, {"", ""}}, 1, any, false, {}, {{"me", ""}, {"", ""}}},
        {"group: seated in that group", {{"", ""}, {"", "me"}}, 1, any, true, {1, 1}, {{"", ""}, {"", "me"}}},
        {"group: a free spot beats an earlier placeholder",
         {{"m.b", ""}},
         0,
         any,
         true,
         {0, 1},
         {{"m.b", "me"}}},
        {"group: the placeholder when no spot is free",
         {{"u1", "m.b"}},
         0,
         any,
         true,
         {0, 1},
         {{"u1", "me"}}},
        {"group: full", {{"u1", "i.b"}, {""}}, 0, any, false, {}, {{"u1", "i.b"}, {""}}},
        {"group: beyond the room", {{""}}, 1, any, false, {}, {{""}}},
        {"group: negative", {{""}}, -1, any, false, {}, {{""}}},
        {"spot: free", {{"u1", ""}}, 0, 1, true, {0, 1}, {{"u1", "me"}}},
        {"spot: placeholder", {{"m.b"}}, 0, 0, true, {0, 0}, {{"me"}}},
        {"spot: fixed placeholder", {{"i.b"}}, 0, 0, false, {}, {{"i.b"}}},
        {"spot: held by a user", {{"u1"}}, 0, 0, false, {}, {{"u1"}}},
        {"spot: already the member's", {{"", "me"}}, 0, 1, true, {0, 1}, {{"", "me"}}},
        {"spot: the member sits elsewhere", {{"me", ""}}, 0, 1, false, {}, {{"me", ""}}},
        {"spot: index equal to the spot count", {{"", ""}}, 0, 2, false, {}, {{"", ""}}},
        {"spot: index from a hostile peer", {{""}}, 0, 255, false, {}, {{""}}},
        {"spot: group beyond the room", {{""}}, 3, 0, false, {}, {{""}}},
    };
    for (const auto& c : cases) {
        Groups room = Room(c.before);
        SpotIndex spot{7, 7};
        EXPECT_EQ(TrySetSpot(room, "me", c.groupIdx, c.memberIdx, spot), c.placed) << c.name;
        EXPECT_EQ(spot, c.spot) << c.name;
        EXPECT_EQ(LayoutOf(room), c.after) << c.name;
    }
}

TEST(RoomExtensions, TrySetSpotFormsAndAbsentArrays) {
    Groups room = Room({{"u1", ""}, {"", ""}});
    SpotIndex spot;
    EXPECT_TRUE(TrySetSpot(room, "me", 1, spot));
    EXPECT_EQ(spot, (SpotIndex{1, 0}));
    EXPECT_TRUE(TrySetSpot(room, "you", 0, 1));
    EXPECT_FALSE(TrySetSpot(room, "them", 0, 1));
    EXPECT_EQ(LayoutOf(room), (Layout{{"u1", "you"}, {"me", ""}}));

    Groups none;
    EXPECT_FALSE(TrySetSpot(none, "me", spot));
    EXPECT_EQ(spot, SpotIndex{});
    EXPECT_FALSE(TrySetSpot(none, "me", 0, spot));
    EXPECT_FALSE(TrySetSpot(none, "me", 0, 0));

    Groups noSpots = std::vector<RoomMemberGroup>(1);
    EXPECT_FALSE(TrySetSpot(noSpots, "me", spot));
    EXPECT_FALSE(TrySetSpot(noSpots, "me", 0, spot));
    EXPECT_FALSE(TrySetSpot(noSpots, "me", 0, 0));
}

} // namespace
} // namespace Lumio::Shared::Models::RoomExtensions
