#pragma once
// What a whole local match needs in a test or benchmark program: every type the arena and its templates
// name, the match's seams, the content folder, a lobby that selects the modes, and a phone's match hand-off
// with its persistent scene loader and loading window, hosting the brawl in "Rooftop". Run from the
// repository root.

#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/gameplay/FoundationGameplayTypes.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "foundation/storage/StorageTypes.h"
#include "match/NetplayHooks.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkManager.h"
#include "netplay/GameServerConnector.h"
#include "netplay/MatchHandoffSeams.h"
#include "online/OnlineTypes.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// The lobby as these runs play it: the modes selected, none kept from a local match.
class TestLobby : public Networking::NoMatchMenu {
public:
    static TestLobby& Instance() {
        static TestLobby lobby;
        return lobby;
    }
    std::vector<std::string> SelectedModes() override { return modes; }
    std::vector<std::string> modes;
};

/// Selects the modes in the lobby (installed by PrepareLocalMatch).
inline void SelectModes(std::vector<std::string> modes) {
    TestLobby::Instance().modes = std::move(modes);
}

/// What a local match leaves in statics for the next: the modes' (see ResetModeStatics), the bots'
/// histories of matches and fights, and the arenas a local game prefers. Run at set-up (by
/// PrepareLocalMatch) and at tear-down, after the engine's shutdown.
inline void ResetLocalMatchStatics() {
    ResetModeStatics();
    MatchEventsHistory::Reset();
    AttackEventsHistory::Reset();
    Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
}

/// The types, seams and content of the game; the brawl as the selected mode; "h_panda" as the hero.
inline void PrepareLocalMatch() {
    ResetLocalMatchStatics();
    SharedUtility::SecurePrefsSettings::Load();
    RegisterModeTestTypes();
    SharedUtility::RegisterFoundationCoreTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    SharedUtility::RegisterFoundationGameplayTypes();
    Game::RegisterStorageTypes();
    Networking::RegisterOnlineTypes();
    InstallNetplayHooks();
    Engine::SceneFiles::AddScene("Rooftop", "assets/Scenes/Rooftop.json");
    Networking::IMatchMenu::Install(&TestLobby::Instance());
    SelectModes({"brawl"});
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
}

/// The hand-off, kept across the arena's load like the loader and the window, after it started hosting.
inline Networking::GameServerConnector* StartLocalMatch() {
    for (auto* keeper : {Engine::GameObject::Create("Loader"), Engine::GameObject::Create("Window")}) {
        Engine::Object::DontDestroyOnLoad(keeper);
    }
    Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
    Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();
    auto* connector =
        Engine::GameObject::Create("Connector")->AddComponent<Networking::GameServerConnector>();
    Engine::Object::DontDestroyOnLoad(connector->gameObject());
    connector->pickIndex = [](int) { return 0; };
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    // A free port for the local host: other test programs may be hosting on the default one.
    connector->networkManagerTemplate->GetComponent<Netcode::NetworkManager>()->settings.defaultPort = 0;
    connector->StartLocalMatch();
    return connector;
}

} // namespace Vorn::Gameplay::Testing
