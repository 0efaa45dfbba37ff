/*
 * Draws the slot's price and labels through the base, then hands the slot item to the picture view
 * and has the aspect fitter rebuild after it.
 */
#include "progression/store/StorefrontItemVisualizer.h"

namespace Vorn::Game::Menu {

StorefrontItemVisualizer& StorefrontItemVisualizer::operator=(const StorefrontItemVisualizer& other) {
    // The base's assignment leaves Target out, so the card assigned to keeps its own entry until
    // its next Visualize.
    StorefrontItemVisualizerBase::operator=(other);
    visualizer = other.visualizer;
    imageRatioFitter = other.imageRatioFitter;
    return *this;
}

const Engine::FieldTable& StorefrontItemVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&StorefrontCardBase::DesignerFields())
                                  .Field("visualizer", &StorefrontItemVisualizer::visualizer)
                                  .Field("imageRatioFitter", &StorefrontItemVisualizer::imageRatioFitter);
    return table;
}

void StorefrontItemVisualizer::OnUpdated() {
    StorefrontItemVisualizerBase::OnUpdated();
    // A redraw before the first Visualize has no item to draw.
    if (!Target) {
        return;
    }
    if (UniversalTheoreticalItemVisualizer* view = visualizer.Get()) {
        view->SetTarget(static_cast<const Lumio::Shared::Models::TheoreticalItem&>(*Target));
    }
    if (ImageAspectRatioFitter* fitter = imageRatioFitter.Get()) {
        fitter->Rebuild();
    }
}

} // namespace Vorn::Game::Menu
