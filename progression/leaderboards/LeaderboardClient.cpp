/*
 * Reads pass through Fetch, which answers from CachedResults or hands the request to the transport
 * with a callback that stores the answer. Avatar addresses enter a queue that a single coroutine
 * drains, filling CachedAvatars and raising OnAvatarDownloaded. Match events and scene changes
 * arrive through listeners that Subscribe adds and OnDestroy removes; the match events end in
 * Post, which sends a score for the local player. A scene change empties both caches but leaves
 * the download queue alone.
 */
#include "progression/leaderboards/LeaderboardClient.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/MatchResult.h"
#include "match/MatchBackendManager.h"
#include "match/MatchResultMessage.h"
#include "models/EnumNames.h"
#include "models/GDLeaderboards.h"
#include "models/utility/Hashing.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Queries::SetMatchFinishedResponse;
using FinishedListener = Engine::Action<const SetMatchFinishedResponse&>;
using ResultListener = Engine::Action<const Gameplay::MatchResultMessage&>;
using SceneListener = Engine::Action<Engine::Scene, Engine::Scene>;

std::string MatchIdOf(const SetMatchFinishedResponse& response) {
    return response.matchInfo ? response.matchInfo->id : std::string();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsHttps(const std::string& url) {
    return url.size() > 8 && Lower(std::string_view(url).substr(0, 8)) == "https://";
}

} // namespace

std::int32_t LeaderboardClient::KeyOf(const Lumio::Shared::Queries::GetLeaderboardRequest& request) {
    return Lumio::Utility::Hashing::GetRecursiveHashCode(request, CacheKeySeed);
}

std::int32_t LeaderboardClient::KeyOf(const Lumio::Shared::Queries::GetLeaderboardHistogramRequest& request) {
    return Lumio::Utility::Hashing::GetRecursiveHashCode(request, CacheKeySeed);
}

void LeaderboardClient::OnAwake() {
    StartCoroutine(Subscribe());
}

Engine::Routine LeaderboardClient::Subscribe() {
    // Two frames, so that the arena's managers and the backend manager have woken first.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // Set only after the two waits: if the object is destroyed before then, no listener was added
    // and OnDestroy has nothing to remove.
    subscribed_ = true;
    GameEvents::OnMatchResultReceived.Add(
        ResultListener::Bind<&LeaderboardClient::OnMatchResultReceived>(this));
    Engine::SceneManager::activeSceneChanged().Add(
        SceneListener::Bind<&LeaderboardClient::OnActiveSceneChanged>(this));
    // IfUpdated: a response stored before this point is handled now; the match id keeps it from posting
    // twice.
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.AddListener(
        FinishedListener::Bind<&LeaderboardClient::OnSetMatchFinishedResponse>(this),
        Networking::ShouldRaise::IfUpdated);
}

void LeaderboardClient::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    // The bindings are built anew rather than stored, so removal relies on equal object and method
    // comparing equal. Keep this list in step with Subscribe.
    GameEvents::OnMatchResultReceived.Remove(
        ResultListener::Bind<&LeaderboardClient::OnMatchResultReceived>(this));
    Engine::SceneManager::activeSceneChanged().Remove(
        SceneListener::Bind<&LeaderboardClient::OnActiveSceneChanged>(this));
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.RemoveListener(
        FinishedListener::Bind<&LeaderboardClient::OnSetMatchFinishedResponse>(this));
}

void LeaderboardClient::SetTransport(std::shared_ptr<ILeaderboardTransport> transport) {
    // Never leaves transport_ null, which is why Fetch and Post use it unchecked.
    transport_ = transport ? std::move(transport) : std::make_shared<LumioLeaderboardTransport>();
}

void LeaderboardClient::OnActiveSceneChanged(Engine::Scene, Engine::Scene) {
    // Swapped with empty maps so that the memory of the answers and pictures goes too.
    std::unordered_map<std::int32_t, CachedResult<Response>>().swap(CachedResults);
    // Requests and downloads under way are not cancelled; if this object lives on, their results
    // enter the emptied maps when they arrive.
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>>().swap(CachedAvatars);
}

void LeaderboardClient::RemoveOutdated() {
    // Keys are gathered first and erased afterwards, since erasing inside the range loop would
    // invalidate its iterator. The list is a member so that its memory is reused, and must be left
    // empty for the next call.
    for (const auto& [key, entry] : CachedResults) {
        if (entry.Age() > MaxCacheAge) {
            reusableList.push_back(key);
        }
    }
    for (const std::int32_t key : reusableList) {
        CachedResults.erase(key);
    }
    reusableList.clear();
}

