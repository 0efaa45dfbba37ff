#pragma once
// The daily-item card, with a second advert button offered beside a free daily item that is not on
// cooldown; and the card that adds nothing to the base (price, buttons and discount only). Main thread.

#include "progression/store/StorefrontItemVisualizer.h"

namespace Vorn::Game::Menu {

class StorefrontDailyItemVisualizer : public StorefrontItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.StorefrontDailyItemVisualizer")
public:
    /// A price at or below this is free.
    static constexpr float FreePrice = 0.0001f;
    /// The extra advert button shows with fewer seconds of cooldown left than this.
    static constexpr std::int64_t CooldownBelowSeconds = 5;

    /// The second advert button (not the base's `watchAdButton`).
    Engine::Ref<UIWatchAdButton> watchAdButon;

    StorefrontDailyItemVisualizer() = default;
    StorefrontDailyItemVisualizer& operator=(const StorefrontDailyItemVisualizer& other);

    void OnUpdated() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

class StorefrontItemEmptyVisualizer
    : public StorefrontItemVisualizerBase<Lumio::Shared::Models::StorefrontItem> {
    ENGINE_TYPE("Vorn.Game.Menu.StorefrontItemEmptyVisualizer")
public:
    StorefrontItemEmptyVisualizer() = default;
    StorefrontItemEmptyVisualizer& operator=(const StorefrontItemEmptyVisualizer& other) {
        StorefrontItemVisualizerBase::operator=(other);
        return *this;
    }
    static const Engine::FieldTable& DesignerFields() { return StorefrontCardBase::DesignerFields(); }
};

} // namespace Vorn::Game::Menu
