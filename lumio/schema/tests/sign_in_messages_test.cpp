#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/ProofHash.h"
#include "lumio/schema/SignInMessages.h"
#include "lumio/schema/tests/RecordBytes.h"
#include "models/utility/RandomGenerator.h"

#include <cctype>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;

// Test values of our own; the deployment's come from its settings.
constexpr std::u16string_view kSignInSecret = u"TestSigningSecret0123456789abcde";
constexpr std::u16string_view kSignInAlphabet = u"abcdefghijkmnopqrstuvwxyz2345678";
constexpr Lumio::Utility::RollingHashParameters kSignInRolling{257, 1000003};
constexpr std::int64_t kNow = 1700000060000;

class SignInProof : public ::testing::Test {
protected:
    void SetUp() override { Lumio::Utility::RandomGenerator::Reset(42); }
    void TearDown() override { Lumio::Utility::RandomGenerator::Reset(); }

    // A request whose key is `key` and whose hash is the right one for it.
    static LogInWithDeviceIDRequest Signed(const std::string& key) {
        LogInWithDeviceIDRequest request;
        request.key = key;
        request.hash = ProofHash(key, kSignInSecret, kSignInAlphabet, kSignInRolling).Value();
        return request;
    }
};

TEST_F(SignInProof, KeyIsTheTimeAColonAndTwelveLettersOrDigits) {
    LogInWithDeviceIDRequest request;
    ASSERT_TRUE(request.GenerateHash(kSignInSecret, kSignInAlphabet, kSignInRolling, 1700000000123).IsOk());
    ASSERT_TRUE(request.key && request.hash);
    EXPECT_EQ(request.key->size(), 26u);
    EXPECT_EQ(request.key->substr(0, 14), "1700000000123:");
    for (const char c : request.key->substr(14)) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
    EXPECT_EQ(request.hash->size(), 16u);
    for (const char c : *request.hash) {
        EXPECT_NE(kSignInAlphabet.find(static_cast<char16_t>(c)), std::u16string_view::npos) << c;
    }
    EXPECT_EQ(*request.hash, ProofHash(*request.key, kSignInSecret, kSignInAlphabet, kSignInRolling).Value());
    EXPECT_TRUE(request.VerifyHash(kSignInSecret, kSignInAlphabet, kSignInRolling, 0, 1700000000123));
}

TEST_F(SignInProof, EveryAttemptMakesAFreshProof) {
    LogInWithFacebookRequest request;
    ASSERT_TRUE(request.GenerateHash(kSignInSecret, kSignInAlphabet, kSignInRolling, kNow).IsOk());
    const auto first = request;
    ASSERT_TRUE(request.GenerateHash(kSignInSecret, kSignInAlphabet, kSignInRolling, kNow).IsOk());
    EXPECT_NE(first.key, request.key);
    EXPECT_NE(first.hash, request.hash);
}

TEST_F(SignInProof, UnusableSettingsLeaveTheRequestUntouched) {
    LogInWithCustomIDRequest request;
    request.key = "kept";
    EXPECT_FALSE(request.GenerateHash(kSignInSecret, u"", kSignInRolling, kNow).IsOk());
    EXPECT_FALSE(request.GenerateHash(kSignInSecret, kSignInAlphabet, {0, 0}, kNow).IsOk());
    EXPECT_EQ(request.key, "kept");
    EXPECT_FALSE(request.hash);
}

TEST_F(SignInProof, VerifyHashChecksAgeAndForm) {
    struct Case {
        const char* name;
        std::string key;
        bool accepted;
    };
    const Case cases[] = {
        {"exactly at the expiry", "1700000000000:abcdefABCDEF", true},
        {"one millisecond older", "1699999999999:abcdefABCDEF", false},
        {"ahead of the clock", "1800000000000:abcdefABCDEF", true},
        {"only a time and a colon", "1700000000000:", true},
        {"no colon", "1700000000000abcdefABCDEF", false},
        {"letter in the time", "17000000a0000:abcdefABCDEF", false},
        {"empty time", ":abcdefABCDEF", false},
        {"sign and space", " +1700000000000:abc", false},
        {"beyond 64 bits", "99999999999999999999:abc", false},
        {"oldest 64-bit time", "-9223372036854775808:abc", false},
        {"latest 64-bit time", "9223372036854775807:abc", true},
        {"empty key", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Signed(c.key).VerifyHash(kSignInSecret, kSignInAlphabet, kSignInRolling, 60000, kNow),
                  c.accepted)
            << c.name;
    }
    // A clock far before the key's time: the age leaves 64 bits and is not "older".
    EXPECT_TRUE(Signed("9223372036854775807:abc")
                    .VerifyHash(kSignInSecret, kSignInAlphabet, kSignInRolling, 60000,
                                std::numeric_limits<std::int64_t>::min()));
}

