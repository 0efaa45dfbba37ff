#pragma once

// Leaderboard reads, scores and entity descriptions. The three reads refuse a request without a
// leaderboard (or entity, or bars) before anything is sent: the error callback gets code 400 at once,
// and without one the refusal is silent. Without an error callback a backend failure goes to the query
// module's default error log.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"
#include "models/utility/Result.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class Leaderboards : public Utility::Module<LumioClient> {
public:
    explicit Leaderboards(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {}

    // Refused when `type` or `name` is empty.
    void GetLeaderboard(Shared::Queries::GetLeaderboardRequest request,
                        ResponseCallback<Shared::Queries::GetLeaderboardResponse> callback,
                        RequestErrorCallback<Shared::Queries::GetLeaderboardRequest> errorCallback = {});
    // Refused when `type`, `name` or `entityId` is empty.
    void GetLeaderboardAroundEntity(
        Shared::Queries::GetLeaderboardAroundEntityRequest request,
        ResponseCallback<Shared::Queries::GetLeaderboardAroundEntityResponse> callback,
        RequestErrorCallback<Shared::Queries::GetLeaderboardAroundEntityRequest> errorCallback = {});
    // Refused when `type` or `name` is empty or `granularity` is 0.
    void GetLeaderboardHistogram(
        Shared::Queries::GetLeaderboardHistogramRequest request,
        ResponseCallback<Shared::Queries::GetLeaderboardHistogramResponse> callback,
        RequestErrorCallback<Shared::Queries::GetLeaderboardHistogramRequest> errorCallback = {});

    void PostLeaderboardScore(
        std::string leaderboardType, std::string leaderboardName, std::string entityId, float score,
        ResponseCallback<Shared::Queries::OkResponse> callback,
        RequestErrorCallback<Shared::Queries::PostLeaderboardScoreRequest> errorCallback = {});
    void PostLeaderboardEntityDescription(
        std::string entityId, Shared::Queries::LeaderboardDescription description,
        ResponseCallback<Shared::Queries::OkResponse> callback,
        RequestErrorCallback<Shared::Queries::PostLeaderboardEntityDescriptionRequest> errorCallback = {});
    void RemoveLeaderboardScore(
        std::string leaderboardType, std::string leaderboardName, std::string entityId,
        ResponseCallback<Shared::Queries::OkResponse> callback,
        RequestErrorCallback<Shared::Queries::RemoveLeaderboardScoreRequest> errorCallback = {});

    // How texts travel in a description's byte values: strict UTF-8 without a byte-order mark. Both fail
    // (InvalidData) on text that is not valid UTF-8.
    static Utility::Result<std::vector<std::byte>> EncodeString(std::string_view value);
    static Utility::Result<std::string> DecodeString(std::span<const std::byte> value);
};

} // namespace Lumio::Client::Modules
