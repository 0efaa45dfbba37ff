#pragma once

#include "models/JsonValue.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Lumio::Shared::Models {

// An analytics event as the backend stores it.
struct UserEvent {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> userId;
    // UTC milliseconds.
    std::int64_t utc = 0;
    // Values of any kind; on the wire each is written by its own kind.
    std::optional<std::map<std::string, Lumio::Utility::JsonValue>> parameters;

    const std::optional<std::string>& UserId() const { return userId; }
    void SetUserId(std::optional<std::string> value) { userId = std::move(value); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("userId", self.userId, Lumio::Utility::Key(3));
        visit("utc", self.utc, Lumio::Utility::Key(4));
        visit("parameters", self.parameters, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
