#pragma once
// A balance label bound to one currency of the inventory mirror: it rolls to each new balance with a
// sound, or shows it at once while its tweener is not ready. Main thread.

#include "engine/core/FieldTable.h"
#include "models/Currency.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>

namespace Lumio::Shared::Models {
/// The currencies by name, for the scenes.
const Engine::EnumTable& DescribeEnum(Currency);
} // namespace Lumio::Shared::Models

namespace Vorn::Game::Menu {

class CurrencyVisualizer : public UI::UINumericalTextTweener {
    ENGINE_TYPE("Vorn.Game.Menu.CurrencyVisualizer")
public:
    Lumio::Shared::Models::Currency currency = Lumio::Shared::Models::Currency::CO;
    UI::SoundClipEnhancedAction onUpdated;

    CurrencyVisualizer() = default;
    CurrencyVisualizer& operator=(const CurrencyVisualizer& other);

    void OnUpdated(std::int32_t newValue);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBalance(const std::int32_t& value) { OnUpdated(value); }
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
