/*
 * Connects match events to the HUD modules. OnAwake subscribes to the status change, follows the
 * network manager and sets the modules up; OnDestroy undoes this, with bound_ telling whether
 * set-up was ever reached. Starting the match is a chain of callbacks, each step launched by the
 * end of the one before. Callbacks that run later hold a reference to the root and test it again,
 * because the HUD can be destroyed while they wait.
 */
#include "presentation/hud/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/TaskMaster.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/GameServerConnector.h"
#include "netplay/IMatchForNetplay.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/TeamIntroUI.h"
#include "ui/TweenPlayer.h"
#include "ui/UIElementBase.h"

namespace Vorn::Gameplay::Hud {
namespace {

using StatusHandler = Engine::Action<MatchStatus, MatchStatus>;

// A missing screen, or one without an element, counts as not shown.
bool IsShown(const MatchEndScreen* screen) {
    const UI::UIElementBase* element = screen != nullptr ? screen->ScreenElement() : nullptr;
    return element != nullptr && element->IsVisible();
}

/// The networked player's reset, reaching whichever HUD is live.
class HudInputReset : public Networking::IClientGameUi {
public:
    void ResetInputControls() override {
        GameUI* ui = GameUI::HasInstanceCheck() ? GameUI::Inst() : nullptr;
        if (ui == nullptr || ui->gameplayUI.Get() == nullptr) {
            Engine::Debug::LogError("Client does not have a UI Controller");
            return;
        }
        ui->gameplayUI->ResetInputUI();
    }
};

} // namespace

const Engine::FieldTable& GameUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("modeIntroUI", &GameUI::modeIntroUI)
                                  .Field("teamIntroUI", &GameUI::teamIntroUI)
                                  .Field("gameplayUI", &GameUI::gameplayUI)
                                  .Field("finalResultUI", &GameUI::finalResultUI)
                                  .Field("rewardResultUI", &GameUI::rewardResultUI)
                                  .Field("playerProgressUI", &GameUI::playerProgressUI)
                                  .Field("inputController", &GameUI::inputController);
    return table;
}

// Used for set-up and for disposal, so modules are disposed of in set-up order, not in reverse.
// The template can be defined here because its callers are all in this file.
template <class F>
void GameUI::ForEachModule(F&& each) {
    UIModule<GameUI>* modules[] = {modeIntroUI.Get(),    teamIntroUI.Get(),    gameplayUI.Get(),
                                   finalResultUI.Get(),  rewardResultUI.Get(), playerProgressUI.Get(),
                                   inputController.Get()};
    for (UIModule<GameUI>* module : modules) {
        if (module != nullptr) {
            each(*module);
        }
    }
}

void GameUI::OnAwake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        // Returns with bound_ still false, which keeps Update from following a manager and
        // OnDestroy from disposing of modules that were never set up.
        Engine::Object::DestroyImmediate(gameObject());
        return;
    }
    ModeEventsBase::OnMatchStatusChange.Add(StatusHandler::Bind<&GameUI::OnMatchStatusChange>(this));
    bound_ = true;
    BindManager();
    ForEachModule([this](UIModule<GameUI>& module) { module.SetUp(*this); });
}

void GameUI::BindManager() {
    Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton();
    // With no manager the old binding is kept, and with the same one nothing is done; as Update
    // calls this each frame, the handler would otherwise be added again and again.
    if (manager == nullptr || manager == manager_.Get()) {
        return;
    }
    // Taken off the old manager first, so that its late disconnect can't send the player out of a
    // match run by the new one.
    if (Netcode::NetworkManager* previous = manager_.Get()) {
        previous->OnClientDisconnected().Remove(Engine::Action<>::Bind<&GameUI::OnClientDisconnected>(this));
    }
    manager_ = manager;
    manager->OnClientDisconnected().Add(Engine::Action<>::Bind<&GameUI::OnClientDisconnected>(this));
}

void GameUI::Update() {
    if (bound_) {
        BindManager();
    }
}

