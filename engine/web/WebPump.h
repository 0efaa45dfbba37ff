#pragma once
// Drives the web layer from the frame: the curl transfers, the UDP exchanges' deliveries and the ICMP
// pings, all at the BeforeUpdate point on the main thread. Internal to engine/web.

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class WebRequest;
class UdpExchange;
class Ping;
} // namespace Engine

namespace Engine::Detail {

class WebPump {
public:
    static WebPump& Get();
    WebPump(const WebPump&) = delete;
    WebPump& operator=(const WebPump&) = delete;

    void Start(const std::shared_ptr<WebRequest>& request);
    /// Takes an unfinished request out of the transfers (abort, dispose).
    void Remove(WebRequest& request);
    void Track(const std::shared_ptr<UdpExchange>& exchange);
    void Untrack(const UdpExchange& exchange);
    void Track(const std::weak_ptr<Ping>& ping);

    void Frame();
    /// Aborts every request, cancels every exchange (joining its worker) and forgets every ping.
    void Reset();
    std::size_t PendingCount() const;

private:
    WebPump();
    ~WebPump();

    void* multi_ = nullptr; // CURLM
    std::vector<std::shared_ptr<WebRequest>> requests_;
    std::vector<std::shared_ptr<UdpExchange>> exchanges_;
    std::vector<std::weak_ptr<Ping>> pings_;
};

} // namespace Engine::Detail
