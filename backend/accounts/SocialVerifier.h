#pragma once

// Checks what a player presents for a social sign-in or link with the service that issued it, and gives
// back the service's user id. Only that id is ever kept; tokens are neither stored nor logged.

#include "models/utility/Result.h"
#include "services/StandInAccounts.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Lumio::Backend::Accounts {

class SocialVerifier {
public:
    virtual ~SocialVerifier() = default;

    // The Facebook user id the access token belongs to; an error when the token is not accepted.
    virtual Utility::Result<std::string> VerifyFacebook(std::string_view accessToken) = 0;
    // The verified Google Play Games player id.
    virtual Utility::Result<std::string> VerifyPlayGames(std::string_view playGamesId,
                                                         std::string_view displayName) = 0;
    // The verified Game Center player id.
    virtual Utility::Result<std::string> VerifyGameCenter(std::string_view gameCenterId,
                                                          std::string_view displayName) = 0;
};

// The stand-in for local runs and tests: accepts only the tokens and ids it was given. Tokens are kept as
// digests, so even this stand-in holds none in the clear.
class ConfiguredSocialVerifier final : public SocialVerifier {
public:
    void AcceptFacebookToken(std::string_view accessToken, std::string facebookUserId);
    void AcceptPlayGamesId(std::string playGamesId);
    void AcceptGameCenterId(std::string gameCenterId);
    // The accounts the scripted Facebook and Play Games sign-ins use.
    void AcceptStandIns(const Services::StandInAccounts& accounts);

    Utility::Result<std::string> VerifyFacebook(std::string_view accessToken) override;
    Utility::Result<std::string> VerifyPlayGames(std::string_view playGamesId,
                                                 std::string_view displayName) override;
    Utility::Result<std::string> VerifyGameCenter(std::string_view gameCenterId,
                                                  std::string_view displayName) override;

private:
    std::map<std::string, std::string> facebookByTokenDigest_;
    std::set<std::string, std::less<>> playGamesIds_;
    std::set<std::string, std::less<>> gameCenterIds_;
};

} // namespace Lumio::Backend::Accounts
