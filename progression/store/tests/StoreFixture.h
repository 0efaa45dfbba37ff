#pragma once
// The menu's popups with the purchase popup, a backend manager with balances, and a scripted rewarded
// advert installed for the test.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "online/tests/ScreenFixture.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "progression/store/UIPurchasePopup.h"
#include "services/RewardedAdvert.h"
#include "ui/UIPopupButton.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vorn::Game::Menu::Testing {

class StoreFixture : public Networking::Testing::ScreenFixture {
protected:
    StoreFixture() : ScreenFixture({}) {
        // The advert counts are kept enciphered, with the project's settings.
        SharedUtility::SecurePrefsSettings::Load();
        RegisterMenuTypes();
        RegisterCollectionTypes();
        RegisterRewardsTypes();
        RegisterStoreTypes();
        MakePopups();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Purchase"));
        manager = MakeManager();
        advert = std::make_unique<Services::ScriptedRewardedAdvert>();
        Services::RewardedAdvert::Install(advert.get());
    }
    ~StoreFixture() override { Services::RewardedAdvert::Install(nullptr); }

    /// Presses the first button of the popup whose label reads `label`; false when there is none.
    template <class Popup>
    static bool PressLabel(Popup* popup, const std::string& label) {
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* b = dynamic_cast<UI::UIPopupButtonBase*>(spawned.Get());
                b && b->labelText && b->labelText->GetTextValue() == label) {
                b->Press();
                return true;
            }
        }
        return false;
    }

    Networking::LumioManager* manager = nullptr;
    std::unique_ptr<Services::ScriptedRewardedAdvert> advert;
};

} // namespace Vorn::Game::Menu::Testing
