#pragma once

// Links and unlinks the account's sign-in identities and changes its display name. Callers fill the
// requests; the wrappers only carry them.

#include "lumio/client/CloudRequest.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserAccounts : public Utility::Module<LumioClient> {
public:
    explicit UserAccounts(LumioClient& manager);

    CloudRequest<Shared::Queries::LinkFacebookAccountRequest, Shared::Queries::LinkAccountResponse>
        LinkFacebookAccount;
    CloudRequest<Shared::Queries::UnlinkFacebookAccountRequest, Shared::Queries::OkResponse>
        UnlinkFacebookAccount;
    CloudRequest<Shared::Queries::LinkGameCenterRequest, Shared::Queries::LinkAccountResponse> LinkGameCenter;
    CloudRequest<Shared::Queries::UnlinkGameCenterRequest, Shared::Queries::OkResponse> UnlinkGameCenter;
    CloudRequest<Shared::Queries::LinkGooglePlayGamesServicesRequest, Shared::Queries::LinkAccountResponse>
        LinkPlayServices;
    CloudRequest<Shared::Queries::UnlinkGooglePlayGamesServicesRequest, Shared::Queries::OkResponse>
        UnlinkPlayServices;
    CloudRequest<Shared::Queries::LinkDeviceIdRequest, Shared::Queries::LinkAccountResponse> LinkDeviceId;
    CloudRequest<Shared::Queries::UnlinkDeviceIdRequest, Shared::Queries::OkResponse> UnlinkDeviceId;
    CloudRequest<Shared::Queries::LinkCustomIdRequest, Shared::Queries::LinkAccountResponse> LinkCustomId;
    CloudRequest<Shared::Queries::UnlinkCustomIdRequest, Shared::Queries::OkResponse> UnlinkCustomId;
    CloudRequest<Shared::Queries::UpdateDisplayNameRequest, Shared::Queries::OkResponse> UpdateDisplayName;
};

} // namespace Lumio::Client::Modules
