#pragma once
// An item view of a theoretical item: picture and amount of an item named by a reward, a price or a bonus.
// Pooled by the bonus and summary stages (UniversalTheoreticalItemVisualizerPool). Main thread.

#include "foundation/gameplay/TemplatePoolExtended.h"
#include "models/TheoreticalItem.h"
#include "progression/rewards/BasicUniversalVisualizer.h"

#include <optional>

namespace Vorn::Game::Menu {

class UniversalTheoreticalItemVisualizer : public BasicUniversalVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.UniversalTheoreticalItemVisualizer")
public:
    std::optional<Lumio::Shared::Models::TheoreticalItem> Target;

    UniversalTheoreticalItemVisualizer() = default;
    UniversalTheoreticalItemVisualizer& operator=(const UniversalTheoreticalItemVisualizer& other);

    /// Picture and count of the item (none: no picture, 0), then the update event.
    virtual void SetTarget(std::optional<Lumio::Shared::Models::TheoreticalItem> item);
    std::optional<std::string> ItemId() const override;

    static const Engine::FieldTable& DesignerFields();
};

/// Made without a template; its owner sets the designer's template.
class UniversalTheoreticalItemVisualizerPool
    : public TemplatePoolExtended<UniversalTheoreticalItemVisualizer> {
public:
    UniversalTheoreticalItemVisualizerPool() : TemplatePoolExtended(nullptr) {}
};

} // namespace Vorn::Game::Menu
