#pragma once
// An asynchronous HTTP(S) GET.
//
//   auto request = Engine::WebRequest::Get(url);
//   request->SetTimeout(5);
//   request->Send();
//   auto isDone = [request] { return request->IsDone(); };
//   co_await Engine::WaitUntil(isDone);
//   if (request->result() == Engine::WebRequest::Result::Success) { ... request->text() ... }
//
// Name the lambda as above: GCC 12 destroys a capturing lambda written inside the co_await expression
// twice, which releases the request's handle once too often.
//
// Transfers advance in the frame, before Update; completion (IsDone, the result, the completion delegate)
// is seen only there, on the main thread. The request sends no headers of its own choosing beyond what
// HTTP needs, follows up to 8 redirects (HTTP and HTTPS only; HTTPS only for an https-only request), and
// refuses bodies above a size limit.
//
// A request given a completion delegate is disposed as soon as the delegate returns: the delegate copies
// what it needs. Without one, the holder reads the results and disposes it (or drops the last handle).
// A request that is not done when it is disposed is aborted. Main thread only.

#include "engine/core/Delegate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
class WebPump;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token {};

public:
    enum class Result {
        InProgress,          ///< not sent, or not finished yet
        Success,             ///< a response with a status below 400
        ConnectionError,     ///< no response: refused, unresolved, timed out, aborted, TLS failure
        ProtocolError,       ///< a response with an HTTP error status (400 and above)
        DataProcessingError, ///< a response that could not be taken in (too large, bad encoding)
    };
    using Header = std::pair<std::string, std::string>;

    /// Bodies larger than this are refused unless SetMaxResponseBytes says otherwise.
    static constexpr std::size_t kDefaultMaxResponseBytes = 64u * 1024u * 1024u;

    static std::shared_ptr<WebRequest> Get(std::string url);

    explicit WebRequest(Token, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }

    /// Whole seconds for the whole transfer; 0 (the default) or less is no time-out. Before Send.
    int timeout() const { return timeoutSeconds_; }
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds > 0 ? seconds : 0; }
    std::size_t maxResponseBytes() const { return maxResponseBytes_; }
    void SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    /// Refuses any address but https://, for the request and every redirect. Before Send.
    bool httpsOnly() const { return httpsOnly_; }
    void SetHttpsOnly(bool httpsOnly) { httpsOnly_ = httpsOnly; }
    /// A PEM file of the authorities to trust instead of the system's; empty (the default) is the system's.
    /// Before Send.
    const std::string& caFile() const { return caFile_; }
    void SetCaFile(std::string path) { caFile_ = std::move(path); }

    /// Starts the transfer (once; a second call is refused and logged). The delegate runs on the main
    /// thread when the request is done, then the request is disposed.
    void Send(Action<WebRequest&> onCompleted = {});

    /// True once finished, aborted or disposed.
    bool IsDone() const { return done_; }
    Result result() const { return result_; }
    /// Empty on success; the status line ("HTTP/1.1 404 Not Found") for an error status; otherwise what
    /// went wrong ("Request timeout", "Cannot connect to destination host", ...).
    const std::string& error() const { return error_; }
    /// The final response's status code, 0 when there was none.
    long responseCode() const { return responseCode_; }

    const std::vector<std::uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    /// The final response's headers in arrival order.
    const std::vector<Header>& responseHeaders() const { return headers_; }
    /// The value of a response header, the name compared without case; the last one when repeated.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    /// Ends an unfinished transfer as a connection error ("Request aborted"); its delegate is not called.
    void Abort();
    /// Releases the transfer and the received data; aborts an unfinished transfer.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class Detail::WebPump;
    struct Transfer;

    // Pump side.
    void* OpenTransfer(); // the curl easy handle, or null after a failure was recorded
    void CloseTransfer();
    void* Easy() const;
    void Finish(int curlCode);
    void Fail(Result result, std::string error);
    void MarkAborted();
    void Complete();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    int timeoutSeconds_ = 0;
    std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    bool httpsOnly_ = false;
    std::string caFile_;
    std::unique_ptr<Transfer> transfer_;
    Action<WebRequest&> onCompleted_;
    bool sent_ = false;
    bool finished_ = false; // the transfer ended; delivered at the next pump
    bool done_ = false;     // delivered
    bool disposed_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusLine_;
    std::vector<std::uint8_t> body_;
    std::vector<Header> headers_;
    std::size_t headerBytes_ = 0;
    std::optional<std::pair<Result, std::string>> refusal_; // why a callback stopped the transfer
};

} // namespace Engine
