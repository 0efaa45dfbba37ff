#include "models/SuperpowerConfig.h"

#include "models/SharedCatalog.h"
#include "models/utility/Logger.h"

namespace Lumio::Shared::Models {

std::shared_ptr<SuperpowerConfig> SuperpowerConfig::Get(std::string_view heroId, std::int32_t level) {
    const auto tables = SharedCatalog::Current();
    if (tables->Heroes.empty()) {
        return nullptr;
    }
    const auto hero = CatalogTables::Find(tables->Heroes, heroId);
    if (!hero) {
        Utility::Logger::Error("SuperpowerConfig.Get: SharedCatalog does not contain HERO ID : " +
                               std::string(heroId));
        return nullptr;
    }
    const auto& steps = hero->customData.superpower;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->requiredLvl <= level) {
            return step->config;
        }
    }
    return nullptr;
}

} // namespace Lumio::Shared::Models
