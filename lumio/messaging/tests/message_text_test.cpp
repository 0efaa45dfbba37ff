/*
 * Checks the one-line text form of messages: the type name, then the members in the order in which
 * Fields visits them, with nested values in braces of their own. A type names in kRedactedMembers
 * the members whose values must stay out of the text, and a nested type brings its own list.
 */
#include "lumio/messaging/MessageText.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Messaging {
namespace {

// Sits inside the request to show redaction below the top level: the request's list does not name
// hash, only this one does.
struct Proof {
    static constexpr std::array<std::string_view, 1> kRedactedMembers{"hash"};
    std::string hash = "secret-hash";
    int rounds = 2;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("hash", self.hash, Utility::Key(0));
        visit("rounds", self.rounds, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

enum class Platform : std::int32_t { Android = 0, Ios = 1 };

class SignInProbeRequest final : public Request {
public:
    LUMIO_MESSAGE("Test.SignInProbeRequest")
    static constexpr std::array<std::string_view, 2> kRedactedMembers{"deviceId", "accessToken"};

    std::optional<std::string> deviceId = "device-123";
    // Left empty, yet the expected text marks it as redacted, so the text does not reveal whether
    // a token was present.
    std::optional<std::string> accessToken;
    std::string name = "bob";
    Platform platform = Platform::Ios;
    bool create = true;
    double scale = 1.5;
    std::vector<int> levels{1, 2};
    std::map<std::string, int> counts{{"a", 1}};
    std::vector<std::uint8_t> blob{1, 2, 3};
    std::optional<Proof> proof = Proof{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The base members go first, which is why QueryId leads the expected text.
        Request::Fields(self, visit);
        visit("deviceId", self.deviceId, Utility::Key(1));
        visit("accessToken", self.accessToken, Utility::Key(2));
        visit("name", self.name, Utility::Key(3));
        visit("platform", self.platform, Utility::Key(4));
        visit("create", self.create, Utility::Key(5));
        visit("scale", self.scale, Utility::Key(6));
        visit("levels", self.levels, Utility::Key(7));
        visit("counts", self.counts, Utility::Key(8));
        visit("blob", self.blob, Utility::Key(9));
        visit("proof", self.proof, Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

TEST(MessageText, WritesEveryMemberAndRedactsCredentialsAtEveryLevel) {
    SignInProbeRequest request;
    request.QueryId = 7;
    const std::string text = MessageText(request);
    // platform appears as 1, the number of the enum value, and blob as its size, not its contents.
    EXPECT_EQ(text, "Test.SignInProbeRequest { QueryId: 7, deviceId: <redacted>, accessToken: <redacted>, "
                    "name: bob, platform: 1, create: true, scale: 1.5, levels: [1, 2], counts: {a: 1}, "
                    "blob: byte[3], proof: { hash: <redacted>, rounds: 2 } }");
    // Searched for separately, so that a leaked value is caught even if the expected text above is
    // changed.
    EXPECT_EQ(text.find("device-123"), std::string::npos);
    EXPECT_EQ(text.find("secret-hash"), std::string::npos);
}

struct PlainMessage final : Message {
    LUMIO_MESSAGE("Test.PlainMessage")
};

TEST(MessageText, AMessageWithoutMembers) {
    EXPECT_EQ(MessageText(PlainMessage{}), "Test.PlainMessage {}");
}

} // namespace
} // namespace Lumio::Messaging
