/*
 * Answers token requests through its own queue: a request copies its arguments into queued work,
 * which compares the account with the signed-in player and then signs a token or counts a refusal.
 * The callback gets either a token with an empty text or no token with the reason. The queue is a
 * member, so requests still waiting when the issuer is destroyed go unanswered.
 */
#include "services/voice/StandInTokenIssuer.h"

#include "engine/core/Time.h"
#include "services/voice/VoiceToken.h"

#include <utility>

namespace Services::Voice {

StandInTokenIssuer::StandInTokenIssuer(std::string signingKey, std::string issuer,
                                       std::function<std::string()> signedInUser, VoiceMembership* membership)
    : key_(std::move(signingKey)), issuer_(std::move(issuer)), signedInUser_(std::move(signedInUser)),
      membership_(membership) {}

void StandInTokenIssuer::RequestLoginToken(const AccountId& account, TokenCallback callback) {
    queue_.Post([this, account, callback = std::move(callback)] {
        // Asked when the work runs, not when the request was made, so a change of player in
        // between counts. Without a source the user is empty, and the check for an empty name
        // keeps an empty account from matching it.
        const std::string user = signedInUser_ ? signedInUser_() : std::string();
        if (account.name.empty() || account.name != user) {
            ++refusals_;
            callback(std::nullopt, "Not the signed-in player's account");
            return;
        }
        callback(SignToken(key_, {"login", issuer_, account.name, std::string(),
                                  Engine::Time::UtcNowMilliseconds() + TokenLifetimeMs}),
                 std::string());
    });
}

void StandInTokenIssuer::RequestJoinToken(const AccountId& account, const ChannelId& channel,
                                          TokenCallback callback) {
    queue_.Post([this, account, channel, callback = std::move(callback)] {
        const std::string user = signedInUser_ ? signedInUser_() : std::string();
        // The order of the branches matters: *group may be read only once !group has been ruled
        // out. A null membership refuses every join.
        const auto group = GroupIdOfChannel(channel.name);
        std::string refusal;
        if (account.name.empty() || account.name != user) {
            refusal = "Not the signed-in player's account";
        } else if (!group) {
            refusal = "Not a group's channel";
        } else if (membership_ == nullptr || !membership_->IsMember(*group, account.name)) {
            refusal = "Not a member of the channel's group";
        }
        if (!refusal.empty()) {
            ++refusals_;
            callback(std::nullopt, refusal);
            return;
        }
        // The channel name is part of what is signed, and the server compares it with the channel
        // being joined.
        callback(SignToken(key_, {"join", issuer_, account.name, channel.name,
                                  Engine::Time::UtcNowMilliseconds() + TokenLifetimeMs}),
                 std::string());
    });
}

} // namespace Services::Voice
