#pragma once
// The root of the main-menu scene: sets up the menu's modules in table order while it is created, tears
// them down in the same order when it goes, and publishes IsReady, which rises one frame after the backend
// reports its data present (at the earliest in the scene's second frame) and falls when the menu goes.
//
// Of the menu's sixteen module fields only those whose screens exist are here; the shell sets up and tears
// down the modules present. It also tells the online layer that a menu exists, joins the ban tear-down,
// and answers the match hand-off's "menu ready". Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoModuleBase.h"
#include "foundation/core/MonoSingleton.h"
#include "netplay/MatchHandoffSeams.h"
#include "online/containers/DataContainerValueType.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class MenuManager;
class SettingsManager;
using MenuModule = SharedUtility::MonoModuleBase<MenuManager>;

class MenuManager : public SharedUtility::MonoSingleton<MenuManager> {
    ENGINE_TYPE("Vorn.Game.Menu.MenuManager")
public:
    /// The collection screens live in a later library: held by their module base, in table order.
    Engine::Ref<MenuModule> heroManager;
    Engine::Ref<MenuModule> heroDescription;
    /// The battle-pass screen and its summary panel, from a later library (the third and fourth modules).
    Engine::Ref<MenuModule> battlePass;
    Engine::Ref<MenuModule> battlePassSummary;
    /// The trophy road screen, from a later library (the fifth module).
    Engine::Ref<MenuModule> trophyRoad;
    Engine::Ref<MenuModule> costumeManager;
    Engine::Ref<MenuModule> paintWeaponManager;
    Engine::Ref<MenuModule> skinManager;
    Engine::Ref<MenuModule> emoteManager;
    /// The reward presentation queue (a later library), the tenth module of the table.
    Engine::Ref<MenuModule> rewardManager;
    /// The store (a later library), the eleventh module of the table.
    Engine::Ref<MenuModule> shopManager;
    /// The settings screen (the twelfth module of the table).
    Engine::Ref<SettingsManager> settingsManager;
    /// The leaderboard screen (a later library), the thirteenth module of the table.
    Engine::Ref<MenuModule> leaderboardManager;
    /// The missions screen (a later library), the fourteenth module of the table.
    Engine::Ref<MenuModule> missionsUI;
    /// The custom-room browser, from a later library.
    Engine::Ref<MenuModule> roomListUI;
    /// The custom-room screen, from a later library; its element is shown to enter a room.
    Engine::Ref<MenuModule> roomUI;

    /// False until the menu's data may be assumed; outlives each menu scene.
    static Networking::DataContainerValueType<bool>& IsReady();

    MenuManager() = default;

    /// The modules present, in table order.
    std::vector<MenuModule*> Modules() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The hand-off's view of the menu while one exists: ready with IsReady, nothing else of the lobby.
    class HandoffMenu final : public Networking::IMatchMenu {
    public:
        bool MenuReady() override { return IsReady().Value; }
        std::vector<std::string> SelectedModes() override { return {}; }
        bool ModeDisablesLocalGame(const std::string&) override { return false; }
    };

    Engine::Routine WaitForBackend();

    HandoffMenu handoff_;
    bool woke_ = false;
};

} // namespace Vorn::Game::Menu
