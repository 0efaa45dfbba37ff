/*
 * Forwards each storage operation to the client's SendRequest with its fixed pair of request and
 * response types. The module keeps no state of its own between calls, so an outcome reaches the
 * caller only through the callbacks handed over here.
 */
#include "lumio/client/CloudSave.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

using namespace Shared::Queries;

void CloudSave::RetrieveKeys(RetrieveCloudSaveKeysRequest request,
                             ResponseCallback<RetrieveCloudSaveKeysResponse> callback,
                             RequestErrorCallback<RetrieveCloudSaveKeysRequest> errorCallback) {
    Manager()->SendRequest<RetrieveCloudSaveKeysRequest, RetrieveCloudSaveKeysResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

// Answers with the same OkResponse type as Save, so a callback shared by both cannot tell from the
// type which operation finished.
void CloudSave::DeleteKeys(DeleteCloudSaveKeysRequest request, ResponseCallback<OkResponse> callback,
                           RequestErrorCallback<DeleteCloudSaveKeysRequest> errorCallback) {
    Manager()->SendRequest<DeleteCloudSaveKeysRequest, OkResponse>(std::move(request), std::move(callback),
                                                                   std::move(errorCallback));
}

void CloudSave::Save(CloudSaveRequest request, ResponseCallback<OkResponse> callback,
                     RequestErrorCallback<CloudSaveRequest> errorCallback) {
    Manager()->SendRequest<CloudSaveRequest, OkResponse>(std::move(request), std::move(callback),
                                                         std::move(errorCallback));
}

// An errorCallback left at its empty default is passed on as it is; nothing here tests or replaces
// it.
void CloudSave::Load(LoadCloudSaveRequest request, ResponseCallback<LoadCloudSaveResponse> callback,
                     RequestErrorCallback<LoadCloudSaveRequest> errorCallback) {
    Manager()->SendRequest<LoadCloudSaveRequest, LoadCloudSaveResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

} // namespace Lumio::Client::Modules
