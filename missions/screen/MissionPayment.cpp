/*
 * Sends one charge request and reacts to its answer: balance first, then either the caller's
 * action or a popup.
 */
#include "missions/screen/MissionPayment.h"

#include "lumio/schema/CurrencyMessages.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

namespace Vorn::Gameplay::Missions {

using Networking::LumioManager;

bool MissionPayment::Charge(const std::string& currency, std::int32_t amount, Engine::Action<> onPaid) {
    if (!LumioManager::HasInstanceCheck()) {
        return false;
    }
    Lumio::Shared::Queries::ConsumeCurrencyRequest request;
    request.currency = currency;
    request.amount = amount;
    // The return value says whether the request went out, not whether it was paid; only onPaid
    // tells that.
    return LumioManager::Inst()->Client.Inventory.ConsumeCurrency.Execute(
        std::move(request),
        [onPaid = std::move(onPaid)](const Lumio::Shared::Queries::ConsumeCurrencyResponse& response) {
            // The manager is checked again because it may be gone by the time of the answer. The
            // balance is updated before onPaid, so that action sees the new amount.
            if (LumioManager::HasInstanceCheck() && response.currency) {
                LumioManager::Inst()->Inventory.UpdateCurrency(*response.currency);
            }
            if (response.isSuccess) {
                if (onPaid) {
                    onPaid();
                }
                return;
            }
            if (UI::UIPopup* popup = UI::UIPopup::Main()) {
                popup->Clear();
                popup->AddText(UI::LoKeys::OutOfCurrecny);
                popup->AddButton("Ok", {}, UI::ButtonStyle::Yellow, true);
                popup->Open();
            }
        });
}

} // namespace Vorn::Gameplay::Missions
