#pragma once
// Tells where a locked item can be got: the player's current battle pass, the trophy road (with its
// trophies), or else the boxes. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/InventoryItemBase.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <memory>
#include <string>

namespace Vorn::Game::Menu {

class HowToUnlockVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.HowToUnlockVisualizer")
public:
    /// Set in code.
    std::shared_ptr<Engine::Sprite> battlePassIcon;
    std::shared_ptr<Engine::Sprite> trophyRoadIcon;
    std::shared_ptr<Engine::Sprite> chestsIcon;
    Engine::Ref<UI::LocalizedTextMesh> howToUnlockLabel;
    Engine::Ref<Engine::UI::Image> howToUnlockIcon;

    HowToUnlockVisualizer() = default;
    HowToUnlockVisualizer& operator=(const HowToUnlockVisualizer& other);

    /// No item, no id or an unlocked item hides the label and the icon.
    void UpdateUI(const Lumio::Shared::Models::InventoryItemBase* item);

    static const Engine::FieldTable& DesignerFields();

private:
    void Set(const std::string& label, const std::shared_ptr<Engine::Sprite>& icon);
};

} // namespace Vorn::Game::Menu
