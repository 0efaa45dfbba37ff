#pragma once

// A dedicated game server as a backend client: its own sign-in proof, its allocation state, and the
// tickets, rooms and player data it hands back.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/PushMessages.h"
#include "models/RoomModel.h"
#include "models/UserDataModel.h"
#include "models/UserInventoryModel.h"
#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"
#include "models/utility/Time.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Queries {

enum class AllocationState : std::int32_t {
    Scheduled = 0,
    Ready = 1,
    Allocated = 2,
    Shutdown = 3,
};

// The server's state as the backend sees it.
struct GameServerState {
    LUMIO_WIRE_RECORD

    AllocationState allocationState = AllocationState::Scheduled;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("allocationState", self.allocationState, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerLogInRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerLogInRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"hash"};

    // UTC Unix milliseconds when the request was made.
    std::int64_t utc = 0;
    // The keyed hash of the decimal digits of `utc`, 16 characters.
    std::optional<std::string> hash;
    bool getTitleData = false;
    bool getCatalog = false;

    // A request stamped now and hashed with the deployment's secret and alphabet; both flags stay false.
    // An error for an empty alphabet or unusable rolling constants.
    static Lumio::Utility::Result<GameServerLogInRequest>
    Create(std::u16string_view secret, std::u16string_view alphabet,
           const Lumio::Utility::RollingHashParameters& rolling,
           std::int64_t nowUtcMs = Lumio::Utility::Time::UtcNow());

    // The hash matches `utc`, whatever its age.
    static bool Verify(const GameServerLogInRequest& request, std::u16string_view secret,
                       std::u16string_view alphabet, const Lumio::Utility::RollingHashParameters& rolling);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("utc", self.utc, Lumio::Utility::Key(1));
        visit("hash", self.hash, Lumio::Utility::Key(2));
        visit("getTitleData", self.getTitleData, Lumio::Utility::Key(3));
        visit("getCatalog", self.getCatalog, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerLogInResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerLogInResponse")

    // Backend clock, catalog and title data.
    std::optional<Messages::TitleCombinedDataMessage> combinedData;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("combinedData", self.combinedData, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerUpdateStateRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerUpdateStateRequest")

    std::optional<GameServerState> state;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("state", self.state, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerDestroyTicketsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerDestroyTicketsRequest")

    std::optional<std::vector<std::string>> ticketIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("ticketIds", self.ticketIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerUnassignRoomMatchRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerUnassignRoomMatchRequest")

    std::optional<std::string> roomId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("roomId", self.roomId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerUnassignRoomMatchResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerUnassignRoomMatchResponse")

    // The room after its match was unassigned.
    std::optional<Models::RoomModel> room;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("room", self.room, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerUnassignTicketRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerUnassignTicketRequest")

    std::optional<std::string> ticketId;
    // The players of that ticket to release from this server.
    std::optional<std::vector<std::string>> userIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("ticketId", self.ticketId, Lumio::Utility::Key(1));
        visit("userIds", self.userIds, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerGetPlayerGameplayDataRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerGetPlayerGameplayDataRequest")

    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerGetPlayerGameplayDataResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerGetPlayerGameplayDataResponse")

    std::optional<std::string> userId;
    std::optional<Models::UserDataModel> userData;
    std::optional<Models::UserInventoryModel> inventory;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("userData", self.userData, Lumio::Utility::Key(2));
        visit("inventory", self.inventory, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerGetTitleDataRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerGetTitleDataRequest")

    bool titleData = false;
    bool catalog = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("titleData", self.titleData, Lumio::Utility::Key(1));
        visit("catalog", self.catalog, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class GameServerGetTitleDataResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GameServerGetTitleDataResponse")

    std::optional<Messages::TitleCombinedDataMessage> combinedData;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("combinedData", self.combinedData, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries

namespace Lumio::Shared::Messages {

// Travels as the empty array.
class GameServerLogOutMessage final : public Lumio::Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.GameServerLogOutMessage")
};

} // namespace Lumio::Shared::Messages
