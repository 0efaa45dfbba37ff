/*
 * Builds a voice server, client and token issuer in one process and installs the client and issuer
 * as the ones the voice code finds through Installed(). Server and issuer share one random key.
 */
#include "social/voice/LocalVoiceService.h"

#include "online/LumioManager.h"

#include <random>
#include <string>

namespace Vorn::Game::Social {

namespace {

// Takes the low byte of 32 draws. The bytes can include zero, so the key must travel as a
// std::string with its length, not as a C string.
std::string RandomKey() {
    std::random_device random;
    std::string key;
    for (int i = 0; i < 32; ++i) {
        key.push_back(static_cast<char>(random() & 0xFF));
    }
    return key;
}

std::string SignedInUser() {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    return manager == nullptr || !manager->Client.Auth.IsLoggedIn() ? std::string()
                                                                    : manager->Client.Auth.UserId();
}

} // namespace

// The client refers to *server_ and the issuer to membership_. Members are destroyed in reverse
// order of declaration, so both go before what they point to; keep that order in the class.
LocalVoiceService::LocalVoiceService() {
    const std::string key = RandomKey();
    server_ = std::make_unique<Services::Voice::StandInVoiceServer>(key);
    client_ = std::make_unique<Services::Voice::StandInVoiceClient>(*server_);
    issuer_ = std::make_unique<Services::Voice::StandInTokenIssuer>(key, server_->Issuer(), &SignedInUser,
                                                                    &membership_);
    Services::Voice::VoiceClient::Install(client_.get());
    Services::Voice::VoiceTokenIssuer::Install(issuer_.get());
}

LocalVoiceService::~LocalVoiceService() {
    // Clears the slot only if it still holds our own client, so one installed later stays. This
    // runs before the members are freed, which keeps the slot from dangling.
    if (Services::Voice::VoiceClient::Installed() == client_.get()) {
        Services::Voice::VoiceClient::Install(nullptr);
    }
    if (Services::Voice::VoiceTokenIssuer::Installed() == issuer_.get()) {
        Services::Voice::VoiceTokenIssuer::Install(nullptr);
    }
}

} // namespace Vorn::Game::Social
