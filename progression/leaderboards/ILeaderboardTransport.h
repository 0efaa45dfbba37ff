#pragma once
// Where the leaderboard client's requests go: the backend manager's client module in the game, a recorder
// in tests. Callbacks run on the main thread, from the backend manager's pump.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/LeaderboardMessages.h"

#include <functional>
#include <string>

namespace Vorn::Game::Menu {

class ILeaderboardTransport {
public:
    virtual ~ILeaderboardTransport() = default;

    virtual void GetLeaderboard(
        Lumio::Shared::Queries::GetLeaderboardRequest request,
        Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardResponse> callback,
        Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardRequest> errorCallback) = 0;
    virtual void GetLeaderboardHistogram(
        Lumio::Shared::Queries::GetLeaderboardHistogramRequest request,
        Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardHistogramResponse> callback,
        Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardHistogramRequest>
            errorCallback) = 0;
    /// Nothing waits for the answer.
    virtual void PostScore(const std::string& type, const std::string& name, const std::string& entityId,
                           float score) = 0;
    /// `onPosted` runs when the backend took the description, `onFailed` when it did not (or timed out).
    virtual void PostDescription(const std::string& entityId,
                                 Lumio::Shared::Queries::LeaderboardDescription description,
                                 std::function<void()> onPosted, std::function<void()> onFailed) = 0;
};

/// Sends through `LumioManager::Inst()->Client.Leaderboards`; without a backend manager the request is
/// dropped and logged.
class LumioLeaderboardTransport final : public ILeaderboardTransport {
public:
    void
    GetLeaderboard(Lumio::Shared::Queries::GetLeaderboardRequest request,
                   Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardResponse> callback,
                   Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardRequest>
                       errorCallback) override;
    void GetLeaderboardHistogram(
        Lumio::Shared::Queries::GetLeaderboardHistogramRequest request,
        Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardHistogramResponse> callback,
        Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardHistogramRequest>
            errorCallback) override;
    void PostScore(const std::string& type, const std::string& name, const std::string& entityId,
                   float score) override;
    void PostDescription(const std::string& entityId,
                         Lumio::Shared::Queries::LeaderboardDescription description,
                         std::function<void()> onPosted, std::function<void()> onFailed) override;
};

} // namespace Vorn::Game::Menu
