#include "engine/web/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/web/WebPump.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <curl/curl.h>
#include <exception>

namespace Engine {

namespace {

// Well above any real response's headers; curl refuses single header lines above 100 KB on its own.
constexpr std::size_t kMaxHeaderBytes = 256u * 1024u;
constexpr long kMaxRedirects = 8;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A proxy from the environment is used for the world, never for this machine itself.
std::string NoProxyList() {
    const char* fromEnvironment = std::getenv("no_proxy");
    if (fromEnvironment == nullptr || fromEnvironment[0] == '\0') {
        fromEnvironment = std::getenv("NO_PROXY");
    }
    std::string list = fromEnvironment != nullptr ? fromEnvironment : "";
    if (list == "*") {
        return list;
    }
    if (!list.empty()) {
        list += ",";
    }
    return list + "localhost,127.0.0.0/8,::1";
}

std::string BodyLimitText(std::size_t limit) {
    return "Response body exceeds " + std::to_string(limit) + " bytes";
}

} // namespace

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, std::move(url));
}

WebRequest::WebRequest(Token, std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::Send(Action<WebRequest&> onCompleted) {
    if (sent_ || disposed_) {
        Debug::LogError("WebRequest.Send: the request was already sent or disposed: " + url_);
        return;
    }
    sent_ = true;
    onCompleted_ = std::move(onCompleted);
    Detail::WebPump::Get().Start(shared_from_this());
}

void* WebRequest::OpenTransfer() {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        Fail(Result::ConnectionError, "Unable to create the transfer");
        return nullptr;
    }
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, url_.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // Only web addresses: no file://, no other schemes, also not through a redirect.
    const char* const protocols = httpsOnly_ ? "https" : "http,https";
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols) == CURLE_OK;
    if (!caFile_.empty()) {
        ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str()) == CURLE_OK;
    }
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    const std::string noProxy = NoProxyList();
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(std::min<std::size_t>(
                                    maxResponseBytes_, static_cast<std::size_t>(INT64_MAX)))) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
    if (!ok) {
        Fail(Result::ConnectionError, "Unable to set up the transfer");
        return nullptr;
    }
    transfer_ = std::move(transfer);
    return easy;
}

void* WebRequest::Easy() const {
    return transfer_ != nullptr ? transfer_->easy : nullptr;
}

void WebRequest::CloseTransfer() {
    transfer_.reset();
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (bytes > request.maxResponseBytes_ - std::min(request.maxResponseBytes_, request.body_.size())) {
        request.refusal_.emplace(Result::DataProcessingError, BodyLimitText(request.maxResponseBytes_));
        return 0;
    }
    request.body_.insert(request.body_.end(), data, data + bytes);
    return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    const std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim 1xx): only the last one's headers count.
        request.statusLine_.assign(line);
        request.headers_.clear();
        request.body_.clear();
        request.headerBytes_ = bytes;
        return bytes;
    }
    request.headerBytes_ += bytes;
    if (request.headerBytes_ > kMaxHeaderBytes) {
        request.refusal_.emplace(Result::DataProcessingError,
                                 "Response headers exceed " + std::to_string(kMaxHeaderBytes) + " bytes");
        return 0;
    }
    if (line.empty()) {
        return bytes;
    }
    if ((data[0] == ' ' || data[0] == '\t') && !request.headers_.empty()) {
        // An obsolete folded line continues the previous header's value.
        request.headers_.back().second.append(" ").append(line);
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        request.headers_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
}

void WebRequest::Finish(int curlCode) {
    if (transfer_ != nullptr) {
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    }
    if (refusal_) {
        Fail(refusal_->first, refusal_->second);
        return;
    }
    const auto code = static_cast<CURLcode>(curlCode);
    switch (code) {
    case CURLE_OK:
        if (responseCode_ >= 400) {
            Fail(Result::ProtocolError,
                 statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
        } else {
            result_ = Result::Success;
            error_.clear();
            finished_ = true;
        }
        return;
    case CURLE_OPERATION_TIMEDOUT:
        Fail(Result::ConnectionError, "Request timeout");
        return;
    case CURLE_COULDNT_CONNECT:
        Fail(Result::ConnectionError, "Cannot connect to destination host");
        return;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        Fail(Result::ConnectionError, "Cannot resolve destination host");
        return;
    case CURLE_TOO_MANY_REDIRECTS:
        Fail(Result::ConnectionError, "Redirect limit exceeded");
        return;
    case CURLE_FILESIZE_EXCEEDED:
        Fail(Result::DataProcessingError, BodyLimitText(maxResponseBytes_));
        return;
    case CURLE_UNSUPPORTED_PROTOCOL:
        if (httpsOnly_) {
            Fail(Result::ConnectionError, "Only https addresses are allowed");
            return;
        }
        break;
    case CURLE_BAD_CONTENT_ENCODING:
        Fail(Result::DataProcessingError, "Unable to decode the response body");
        return;
    default:
        break;
    }
    const char* detail = transfer_ != nullptr ? transfer_->errorBuffer : "";
    Fail(Result::ConnectionError,
         detail[0] != '\0' ? std::string(detail) : std::string(curl_easy_strerror(code)));
}

void WebRequest::Fail(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    finished_ = true;
}

void WebRequest::Complete() {
    CloseTransfer();
    done_ = true;
    auto onCompleted = std::move(onCompleted_);
    onCompleted_ = {};
    if (!onCompleted) {
        return;
    }
    Debug::Guarded([&] { onCompleted(*this); });
    Dispose();
}

void WebRequest::Abort() {
    if (done_ || !sent_) {
        return;
    }
    Detail::WebPump::Get().Remove(*this);
    MarkAborted();
}

void WebRequest::MarkAborted() {
    CloseTransfer();
    onCompleted_ = {};
    result_ = Result::ConnectionError;
    error_ = "Request aborted";
    finished_ = true;
    done_ = true;
}

void WebRequest::Dispose() {
    if (disposed_) {
        return;
    }
    Abort();
    CloseTransfer();
    done_ = true;
    disposed_ = true;
    body_ = {};
    headers_ = {};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it) {
        if (SameNameIgnoringCase(it->first, name)) {
            return it->second;
        }
    }
    return std::nullopt;
}

} // namespace Engine
