#include "online/LumioManager.h"

#include "models/utility/SignInHashSettings.h"

namespace Vorn::Networking {

namespace {

Lumio::Utility::SignInHashSettings LoadSignIn() {
    auto settings = Lumio::Utility::SignInHashSettings::Load(Lumio::Utility::SignInHashSettings::DefaultPath);
    return settings ? settings.Value() : Lumio::Utility::SignInHashSettings{};
}

} // namespace

const std::shared_ptr<LumioClientNetworkQueryOperator>& LumioManager::QueryOperator() {
    static const auto queryOperator = std::make_shared<LumioClientNetworkQueryOperator>();
    return queryOperator;
}

LumioManager::LumioManager()
    : transport_(std::make_unique<Lumio::Messaging::TcpClientTransport>(QueryOperator())),
      Client(*transport_, LoadSignIn()) {}

LumioManager::~LumioManager() = default;

void LumioManager::CheckReady() {}

} // namespace Vorn::Networking
