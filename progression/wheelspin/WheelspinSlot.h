#pragma once
// One slot of the menu wheel: the item view of its prize, a glow shown while it holds one (brightened for
// the slot under the pointer) and an empty mark otherwise. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"

namespace Vorn::Game::Menu {

class WheelspinSlot : public UniversalTheoreticalItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.WheelspinSlot")
public:
    Engine::Ref<Engine::UI::Image> glow;
    Engine::Ref<Engine::UI::Image> onSlotIsEmpty;
    /// The alpha the glow moves to, 10% of the way each frame.
    float glowAlpha = 0.3f;

    WheelspinSlot() = default;
    WheelspinSlot& operator=(const WheelspinSlot& other);

    void SetTarget(std::optional<Lumio::Shared::Models::TheoreticalItem> item) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
};

} // namespace Vorn::Game::Menu
