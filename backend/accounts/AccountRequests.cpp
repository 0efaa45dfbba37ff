// The account's own requests: combined data, links and unlinks of sign-ins, and the display name. Kept
// apart from the sign-ins so that neither file is heavy to compile.

#include "backend/accounts/AccountService.h"
#include "backend/accounts/CombinedData.h"

namespace Lumio::Backend::Accounts {

using namespace Shared::Queries;

// Called from the constructor. These handlers act on ctx.UserId(), so they do not pass the
// signedIn = false option that the log-in handlers use.
void AccountService::RegisterAccount() {
    host_.Handle<GetCombinedDataRequest, GetCombinedDataResponse>(
        [](RequestContext& ctx, const GetCombinedDataRequest& request) -> Reply<GetCombinedDataResponse> {
            auto player = ctx.Players().Load(ctx.UserId());
            if (!player) {
                return Failure::NotFound("No such player");
            }
            // A request without parameters gets a default CombinedDataParams, and the same value
            // steers both the refresh and the answer.
            const CombinedDataParams parts = request.parameters.value_or(CombinedDataParams());
            // Must come before BuildCombinedData: both work on the same loaded record, so the
            // answer is built from it after the refresh.
            RefreshDailyData(ctx, *player, parts);
            GetCombinedDataResponse response;
            response.result = BuildCombinedData(ctx, *player, parts);
            return response;
        });
    host_.Handle<LinkDeviceIdRequest, LinkAccountResponse>(
        [this](RequestContext& ctx, const LinkDeviceIdRequest& request) {
            // The identity is worked out as an argument, so its check runs before Link loads the
            // player; a failure travels inside the variant and Link returns it. The log-in
            // handlers pass a callback instead.
            return Link(ctx, DeviceIdentity(request.type, request.deviceId), request.forceLink);
        });
    host_.Handle<LinkCustomIdRequest, LinkAccountResponse>(
        [this](RequestContext& ctx, const LinkCustomIdRequest& request) {
            return Link(ctx, CustomIdentity(request.customId), request.forceLink);
        });
    host_.Handle<LinkFacebookAccountRequest, LinkAccountResponse>(
        [this](RequestContext& ctx, const LinkFacebookAccountRequest& request) {
            return Link(ctx, FacebookIdentity(request.accessToken), request.forceLink);
        });
    host_.Handle<LinkGooglePlayGamesServicesRequest, LinkAccountResponse>(
        [this](RequestContext& ctx, const LinkGooglePlayGamesServicesRequest& request) {
            // The display name goes only to PlayGamesIdentity. Link leaves the player's own
            // display name as it is, whereas the matching log-in also offers it as a suggested
            // name.
            return Link(ctx, PlayGamesIdentity(request.playGamesId, request.displayName), request.forceLink);
        });
    host_.Handle<LinkGameCenterRequest, LinkAccountResponse>([this](RequestContext& ctx,
                                                                    const LinkGameCenterRequest& request) {
        return Link(ctx, GameCenterIdentity(request.gameCenterId, request.displayName), request.forceLink);
    });
    host_.Handle<UnlinkDeviceIdRequest, OkResponse>(
        [this](RequestContext& ctx, const UnlinkDeviceIdRequest& request) -> Reply<OkResponse> {
            // Each device type has its own identity kind, so unlinking an Android device leaves a
            // linked iOS device in place.
            switch (request.type) {
            case DeviceType::Android:
                return Unlink(ctx, IdentityKind::AndroidDevice);
            case DeviceType::Ios:
                return Unlink(ctx, IdentityKind::IosDevice);
            }
            // Reached when the request carries a number that matches no enumerator. Without this
            // return the lambda would run off its end with no value.
            return Failure::BadRequest("Unknown device type");
        });
    host_.Handle<UnlinkCustomIdRequest, OkResponse>(
        [this](RequestContext& ctx, const UnlinkCustomIdRequest&) {
            // The request's contents are not needed: the account record has one field per kind, so
            // the kind and the signed-in user are enough to find what to remove.
            return Unlink(ctx, IdentityKind::Custom);
        });
    host_.Handle<UnlinkFacebookAccountRequest, OkResponse>(
        [this](RequestContext& ctx, const UnlinkFacebookAccountRequest&) {
            return Unlink(ctx, IdentityKind::Facebook);
        });
    host_.Handle<UnlinkGooglePlayGamesServicesRequest, OkResponse>(
        [this](RequestContext& ctx, const UnlinkGooglePlayGamesServicesRequest&) {
            return Unlink(ctx, IdentityKind::PlayGames);
        });
    host_.Handle<UnlinkGameCenterRequest, OkResponse>(
        [this](RequestContext& ctx, const UnlinkGameCenterRequest&) {
            return Unlink(ctx, IdentityKind::GameCenter);
        });
    host_.Handle<UpdateDisplayNameRequest, OkResponse>(
        [this](RequestContext& ctx, const UpdateDisplayNameRequest& request) {
            return UpdateDisplayName(ctx, request);
        });
}

} // namespace Lumio::Backend::Accounts
