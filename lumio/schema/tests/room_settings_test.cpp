#include "lumio/schema/RoomMessages.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;
using Models::RoomModel;

RoomModel SampleRoom() {
    RoomModel room;
    room.id = "R:X";
    room.mode = "race";
    room.scene = "s1";
    room.privacy = Models::RoomPrivacy::Private;
    room.voiceChat = Models::VoiceChatOption::On;
    room.state = Models::RoomState::InMatch;
    room.heroMaxLvl = 5;
    room.groups = std::vector<Models::RoomMemberGroup>{Models::RoomMemberGroup(3)};
    return room;
}

TEST(UpdateRoomSettings, ApplyWritesWhatIsSet) {
    struct Case {
        const char* name;
        std::function<void(UpdateRoomSettings&)> settings;
        std::function<void(RoomModel&)> expected;
    };
    const Case cases[] = {
        {"nothing set", [](UpdateRoomSettings&) {}, [](RoomModel&) {}},
        {"state only", [](UpdateRoomSettings& s) { s.state = Models::RoomState::Idle; },
         [](RoomModel& r) { r.state = Models::RoomState::Idle; }},
        {"an empty mode counts as set", [](UpdateRoomSettings& s) { s.mode = ""; },
         [](RoomModel& r) { r.mode = ""; }},
        {"everything",
         [](UpdateRoomSettings& s) {
             s.mode = "football";
             s.scene = "s2";
             s.privacy = Models::RoomPrivacy::Public;
             s.voiceChat = Models::VoiceChatOption::Off;
             s.state = Models::RoomState::Allocating;
             s.heroMaxLvl = -1;
         },
         [](RoomModel& r) {
             r.mode = "football";
             r.scene = "s2";
             r.privacy = Models::RoomPrivacy::Public;
             r.voiceChat = Models::VoiceChatOption::Off;
             r.state = Models::RoomState::Allocating;
             r.heroMaxLvl = -1;
         }},
    };
    for (const auto& c : cases) {
        UpdateRoomSettings settings;
        c.settings(settings);
        RoomModel room = SampleRoom();
        settings.Apply(room);
        RoomModel expected = SampleRoom();
        c.expected(expected);
        // The encoded room covers every member, ids and spots included.
        EXPECT_EQ(Encoded(room), Encoded(expected)) << c.name;
    }
}

TEST(AssignRoomMatchRequest, PingValues) {
    struct Case {
        const char* name;
        PingMap leader;
        std::vector<PingMap> others;
        std::vector<RoomPingValue> expected;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"a leader alone, best first", {{"B-ping", 120}, {"A-ping", 40}}, {}, {{"A", 40}, {"B", 120}}},
        {"a region one member lacks is left out",
         {{"A-ping", 40}, {"B-ping", 120}},
         {{{"A-ping", 60}}},
         {{"A", 50}}},
        {"only ping keys count", {{"A-ping-proximity", 0}, {"lvl", 3}, {"A-ping", 10}}, {}, {{"A", 10}}},
        {"averages are truncated", {{"A-ping", 10}}, {{{"A-ping", 11}}}, {{"A", 10}}},
        {"ties keep the key order", {{"B-ping", 5}, {"A-ping", 5}}, {}, {{"A", 5}, {"B", 5}}},
        {"no overflow", {{"A-ping", kMax}}, {{{"A-ping", kMax}}, {{"A-ping", kMax}}}, {{"A", kMax}}},
        {"no pings", {}, {{{"A-ping", 1}}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssignRoomMatchRequest::BuildPingValues(c.leader, c.others), c.expected) << c.name;
    }
}

} // namespace
} // namespace Lumio::Shared::Queries
