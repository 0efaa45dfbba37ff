#pragma once
// A backend manager with what the player would see: the interface types registered, the popup templates
// made, and a device clock the test moves.

#include "ManagerFixture.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <cstdint>
#include <initializer_list>

namespace Vorn::Networking::Testing {

class ScreenFixture : public ManagerFixture {
protected:
    explicit ScreenFixture(std::initializer_list<const char*> popups) {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        Vorn::UI::RegisterUITypes();
        Engine::Time::SetUtcClock([this] { return now; });
        for (const char* path : popups) {
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(path));
        }
    }

    std::int64_t now = 1'800'000'000'000;
};

} // namespace Vorn::Networking::Testing
