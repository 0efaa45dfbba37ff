/*
 * Hands each request to an idle worker or, when there is none or the queue is paused, puts it in
 * the queue. A worker that finishes calls TryStartNextTask, which moves waiting requests onto idle
 * workers. The queue and the pause flag are static, while the workers belong to the singleton
 * instance.
 */
#include "foundation/assets/DownloadManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/tools/ToolsInvoke.h"

namespace SharedUtility {

bool DownloadManager::m_isPaused = false;
std::deque<DownloadManager::Task> DownloadManager::queue_;

// The local static makes the subscription happen on the first call only, so the entry points can
// call this freely.
void DownloadManager::ForgetQueueOnShutdown() {
    // Waiting requests belong to the engine that is going away (tests, shutdown).
    static const bool subscribed = [] {
        Engine::Application::shuttingDown() += [] {
            queue_.clear();
            m_isPaused = false;
        };
        return true;
    }();
    (void)subscribed;
}

void DownloadManager::SetIsPaused(bool paused) {
    ForgetQueueOnShutdown();
    m_isPaused = paused;
    if (!paused) {
        TryStartNextTask();
    }
}

void DownloadManager::Download(const std::string& url, Callback callback) {
    ForgetQueueOnShutdown();
    for (Task& task : queue_) {
        if (task.url == url) {
            task.callback += std::move(callback);
            return;
        }
    }
    // The callback is held in an event, so that later requesters of the same URL can be added
    // while the task waits.
    Engine::Event<const Engine::WebRequest&> callbacks;
    callbacks += std::move(callback);
    // While paused, TryGetWorker is not called, so no worker is made for a request that must wait
    // anyway.
    CoroutineXExtended* worker = m_isPaused ? nullptr : TryGetWorker();
    if (worker == nullptr) {
        queue_.push_back(Task{url, std::move(callbacks)});
        return;
    }
    StartOn(*worker, url, std::move(callbacks));
}

void DownloadManager::DownloadTexture(const std::string& url, TextureCallback callback) {
    Download(url, [callback](const Engine::WebRequest& request) {
        auto texture = Engine::Texture2D::Create(2, 2);
        if (!texture->LoadImage(request.data())) {
            texture = nullptr;
        }
        Tools::SafeInvoke(callback, std::move(texture));
    });
}

// Prefers an idle worker to a new one; null means that the limit is reached and all are busy.
CoroutineXExtended* DownloadManager::TryGetWorker() {
    DownloadManager* manager = Inst();
    for (const auto& worker : manager->Workers) {
        if (!worker->IsStarted()) {
            return worker.get();
        }
    }
    if (static_cast<std::int32_t>(manager->Workers.size()) >= manager->maxConcurrentDownloads) {
        return nullptr;
    }
    auto worker = std::make_unique<CoroutineXExtended>(manager);
    // Subscribed once, when the worker is made, because the worker is reused for many requests.
    worker->OnFinished += [] { TryStartNextTask(); };
    manager->Workers.push_back(std::move(worker));
    return manager->Workers.back().get();
}

void DownloadManager::TryStartNextTask() {
    if (m_isPaused) {
        return;
    }
    // Loops because several workers can be idle at once, as after a pause.
    while (!queue_.empty()) {
        CoroutineXExtended* worker = TryGetWorker();
        if (worker == nullptr) {
            return;
        }
        Task task = std::move(queue_.front());
        queue_.pop_front();
        StartOn(*worker, std::move(task.url), std::move(task.callback));
    }
}

void DownloadManager::StartOn(CoroutineXExtended& worker, std::string url,
                              Engine::Event<const Engine::WebRequest&> callback) {
    worker.Start(Request(std::move(url), std::move(callback)));
}

// The parameters are taken by value so that the coroutine owns them across its wait; references
// could dangle by then.
Engine::Routine DownloadManager::Request(std::string url, Engine::Event<const Engine::WebRequest&> callback) {
    // No time-out of the queue's own: the web layer's defaults apply.
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    request->Send();
    const Engine::Func<bool> isDone = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(isDone);
    if (request->result() == Engine::WebRequest::Result::Success) {
        Tools::SafeInvoke(callback, *request);
    } else {
        Engine::Debug::LogError(request->error() + " : " + url);
    }
    request->Dispose();
}

} // namespace SharedUtility