TEST_F(SignInProof, VerifyHashRefusesWrongOrMissingHashes) {
    const std::string key = "1700000000000:abcdefABCDEF";
    auto missing = Signed(key);
    missing.hash.reset();
    auto empty = Signed(key);
    empty.hash = "";
    auto tampered = Signed(key);
    (*tampered.hash)[15] = (*tampered.hash)[15] == 'a' ? 'b' : 'a';
    auto longer = Signed(key);
    *longer.hash += "a";
    auto otherSecret = Signed(key);
    auto noKey = Signed(key);
    noKey.key.reset();
    for (const auto* request : {&missing, &empty, &tampered, &longer, &noKey}) {
        EXPECT_FALSE(request->VerifyHash(kSignInSecret, kSignInAlphabet, kSignInRolling, 60000, kNow));
    }
    EXPECT_FALSE(otherSecret.VerifyHash(u"AnotherSecret", kSignInAlphabet, kSignInRolling, 60000, kNow));
    EXPECT_FALSE(Signed(key).VerifyHash(kSignInSecret, u"", kSignInRolling, 60000, kNow));
}

TEST(ProofMatches, ComparesWholeTexts) {
    EXPECT_TRUE(ProofMatches("abc", "abc"));
    EXPECT_TRUE(ProofMatches("", ""));
    EXPECT_FALSE(ProofMatches("abc", "abd"));
    EXPECT_FALSE(ProofMatches("abc", "ab"));
    EXPECT_FALSE(ProofMatches("ab", std::string("ab\0", 3)));
}

TEST(SignInLayouts, DeviceSignInCarriesBaseKeysFirst) {
    LogInWithDeviceIDRequest request;
    request.QueryId = 3;
    request.key = "1:a";
    request.hash = "h";
    request.createAccount = true;
    request.dataRequest = CombinedDataParams(true);
    request.playerVariables.emplace();
    request.playerVariables->insert_or_assign("platform", "android");
    request.playerVariables->insert_or_assign("version", "1.0");
    request.deviceId = "d";
    // The run id keeps key 10 in every sign-in, past each one's own keys.
    EXPECT_EQ(Encoded(request), Hex("9b 03 a3313a61 a168 c3 98c3c3c3c3c3c3c3c3"
                                    "82 a8706c6174666f726d a7616e64726f6964 a776657273696f6e a3312e30"
                                    "00 a164 c0 c0 c0"));
    request.runId = "r";
    EXPECT_EQ(Encoded(request).back(), 'r');
    EXPECT_EQ(Encoded(LogInWithGooglePlayGamesServicesRequest{})[0], 0x9B);
    EXPECT_EQ(Encoded(LogInWithCustomIDRequest{})[0], 0x9B);
}

