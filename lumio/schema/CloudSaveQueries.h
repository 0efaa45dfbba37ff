#pragma once

// The cloud save: named byte values per user. Values travel uncompressed; the options say how the
// backend stores them. The client leaves `userId` nil and works on its own values.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"
// The model records name `Utility::Key` from inside Lumio::Shared, which Lumio::Shared::Utility (declared by
// CompressionType.h) would capture: they must be parsed first.
#include "lumio/schema/RegisteredRecords.h"
#include "models/utility/CompressionType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Keys keep the order the sender filled them in.
using CloudSaveData = Messaging::OrderedMap<std::string, std::optional<std::vector<std::byte>>>;

// How the backend keeps one value; key 0 is left unused.
class CloudSaveOptions {
public:
    LUMIO_WIRE_RECORD
    // Lifetime of the stored value in seconds.
    std::optional<std::int32_t> ttl;
    std::optional<Utility::CompressionType> compression;

    bool operator==(const CloudSaveOptions&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ttl", self.ttl, Lumio::Utility::Key(1));
        visit("compression", self.compression, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class CloudSaveRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CloudSaveRequest")
    std::optional<std::string> userId;
    std::optional<CloudSaveData> data;
    std::optional<Messaging::OrderedMap<std::string, CloudSaveOptions>> options;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("data", self.data, Lumio::Utility::Key(2));
        visit("options", self.options, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// The user's keys and those keys alone.
class CloudSaveKeysRequest : public Messaging::Request {
public:
    std::optional<std::string> userId;
    std::optional<std::vector<std::string>> keys;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("keys", self.keys, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class LoadCloudSaveRequest final : public CloudSaveKeysRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LoadCloudSaveRequest")
};

class DeleteCloudSaveKeysRequest final : public CloudSaveKeysRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.DeleteCloudSaveKeysRequest")
};

// A key without a stored value is absent or holds nil or empty bytes.
class LoadCloudSaveResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LoadCloudSaveResponse")
    std::optional<std::string> userId;
    std::optional<CloudSaveData> data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("data", self.data, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class RetrieveCloudSaveKeysRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RetrieveCloudSaveKeysRequest")
    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The stored keys.
class RetrieveCloudSaveKeysResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RetrieveCloudSaveKeysResponse")
    std::optional<std::string> userId;
    std::optional<std::vector<std::string>> keys;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("keys", self.keys, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
