#pragma once
// The one queue through which pictures are fetched by URL: at most three transfers at a time, the rest
// waiting in arrival order. A request for a URL that is still waiting joins the waiting one; a request
// for a URL already in transfer starts a second transfer. Paused, the queue starts nothing (transfers
// under way finish); lifting the pause starts up to three waiting requests at once.
//
// Callbacks run on the main thread with the finished request, which is disposed as soon as they return:
// a callback copies what it needs. A failed request (no response, an HTTP error status, a body that
// could not be taken in) logs "<error text> : <url>" and calls nothing. Main thread only.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "foundation/core/CoroutineXExtended.h"
#include "foundation/core/MonoSingletonCreatableDontDestroyOnLoad.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace SharedUtility {

class DownloadManager : public MonoSingletonCreatableDontDestroyOnLoad<DownloadManager> {
    ENGINE_TYPE("SharedUtility.DownloadManager")
public:
    using Callback = Engine::Action<const Engine::WebRequest&>;
    using TextureCallback = Engine::Action<std::shared_ptr<Engine::Texture2D>>;

    /// One waiting request: its URL (compared exactly) and every requester of it, in order.
    struct Task {
        std::string url;
        Engine::Event<const Engine::WebRequest&> callback;
    };

    DownloadManager() = default;
    /// A copy has its own workers.
    DownloadManager& operator=(const DownloadManager& other) {
        maxConcurrentDownloads = other.maxConcurrentDownloads;
        return *this;
    }

    static bool IsPaused() { return m_isPaused; }
    static void SetIsPaused(bool paused);

    static void Download(const std::string& url, Callback callback);
    /// Downloads and decodes a PNG or JPEG; calls back with the texture, or with null when the body does
    /// not decode. Not cached.
    static void DownloadTexture(const std::string& url, TextureCallback callback);

    /// Requests waiting for a worker, oldest first.
    static const std::deque<Task>& Queue() { return queue_; }

    std::int32_t maxConcurrentDownloads = 3;
    /// Made lazily, at most maxConcurrentDownloads, never removed; idle when holding no routine.
    std::vector<std::unique_ptr<CoroutineXExtended>> Workers;

private:
    static void ForgetQueueOnShutdown();
    static CoroutineXExtended* TryGetWorker();
    static void TryStartNextTask();
    static void StartOn(CoroutineXExtended& worker, std::string url,
                        Engine::Event<const Engine::WebRequest&> callback);
    static Engine::Routine Request(std::string url, Engine::Event<const Engine::WebRequest&> callback);

    static bool m_isPaused;
    static std::deque<Task> queue_;
};

} // namespace SharedUtility