template <class TRequest, class TResponse>
void LeaderboardClient::Fetch(float maxAgeSeconds, TRequest request,
                              Lumio::Client::ResponseCallback<TResponse> callback,
                              Lumio::Client::RequestErrorCallback<TRequest> errorCallback) {
    // Runs before the lookup, so MaxCacheAge limits every caller: with a maxAgeSeconds of 3600, an
    // answer 1300 seconds old is already gone and the request is sent.
    RemoveOutdated();
    const std::int32_t key = KeyOf(request);
    if (const auto found = CachedResults.find(key);
        found != CachedResults.end() && found->second.Age() < maxAgeSeconds) {
        // Only answers of this request's type are stored under its key.
        const auto* cached = static_cast<const TResponse*>(found->second.value.get());
        if (callback) {
            Engine::Debug::Guarded([&] { callback(*cached); });
        }
        return;
    }
    // The answer may come after this object is destroyed. The caller's callback runs either way;
    // only the storing needs the client. Two equal requests sent before the first answer both go
    // out, as nothing here joins them.
    Engine::Ref<LeaderboardClient> self(this);
    auto wrapped = [self, key, callback = std::move(callback)](const TResponse& response) {
        // The callback runs before the answer is stored, so an equal request made from inside it
        // does not find this answer yet.
        if (callback) {
            Engine::Debug::Guarded([&] { callback(response); });
        }
        if (LeaderboardClient* client = self.Get()) {
            // Erased first because emplace would keep an existing entry, and the const members of
            // CachedResult rule out assigning over it.
            client->CachedResults.erase(key);
            client->CachedResults.emplace(key, CachedResult<Response>(std::make_shared<TResponse>(response)));
        }
    };
    // Chosen at compile time, because each transport method accepts only its own request type.
    if constexpr (std::is_same_v<TRequest, Lumio::Shared::Queries::GetLeaderboardRequest>) {
        transport_->GetLeaderboard(std::move(request), std::move(wrapped), std::move(errorCallback));
    } else {
        transport_->GetLeaderboardHistogram(std::move(request), std::move(wrapped), std::move(errorCallback));
    }
}

void LeaderboardClient::GetLeaderboard(float maxAgeSeconds,
                                       Lumio::Shared::Queries::GetLeaderboardRequest request,
                                       BoardCallback callback, BoardErrorCallback errorCallback) {
    Fetch(maxAgeSeconds, std::move(request), std::move(callback), std::move(errorCallback));
}

void LeaderboardClient::GetLeaderboardHistogram(
    float maxAgeSeconds, Lumio::Shared::Queries::GetLeaderboardHistogramRequest request,
    HistogramCallback callback, HistogramErrorCallback errorCallback) {
    Fetch(maxAgeSeconds, std::move(request), std::move(callback), std::move(errorCallback));
}

void LeaderboardClient::DownloadAvatar(const std::string& url) {
    // An address leaves the queue when its turn comes, so asking for it again while it is being
    // downloaded queues it a second time.
    if (std::find(queuedAvatars.begin(), queuedAvatars.end(), url) != queuedAvatars.end()) {
        return;
    }
    queuedAvatars.push_back(url);
    if (!downloading_) {
        // Set before the start: should the coroutine run to its end within StartCoroutine, its own
        // reset to false still stands.
        downloading_ = true;
        currentFetch = StartCoroutine(FetchAvatars());
    }
}

