/*
 * Runs cloud saves from two signed-in clients, `a` as UA and `b` as UB, against a real backend.
 * The helpers turn callbacks into return values: Save, Keys and Delete go through the client's
 * CloudSave module and wait in Await, while Load sends the bare request with Ask, which hands back
 * either the response or the error code. Save and Delete report 0 for an OK answer and the error
 * code otherwise. Expiry is tested by moving the fixture's `now` forward, not by waiting.
 */
#include "backend/social/Limits.h"
#include "backend/social/tests/SocialFixture.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Social::Testing {
namespace {

namespace Queries = Shared::Queries;
using Shared::Utility::CompressionType;
using Bytes = std::vector<std::byte>;

// Makes repeatable bytes that differ by seed, so a mix-up of two values shows. Seed 1 starts 1, 8,
// 15; the remainder by 251 keeps each number within a byte.
Bytes Filled(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::byte>((seed + i * 7) % 251);
    }
    return bytes;
}

class CloudSaveTest : public SocialTest {
protected:
    // The callbacks write to a local by reference, so the wait must happen before this returns. If
    // neither one fires, Await marks the test failed and returns 0, the same number as success;
    // the failure then shows in Await and not in the caller's comparison.
    std::int32_t Save(TestClient& client, Queries::CloudSaveRequest request) {
        std::optional<std::int32_t> code;
        client.client.CloudSave.Save(
            std::move(request), [&](const Queries::OkResponse&) { code = 0; },
            [&](const Queries::CloudSaveRequest&, const ErrorResponse& error) { code = error.code; });
        return Await(code);
    }

    // Gives every key the same options. Without any, the options map stays absent from the request
    // and is not sent empty.
    std::int32_t Save(TestClient& client, std::vector<std::pair<std::string, Bytes>> values,
                      std::optional<Queries::CloudSaveOptions> options = std::nullopt) {
        Queries::CloudSaveRequest request;
        request.data.emplace();
        for (auto& [key, value] : values) {
            request.data->insert_or_assign(key, std::move(value));
            if (options) {
                if (!request.options) {
                    request.options.emplace();
                }
                request.options->insert_or_assign(key, *options);
            }
        }
        return Save(client, std::move(request));
    }

    // With no user id given, the request leaves it out, and the backend answers for the caller's
    // own save.
    Answer<Queries::LoadCloudSaveResponse> Load(TestClient& client, std::vector<std::string> keys,
                                                std::optional<std::string> userId = std::nullopt) {
        Queries::LoadCloudSaveRequest request;
        request.userId = std::move(userId);
        request.keys = std::move(keys);
        return Ask<Queries::LoadCloudSaveResponse>(client, request);
    }

    // An absent key list in the answer counts as empty. No error callback is passed, so a refusal
    // would show as Await running out of time.
    std::vector<std::string> Keys(TestClient& client) {
        std::optional<std::vector<std::string>> keys;
        client.client.CloudSave.RetrieveKeys({}, [&](const Queries::RetrieveCloudSaveKeysResponse& response) {
            keys = response.keys.value_or(std::vector<std::string>{});
        });
        return Await(keys);
    }

    std::int32_t Delete(TestClient& client, std::vector<std::string> keys) {
        Queries::DeleteCloudSaveKeysRequest request;
        request.keys = std::move(keys);
        std::optional<std::int32_t> code;
        client.client.CloudSave.DeleteKeys(
            request, [&](const Queries::OkResponse&) { code = 0; },
            [&](const Queries::DeleteCloudSaveKeysRequest&, const ErrorResponse& error) {
                code = error.code;
            });
        return Await(code);
    }
};

// Follows two values through saving, listing, loading, replacing and deleting. One is patterned
// and the other a single repeated byte, so Deflate gets two different kinds of input and both must
// come back byte for byte.
TEST_F(CloudSaveTest, SaveListLoadAndDeleteTheOwnValues) {
    Queries::CloudSaveOptions deflated;
    deflated.compression = CompressionType::Deflate;
    deflated.ttl = 172800;
    const Bytes daily = Filled(3000, 1);
    const Bytes weekly = Bytes(5000, std::byte{0x42});
    ASSERT_EQ(Save(a, {{"weekly_missions", weekly}, {"daily_missions", daily}}, deflated), 0);

    // The keys are expected in name order, although the weekly one is given first in the save.
    EXPECT_EQ(Keys(a), (std::vector<std::string>{"daily_missions", "weekly_missions"}));
    const auto loaded = Load(a, {"daily_missions", "weekly_missions", "absent"});
    ASSERT_TRUE(loaded.response && loaded.response->data);
    EXPECT_EQ(loaded.response->userId, "UA");
    EXPECT_EQ(loaded.response->data->size(), 2u) << "a key without a value is left out";
    EXPECT_EQ(*loaded.response->data->Find("daily_missions"), daily);
    EXPECT_EQ(*loaded.response->data->Find("weekly_missions"), weekly);

    // Saving again replaces; an empty value clears the key.
    ASSERT_EQ(Save(a, {{"daily_missions", Filled(10, 9)}, {"weekly_missions", {}}}), 0);
    EXPECT_EQ(*Load(a, {"daily_missions"}).response->data->Find("daily_missions"), Filled(10, 9));
    EXPECT_EQ(Keys(a), std::vector<std::string>{"daily_missions"});

    // Deleting a key that was never saved is not an error, and the other key in the request still
    // goes.
    ASSERT_EQ(Delete(a, {"daily_missions", "never_saved"}), 0);
    EXPECT_TRUE(Keys(a).empty());
    EXPECT_TRUE(Load(a, {"daily_missions"}).response->data->empty());
}