void GameUI::OnDestroy() {
    MonoSingleton::OnDestroy();
    ModeEventsBase::OnMatchStatusChange.Remove(StatusHandler::Bind<&GameUI::OnMatchStatusChange>(this));
    if (Netcode::NetworkManager* manager = manager_.Get()) {
        manager->OnClientDisconnected().Remove(Engine::Action<>::Bind<&GameUI::OnClientDisconnected>(this));
    }
    manager_.Reset();
    if (!bound_) {
        return;
    }
    bound_ = false;
    ForEachModule([this](UIModule<GameUI>& module) { module.OnDispose(*this); });
    // Tweens are stopped after the modules are disposed of, so none goes on driving objects that
    // are being destroyed.
    for (UI::TweenPlayer* player : gameObject()->GetComponentsInChildren<UI::TweenPlayer>(true)) {
        player->Kill();
    }
}

void GameUI::ExitRoom() {
    Networking::GameServerConnector* connector = Networking::GameServerConnector::HasInstanceCheck()
                                                     ? Networking::GameServerConnector::Inst()
                                                     : nullptr;
    if (connector == nullptr) {
        Engine::Debug::LogError("GameServerConnector is null");
        return;
    }
    connector->ExitToMenu();
}

void GameUI::OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // Other statuses need nothing from the root, and without an in-match HUD there is nothing
        // to lead up to.
        if (status != MatchStatus::Active || gameplayUI.Get() == nullptr) {
            return;
        }
        ModeManagerBase* mode = ModeManagerBase::Inst();
        // Both intro screens are required, since the HUD is started from the end of the second; if
        // one were missing the chain would break off and the HUD would never appear. In that case,
        // or without a mode, the HUD starts at once.
        if (oldStatus == MatchStatus::None || mode == nullptr || modeIntroUI.Get() == nullptr ||
            teamIntroUI.Get() == nullptr) {
            gameplayUI->OnGameplayStart();
            return;
        }
        const GameModeSettings& settings = mode->Settings();
        Engine::Ref<GameUI> self = this;
        // The capture copies the settings, although `settings` is a reference here, so the team
        // intro can still use them if the mode manager goes during the mode intro.
        modeIntroUI->StartModeIntro(settings, [self, settings] {
            GameUI* ui = self.Get();
            if (ui == nullptr || ui->teamIntroUI.Get() == nullptr) {
                return;
            }
            ui->teamIntroUI->StartTeamIntro(settings, [self] {
                GameUI* root = self.Get();
                if (root == nullptr || root->gameplayUI.Get() == nullptr) {
                    return;
                }
                // The screens' navigation: the in-match HUD takes the team intro's place, freeing its cards.
                if (UI::UIElementBase* intro = root->teamIntroUI->Element()) {
                    intro->Hide();
                }
                root->gameplayUI->OnGameplayStart();
            });
        });
    });
}

void GameUI::OnClientDisconnected() {
    // Once the result or the reward is on screen a disconnect is expected (the result screen asks
    // for one itself), and the player stays to read it. Otherwise the lost connection leads to the
    // menu.
    if (IsShown(finalResultUI.Get()) || IsShown(rewardResultUI.Get())) {
        return;
    }
    // Next frame: leaving tears down the client whose disconnect is being raised.
    Engine::Ref<GameUI> self = this;
    SharedUtility::TaskMaster::AddFrameDelayed(
        [self] {
            if (GameUI* ui = self.Get()) {
                ui->ExitRoom();
            }
        },
        1);
}

Engine::GameObject* MatchHudObject() {
    GameUI* ui = GameUI::HasInstanceCheck() ? GameUI::Inst() : nullptr;
    return ui != nullptr ? ui->gameObject() : nullptr;
}

void InstallHudHooks() {
    // Static because its address is handed out and must stay valid after this function returns. It
    // holds no HUD and looks up the live one at each reset, so one installation serves one arena
    // after another.
    static HudInputReset reset;
    Networking::IClientGameUi::Install(&reset);
}

} // namespace Vorn::Gameplay::Hud
