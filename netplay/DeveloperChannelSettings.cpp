#include "netplay/DeveloperChannelSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/AssetType.h"

#include <algorithm>

namespace Vorn::Networking {

bool DeveloperChannelSettings::Admits(const std::vector<std::string>& allowedAddresses,
                                      const std::string& address) {
    return !address.empty() &&
           std::find(allowedAddresses.begin(), allowedAddresses.end(), address) != allowedAddresses.end();
}

const Engine::FieldTable& DeveloperChannelSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("enabled", &DeveloperChannelSettings::enabled)
                                  .Field("allowedAddresses", &DeveloperChannelSettings::allowedAddresses);
    return table;
}

const DeveloperChannelSettings* DeveloperChannelSettings::Load() {
    Engine::AssetType::Of<DeveloperChannelSettings>();
    return Engine::Resources::Load<DeveloperChannelSettings>(ResourcePath);
}

} // namespace Vorn::Networking
