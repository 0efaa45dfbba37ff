#include "lumio/schema/InternalMessages.h"

#include <string>
#include <utility>

namespace Lumio::Messaging::InternalMessages {

namespace {

const char* NameOf(std::int32_t code) {
    switch (static_cast<InternalErrorCode>(code)) {
    case InternalErrorCode::Unknown:
        return "Unknown";
    case InternalErrorCode::Unauthorized:
        return "Unauthorized";
    case InternalErrorCode::RequestTimeout:
        return "RequestTimeout";
    case InternalErrorCode::TooManyRequests:
        return "TooManyRequests";
    case InternalErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    }
    return nullptr;
}

} // namespace

ErrorMessage ErrorMessage::Create(std::int32_t code) {
    ErrorMessage error;
    error.code = code;
    return error;
}

ErrorMessage ErrorMessage::Create(std::int32_t code, std::string message) {
    ErrorMessage error = Create(code);
    error.message = std::move(message);
    return error;
}

std::string ErrorMessage::ToString() const {
    std::string text = "ErrorCode : ";
    const char* name = NameOf(code);
    text += name != nullptr ? std::string(name) : std::to_string(code);
    if (message && !message->empty()) {
        text += "\nMessage : ";
        text += *message;
    }
    return text;
}

ErrorResponse ErrorResponse::Create(std::int32_t code) {
    ErrorResponse error;
    error.code = code;
    return error;
}

ErrorResponse ErrorResponse::Create(std::string message) {
    ErrorResponse error;
    error.message = std::move(message);
    return error;
}

ErrorResponse ErrorResponse::Create(std::int32_t code, std::optional<std::string> message,
                                    std::optional<std::vector<std::byte>> data) {
    ErrorResponse error;
    error.code = code;
    error.message = std::move(message);
    error.data = std::move(data);
    return error;
}

std::string ErrorResponse::ToString() const {
    std::string text = "ErrorCode (" + std::to_string(code) + ")";
    if (message && !message->empty()) {
        text += " Message : ";
        text += *message;
    }
    return text;
}

} // namespace Lumio::Messaging::InternalMessages
