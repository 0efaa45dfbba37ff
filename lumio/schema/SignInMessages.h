#pragma once

// Signing a player in to the backend: the five sign-in requests with their common base and proof, the
// answer, and the combined-data fetch.

#include "lumio/schema/CombinedDataParams.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"
#include "lumio/schema/PushMessages.h"
#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"
#include "models/utility/Time.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Shared::Queries {

// This client always sends Android.
enum class DeviceType : std::int32_t {
    Android = 0,
    Ios = 1,
};

enum class LinkAccountResult : std::int32_t {
    Ok = 0,
    AlreadyLinkedToDifferentUser = 12,
    UnableToForceLink = 13,
};

// The common head of every sign-in request; never sent itself.
class LogInRequestBase : public Messaging::Request {
public:
    static constexpr std::size_t kNonceLength = 12;

    // The proof key: the sender's UTC Unix milliseconds in decimal, a colon, 12 random letters and digits.
    std::optional<std::string> key;
    // The keyed hash of `key`, 16 characters of the login alphabet.
    std::optional<std::string> hash;
    std::optional<bool> createAccount;
    std::optional<CombinedDataParams> dataRequest;
    // "platform", "version" and "language", in that order.
    std::optional<Messaging::OrderedMap<std::string, std::string>> playerVariables;
    // Names this run of the app on this device, the same in every sign-in of the run: the backend keeps
    // the answers it may have to send again per run. Clients without it leave it out.
    std::optional<std::string> runId;

    // A fresh proof for this attempt: fills `key` from the clock and the game-wide random source, and
    // `hash` from it. On an error (empty alphabet, unusable rolling constants) both stay as they were.
    Lumio::Utility::Result<void> GenerateHash(std::u16string_view secret, std::u16string_view alphabet,
                                              const Lumio::Utility::RollingHashParameters& rolling,
                                              std::int64_t nowUtcMs = Lumio::Utility::Time::UtcNow());

    // The receiving side's check: a hash, a key whose part before the first colon is a decimal 64-bit
    // time at most `expireDurationMs` in the past (any time ahead is accepted), and a hash equal to the
    // one computed over the whole key. Malformed input is refused, never trusted.
    bool VerifyHash(std::u16string_view secret, std::u16string_view alphabet,
                    const Lumio::Utility::RollingHashParameters& rolling, std::int64_t expireDurationMs,
                    std::int64_t nowUtcMs = Lumio::Utility::Time::UtcNow()) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("key", self.key, Lumio::Utility::Key(1));
        visit("hash", self.hash, Lumio::Utility::Key(2));
        visit("createAccount", self.createAccount, Lumio::Utility::Key(3));
        visit("dataRequest", self.dataRequest, Lumio::Utility::Key(4));
        visit("playerVariables", self.playerVariables, Lumio::Utility::Key(5));
        // After every sign-in's own keys, so that each keeps its place.
        visit("runId", self.runId, Lumio::Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS

protected:
    LogInRequestBase() = default;
};

class LogInWithDeviceIDRequest final : public LogInRequestBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInWithDeviceIDRequest")

    static constexpr std::array<std::string_view, 3> kRedactedMembers{"key", "hash", "deviceId"};

    DeviceType type = DeviceType::Android;
    std::optional<std::string> deviceId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        LogInRequestBase::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(6));
        visit("deviceId", self.deviceId, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

class LogInWithFacebookRequest final : public LogInRequestBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInWithFacebookRequest")

    static constexpr std::array<std::string_view, 4> kRedactedMembers{"key", "hash", "accessToken",
                                                                      "deviceId"};

    std::optional<std::string> accessToken;
    DeviceType deviceType = DeviceType::Android;
    std::optional<std::string> deviceId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        LogInRequestBase::Fields(self, visit);
        visit("accessToken", self.accessToken, Lumio::Utility::Key(6));
        visit("deviceType", self.deviceType, Lumio::Utility::Key(7));
        visit("deviceId", self.deviceId, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

class LogInWithGooglePlayGamesServicesRequest final : public LogInRequestBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInWithGooglePlayGamesServicesRequest")

    // The service's player id alone signs in, so it is a credential here.
    static constexpr std::array<std::string_view, 4> kRedactedMembers{"key", "hash", "playGamesId",
                                                                      "deviceId"};

    std::optional<std::string> playGamesId;
    std::optional<std::string> displayName;
    DeviceType deviceType = DeviceType::Android;
    std::optional<std::string> deviceId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        LogInRequestBase::Fields(self, visit);
        visit("playGamesId", self.playGamesId, Lumio::Utility::Key(6));
        visit("displayName", self.displayName, Lumio::Utility::Key(7));
        visit("deviceType", self.deviceType, Lumio::Utility::Key(8));
        visit("deviceId", self.deviceId, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

class LogInWithGameCenterRequest final : public LogInRequestBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInWithGameCenterRequest")

    static constexpr std::array<std::string_view, 4> kRedactedMembers{"key", "hash", "gameCenterId",
                                                                      "deviceId"};

    std::optional<std::string> gameCenterId;
    std::optional<std::string> displayName;
    DeviceType deviceType = DeviceType::Android;
    std::optional<std::string> deviceId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        LogInRequestBase::Fields(self, visit);
        visit("gameCenterId", self.gameCenterId, Lumio::Utility::Key(6));
        visit("displayName", self.displayName, Lumio::Utility::Key(7));
        visit("deviceType", self.deviceType, Lumio::Utility::Key(8));
        visit("deviceId", self.deviceId, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

class LogInWithCustomIDRequest final : public LogInRequestBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInWithCustomIDRequest")

    static constexpr std::array<std::string_view, 3> kRedactedMembers{"key", "hash", "customId"};

    std::optional<std::string> customId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        LogInRequestBase::Fields(self, visit);
        visit("customId", self.customId, Lumio::Utility::Key(6));
    }
    LUMIO_VISIT_FIELDS
};

class GetCombinedDataRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetCombinedDataRequest")

    GetCombinedDataRequest() = default;
    explicit GetCombinedDataRequest(CombinedDataParams selection) : parameters(selection) {}

    std::optional<CombinedDataParams> parameters;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("parameters", self.parameters, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class LogInResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogInResponse")

    // The client does not read it.
    bool newlyCreated = false;
    // The parts asked for in `dataRequest`.
    std::optional<Messages::CombinedDataMessage> data;
    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("newlyCreated", self.newlyCreated, Lumio::Utility::Key(1));
        visit("data", self.data, Lumio::Utility::Key(2));
        visit("userId", self.userId, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class GetCombinedDataResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetCombinedDataResponse")

    // Applied exactly as the data of a sign-in answer.
    std::optional<Messages::CombinedDataMessage> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("result", self.result, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
