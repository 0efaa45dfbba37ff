#pragma once
// The room's hero picker: one card per unlocked hero, rarest last, rebuilt each time it is shown; a tap
// selects that hero, which the backend client publishes to the room. A sub-module of the room grid.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "menu/collection/HeroVisualizers.h"
#include "ui/UIElement.h"

#include <vector>

namespace Vorn::Game::Social {

class RoomGroupsUI;

class RoomSelectHeroUI : public SharedUtility::MonoModuleBase<RoomGroupsUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomSelectHeroUI")
public:
    Engine::Ref<UI::UIElement> uiElement;
    /// A hidden hero card; copies go under its parent.
    Engine::Ref<Menu::HeroVisualizer> template_;
    std::vector<Engine::Ref<Menu::HeroVisualizer>> Spawned;

    RoomSelectHeroUI() = default;
    RoomSelectHeroUI& operator=(const RoomSelectHeroUI& other);

    void Refresh();
    void OnClicked(Menu::HeroVisualizer* card);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Social
