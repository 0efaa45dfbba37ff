/*
 * Runs the menu's life cycle around its modules and a shared ready flag. Awake claims the
 * singleton, announces the menu to the online layer and sets the modules up; Start then launches a
 * coroutine that polls the backend and raises the flag. OnDestroy undoes this, but only for an
 * instance that got through Awake, which woke_ records.
 */
#include "menu/MenuManager.h"

#include "engine/core/GameObject.h"
#include "menu/SettingsManager.h"
#include "online/LumioManager.h"
#include "online/MenuPresence.h"
#include "online/OnlineTeardown.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;
using Networking::OnlineTeardown;

const Engine::FieldTable& MenuManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("heroManager", &MenuManager::heroManager)
                                  .Field("heroDescription", &MenuManager::heroDescription)
                                  .Field("battlePass", &MenuManager::battlePass)
                                  .Field("battlePassSummary", &MenuManager::battlePassSummary)
                                  .Field("trophyRoad", &MenuManager::trophyRoad)
                                  .Field("costumeManager", &MenuManager::costumeManager)
                                  .Field("paintWeaponManager", &MenuManager::paintWeaponManager)
                                  .Field("skinManager", &MenuManager::skinManager)
                                  .Field("emoteManager", &MenuManager::emoteManager)
                                  .Field("rewardManager", &MenuManager::rewardManager)
                                  .Field("shopManager", &MenuManager::shopManager)
                                  .Field("settingsManager", &MenuManager::settingsManager)
                                  .Field("leaderboardManager", &MenuManager::leaderboardManager)
                                  .Field("missionsUI", &MenuManager::missionsUI)
                                  .Field("roomListUI", &MenuManager::roomListUI)
                                  .Field("roomUI", &MenuManager::roomUI);
    return table;
}

// A function-local static, so listeners may subscribe before any menu exists and stay subscribed
// across scenes.
Networking::DataContainerValueType<bool>& MenuManager::IsReady() {
    static Networking::DataContainerValueType<bool> isReady;
    return isReady;
}

std::vector<MenuModule*> MenuManager::Modules() const {
    std::vector<MenuModule*> modules;
    // The walk is split in three because settingsManager has a different Ref type and cannot share
    // a braced list with the others. Keep the pieces in this sequence: set-up and tear-down both
    // follow it. Empty references are skipped.
    for (const auto& ref :
         {heroManager, heroDescription, battlePass, battlePassSummary, trophyRoad, costumeManager,
          paintWeaponManager, skinManager, emoteManager, rewardManager, shopManager}) {
        if (MenuModule* module = ref.Get()) {
            modules.push_back(module);
        }
    }
    if (SettingsManager* module = settingsManager.Get()) {
        modules.push_back(module);
    }
    for (const auto& ref : {leaderboardManager, missionsUI, roomListUI, roomUI}) {
        if (MenuModule* module = ref.Get()) {
            modules.push_back(module);
        }
    }
    return modules;
}

void MenuManager::Awake() {
    // A rejected duplicate leaves woke_ false, so its Start and OnDestroy leave the first menu's
    // shared state alone.
    if (RejectIfDuplicate()) {
        return;
    }
    woke_ = true;
    Networking::MenuPresence::MenuManagerExists = true;
    OnlineTeardown::Join(OnlineTeardown::Slot::MenuManager, gameObject());
    // Installs a pointer to a member of this object, so it must be withdrawn before the object
    // dies; OnDestroy does that.
    Networking::IMatchMenu::Install(&handoff_);
    for (MenuModule* module : Modules()) {
        module->SetUp(this);
    }
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.RemoveExpiredItems();
    }
    OnAwake();
}

void MenuManager::Start() {
    if (woke_) {
        StartCoroutine(WaitForBackend());
    }
}

Engine::Routine MenuManager::WaitForBackend() {
    if (IsReady().Value) {
        co_return;
    }
    while (true) {
        // Sampled before the wait and acted on after it. A backend that is ready in frame N
        // therefore raises the flag in frame N+1, even on the first pass, and the modules get a
        // frame with the data present.
        const bool backendReady = LumioManager::HasInstanceCheck() && LumioManager::Inst()->IsReady.Value;
        co_await Engine::NextFrame{};
        if (backendReady) {
            IsReady().UpdateValue(true);
            co_return;
        }
    }
}

void MenuManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (!woke_) {
        return;
    }
    for (MenuModule* module : Modules()) {
        module->Destroy();
    }
    // Withdraws the hand-off only while it is still this menu's own, so that one installed by
    // another owner in the meantime survives.
    if (&Networking::IMatchMenu::Get() == &handoff_) {
        Networking::IMatchMenu::Install(nullptr);
    }
    OnlineTeardown::Leave(OnlineTeardown::Slot::MenuManager, gameObject());
    Networking::MenuPresence::MenuManagerExists = false;
    // Lowered last, after the modules are destroyed. Without it the next menu's WaitForBackend
    // would find true and return at once.
    IsReady().TryUpdateValue(false);
}

} // namespace Vorn::Game::Menu
