/*
 * Declares a thin module over the client, with one method for listing keys, deleting them, saving
 * and loading. Each method takes a filled request, a response callback and an optional error
 * callback, and returns nothing, so results arrive only through the callbacks.
 */
#pragma once

// Key-value storage of player data on the backend. Without an error callback a failure goes to the
// query module's default error log.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
// A forward declaration is enough because only the source file, which includes the full client
// header, calls into the client.
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class CloudSave : public Utility::Module<LumioClient> {
public:
    // Keeps the manager's address for later calls, so the client has to be alive whenever a method
    // runs.
    explicit CloudSave(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {}

    void RetrieveKeys(Shared::Queries::RetrieveCloudSaveKeysRequest request,
                      ResponseCallback<Shared::Queries::RetrieveCloudSaveKeysResponse> callback,
                      RequestErrorCallback<Shared::Queries::RetrieveCloudSaveKeysRequest> errorCallback = {});
    void DeleteKeys(Shared::Queries::DeleteCloudSaveKeysRequest request,
                    ResponseCallback<Shared::Queries::OkResponse> callback,
                    RequestErrorCallback<Shared::Queries::DeleteCloudSaveKeysRequest> errorCallback = {});
    void Save(Shared::Queries::CloudSaveRequest request,
              ResponseCallback<Shared::Queries::OkResponse> callback,
              RequestErrorCallback<Shared::Queries::CloudSaveRequest> errorCallback = {});
    void Load(Shared::Queries::LoadCloudSaveRequest request,
              ResponseCallback<Shared::Queries::LoadCloudSaveResponse> callback,
              RequestErrorCallback<Shared::Queries::LoadCloudSaveRequest> errorCallback = {});
};

} // namespace Lumio::Client::Modules
