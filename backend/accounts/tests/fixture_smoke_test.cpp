/*
 * Checks that two clients of the plain backend fixture get different connections, and that signing
 * U1 in directly lists just the first client's connection.
 */
#include "backend/core/testing/BackendFixture.h"

namespace Lumio::Backend::Testing {
namespace {

class FixtureSmoke : public BackendFixture {};

TEST_F(FixtureSmoke, ClientsConnectAndSignInDirectly) {
    TestClient& a = AddClient();
    TestClient& b = AddClient();
    EXPECT_NE(a.connection, b.connection);
    SignInDirectly(a, "U1");
    EXPECT_EQ(host.GetSessions().ConnectionsOf("U1"), std::vector<std::int32_t>{a.connection});
}

} // namespace
} // namespace Lumio::Backend::Testing