Engine::Routine LeaderboardClient::FetchAvatars() {
    while (!queuedAvatars.empty()) {
        // Copied, because pop_front destroys the element and the address is needed after the wait.
        const std::string url = queuedAvatars.front();
        queuedAvatars.pop_front();
        // Other players choose these addresses: https only, bounded in time and size.
        if (!IsHttps(url)) {
            continue;
        }
        auto request = Engine::WebRequest::Get(url);
        // IsHttps checks only the address as given; this puts the same limit on the request
        // itself.
        request->SetHttpsOnly(true);
        request->SetTimeout(AvatarTimeoutSeconds);
        request->SetMaxResponseBytes(AvatarMaxBytes);
        if (!avatarCaFile.empty()) {
            request->SetCaFile(avatarCaFile);
        }
        request->Send();
        auto done = [request] { return request->IsDone(); };
        co_await Engine::WaitUntil(done);
        // Every failure moves on to the next address without caching or raising anything, so one
        // bad picture does not hold up the queue.
        if (request->result() != Engine::WebRequest::Result::Success) {
            continue;
        }
        // The 2 by 2 size is only a start; LoadImage gives the texture the picture's own size,
        // which is why the limit is checked after it. One long side is enough to refuse: 1025 by
        // 10 fails, 1024 by 1024 passes.
        auto texture = Engine::Texture2D::Create(2, 2);
        const auto& bytes = request->data();
        if (!texture->LoadImage(bytes)) {
            Engine::Debug::LogError("Unable to get load texture from URL " + url);
            continue;
        }
        if (texture->width() > AvatarMaxSide || texture->height() > AvatarMaxSide) {
            Engine::Debug::LogError("Avatar picture above 1024 x 1024 from URL " + url);
            continue;
        }
        auto sprite = Engine::Sprite::Create(texture);
        // Stored before the event, so a listener that looks in the cache finds the picture.
        CachedAvatars[url] = sprite;
        SharedUtility::Tools::SafeInvoke(OnAvatarDownloaded, url, sprite);
    }
    // No wait lies between the empty-queue check and this reset, so on the main thread no address
    // can be queued in between and left without a coroutine.
    downloading_ = false;
    currentFetch = {};
}

void LeaderboardClient::Post(const std::string& type, const std::string& name, float score) {
    transport_->PostScore(type, name, LocalData::PlayerID(), score);
}

void LeaderboardClient::OnSetMatchFinishedResponse(const SetMatchFinishedResponse& response) {
    if (response.trophyChange == 0) {
        return;
    }
    if (lastProcessedMatchFinishedResponse &&
        MatchIdOf(*lastProcessedMatchFinishedResponse) == MatchIdOf(response)) {
        return;
    }
    // Remembered before the checks below, so a repeat of the same match is skipped even when one
    // of them ended the first pass early.
    lastProcessedMatchFinishedResponse = response;
    auto* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("OnSetMatchFinishedResponse: no backend manager");
        return;
    }
    // The daily board gets the match's change, the global and country boards the total: a change
    // of 8 that leaves 1200 trophies posts 8, 1200 and 1200.
    const auto total = static_cast<float>(manager->User.TotalTrophies());
    const std::string main(GD::Leaderboards::NAME_MAIN);
    Post(std::string(GD::Leaderboards::TYPE_GLOBAL_DAILY), main, static_cast<float>(response.trophyChange));
    Post(std::string(GD::Leaderboards::TYPE_GLOBAL), main, total);
    // Without an account or a known country only this post is left out. The country's enum name in
    // lower case serves as the board name.
    if (const auto& account = manager->User.Account.Value;
        account && account->country != Lumio::Shared::Models::CountryCode::Unknown) {
        Post(std::string(GD::Leaderboards::TYPE_LOCAL), Lower(Lumio::Utility::NameOf(account->country)),
             total);
    }
    // Checked after the posts above, so a missing hero costs only the hero's own board.
    if (!response.heroId || response.heroId->empty()) {
        Engine::Debug::LogError("OnSetMatchFinishedResponse: Hero id is Null");
        return;
    }
    const auto hero = manager->Inventory.Heroes.Find(*response.heroId);
    if (!hero) {
        Engine::Debug::LogError("OnSetMatchFinishedResponse: no hero " + *response.heroId +
                                " in the inventory");
        return;
    }
    // The hero id is the board name here, just as the hero tabs write it to m_name; the score is
    // that hero's own trophy count.
    Post(std::string(GD::Leaderboards::TYPE_GLOBAL), *response.heroId, static_cast<float>(hero->trophy));
}

void LeaderboardClient::OnMatchResultReceived(const Gameplay::MatchResultMessage& message) {
    const Lumio::Shared::Queries::MatchResult::Team* team = nullptr;
    const Lumio::Shared::Queries::MatchResult::Player* player = nullptr;
    if (!message.result.TryFindPlayer(LocalData::PlayerID(), team, player) || player == nullptr) {
        Engine::Debug::LogError("OnMatchResultReceived: Unable to find local player result");
        return;
    }
    using Flags = Lumio::Shared::Queries::MatchResult::Player::Flags;
    // The flags are a bit set, so the MVP bit is masked out and counts even when other bits are
    // set.
    if ((static_cast<std::uint8_t>(player->flags) & static_cast<std::uint8_t>(Flags::Mvp)) != 0) {
        Post(std::string(GD::Leaderboards::TYPE_GLOBAL_MVP), std::string(GD::Leaderboards::NAME_MAIN), 1.0f);
    }
}

} // namespace Vorn::Game::Menu
