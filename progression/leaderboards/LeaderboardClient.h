#pragma once
// The game's service for the backend's leaderboards: board and histogram reads through a short-lived
// cache keyed by a hash of the request, avatar pictures downloaded one at a time and kept while the scene
// lasts, and the local player's scores posted after every match. A scene singleton that must stand in the
// menu (the screens) and the arena (the MVP post); both caches are emptied at each change of active scene.
// Main thread: backend answers come from the backend manager's pump, downloads advance once per frame.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "lumio/schema/MatchReportMessages.h"
#include "progression/leaderboards/ILeaderboardTransport.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorn::Gameplay {
class MatchResultMessage;
}

namespace Vorn::Game::Menu {

class LeaderboardClient : public SharedUtility::MonoSingleton<LeaderboardClient> {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardClient")
public:
    /// A received answer and the instant it was stored, on the phone's own UTC clock (no backend offset).
    template <class T>
    class CachedResult {
    public:
        explicit CachedResult(T stored) : utc(Engine::Time::UtcNowMilliseconds()), value(std::move(stored)) {}

        /// Seconds since the entry was made; negative when the clock was set back since.
        double Age() const { return static_cast<double>(Engine::Time::UtcNowMilliseconds() - utc) / 1000.0; }

        const std::int64_t utc;
        const T value;
    };

    using Response = std::shared_ptr<const Lumio::Messaging::Response>;
    using BoardCallback = Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardResponse>;
    using BoardErrorCallback =
        Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardRequest>;
    using HistogramCallback =
        Lumio::Client::ResponseCallback<Lumio::Shared::Queries::GetLeaderboardHistogramResponse>;
    using HistogramErrorCallback =
        Lumio::Client::RequestErrorCallback<Lumio::Shared::Queries::GetLeaderboardHistogramRequest>;

    /// The hard limit on a cached answer's age, in seconds.
    static constexpr double MaxCacheAge = 1200.0;
    static constexpr std::int32_t CacheKeySeed = 1430287;
    /// What an avatar download may take; anything more keeps the default avatar.
    static constexpr int AvatarTimeoutSeconds = 10;
    static constexpr std::size_t AvatarMaxBytes = 1024u * 1024u;
    static constexpr int AvatarMaxSide = 1024;

    /// Board and histogram answers by request key.
    std::unordered_map<std::int32_t, CachedResult<Response>> CachedResults;
    /// Downloaded avatars by web address; the entry rows look here before asking for a download.
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> CachedAvatars;
    /// Raised once per finished download.
    Engine::Event<const std::string&, const std::shared_ptr<Engine::Sprite>&> OnAvatarDownloaded;

    /// Answers from the cache when it holds an answer to an equal request younger than `maxAgeSeconds`
    /// (the callback runs inside the call), else sends the request. An error reaches only `errorCallback`.
    void GetLeaderboard(float maxAgeSeconds, Lumio::Shared::Queries::GetLeaderboardRequest request,
                        BoardCallback callback, BoardErrorCallback errorCallback = {});
    void GetLeaderboardHistogram(float maxAgeSeconds,
                                 Lumio::Shared::Queries::GetLeaderboardHistogramRequest request,
                                 HistogramCallback callback, HistogramErrorCallback errorCallback = {});

    /// Queues a download unless the address already waits in the queue; the cache is not consulted.
    /// Only https addresses are fetched; any other fails as a download would, silently.
    void DownloadAvatar(const std::string& url);
    bool IsDownloading() const { return downloading_; }
    std::size_t QueuedAvatarCount() const { return queuedAvatars.size(); }

    /// The request key: the record's hash from CacheKeySeed.
    static std::int32_t KeyOf(const Lumio::Shared::Queries::GetLeaderboardRequest& request);
    static std::int32_t KeyOf(const Lumio::Shared::Queries::GetLeaderboardHistogramRequest& request);

    /// Posts the scores of a finished match, once per match id; nothing for a trophy change of 0.
    void OnSetMatchFinishedResponse(const Lumio::Shared::Queries::SetMatchFinishedResponse& response);
    /// Posts one MVP match when the result marks the local player.
    void OnMatchResultReceived(const Gameplay::MatchResultMessage& message);

    /// Replaces where requests go (tests); null puts the backend manager's client back.
    void SetTransport(std::shared_ptr<ILeaderboardTransport> transport);
    const std::shared_ptr<ILeaderboardTransport>& Transport() const { return transport_; }
    /// The authorities avatar downloads trust instead of the system's (a PEM file); empty: the system's.
    std::string avatarCaFile;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    template <class TRequest, class TResponse>
    void Fetch(float maxAgeSeconds, TRequest request, Lumio::Client::ResponseCallback<TResponse> callback,
               Lumio::Client::RequestErrorCallback<TRequest> errorCallback);
    void RemoveOutdated();
    void Post(const std::string& type, const std::string& name, float score);
    void OnActiveSceneChanged(Engine::Scene from, Engine::Scene to);
    Engine::Routine Subscribe();
    Engine::Routine FetchAvatars();

    std::vector<std::int32_t> reusableList;
    std::deque<std::string> queuedAvatars;
    Engine::Coroutine currentFetch;
    bool downloading_ = false;
    bool subscribed_ = false;
    std::optional<Lumio::Shared::Queries::SetMatchFinishedResponse> lastProcessedMatchFinishedResponse;
    std::shared_ptr<ILeaderboardTransport> transport_ = std::make_shared<LumioLeaderboardTransport>();
};

} // namespace Vorn::Game::Menu
