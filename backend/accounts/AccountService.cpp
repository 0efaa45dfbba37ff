/*
 * Builds the accounts service and connects its methods to the host's request types. The
 * constructor registers the handlers in four groups, which mostly forward to a method of the
 * service, and adds a listener that records when a session closes. Log-in handlers are open to
 * connections without a session, and the report handlers are marked to run once.
 */
#include "backend/accounts/AccountService.h"

#include "lumio/schema/PushMessages.h"

#include <memory>

namespace Lumio::Backend::Accounts {

using namespace Shared::Queries;

// The table helpers are built on the host's database before the body registers handlers, so no
// handler can run against a helper that does not exist yet.
AccountService::AccountService(BackendHost& host, SocialVerifier& verifier)
    : host_(host), verifier_(verifier), identities_(host.Db()), usedKeys_(host.Db()), history_(host.Db()),
      shortStrings_(host.Db()), reports_(host.Db()) {
    RegisterSignIn();
    RegisterAccount();
    RegisterSessions();
    RegisterReports();
    // The listener holds only a weak pointer, as a shared one would keep the flag alive after the
    // service. alive_ is declared last and so destroyed first; from then on lock() gives null and
    // this is not touched.
    host_.GetSessions().OnClosed.push_back(
        [this, alive = std::weak_ptr<bool>(alive_)](const Session& session) {
            if (alive.lock()) {
                OnSessionClosed(session);
            }
        });
}

AccountService::~AccountService() = default;

void AccountService::RegisterSignIn() {
    // Without this option a client that has no session yet could not reach the log-in handlers.
    const HandleOptions signingIn{.signedIn = false};
    host_.Handle<LogInWithDeviceIDRequest, LogInResponse>(
        [this](RequestContext& ctx, const LogInWithDeviceIDRequest& request) {
            // The identity check is handed over as a callback, so SignIn decides when and whether
            // it runs. It captures the request by reference and must not be kept after the handler
            // returns. The nullopt means this kind of sign-in suggests no display name.
            return SignIn(
                ctx, request, [&] { return DeviceIdentity(request.type, request.deviceId); }, std::nullopt);
        },
        signingIn);
    host_.Handle<LogInWithCustomIDRequest, LogInResponse>(
        [this](RequestContext& ctx, const LogInWithCustomIDRequest& request) {
            return SignIn(
                ctx, request, [&] { return CustomIdentity(request.customId); }, std::nullopt);
        },
        signingIn);
    host_.Handle<LogInWithFacebookRequest, LogInResponse>(
        [this](RequestContext& ctx, const LogInWithFacebookRequest& request) {
            return SignIn(
                ctx, request, [&] { return FacebookIdentity(request.accessToken); }, std::nullopt);
        },
        signingIn);
    host_.Handle<LogInWithGooglePlayGamesServicesRequest, LogInResponse>(
        [this](RequestContext& ctx, const LogInWithGooglePlayGamesServicesRequest& request) {
            // The display name is used twice: inside the identity check and as the suggested name
            // for SignIn.
            return SignIn(
                ctx, request, [&] { return PlayGamesIdentity(request.playGamesId, request.displayName); },
                request.displayName);
        },
        signingIn);
    host_.Handle<LogInWithGameCenterRequest, LogInResponse>(
        [this](RequestContext& ctx, const LogInWithGameCenterRequest& request) {
            return SignIn(
                ctx, request, [&] { return GameCenterIdentity(request.gameCenterId, request.displayName); },
                request.displayName);
        },
        signingIn);
    // Without a session there is nothing to end, so a stray log-out is not worth a warning.
    host_.HandleMessage<Shared::Messages::LogOutMessage>(
        [this](RequestContext& ctx,
               const Shared::Messages::LogOutMessage&) -> std::variant<std::monostate, Failure> {
            // Closes whatever session this connection has; recording the time is left to the
            // OnClosed listener rather than done here.
            host_.GetSessions().Close(ctx.Connection());
            return std::monostate{};
        },
        false);
}

// These handlers use the default options and add no checks of their own; each passes the request
// straight to its method.
void AccountService::RegisterSessions() {
    host_.Handle<GetUserSessionsRequest, GetUserSessionsResponse>(
        [this](RequestContext& ctx, const GetUserSessionsRequest& request) {
            return GetUserSessions(ctx, request);
        });
    host_.Handle<GetLastUserSessionsRequest, GetLastUserSessionsResponse>(
        [this](RequestContext& ctx, const GetLastUserSessionsRequest& request) {
            return GetLastUserSessions(ctx, request);
        });
    host_.Handle<ShortenStringRequest, ShortenStringResponse>(
        [this](RequestContext& ctx, const ShortenStringRequest& request) { return Shorten(ctx, request); });
    host_.Handle<UnshortenStringRequest, UnshortenStringResponse>(
        [this](RequestContext& ctx, const UnshortenStringRequest& request) {
            return Unshorten(ctx, request);
        });
}

void AccountService::RegisterReports() {
    // A report resent after a lost answer is stored once.
    const HandleOptions once{.once = true};
    host_.Handle<ReportGooglePlayInstallReferrerRequest, OkResponse>(
        [this](RequestContext& ctx, const ReportGooglePlayInstallReferrerRequest& request) {
            return ReportInstallReferrer(ctx, request);
        },
        once);
    host_.Handle<ReportAppleAdServicesAttributionTokenRequest, OkResponse>(
        [this](RequestContext& ctx, const ReportAppleAdServicesAttributionTokenRequest& request) {
            return ReportAttributionToken(ctx, request);
        },
        once);
    host_.Handle<LogUserEventRequest, OkResponse>(
        [this](RequestContext& ctx, const LogUserEventRequest& request) { return LogEvent(ctx, request); },
        once);
    // Registered without the once option, unlike the three reports above, so that option does not
    // filter a repeated request here.
    host_.Handle<SetReferrerRequest, OkResponse>(
        [this](RequestContext& ctx, const SetReferrerRequest& request) { return SetReferrer(ctx, request); });
}

// Reached from the OnClosed listener, not from a request, so there is no RequestContext and the
// time comes from the host.
void AccountService::OnSessionClosed(const Session& session) {
    history_.Touch(session.userId, host_.NowUtcMs());
}

} // namespace Lumio::Backend::Accounts
