#include "engine/web/WebPump.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/web/Ping.h"
#include "engine/web/UdpExchange.h"
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <curl/curl.h>

namespace Engine::Detail {

namespace {

// libcurl's process-wide state: set up before the first transfer, torn down after the pump is gone.
struct CurlGlobal {
    CurlGlobal() { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }
    ~CurlGlobal() {
        if (ok) {
            curl_global_cleanup();
        }
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    bool ok = false;
};

CurlGlobal& Global() {
    static CurlGlobal global;
    return global;
}

void PumpFrame() {
    WebPump::Get().Frame();
}

void ResetPump() {
    WebPump::Get().Reset();
}

template <class T, class U>
void EraseFirst(std::vector<std::shared_ptr<T>>& list, const U* item) {
    const auto it =
        std::find_if(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

WebPump& WebPump::Get() {
    Global();
    static WebPump pump;
    return pump;
}

WebPump::WebPump() {
    if (Global().ok) {
        multi_ = curl_multi_init();
    }
    // The frame's callbacks survive engine resets, so one registration lasts the process; an engine reset
    // drops what is in flight.
    PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&PumpFrame));
    Application::shuttingDown() += Action<>(&ResetPump);
}

WebPump::~WebPump() {
    Reset();
    if (multi_ != nullptr) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

void WebPump::Start(const std::shared_ptr<WebRequest>& request) {
    requests_.push_back(request);
    if (multi_ == nullptr) {
        request->Fail(WebRequest::Result::ConnectionError, "The HTTP library could not be initialised");
        return;
    }
    CURL* easy = static_cast<CURL*>(request->OpenTransfer());
    if (easy == nullptr) {
        return; // the failure is recorded and delivered at the next frame
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        request->CloseTransfer();
        request->Fail(WebRequest::Result::ConnectionError, "Unable to start the transfer");
    }
}

void WebPump::Remove(WebRequest& request) {
    if (CURL* easy = static_cast<CURL*>(request.Easy()); easy != nullptr && multi_ != nullptr) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    }
    request.CloseTransfer();
    EraseFirst(requests_, &request);
}

void WebPump::Track(const std::shared_ptr<UdpExchange>& exchange) {
    exchanges_.push_back(exchange);
}

void WebPump::Untrack(const UdpExchange& exchange) {
    EraseFirst(exchanges_, &exchange);
}

void WebPump::Track(const std::weak_ptr<Ping>& ping) {
    pings_.push_back(ping);
}

void WebPump::Frame() {
    if (multi_ != nullptr && !requests_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            if (owner != nullptr) {
                reinterpret_cast<WebRequest*>(owner)->Finish(static_cast<int>(message->data.result));
            }
        }
    }
    // Deliveries may start, abort or reset anything: walk copies.
    const auto requests = requests_;
    for (const auto& request : requests) {
        if (request->finished_ && !request->done_) {
            Remove(*request);
            request->Complete();
        }
    }
    const auto exchanges = exchanges_;
    for (const auto& exchange : exchanges) {
        if (exchange->WorkerFinished()) {
            Untrack(*exchange);
            exchange->Deliver();
        }
    }
    std::erase_if(pings_, [](const std::weak_ptr<Ping>& entry) {
        const auto ping = entry.lock();
        if (ping == nullptr) {
            return true;
        }
        ping->Poll();
        return ping->isDone();
    });
}

void WebPump::Reset() {
    const auto requests = std::move(requests_);
    requests_.clear();
    for (const auto& request : requests) {
        if (CURL* easy = static_cast<CURL*>(request->Easy()); easy != nullptr && multi_ != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        }
        if (!request->done_) {
            request->MarkAborted();
        }
    }
    const auto exchanges = std::move(exchanges_);
    exchanges_.clear();
    for (const auto& exchange : exchanges) {
        exchange->CancelDetached();
    }
    pings_.clear();
}

std::size_t WebPump::PendingCount() const {
    std::size_t pings = 0;
    for (const auto& ping : pings_) {
        pings += ping.expired() ? 0 : 1;
    }
    return requests_.size() + exchanges_.size() + pings;
}

} // namespace Engine::Detail
