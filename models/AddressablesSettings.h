#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data settings of the downloadable content bundles ("settings_addressables").
struct AddressablesSettings {
    std::int32_t initDelayMS = 0;
    std::string costumeAddressPrefix;
    std::string paintWeaponSkinAddressPrefix;
    std::string paintWeaponShowcaseSkinAddressPrefix;
    std::vector<std::string> preloadKeys;
    std::vector<std::string> spriteReferenceContainerKeys;
    std::vector<std::string> videoClipReferenceContainerKeys;
    std::map<std::string, std::string> androidProperties;
    std::map<std::string, std::string> iosProperties;
    std::map<std::string, std::string> fallbackProperties;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("initDelayMS", self.initDelayMS);
        visit("costumeAddressPrefix", self.costumeAddressPrefix);
        visit("paintWeaponSkinAddressPrefix", self.paintWeaponSkinAddressPrefix);
        visit("paintWeaponShowcaseSkinAddressPrefix", self.paintWeaponShowcaseSkinAddressPrefix);
        visit("preloadKeys", self.preloadKeys);
        visit("spriteReferenceContainerKeys", self.spriteReferenceContainerKeys);
        visit("videoClipReferenceContainerKeys", self.videoClipReferenceContainerKeys);
        visit("androidProperties", self.androidProperties);
        visit("iosProperties", self.iosProperties);
        visit("fallbackProperties", self.fallbackProperties);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
