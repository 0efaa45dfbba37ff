/*
 * Turns a spin purchase's response into a slot to land on, then into local state. Read checks the
 * slot and copies the price on offer; Apply stores the pending spin, raises the purchase event and
 * publishes the new wheel. Read has to come first, since Apply replaces the wheel in the user
 * data.
 */
#include "progression/wheelspin/WheelspinPurchaseAnswer.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "progression/wheelspin/PendingWheelspin.h"

#include <memory>
#include <string>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::Token;
using Networking::LumioManager;

WheelspinPurchaseAnswer
WheelspinPurchaseAnswer::Read(const Lumio::Shared::Queries::PurchaseWheelspinResponse& response,
                              std::int32_t slotCount, const Lumio::Shared::Models::WheelspinDrop* before) {
    WheelspinPurchaseAnswer answer;
    answer.won = response.TargetSlot(static_cast<std::size_t>(slotCount));
    // The slot must fit both the caller's wheel and the list in the answer: slot 6 of 8 becomes -1
    // if only five slots were sent.
    if (answer.won >= slotCount ||
        (response.playerWheelspin && answer.won >= 0 &&
         static_cast<std::size_t>(answer.won) >= response.playerWheelspin->slots.size())) {
        answer.won = -1;
    }
    if (before != nullptr && before->HasSpinLeft()) {
        // Held by value, so the price outlives the drop that `before` points to.
        answer.paid = before->results[static_cast<std::size_t>(before->resultIndex)];
    }
    return answer;
}

void WheelspinPurchaseAnswer::Apply(Token token,
                                    const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) const {
    if (won < 0) {
        Engine::Debug::LogError("result.resultSlot is invalid " + std::to_string(response.resultSlot));
    } else {
        PendingWheelspin::Store(*response.playerWheelspin, response.resultSlot);
        if (paid) {
            SharedUtility::Tools::SafeInvoke(GameEvents::OnWheelspinPurchase, token,
                                             token == Token::GE ? paid->gems : paid->ads);
        }
    }
    // Reached for an invalid slot too, so the wheel data is still refreshed.
    if (!response.playerWheelspin || !LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& data = LumioManager::Inst()->User.Data;
    // Copying the current model keeps its other fields and leaves holders of the old pointer with
    // unchanged data.
    auto updated = data.Value ? std::make_shared<Lumio::Shared::Models::UserDataModel>(*data.Value)
                              : std::make_shared<Lumio::Shared::Models::UserDataModel>();
    updated->wheelspin = *response.playerWheelspin;
    data.UpdateValue(updated);
}

} // namespace Vorn::Game::Menu
