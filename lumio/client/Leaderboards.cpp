/*
 * Sends leaderboard queries through the client and converts between UTF-8 text and raw bytes. The
 * three reads check their required fields first, and a request that fails the check is answered
 * through the error callback before the method returns. The two posts and the removal build their
 * record from the arguments and hand it on without such a check. The conversions are separate from
 * the queries and touch no client state.
 */
#include "lumio/client/Leaderboards.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/Utf8.h"

#include <optional>

namespace Lumio::Client::Modules {

using namespace Shared::Queries;
using Messaging::InternalMessages::ErrorResponse;

namespace {

// An absent text and a present but empty one count alike, so a caller cannot pass the checks by
// setting a field to "".
bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// The local refusal of bad arguments: code 400 to the caller at once, nothing sent.
template <class TRequest>
void Refuse(const TRequest& request, const RequestErrorCallback<TRequest>& errorCallback) {
    // Without an error callback the refusal is silent: the success callback is not run either.
    if (errorCallback) {
        errorCallback(request, ErrorResponse::Create(400));
    }
}

// Shared by both conversions, so that they fail with the same kind, field name and text.
Utility::Error NotUtf8() {
    return Utility::Error{Utility::ErrorKind::InvalidData, "value", "the text is not valid UTF-8"};
}

} // namespace

void Leaderboards::GetLeaderboard(GetLeaderboardRequest request,
                                  ResponseCallback<GetLeaderboardResponse> callback,
                                  RequestErrorCallback<GetLeaderboardRequest> errorCallback) {
    // The check must stay ahead of the moves below, since a refusal hands the request back with
    // its fields intact.
    if (IsEmpty(request.type) || IsEmpty(request.name)) {
        Refuse(request, errorCallback);
        return;
    }
    Manager()->SendRequest<GetLeaderboardRequest, GetLeaderboardResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Leaderboards::GetLeaderboardAroundEntity(
    GetLeaderboardAroundEntityRequest request, ResponseCallback<GetLeaderboardAroundEntityResponse> callback,
    RequestErrorCallback<GetLeaderboardAroundEntityRequest> errorCallback) {
    // The entity id is required as well: type and name alone are enough for GetLeaderboard but
    // give 400 here.
    if (IsEmpty(request.type) || IsEmpty(request.name) || IsEmpty(request.entityId)) {
        Refuse(request, errorCallback);
        return;
    }
    Manager()->SendRequest<GetLeaderboardAroundEntityRequest, GetLeaderboardAroundEntityResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Leaderboards::GetLeaderboardHistogram(
    GetLeaderboardHistogramRequest request, ResponseCallback<GetLeaderboardHistogramResponse> callback,
    RequestErrorCallback<GetLeaderboardHistogramRequest> errorCallback) {
    // A granularity of 0 counts as missing. With type and name set, 0 gives 400 and 1 is sent.
    if (IsEmpty(request.type) || IsEmpty(request.name) || request.granularity == 0) {
        Refuse(request, errorCallback);
        return;
    }
    Manager()->SendRequest<GetLeaderboardHistogramRequest, GetLeaderboardHistogramResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Leaderboards::PostLeaderboardScore(std::string leaderboardType, std::string leaderboardName,
                                        std::string entityId, float score,
                                        ResponseCallback<OkResponse> callback,
                                        RequestErrorCallback<PostLeaderboardScoreRequest> errorCallback) {
    PostLeaderboardScoreRequest request;
    request.type = std::move(leaderboardType);
    request.name = std::move(leaderboardName);
    request.entityId = std::move(entityId);
    request.score = score;
    Manager()->SendRequest<PostLeaderboardScoreRequest, OkResponse>(std::move(request), std::move(callback),
                                                                    std::move(errorCallback));
}

void Leaderboards::PostLeaderboardEntityDescription(
    std::string entityId, LeaderboardDescription description, ResponseCallback<OkResponse> callback,
    RequestErrorCallback<PostLeaderboardEntityDescriptionRequest> errorCallback) {
    // The description belongs to the entity alone, as the record names no leaderboard type or
    // name.
    PostLeaderboardEntityDescriptionRequest request;
    request.entityId = std::move(entityId);
    request.description = std::move(description);
    Manager()->SendRequest<PostLeaderboardEntityDescriptionRequest, OkResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Leaderboards::RemoveLeaderboardScore(std::string leaderboardType, std::string leaderboardName,
                                          std::string entityId, ResponseCallback<OkResponse> callback,
                                          RequestErrorCallback<RemoveLeaderboardScoreRequest> errorCallback) {
    // Carries the same three identifying texts as a posted score, but no score value.
    RemoveLeaderboardScoreRequest request;
    request.type = std::move(leaderboardType);
    request.name = std::move(leaderboardName);
    request.entityId = std::move(entityId);
    Manager()->SendRequest<RemoveLeaderboardScoreRequest, OkResponse>(std::move(request), std::move(callback),
                                                                      std::move(errorCallback));
}

// The bytes are copied as they stand, with no length prefix or terminator: "hé" becomes the three
// bytes 68 C3 A9, and an empty text gives an empty vector.
Utility::Result<std::vector<std::byte>> Leaderboards::EncodeString(std::string_view value) {
    if (!Messaging::IsValidUtf8(value)) {
        return NotUtf8();
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(value.data());
    // The vector owns its copy, so the result stays valid after the viewed text is gone.
    return std::vector<std::byte>(bytes, bytes + value.size());
}

Utility::Result<std::string> Leaderboards::DecodeString(std::span<const std::byte> value) {
    // The explicit size keeps zero bytes inside the text, where a plain C string would end at the
    // first one.
    std::string text(reinterpret_cast<const char*>(value.data()), value.size());
    // Bytes from a peer may be cut off: 68 C3 ends inside a two-byte character and comes back as
    // the error, while 68 C3 A9 gives "hé".
    if (!Messaging::IsValidUtf8(text)) {
        return NotUtf8();
    }
    return text;
}

} // namespace Lumio::Client::Modules
