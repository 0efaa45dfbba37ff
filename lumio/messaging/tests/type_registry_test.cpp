/*
 * Walks five type lists, gathers the id of each message type in one shared map, and fails when an
 * id is 0 or two different names have the same one. Faults are collected as text first, so one run
 * reports every clash.
 */
#include "lumio/schema/AccountSchemaTypes.h"
#include "lumio/schema/GameSchemaTypes.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/RegisteredRecords.h"
#include "lumio/schema/SocialSchemaTypes.h"
#include "lumio/schema/TypeIdProvider.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>

namespace Lumio::Messaging {
namespace {

using InternalMessageTypes =
    TypeList<InternalMessages::ErrorMessage, InternalMessages::ErrorResponse, InternalMessages::PingMessage,
             InternalMessages::PongMessage, InternalMessages::PasueKeepAliveMessage>;

// Every message type of the protocol, list by list.
template <class List>
void CollectIds(std::map<std::uint16_t, std::string>& ids, std::vector<std::string>& faults) {
    List::ForEach([&]<class T>() {
        // Entries of a list that are not messages are skipped.
        if constexpr (MessageType<T>) {
            const std::uint16_t id = TypeIdProvider::IdOfName(T::kFullTypeName);
            const std::string name(T::kFullTypeName);
            if (id == 0) {
                faults.push_back(name + " has id 0");
            }
            // On a repeated id, emplace keeps the earlier entry, so at->second is the name that
            // came first. The same type in two lists gives the same name and is no fault.
            const auto [at, inserted] = ids.emplace(id, name);
            if (!inserted && at->second != name) {
                faults.push_back(at->second + " and " + name + " share id " + std::to_string(id));
            }
        }
    });
}

TEST(TypeIdRegistry, EveryRegisteredTypeHasAUniqueId) {
    std::map<std::uint16_t, std::string> ids;
    std::vector<std::string> faults;
    CollectIds<InternalMessageTypes>(ids, faults);
    CollectIds<RegisteredRecords>(ids, faults);
    CollectIds<AccountSchemaTypes>(ids, faults);
    CollectIds<SocialSchemaTypes>(ids, faults);
    CollectIds<GameSchemaTypes>(ids, faults);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // Without a minimum, empty lists would pass the uniqueness check.
    EXPECT_GE(ids.size(), 250u);
    // Pins one known id, so a change in how ids are computed shows even if they all stay unique.
    EXPECT_EQ(ids.at(57781), "Lumio.Messaging.InternalMessages.PingMessage");
}

} // namespace
} // namespace Lumio::Messaging
