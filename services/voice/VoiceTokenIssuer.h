#pragma once
// The service outside the client that signs voice access tokens, each valid for three minutes: a login
// token for the player's own account, and a join token for that account and a channel the player belongs
// to. The client holds no key; it asks just before each login or join and uses the token at once.
// Answers arrive on the main thread, never inside the call.

#include "services/voice/VoiceTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace Services::Voice {

class VoiceTokenIssuer {
public:
    /// (token, or none with the refusal's reason)
    using TokenCallback =
        std::function<void(const std::optional<std::string>& token, const std::string& error)>;

    static constexpr std::int64_t TokenLifetimeMs = 3 * 60 * 1000;

    virtual ~VoiceTokenIssuer() = default;
    virtual void RequestLoginToken(const AccountId& account, TokenCallback callback) = 0;
    virtual void RequestJoinToken(const AccountId& account, const ChannelId& channel,
                                  TokenCallback callback) = 0;

    static VoiceTokenIssuer* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(VoiceTokenIssuer* issuer) { installed_ = issuer; }

private:
    static inline VoiceTokenIssuer* installed_ = nullptr;
};

/// Who is in which group, as the issuer sees it: the stand-in backend's group store in tests, the client's
/// own mirror of its team and room in the game.
class VoiceMembership {
public:
    virtual ~VoiceMembership() = default;
    virtual bool IsMember(const std::string& groupId, const std::string& userId) = 0;
};

/// The group a channel is named after: "T_abc" is "T:abc", "R_x1" is "R:x1"; none for any other name.
std::optional<std::string> GroupIdOfChannel(const std::string& channelName);

} // namespace Services::Voice
