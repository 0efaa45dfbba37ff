#pragma once
// The card of one shelf slot: the base's price, buttons and labels, and the slot item's picture and amount.
// Main thread.

#include "menu/toolkit/ImageAspectRatioFitter.h"
#include "models/StorefrontItem.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "progression/store/StorefrontItemVisualizerBase.h"

namespace Vorn::Game::Menu {

class StorefrontItemVisualizer : public StorefrontItemVisualizerBase<Lumio::Shared::Models::StorefrontItem> {
    ENGINE_TYPE("Vorn.Game.Menu.StorefrontItemVisualizer")
public:
    Engine::Ref<UniversalTheoreticalItemVisualizer> visualizer;
    Engine::Ref<ImageAspectRatioFitter> imageRatioFitter;

    StorefrontItemVisualizer() = default;
    StorefrontItemVisualizer& operator=(const StorefrontItemVisualizer& other);

    void OnUpdated() override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
