/*
 * Shows the balance of one currency as a number and follows its changes. Start subscribes to the
 * balance in the inventory and OnDestroy takes the subscription back, while OnUpdated decides
 * between setting a value at once and tweening to it.
 */
#include "menu/collection/CurrencyVisualizer.h"

#include "online/LumioManager.h"

namespace Lumio::Shared::Models {
// Pairs each code with its number, from CO at 0 to KT at 5; the table is built once and shared.
const Engine::EnumTable& DescribeEnum(Currency) {
    static const Engine::EnumTable table{{{"CO", 0}, {"GE", 1}, {"KE", 2}, {"AD", 3}, {"TI", 4}, {"KT", 5}}};
    return table;
}
} // namespace Lumio::Shared::Models

namespace Vorn::Game::Menu {

namespace {
using Networking::LumioManager;
} // namespace

CurrencyVisualizer& CurrencyVisualizer::operator=(const CurrencyVisualizer& other) {
    UINumericalTextTweener::operator=(other);
    currency = other.currency;
    onUpdated = other.onUpdated;
    return *this;
}

const Engine::FieldTable& CurrencyVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&UINumericalTextTweener::DesignerFields())
                                  .Field("currency", &CurrencyVisualizer::currency)
                                  .Field("onUpdated", &CurrencyVisualizer::onUpdated);
    return table;
}

void CurrencyVisualizer::Start() {
    if (LumioManager::HasInstanceCheck()) {
        if (auto* balance = LumioManager::Inst()->Inventory.GetCurrency(currency)) {
            balance->AddListener(
                Engine::Action<const std::int32_t&>::Bind<&CurrencyVisualizer::OnBalance>(this),
                Networking::ShouldRaise::IfNonDefaultValue);
            // Set only when a balance was found, so OnDestroy has nothing to undo otherwise.
            listening_ = true;
        }
    }
}

void CurrencyVisualizer::OnDestroy() {
    if (listening_ && LumioManager::HasInstanceCheck()) {
        if (auto* balance = LumioManager::Inst()->Inventory.GetCurrency(currency)) {
            balance->RemoveListener(
                Engine::Action<const std::int32_t&>::Bind<&CurrencyVisualizer::OnBalance>(this));
        }
    }
}

void CurrencyVisualizer::OnUpdated(std::int32_t newValue) {
    // Before initialisation, a balance of 120 is simply set; once initialised, a change to 150
    // plays onUpdated and tweens there.
    if (IsInitialized()) {
        onUpdated.Play();
        Tween(static_cast<float>(newValue));
    } else {
        SetValue(static_cast<float>(newValue), false);
    }
}

} // namespace Vorn::Game::Menu
