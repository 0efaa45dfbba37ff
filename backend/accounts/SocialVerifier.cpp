/*
 * Answers social sign-in checks from lists filled beforehand through the Accept methods, without
 * asking an outside service. A token or id that was not registered is refused with an argument
 * error, which the account service turns into a failed sign-in.
 */
#include "backend/accounts/SocialVerifier.h"

#include "backend/accounts/Digest.h"

#include <utility>

namespace Lumio::Backend::Accounts {

namespace {

Utility::Error Refused(std::string parameter, std::string message) {
    return Utility::Error{Utility::ErrorKind::Argument, std::move(parameter), std::move(message)};
}

} // namespace

void ConfiguredSocialVerifier::AcceptFacebookToken(std::string_view accessToken, std::string facebookUserId) {
    // Registering the same token again replaces the user id it leads to.
    facebookByTokenDigest_[Sha256Hex(accessToken)] = std::move(facebookUserId);
}

void ConfiguredSocialVerifier::AcceptPlayGamesId(std::string playGamesId) {
    playGamesIds_.insert(std::move(playGamesId));
}

void ConfiguredSocialVerifier::AcceptGameCenterId(std::string gameCenterId) {
    gameCenterIds_.insert(std::move(gameCenterId));
}

// Registers no Game Center id; those have to be added through AcceptGameCenterId.
void ConfiguredSocialVerifier::AcceptStandIns(const Services::StandInAccounts& accounts) {
    AcceptFacebookToken(accounts.facebook.accessToken, accounts.facebook.userId);
    AcceptPlayGamesId(accounts.playGames.playerId);
}

Utility::Result<std::string> ConfiguredSocialVerifier::VerifyFacebook(std::string_view accessToken) {
    // The token is hashed the same way as on registration, so equal tokens meet at the same key.
    const auto found = facebookByTokenDigest_.find(Sha256Hex(accessToken));
    // Empty text has a digest too, so an empty token is refused explicitly even if one was
    // registered.
    if (accessToken.empty() || found == facebookByTokenDigest_.end()) {
        return Refused("accessToken", "Facebook token not accepted");
    }
    return found->second;
}

Utility::Result<std::string> ConfiguredSocialVerifier::VerifyPlayGames(std::string_view playGamesId,
                                                                       std::string_view) {
    // The set's transparent comparison lets it be searched with a string_view, without building a
    // string first. The display name plays no part in the decision.
    if (playGamesId.empty() || !playGamesIds_.contains(playGamesId)) {
        return Refused("playGamesId", "Google Play Games player not accepted");
    }
    return std::string(playGamesId);
}

Utility::Result<std::string> ConfiguredSocialVerifier::VerifyGameCenter(std::string_view gameCenterId,
                                                                        std::string_view) {
    if (gameCenterId.empty() || !gameCenterIds_.contains(gameCenterId)) {
        return Refused("gameCenterId", "Game Center player not accepted");
    }
    return std::string(gameCenterId);
}

} // namespace Lumio::Backend::Accounts
