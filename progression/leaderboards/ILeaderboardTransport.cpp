/*
 * Forwards leaderboard requests to the backend manager's client module, which is looked up anew on
 * each call, so nothing is kept between calls. When there is no manager the lookup logs an error
 * and gives null. The two reads and the score post then end without running a callback, while the
 * description post reports the failure through onFailed.
 */
#include "progression/leaderboards/ILeaderboardTransport.h"

#include "engine/core/Log.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

namespace {

// The name in `what` serves only the log line. The pointer leads into the manager object, so use
// it within the call and do not store it.
Lumio::Client::Modules::Leaderboards* Module(const char* what) {
    if (auto* manager = Networking::LumioManager::Inst()) {
        return &manager->Client.Leaderboards;
    }
    Engine::Debug::LogError(std::string("Leaderboards: no backend manager for ") + what);
    return nullptr;
}

} // namespace

void LumioLeaderboardTransport::GetLeaderboard(
    Lumio::Shared::Queries::GetLeaderboardRequest request,
    Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardResponse> callback,
    Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardRequest> errorCallback) {
    // On null, neither callback runs, so a caller cannot count on errorCallback to learn that the
    // request was dropped.
    if (auto* boards = Module("GetLeaderboard")) {
        boards->GetLeaderboard(std::move(request), std::move(callback), std::move(errorCallback));
    }
}

void LumioLeaderboardTransport::GetLeaderboardHistogram(
    Lumio::Shared::Queries::GetLeaderboardHistogramRequest request,
    Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardHistogramResponse> callback,
    Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardHistogramRequest>
        errorCallback) {
    if (auto* boards = Module("GetLeaderboardHistogram")) {
        boards->GetLeaderboardHistogram(std::move(request), std::move(callback), std::move(errorCallback));
    }
}

void LumioLeaderboardTransport::PostScore(const std::string& type, const std::string& name,
                                          const std::string& entityId, float score) {
    if (auto* boards = Module("PostLeaderboardScore")) {
        // The empty last argument matches the interface's promise that nothing waits for this
        // answer.
        boards->PostLeaderboardScore(type, name, entityId, score, {});
    }
}

void LumioLeaderboardTransport::PostDescription(const std::string& entityId,
                                                Lumio::Shared::Queries::LeaderboardDescription description,
                                                std::function<void()> onPosted,
                                                std::function<void()> onFailed) {
    auto* boards = Module("PostLeaderboardEntityDescription");
    if (boards == nullptr) {
        // Here onFailed runs inside the call, before PostDescription returns; in the normal case
        // it runs later, from the error answer. Both callbacks may be empty, and calling an empty
        // std::function throws, hence the checks.
        if (onFailed) {
            onFailed();
        }
        return;
    }
    // The two lambdas drop the response and error details, so callers of this interface learn only
    // whether the post succeeded.
    boards->PostLeaderboardEntityDescription(
        entityId, std::move(description),
        [onPosted = std::move(onPosted)](const Lumio::Shared::Queries::OkResponse&) {
            if (onPosted) {
                onPosted();
            }
        },
        [onFailed =
             std::move(onFailed)](const Lumio::Shared::Queries::PostLeaderboardEntityDescriptionRequest&,
                                  const Lumio::Messaging::InternalMessages::ErrorResponse&) {
            if (onFailed) {
                onFailed();
            }
        });
}

} // namespace Vorn::Game::Menu
