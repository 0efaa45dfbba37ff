/*
 * Offers one extra mission for the set named by containerId and adds it once it is paid for.
 * OnInitialize binds the two buttons, RefreshUI writes the day's count and opens or closes both,
 * and a click ends in GenerateBonusMission with a currency and an amount. That method draws the
 * mission before it asks for the price, so a failed draw costs nothing. The rest happens in the
 * callback given to MissionPayment::Charge, which counts the bonus, appends the mission, saves,
 * notifies and then shows the new card.
 */
#include "missions/screen/MissionBonusCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionDraw.h"
#include "missions/screen/MissionPayment.h"
#include "missions/screen/MissionsUI.h"
#include "missions/screen/RerollAllowance.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "ui/localization/Localization.h"

namespace Vorn::Gameplay::Missions {

using Lumio::Shared::Models::StoreCurrency;
using Networking::Title;

MissionBonusCreator& MissionBonusCreator::operator=(const MissionBonusCreator& other) {
    // The button callbacks are not touched here: they stay bound to the object whose OnInitialize
    // set them.
    MonoModuleBase::operator=(other);
    getNewMission = other.getNewMission;
    gemsButton = other.gemsButton;
    adButton = other.adButton;
    containerId = other.containerId;
    return *this;
}

const Engine::FieldTable& MissionBonusCreator::DesignerFields() {
    // Built on the first call and reused after that. It lists the same four members that operator=
    // copies, so a new designer field belongs in both.
    static const auto table = Engine::FieldTable()
                                  .Field("getNewMission", &MissionBonusCreator::getNewMission)
                                  .Field("gemsButton", &MissionBonusCreator::gemsButton)
                                  .Field("adButton", &MissionBonusCreator::adButton)
                                  .Field("containerId", &MissionBonusCreator::containerId);
    return table;
}

void MissionBonusCreator::OnInitialize() {
    if (auto* button = gemsButton.Get()) {
        button->SetCurrency(StoreCurrency::GE);
        button->SetCallback(Engine::Action<>::Bind<&MissionBonusCreator::GenerateWithGems>(this));
    }
    if (auto* button = adButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&MissionBonusCreator::GenerateWithAd>(this));
    }
}

void MissionBonusCreator::RefreshUI() {
    const auto& ads = Title::Settings::Ads().Value;
    // Counted by the server's time, not the device's. With 1 of 3 used, the label ends in "(1/3)".
    const std::int32_t count = RerollAllowance::BonusCount(Networking::LumioTime::ServerUtc());
    if (auto* text = getNewMission.Get()) {
        text->SetTextValue(UI::Localization::Translate("get_bonus_mission") + " (" + std::to_string(count) +
                           "/" + std::to_string(ads.bonusMissionsPerDay) + ")");
    }
    // With 3 per day, a count of 2 still has room and a count of 3 does not.
    const bool room = count < ads.bonusMissionsPerDay;
    // The advert button is given the translated text itself, and removal has to name the same text
    // that was added, so both branches share this one string. The gems button takes the key
    // instead.
    const std::string reason = UI::Localization::Translate(LimitReached);
    if (auto* button = gemsButton.Get()) {
        // This is the same adToGemsRate that GenerateWithGems charges; the two must stay in step
        // or the label would show a wrong price.
        button->SetPrice(static_cast<float>(ads.adToGemsRate));
        if (room) {
            button->SetClickable(true);
        } else {
            button->SetClickable(false, UI::LocalizedKey{LimitReached});
        }
    }
    if (auto* button = adButton.Get()) {
        if (room) {
            button->RemoveUnclickableReason(reason);
        } else {
            button->AddUnclickableReason(reason);
        }
    }
}

void MissionBonusCreator::GenerateWithGems() {
    GenerateBonusMission("GE", Title::Settings::Ads().Value.adToGemsRate);
}

void MissionBonusCreator::GenerateWithAd() {
    GenerateBonusMission("AD", 1);
}

void MissionBonusCreator::GenerateBonusMission(const std::string& currency, std::int32_t amount) {
    MissionManager* manager = MissionManager::HasInstanceCheck() ? MissionManager::Inst() : nullptr;
    MissionContainer* container = manager ? manager->Container(containerId) : nullptr;
    const auto& buckets = MissionsTitle::Missions().Value;
    // Both the live set and its pool are needed: the draw reads the set's missions, and buckets.at
    // would throw for an unknown id.
    if (container == nullptr || !buckets.contains(containerId)) {
        Engine::Debug::LogError("Unable to add a bonus mission to " + containerId);
        return;
    }
    const auto drawn = MissionDraw::Bonus(buckets.at(containerId).generators, container->Missions(),
                                          MissionUnlocks::Player());
    if (!drawn) {
        Engine::Debug::LogError("Generated bonus mission is null");
        return;
    }
    // The callback may run after this method has returned, so it holds copies: currency can refer
    // to a temporary string. The set is remembered by its id and looked up again rather than kept
    // as a pointer.
    const Engine::Ref<MissionBonusCreator> self = this;
    const std::string key = containerId;
    const Lumio::Custom::Mission mission = *drawn;
    MissionPayment::Charge(currency, amount, Engine::Action<>([self, key, mission, currency] {
                               MissionManager* running =
                                   MissionManager::HasInstanceCheck() ? MissionManager::Inst() : nullptr;
                               MissionContainer* set = running ? running->Container(key) : nullptr;
                               if (set == nullptr) {
                                   return;
                               }
                               // Read afresh instead of captured before the charge, so a bonus
                               // stored in the meantime is counted too: a stored 1 becomes 2.
                               RerollAllowance::StoreBonusCount(
                                   RerollAllowance::BonusCount(Networking::LumioTime::ServerUtc()) + 1);
                               // Append first, then save, then notify, so that the save and the
                               // listeners both find the new mission in the set.
                               set->Missions().push_back(mission);
                               running->Save({key});
                               set->RaiseOnUpdated();
                               SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnBonusMissionCreated, key,
                                                                currency, mission.tracker.value_or(""));
                               // The mission is already stored at this point. If the offer or its
                               // screen is gone, only the card display is skipped.
                               MissionsUI* screen = self ? self->Manager() : nullptr;
                               if (screen == nullptr) {
                                   return;
                               }
                               if (auto* card = screen->missionInfo.Get()) {
                                   card->Visualize(&mission);
                               }
                               if (auto* element = screen->missionInfoElement.Get()) {
                                   element->Show();
                               }
                           }));
}

} // namespace Vorn::Gameplay::Missions
