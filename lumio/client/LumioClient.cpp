#include "lumio/client/LumioClient.h"

namespace Lumio::Client {

LumioClient::LumioClient(Messaging::NetworkClient& client, Utility::SignInHashSettings signIn)
    : Client(client), Auth(*this, std::move(signIn)), Sessions(*this), Accounts(*this), Data(*this),
      Inventory(*this), Attribution(*this), Events(*this), Friends(*this), Feed(*this), CloudSave(*this),
      DirectMessages(*this), Groups(*this), Rooms(*this), Matchmaker(*this), ShortenString(*this),
      Leaderboards(*this) {}

Utility::Result<void> LumioClient::Start(std::string_view endpoint) {
    return Client.Connect(endpoint);
}

void LumioClient::Start(const std::string& ip, std::uint16_t port) {
    Client.Connect(ip, port);
}

void LumioClient::Update() {
    Client.Update();
}

} // namespace Lumio::Client
