/*
 * Wires the room screen's sub-modules to the menu's life cycle. Setting up walks the list from
 * SubModules() and then listens to the menu's ready flag; tearing down drops that listener first
 * and then destroys the same list. When the flag turns true while a room is joined, OnMenuReady
 * replays the join and the current leader on the actions bar, so a screen built after the room was
 * entered still catches up with it.
 */
#include "social/rooms/RoomUI.h"

#include "online/LumioManager.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

RoomUI& RoomUI::operator=(const RoomUI& other) {
    Menu::MenuModule::operator=(other);
    uiElement = other.uiElement;
    groupsUI = other.groupsUI;
    visualizer = other.visualizer;
    invitesUI = other.invitesUI;
    actionsUI = other.actionsUI;
    autobalance = other.autobalance;
    settingsUI = other.settingsUI;
    chatUI = other.chatUI;
    return *this;
}

const Engine::FieldTable& RoomUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomUI::uiElement)
                                  .Field("groupsUI", &RoomUI::groupsUI)
                                  .Field("visualizer", &RoomUI::visualizer)
                                  .Field("invitesUI", &RoomUI::invitesUI)
                                  .Field("actionsUI", &RoomUI::actionsUI)
                                  .Field("autobalance", &RoomUI::autobalance)
                                  .Field("settingsUI", &RoomUI::settingsUI)
                                  .Field("chatUI", &RoomUI::chatUI);
    return table;
}

RoomUI* RoomUI::OfMenu() {
    Menu::MenuManager* menu = Menu::MenuManager::Inst();
    return menu != nullptr ? dynamic_cast<RoomUI*>(menu->roomUI.Get()) : nullptr;
}

// The initializer list fixes the order for both setting up and tearing down. A reference left
// empty is skipped, so a screen without autobalance still gets its other modules.
std::vector<SharedUtility::MonoModuleBase<RoomUI>*> RoomUI::SubModules() const {
    std::vector<SharedUtility::MonoModuleBase<RoomUI>*> modules;
    for (SharedUtility::MonoModuleBase<RoomUI>* module :
         {static_cast<SharedUtility::MonoModuleBase<RoomUI>*>(groupsUI.Get()),
          static_cast<SharedUtility::MonoModuleBase<RoomUI>*>(visualizer.Get()),
          static_cast<SharedUtility::MonoModuleBase<RoomUI>*>(invitesUI.Get()),
          static_cast<SharedUtility::MonoModuleBase<RoomUI>*>(actionsUI.Get()),
          static_cast<SharedUtility::MonoModuleBase<RoomUI>*>(autobalance.Get())}) {
        if (module != nullptr) {
            modules.push_back(module);
        }
    }
    return modules;
}

void RoomUI::OnInitialize() {
    for (auto* module : SubModules()) {
        module->SetUp(this);
    }
    // Comes after the loop because a flag that is already true can call OnMenuReady from inside
    // AddListener, and that needs an actions bar that has been set up.
    Menu::MenuManager::IsReady().AddListener(Engine::Action<const bool&>::Bind<&RoomUI::OnMenuReady>(this),
                                             Networking::ShouldRaise::IfNonDefaultValue);
}

void RoomUI::Destroy() {
    // Removed before the modules go, so a change of the flag cannot reach an actions bar that was
    // already destroyed.
    Menu::MenuManager::IsReady().RemoveListener(
        Engine::Action<const bool&>::Bind<&RoomUI::OnMenuReady>(this));
    for (auto* module : SubModules()) {
        module->Destroy();
    }
}

void RoomUI::OnMenuReady(const bool& isReady) {
    LumioManager* manager = LumioManager::Inst();
    if (!isReady || manager == nullptr || !manager->Rooms.Current || !actionsUI) {
        return;
    }
    actionsUI->OnRoomJoined(manager->Rooms.Current);
    actionsUI->OnCurrentLeaderChanged(manager->Rooms.Current->Leader(), std::string());
}

} // namespace Vorn::Game::Social