// A sign-in from a client older than the run id (8 positions) still reads, without one.
TEST(SignInLayouts, ASignInWithoutTheRunIdReads) {
    const auto read = Lumio::Messaging::Decode<LogInWithDeviceIDRequest>(Hex("98 03 c0 c0 c0 c0 c0 00 a164"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().deviceId, "d");
    EXPECT_FALSE(read.Value().runId);
}

TEST(CombinedDataParamsLayout, AllOrNothing) {
    EXPECT_EQ(Encoded(CombinedDataParams(true)), Hex("98 c3c3c3c3c3c3c3c3"));
    EXPECT_EQ(Encoded(CombinedDataParams()), Hex("98 c2c2c2c2c2c2c2c2"));
    GetCombinedDataRequest refresh(CombinedDataParams{});
    refresh.parameters->userData = true;
    refresh.QueryId = 2;
    EXPECT_EQ(Encoded(refresh), Hex("92 02 98 c2c2c2c3c2c2c2c2"));
}

TEST(CombinedDataParamsLayout, ShortArraysFillFromTheFirstFlag) {
    struct Case {
        const char* bytes;
        bool catalog;
        bool titleData;
        bool rest;
    };
    const Case cases[] = {
        {"91 c3", true, true, true},
        {"90", false, false, false},
        {"92 c2 c3", false, true, false},
        {"92 c3 c2", true, false, true},
        {"9a c3c3c3c3c3c3c3c3 91c0 81a178c0", true, true, true},
        {"c0", false, false, false},
    };
    for (const auto& c : cases) {
        const auto params = Decoded<CombinedDataParams>(Hex(c.bytes));
        EXPECT_EQ(params.catalog, c.catalog) << c.bytes;
        EXPECT_EQ(params.titleData, c.titleData) << c.bytes;
        for (const bool flag : {params.userAccount, params.userData, params.userInventory,
                                params.friendProfiles, params.remoteSettings, params.shopStorefront}) {
            EXPECT_EQ(flag, c.rest) << c.bytes;
        }
    }
    EXPECT_FALSE(Lumio::Messaging::Decode<CombinedDataParams>(Hex("91 01")).IsOk());
    EXPECT_FALSE(Lumio::Messaging::Decode<CombinedDataParams>(Hex("92 c3")).IsOk());
}

TEST(AccountLayouts, LinksAndUnlinks) {
    UnlinkFacebookAccountRequest unlink;
    unlink.QueryId = 9;
    EXPECT_EQ(Encoded(unlink), Hex("91 09"));
    UnlinkDeviceIdRequest unlinkDevice(DeviceType::Ios);
    EXPECT_EQ(Encoded(unlinkDevice), Hex("92 00 01"));
    EXPECT_EQ(Encoded(LinkFacebookAccountRequest("t", false)), Hex("93 00 a174 c2"));
    EXPECT_EQ(Encoded(LinkCustomIdRequest("c", std::nullopt)), Hex("93 00 a163 c0"));
    EXPECT_EQ(Encoded(LinkDeviceIdRequest(DeviceType::Android, "d", true)), Hex("94 00 00 a164 c3"));
    EXPECT_EQ(Encoded(LinkGooglePlayGamesServicesRequest("p", "n", false)), Hex("94 00 a170 a16e c2"));

    const auto refused = Decoded<LinkAccountResponse>(Hex("93 04 0c c0"));
    EXPECT_EQ(refused.QueryId, 4);
    EXPECT_EQ(refused.result, LinkAccountResult::AlreadyLinkedToDifferentUser);
    EXPECT_FALSE(refused.account);
}

TEST(DisplayName, Normalisation) {
    struct Case {
        std::string name;
        std::string sent;
    };
    const std::string smile = "\xF0\x9F\x98\x80"; // two UTF-16 units
    const Case cases[] = {
        {std::string(30, 'x'), std::string(25, 'x')},
        {std::string(26, 'x'), std::string(25, 'x')},
        {std::string(25, 'x'), std::string(25, 'x')},
        {"Bob", "Bob"},
        {"ab", "ab "},
        {"a", " a "},
        {smile, smile + " "},
        {std::string(24, 'x') + smile, std::string(24, 'x')},
        {std::string(23, 'x') + smile + "y", std::string(23, 'x') + smile},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xFF", " \xEF\xBF\xBD "},
    };
    for (const auto& c : cases) {
        const auto sent = NormalizeDisplayName(c.name);
        ASSERT_TRUE(sent.IsOk()) << c.name;
        EXPECT_EQ(sent.Value(), c.sent) << c.name;
    }
    const auto refused = NormalizeDisplayName("");
    ASSERT_FALSE(refused.IsOk());
    EXPECT_EQ(refused.GetError().message, "Display name should be at least 1 character long");
}

} // namespace
} // namespace Lumio::Shared::Queries
