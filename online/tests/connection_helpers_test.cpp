/*
 * Checks small static helpers for connection settings, endpoint choice, error text and bans
 * without a manager or a backend. Most tests walk a table of inputs placed on either side of a
 * limit and name the failing row in the message. The one piece of shared state is the engine's UTC
 * clock, which the maintenance test replaces and puts back.
 */
#include "engine/core/Time.h"
#include "netcode/StringHash.h"
#include "online/ConnectionSettingsExtensions.h"
#include "online/LumioAuth.h"
#include "online/LumioError.h"
#include "online/UserBanTracker.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Settings = std::shared_ptr<LumioConnectionSettings>;

Settings Make(std::vector<std::string> endpoints, std::map<std::string, std::string> parameters = {}) {
    auto settings = std::make_shared<LumioConnectionSettings>();
    settings->endpoints = std::move(endpoints);
    settings->parameters = std::move(parameters);
    return settings;
}

TEST(ConnectionSettingsHelpers, Validity) {
    struct Case {
        const char* name;
        Settings settings;
        bool valid;
    };
    // The first endpoint alone decides: a blank one makes the settings invalid even when a usable
    // one follows, and a blank one further back does no harm.
    const Case cases[] = {
        {"null", nullptr, false},
        {"no endpoints", Make({}), false},
        {"blank first endpoint", Make({" \t", "127.0.0.1:7100"}), false},
        {"empty first endpoint", Make({"", "127.0.0.1:7100"}), false},
        {"usable first, blank later", Make({"127.0.0.1:7100", ""}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::IsValid(c.settings), c.valid) << c.name;
    }
}

TEST(ConnectionSettingsHelpers, Parameters) {
    const auto settings = Make({"a:1"}, {{"empty", ""}, {"count", "3"}, {"broken", "{"}});
    // Presence is enough here, even with an empty value, whereas reading that value below fails.
    EXPECT_TRUE(Extensions::HasParameter(settings, "empty"));
    EXPECT_FALSE(Extensions::HasParameter(settings, "missing"));
    EXPECT_FALSE(Extensions::HasParameter(nullptr, "count"));

    int value = -1;
    EXPECT_TRUE(Extensions::TryGetParameter(settings, "count", value));
    EXPECT_EQ(value, 3);
    for (const char* key : {"empty", "broken", "missing"}) {
        // Starting from -1 makes the reset visible: a failed read overwrites the output with 0
        // instead of leaving it alone.
        value = -1;
        EXPECT_FALSE(Extensions::TryGetParameter(settings, key, value)) << key;
        EXPECT_EQ(value, 0) << key;
    }
}

TEST(ConnectionSettingsHelpers, MaintenanceIsInForceOnlyStrictlyInsideItsWindow) {
    constexpr std::int64_t start = 1'700'000'000'000;
    constexpr std::int64_t end = start + 60'000;
    const auto settings =
        Make({"a:1"}, {{"maintenance", "{\"startUtc\":" + std::to_string(start) + ",\"endUtc\":" +
                                           std::to_string(end) + ",\"message\":\"#soon\"}"}});
    struct Case {
        std::int64_t now;
        bool inForce;
    };
    for (const Case c : {Case{start - 1, false}, Case{start, false}, Case{start + 1, true},
                         Case{end - 1, true}, Case{end, false}}) {
        // The time is copied into the clock, so the clock does not refer to the loop variable.
        Engine::Time::SetUtcClock([now = c.now] { return now; });
        std::optional<MaintenanceState> state;
        EXPECT_EQ(Extensions::IsInMaintenance(settings, state), c.inForce) << c.now;
        // The state is filled in outside the window too, so a caller can read the message of a
        // maintenance that is not in force.
        ASSERT_TRUE(state);
        EXPECT_EQ(state->message, "#soon");
    }
    // The clock is process-wide and would otherwise stay fixed for later tests.
    Engine::Time::SetUtcClock({});

    std::optional<MaintenanceState> state;
    EXPECT_FALSE(Extensions::IsInMaintenance(Make({"a:1"}, {{"maintenance", "not json"}}), state));
    EXPECT_FALSE(state);
    EXPECT_FALSE(Extensions::IsInMaintenance(Make({"a:1"}), state));
    EXPECT_FALSE(state);
}

TEST(EndpointChoice, SamePlayerSameEndpoint) {
    EXPECT_EQ(Netcode::StringHash::GetStableHashCode("abc"), 781547);
    // The remainder is taken from the magnitude: 781547 = 3 * 260515 + 2 gives 2, and -7 gives 1,
    // where a floored modulo would give 2. The smallest 32-bit value has no positive 32-bit
    // counterpart, so it is checked separately.
    EXPECT_EQ(LumioAuth::EndpointIndex(781547, 3), 2u);
    EXPECT_EQ(LumioAuth::EndpointIndex(std::numeric_limits<std::int32_t>::min(), 3), 2u);
    EXPECT_EQ(LumioAuth::EndpointIndex(-7, 3), 1u);
    EXPECT_EQ(LumioAuth::EndpointIndex(5, 1), 0u);
}

TEST(ErrorText, NamesTheCodeAndTheRequest) {
    const Lumio::Shared::Queries::GetCombinedDataRequest request;
    struct Case {
        const Lumio::Messaging::Request* request;
        std::int32_t code;
        std::string message;
        std::string text;
    };
    // A null request drops the name in front. Code 106 yields no text at all, even with a message,
    // while 503 has no name but is still reported.
    const Case cases[] = {
        {&request, 408, "", "GetCombinedDataRequest:[408] Error: RequestTimeout<br>"},
        {nullptr, 107, "gone", "[107] Error: MemberDoesNotExist<br>gone"},
        {nullptr, 106, "gone", ""},
        {&request, 503, "down", "GetCombinedDataRequest:[503] Error: <br>down"},
        {nullptr, 400, "", "[400] Error: BadRequest<br>"},
        {nullptr, 4033, "", "[4033] Error: WriteAccessForbidden<br>"},
        {nullptr, 101, "", "[101] Error: LimitReached<br>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LumioError::Text(c.request, c.code, c.message), c.text) << c.code;
    }
}

TEST(BanRecords, InForceStrictlyBetweenStartAndEnd) {
    using Lumio::Shared::Models::UserBanRecord;
    constexpr std::int64_t now = 1'700'000'000'000;
    struct Case {
        const char* name;
        std::vector<UserBanRecord> records;
        std::optional<std::string> found;
    };
    // Both ends are exclusive. In the last row b and c are both in force, and b wins by its place
    // in the list although c runs longer.
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"starts now", {{now, now + 1000, "a"}}, std::nullopt},
        {"ends now", {{now - 1000, now, "a"}}, std::nullopt},
        {"first in force wins",
         {{now - 10, now - 5, "old"}, {now - 1, now + 1, "b"}, {now - 2, now + 2, "c"}},
         "b"},
    };
    for (const Case& c : cases) {
        const auto ban = UserBanTracker::ActiveBan(c.records, now);
        EXPECT_EQ(ban ? std::optional<std::string>(ban->message) : std::nullopt, c.found) << c.name;
    }
}

TEST(BanRecords, PermanentAboveTenYears) {
    // Ten years of 365 days are 315,360,000,000 ms, so this is one second more. Its text equals
    // the one for the largest value, so no remaining time is given in it; the limit itself still
    // gets a different text.
    const std::string permanent = UserBanTracker::RemainingText(315'360'001'000);
    EXPECT_EQ(permanent, UserBanTracker::RemainingText(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(permanent, UserBanTracker::RemainingText(UserBanTracker::PermanentAboveMs + 1));
    EXPECT_NE(UserBanTracker::RemainingText(UserBanTracker::PermanentAboveMs), permanent);
}

} // namespace
} // namespace Vorn::Networking
