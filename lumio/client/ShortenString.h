#pragma once

// Short codes for long texts (the friend codes): the backend makes and resolves them, the client imposes
// no form on them.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class ShortenString : public Utility::Module<LumioClient> {
public:
    // Called with the answer's text; an answer without one gives the empty text.
    using TextCallback = std::function<void(const std::string&)>;

    explicit ShortenString(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {}

    // `databaseName` nil: the backend's default table.
    void Shorten(std::string longString, std::int32_t targetLength, std::optional<std::string> databaseName,
                 TextCallback callback,
                 RequestErrorCallback<Shared::Queries::ShortenStringRequest> errorCallback = {});
    void Unshorten(std::string shortString, std::optional<std::string> databaseName, TextCallback callback,
                   RequestErrorCallback<Shared::Queries::UnshortenStringRequest> errorCallback = {});
};

} // namespace Lumio::Client::Modules
