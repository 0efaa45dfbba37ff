#pragma once
// The token issuer for local runs and tests: signs login tokens only for the account of the player its
// caller signed in as, and join tokens only for a channel named after a group that its membership source
// puts the player in. The key is handed in by whoever runs it (a setting, never a constant of the game).
// Answers come in the next frame.

#include "services/voice/NextFrameQueue.h"
#include "services/voice/VoiceTokenIssuer.h"

#include <functional>
#include <string>

namespace Services::Voice {

class StandInTokenIssuer final : public VoiceTokenIssuer {
public:
    /// `signedInUser` gives the id the caller is signed in as; `membership` is not owned.
    StandInTokenIssuer(std::string signingKey, std::string issuer, std::function<std::string()> signedInUser,
                       VoiceMembership* membership);

    void RequestLoginToken(const AccountId& account, TokenCallback callback) override;
    void RequestJoinToken(const AccountId& account, const ChannelId& channel,
                          TokenCallback callback) override;

    int Refusals() const { return refusals_; }

private:
    std::string key_;
    std::string issuer_;
    std::function<std::string()> signedInUser_;
    VoiceMembership* membership_;
    int refusals_ = 0;
    NextFrameQueue queue_;
};

} // namespace Services::Voice
