#pragma once

// The accounts service: sign-in with its proof checks and account creation, sign-out, the combined data,
// linking and unlinking identities, the display name, session look-ups, short strings, install
// attribution, user events and the referrer.
//
// A sign-in opens a session on its connection. The same proof resent on that connection, signed in as the
// same user, gets the first answer again; any other reuse of a proof is refused. When the user is already
// signed in elsewhere, those connections are told (MultipleSessionsDetectedMessage) and stay signed in.

#include "backend/accounts/Identities.h"
#include "backend/accounts/PlayerReports.h"
#include "backend/accounts/ProofKeys.h"
#include "backend/accounts/SessionHistory.h"
#include "backend/accounts/ShortStrings.h"
#include "backend/accounts/SocialVerifier.h"
#include "backend/core/BackendHost.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Lumio::Backend::Accounts {

// An identity the request names and the verifier accepted, or why not.
using IdentityOrFailure = std::variant<Identity, Failure>;

class AccountService {
public:
    // `verifier` outlives the service. Creates the tables and registers every handler.
    AccountService(BackendHost& host, SocialVerifier& verifier);
    ~AccountService();
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

private:
    void RegisterSignIn();
    void RegisterAccount();
    void RegisterSessions();
    void RegisterReports();

    // Sign-in (SignIn.cpp).
    Reply<Shared::Queries::LogInResponse> SignIn(RequestContext& ctx,
                                                 const Shared::Queries::LogInRequestBase& request,
                                                 const std::function<IdentityOrFailure()>& identify,
                                                 const std::optional<std::string>& suggestedName);
    // The key's signed time when the proof may be used now; else why not.
    std::variant<std::int64_t, Failure> CheckProof(const Shared::Queries::LogInRequestBase& request,
                                                   bool resent, std::int64_t now);
    // Opens the session; with `tellOthers`, the user's other connections learn of it.
    void OpenSession(Session session, bool tellOthers);
    PlayerRecord NewPlayer(RequestContext& ctx, const Identity& identity,
                           const std::optional<std::string>& suggestedName);
    IdentityOrFailure DeviceIdentity(Shared::Queries::DeviceType type,
                                     const std::optional<std::string>& deviceId);
    IdentityOrFailure CustomIdentity(const std::optional<std::string>& customId);
    IdentityOrFailure FacebookIdentity(const std::optional<std::string>& accessToken);
    IdentityOrFailure PlayGamesIdentity(const std::optional<std::string>& playGamesId,
                                        const std::optional<std::string>& displayName);
    IdentityOrFailure GameCenterIdentity(const std::optional<std::string>& gameCenterId,
                                         const std::optional<std::string>& displayName);

    // Identities and the display name (AccountLinks.cpp).
    Reply<Shared::Queries::LinkAccountResponse> Link(RequestContext& ctx, const IdentityOrFailure& identity,
                                                     std::optional<bool> forceLink);
    Reply<Shared::Queries::OkResponse> Unlink(RequestContext& ctx, IdentityKind kind);
    Reply<Shared::Queries::OkResponse>
    UpdateDisplayName(RequestContext& ctx, const Shared::Queries::UpdateDisplayNameRequest& request);

    // Sessions, short strings, reports and the referrer (PlayerRequests.cpp).
    Reply<Shared::Queries::GetUserSessionsResponse>
    GetUserSessions(RequestContext& ctx, const Shared::Queries::GetUserSessionsRequest& request);
    Reply<Shared::Queries::GetLastUserSessionsResponse>
    GetLastUserSessions(RequestContext& ctx, const Shared::Queries::GetLastUserSessionsRequest& request);
    Reply<Shared::Queries::ShortenStringResponse>
    Shorten(RequestContext& ctx, const Shared::Queries::ShortenStringRequest& request);
    Reply<Shared::Queries::UnshortenStringResponse>
    Unshorten(RequestContext& ctx, const Shared::Queries::UnshortenStringRequest& request);
    Reply<Shared::Queries::OkResponse>
    ReportInstallReferrer(RequestContext& ctx,
                          const Shared::Queries::ReportGooglePlayInstallReferrerRequest& request);
    Reply<Shared::Queries::OkResponse>
    ReportAttributionToken(RequestContext& ctx,
                           const Shared::Queries::ReportAppleAdServicesAttributionTokenRequest& request);
    Reply<Shared::Queries::OkResponse> LogEvent(RequestContext& ctx,
                                                const Shared::Queries::LogUserEventRequest& request);
    Reply<Shared::Queries::OkResponse> SetReferrer(RequestContext& ctx,
                                                   const Shared::Queries::SetReferrerRequest& request);

    void OnSessionClosed(const Session& session);

    BackendHost& host_;
    SocialVerifier& verifier_;
    Identities identities_;
    UsedProofKeys usedKeys_;
    SessionHistory history_;
    ShortStrings shortStrings_;
    PlayerReports reports_;
    // The host keeps its session listeners; ours checks this and goes quiet once the service is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Lumio::Backend::Accounts
