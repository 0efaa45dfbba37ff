#include "lumio/client/ShortenString.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

using namespace Shared::Queries;

void ShortenString::Shorten(std::string longString, std::int32_t targetLength,
                            std::optional<std::string> databaseName, TextCallback callback,
                            RequestErrorCallback<ShortenStringRequest> errorCallback) {
    ShortenStringRequest request;
    request.longString = std::move(longString);
    request.targetLength = targetLength;
    request.databaseName = std::move(databaseName);
    Manager()->SendRequest<ShortenStringRequest, ShortenStringResponse>(
        std::move(request),
        [callback = std::move(callback)](const ShortenStringResponse& response) {
            if (callback) {
                callback(response.shortString.value_or(std::string()));
            }
        },
        std::move(errorCallback));
}

void ShortenString::Unshorten(std::string shortString, std::optional<std::string> databaseName,
                              TextCallback callback,
                              RequestErrorCallback<UnshortenStringRequest> errorCallback) {
    UnshortenStringRequest request;
    request.shortString = std::move(shortString);
    request.databaseName = std::move(databaseName);
    Manager()->SendRequest<UnshortenStringRequest, UnshortenStringResponse>(
        std::move(request),
        [callback = std::move(callback)](const UnshortenStringResponse& response) {
            if (callback) {
                callback(response.longString.value_or(std::string()));
            }
        },
        std::move(errorCallback));
}

} // namespace Lumio::Client::Modules
