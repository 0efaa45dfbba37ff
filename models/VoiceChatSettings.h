#pragma once

#include "models/ServerSecret.h"
#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Title-data voice-chat settings ("settings_voice_chat").
struct VoiceChatSettings {
    bool enabled = true;
    std::string serverUri;
    std::string domain;
    std::string tokenIssuer;
    // Signs voice access tokens; stays with the token issuer and is never read from title data.
    ServerSecret tokenSigningKey;
    // Seconds the voice client stays logged in after it was last needed.
    float logOutDelay = 30;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("enabled", self.enabled);
        visit("serverUri", self.serverUri);
        visit("domain", self.domain);
        visit("tokenIssuer", self.tokenIssuer);
        visit("tokenSigningKey", self.tokenSigningKey);
        visit("logOutDelay", self.logOutDelay);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