// B names UA in a load, a save, a key listing and a delete, and each must end in 403. Without a
// name, B's load reaches B's own empty save, even though the key exists for A.
TEST_F(CloudSaveTest, AnotherPlayersValuesCannotBeReachedByName) {
    ASSERT_EQ(Save(a, {{"daily_missions", Filled(20, 3)}}), 0);

    EXPECT_EQ(Load(b, {"daily_missions"}, "UA").error, 403);
    const auto own = Load(b, {"daily_missions"});
    ASSERT_TRUE(own.response);
    EXPECT_EQ(own.response->userId, "UB");
    EXPECT_TRUE(own.response->data->empty()) << "B's own save is empty";
    EXPECT_TRUE(Keys(b).empty());

    Queries::CloudSaveRequest overwrite;
    overwrite.userId = "UA";
    overwrite.data.emplace();
    overwrite.data->insert_or_assign("daily_missions", Filled(20, 8));
    EXPECT_EQ(Save(b, overwrite), 403);
    Queries::RetrieveCloudSaveKeysRequest list;
    list.userId = "UA";
    // Sent with Ask because the Keys and Delete helpers have no way to name another user.
    EXPECT_EQ(Ask<Queries::RetrieveCloudSaveKeysResponse>(b, list).error, 403);
    Queries::DeleteCloudSaveKeysRequest erase;
    erase.userId = "UA";
    erase.keys = std::vector<std::string>{"daily_missions"};
    EXPECT_EQ(Ask<Queries::OkResponse>(b, erase).error, 403);

    // A may name their own id, and the value is the one first saved, so B's refused overwrite and
    // delete changed nothing.
    EXPECT_EQ(*Load(a, {"daily_missions"}, "UA").response->data->Find("daily_missions"), Filled(20, 3));
}

// One small value is stored first. It must be the only key left after all the refusals, and it
// also counts towards the key limit.
TEST_F(CloudSaveTest, LimitsAreRefusedAndRollTheWholeRequestBack) {
    ASSERT_EQ(Save(a, {{"kept", Filled(100, 5)}}), 0);
    const std::size_t third = kMaxCloudBytesPerUser / 3 + 1;
    std::vector<std::pair<std::string, Bytes>> tooManyKeys;
    // Adds 32 new keys, which is the limit by itself; with "kept" already stored the total would
    // be 33.
    for (std::size_t i = 0; i < kMaxCloudKeys; ++i) {
        tooManyKeys.emplace_back("k" + std::to_string(i), Filled(4, 1));
    }
    Queries::CloudSaveOptions noLifetime;
    noLifetime.ttl = 0;
    Queries::CloudSaveOptions unknownPacking;
    unknownPacking.compression = static_cast<CompressionType>(9);

    struct Case {
        const char* name;
        std::int32_t code;
        std::int32_t expected;
    };
    // The requests run while this table is being built, from top to bottom, and the loop below
    // only compares codes already received. A wrong code therefore does not keep the later
    // requests from running.
    const Case cases[] = {
        {"one value too large", Save(a, {{"big", Filled(kMaxCloudValueBytes + 1, 1)}}), 413},
        {"over the player's total",
         Save(a, {{"t1", Filled(third, 1)}, {"t2", Filled(third, 2)}, {"t3", Filled(third, 3)}}), 413},
        {"over the key count with the stored one", Save(a, tooManyKeys), 413},
        {"an empty key", Save(a, {{"", Filled(4, 1)}}), 400},
        {"an overlong key", Save(a, {{std::string(kMaxCloudKeyLength + 1, 'k'), Filled(4, 1)}}), 400},
        {"a lifetime of zero", Save(a, {{"ttl", Filled(4, 1)}}, noLifetime), 400},
        {"an unknown packing", Save(a, {{"packed", Filled(4, 1)}}, unknownPacking), 400},
        {"nothing to save", Save(a, Queries::CloudSaveRequest{}), 400},
        {"a load of no keys", Load(a, {}).error, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, c.expected);
    }
    // Had a refused request kept what it wrote before reaching the limit, keys such as "k0" would
    // be listed here.
    EXPECT_EQ(Keys(a), std::vector<std::string>{"kept"}) << "no refused request left a key behind";
}

// The lifetime is in seconds and the clock in milliseconds. After 9,000 the 10-second value is
// still listed; after 2,000 more, 11,000 in all, it is gone from both the listing and the load.
// The value saved without options outlives it.
TEST_F(CloudSaveTest, ValuesExpireAfterTheirLifetime) {
    Queries::CloudSaveOptions shortLived;
    shortLived.ttl = 10;
    ASSERT_EQ(Save(a, {{"brief", Filled(8, 1)}}, shortLived), 0);
    ASSERT_EQ(Save(a, {{"lasting", Filled(8, 2)}}), 0);

    now += 9'000;
    EXPECT_EQ(Keys(a), (std::vector<std::string>{"brief", "lasting"}));
    now += 2'000;
    EXPECT_EQ(Keys(a), std::vector<std::string>{"lasting"});
    EXPECT_TRUE(Load(a, {"brief"}).response->data->empty());
}

} // namespace
} // namespace Lumio::Backend::Social::Testing
