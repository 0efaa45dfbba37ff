#pragma once
// A view of what the player holds of one item, kept current by listening to the inventory container of the
// item's class (one subscription at a time). Main thread.

#include "models/TheoreticalItem.h"
#include "progression/rewards/BasicUniversalVisualizer.h"

#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class AutonomeInventoryItemVisualizer : public BasicUniversalVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.AutonomeInventoryItemVisualizer")
public:
    std::optional<Lumio::Shared::Models::TheoreticalItem> target;
    /// The designer's target, taken at start when the id is set.
    std::string targetId;
    std::string targetItemClass;

    AutonomeInventoryItemVisualizer() = default;
    AutonomeInventoryItemVisualizer& operator=(const AutonomeInventoryItemVisualizer& other);

    void SetTarget(Lumio::Shared::Models::TheoreticalItem item);
    /// Picture and held amount of the target, then the update event.
    void Refresh();
    std::optional<std::string> ItemId() const override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    /// Adds or removes the refresh listener on the target's container.
    void Listen(bool add);
};

} // namespace Vorn::Game::Menu
