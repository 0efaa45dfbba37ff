#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/ProofHash.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <gtest/gtest.h>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;

constexpr std::u16string_view kServerSecret = u"GameServerTestSecret";
constexpr std::u16string_view kServerAlphabet = u"0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr Lumio::Utility::RollingHashParameters kServerRolling{131, 999983};

TEST(GameServerLayouts, FixedBytes) {
    EXPECT_EQ(Encoded(Messages::GameServerLogOutMessage{}), Hex("90"));
    EXPECT_EQ(Encoded(GameServerState{AllocationState::Allocated}), Hex("91 02"));

    GameServerUpdateStateRequest update;
    update.QueryId = 6;
    update.state = GameServerState{AllocationState::Shutdown};
    EXPECT_EQ(Encoded(update), Hex("92 06 91 03"));

    GameServerUnassignTicketRequest release;
    release.ticketId = "t";
    release.userIds = std::vector<std::string>{"u"};
    EXPECT_EQ(Encoded(release), Hex("93 00 a174 91 a175"));
}

TEST(GameServerLogIn, CreateStampsAndHashesTheTime) {
    const auto made =
        GameServerLogInRequest::Create(kServerSecret, kServerAlphabet, kServerRolling, 1700000000000);
    ASSERT_TRUE(made.IsOk());
    const auto& request = made.Value();
    EXPECT_EQ(request.utc, 1700000000000);
    EXPECT_EQ(request.hash,
              ProofHash("1700000000000", kServerSecret, kServerAlphabet, kServerRolling).Value());
    EXPECT_EQ(request.hash->size(), 16u);
    EXPECT_FALSE(request.getTitleData);
    EXPECT_FALSE(request.getCatalog);

    Bytes expected = Hex("95 00 cf0000018bcfe56800 b0");
    expected.insert(expected.end(), request.hash->begin(), request.hash->end());
    expected.push_back(0xC2);
    expected.push_back(0xC2);
    EXPECT_EQ(Encoded(request), expected);

    EXPECT_FALSE(GameServerLogInRequest::Create(kServerSecret, u"", kServerRolling).IsOk());
}

TEST(GameServerLogIn, VerifyIgnoresAgeButNotTampering) {
    auto request =
        GameServerLogInRequest::Create(kServerSecret, kServerAlphabet, kServerRolling, 1000).Value();
    EXPECT_TRUE(GameServerLogInRequest::Verify(request, kServerSecret, kServerAlphabet, kServerRolling));
    EXPECT_FALSE(GameServerLogInRequest::Verify(request, u"OtherSecret", kServerAlphabet, kServerRolling));

    auto moved = request;
    moved.utc = 1001;
    EXPECT_FALSE(GameServerLogInRequest::Verify(moved, kServerSecret, kServerAlphabet, kServerRolling));
    auto missing = request;
    missing.hash.reset();
    EXPECT_FALSE(GameServerLogInRequest::Verify(missing, kServerSecret, kServerAlphabet, kServerRolling));

    const auto negative =
        GameServerLogInRequest::Create(kServerSecret, kServerAlphabet, kServerRolling, -5).Value();
    EXPECT_TRUE(GameServerLogInRequest::Verify(negative, kServerSecret, kServerAlphabet, kServerRolling));
}

} // namespace
} // namespace Lumio::Shared::Queries
