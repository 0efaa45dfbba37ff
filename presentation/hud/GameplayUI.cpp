/*
 * Conducts the in-match HUD: it decides when the on-screen controls, the revive element and the
 * start and end texts appear, and sets up and disposes the child modules. Match status, health,
 * checkpoint, chicken and character-destroyed events come in through handlers bound in one place.
 * The start and the finish share a pattern: controls are hidden and inputs released, a text goes
 * to the middle notification, and the next step is left to that notification's callback or taken
 * at once when the text can't be shown. After the start, visibility follows the local character's
 * health state.
 */
#include "presentation/hud/GameplayUI.h"

#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "match/EnumExtensions.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayCountdownTimerUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayTimerUI.h"
#include "presentation/hud/HudTools.h"
#include "presentation/hud/PaintScoreVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"
#include "ui/UIElementBase.h"

namespace Vorn::Gameplay::Hud {
using Networking::NetworkCharacter;

const Engine::FieldTable& GameplayUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &GameplayUI::uiElement)
                                  .Field("uiControllerElement", &GameplayUI::uiControllerElement)
                                  .Field("uiReviveElement", &GameplayUI::uiReviveElement)
                                  .Field("uiButtons", &GameplayUI::uiButtons)
                                  .Field("uiJoysticks", &GameplayUI::uiJoysticks)
                                  .Field("textNotifications", &GameplayUI::textNotifications)
                                  .Field("timerUI", &GameplayUI::timerUI)
                                  .Field("countdownTimerUI", &GameplayUI::countdownTimerUI)
                                  .Field("paintScoreVisualizerUI", &GameplayUI::paintScoreVisualizerUI)
                                  .Field("scoreVisualizers", &GameplayUI::scoreVisualizers)
                                  .Field("goSfx", &GameplayUI::goSfx)
                                  .Field("matchFinishedSfx", &GameplayUI::matchFinishedSfx)
                                  .Field("goText", &GameplayUI::goText)
                                  .Field("matchOverText", &GameplayUI::matchOverText)
                                  .Field("dropChickensAutomatically", &GameplayUI::dropChickensAutomatically)
                                  .Field("showGONotification", &GameplayUI::showGONotification);
    return table;
}

// Has to list the same fields as DesignerFields, or a copied HUD would lose a reference or
// setting. It binds no events; that is left to OnInitialize.
GameplayUI& GameplayUI::operator=(const GameplayUI& other) {
    UIModule::operator=(other);
    uiElement = other.uiElement;
    uiControllerElement = other.uiControllerElement;
    uiReviveElement = other.uiReviveElement;
    uiButtons = other.uiButtons;
    uiJoysticks = other.uiJoysticks;
    textNotifications = other.textNotifications;
    timerUI = other.timerUI;
    countdownTimerUI = other.countdownTimerUI;
    paintScoreVisualizerUI = other.paintScoreVisualizerUI;
    scoreVisualizers = other.scoreVisualizers;
    goSfx = other.goSfx;
    matchFinishedSfx = other.matchFinishedSfx;
    goText = other.goText;
    matchOverText = other.matchOverText;
    dropChickensAutomatically = other.dropChickensAutomatically;
    showGONotification = other.showGONotification;
    return *this;
}

// Adds or removes the whole set of handlers, so both directions name identical delegates. The
// chicken handler has its own switch because it is optional on adding.
void GameplayUI::Bind(bool add, bool chicken) {
    using M = GameplayUI;
    ToggleHandler(ModeEventsBase::OnMatchStatusChange,
                  Engine::Action<MatchStatus, MatchStatus>::Bind<&M::OnMatchStatusChange>(this), add);
    ToggleHandler(
        ModeEventsBase::OnHealthStateChange,
        Engine::Action<NetworkCharacter*, Character::HealthState>::Bind<&M::OnHealthStateChange>(this), add);
    ToggleHandler(
        RaceModeEvents::OnPlayerReachedCheckpoint,
        Engine::Action<PlayerData*, RaceCheckpoint*, int>::Bind<&M::OnPlayerReachedCheckpoint>(this), add);
    if (chicken) {
        ToggleHandler(
            ChickenModeEvents::OnChickenEnteredBase,
            Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*>::Bind<&M::OnChickenEnteredBase>(
                this),
            add);
    }
    ToggleHandler(NetworkCharacter::OnDestroyed,
                  Engine::Action<NetworkCharacter*>::Bind<&M::OnCharacterDestroyed>(this), add);
}

void GameplayUI::OnInitialize() {
    UIModule::OnInitialize();
    // The flag is read once here; setting dropChickensAutomatically later does not subscribe the
    // chicken handler.
    Bind(true, dropChickensAutomatically);
    // Each child reference is optional, so a HUD layout may leave out any of these modules.
    if (textNotifications.Get() != nullptr) {
        textNotifications->SetUp(*this);
    }
    if (timerUI.Get() != nullptr) {
        timerUI->SetUp(*this);
    }
    if (countdownTimerUI.Get() != nullptr) {
        countdownTimerUI->SetUp(*this);
    }
    if (paintScoreVisualizerUI.Get() != nullptr) {
        paintScoreVisualizerUI->SetUp(*this);
    }
    for (const auto& visualizer : scoreVisualizers) {
        if (visualizer.Get() != nullptr) {
            visualizer->Initialize();
        }
    }
}

void GameplayUI::OnDispose(GameUI& manager) {
    UIModule::OnDispose(manager);
    // Passes true for chicken whatever the flag says now, so a flag switched off since
    // OnInitialize can't leave that handler bound to a disposed object.
    Bind(false, true);
    if (textNotifications.Get() != nullptr) {
        textNotifications->OnDispose(*this);
    }
    if (timerUI.Get() != nullptr) {
        timerUI->OnDispose(*this);
    }
    if (countdownTimerUI.Get() != nullptr) {
        countdownTimerUI->OnDispose(*this);
    }
    if (paintScoreVisualizerUI.Get() != nullptr) {
        paintScoreVisualizerUI->OnDispose(*this);
    }
    for (const auto& visualizer : scoreVisualizers) {
        if (visualizer.Get() != nullptr) {
            visualizer->Dispose();
        }
    }
}

// Lets go of every button and stick by hand. Controls that get hidden under a finger may never see
// the pointer lift, and a held input would then stay pressed into the next life or match phase.
void GameplayUI::ResetInputUI() {
    for (const auto& button : uiButtons) {
        if (button.Get() != nullptr) {
            button->Release();
        }
    }
    for (const auto& stick : uiJoysticks) {
        if (stick.Get() != nullptr) {
            stick->OnPointerUp();
        }
    }
}

void GameplayUI::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        switch (status) {
        case MatchStatus::Idle:
        case MatchStatus::WaitingForPlayers:
        case MatchStatus::Preparation: {
            // Before the match the controls depend on whether the mode spawns characters in this
            // very status. For example, a mode with only the Preparation flag set hides them in
            // Idle and WaitingForPlayers and shows them in Preparation. Without a mode they are
            // hidden.
            ModeManagerBase* mode = ModeManagerBase::Inst();
            if (mode != nullptr &&
                EnumExtensions::IsFlagSet(mode->Settings().whenToSpawnCharacters, status)) {
                SetShown(uiElement.Get(), true);
                SetShown(uiControllerElement.Get(), true);
            } else {
                // Only the controls go here; uiElement keeps its state, so the rest of the HUD may
                // stay on screen.
                SetShown(uiControllerElement.Get(), false);
                ResetInputUI();
            }
            break;
        }
        case MatchStatus::Finished:
            OnGameplayFinished();
            break;
        // Active and any other status change nothing here.
        default:
            break;
        }
    });
}

// Clears what the warm-up phase left behind, controls, revive element and held inputs, before the
// start text. The controls come back through ShowGameplayUI, so with the text in use the player
// gets them when the notification runs its callback.
void GameplayUI::OnGameplayStart() {
    SetShown(uiReviveElement.Get(), false);
    SetShown(uiControllerElement.Get(), false);
    ResetInputUI();
    SetShown(uiElement.Get(), true);
    ExtendedUINotification* middle =
        textNotifications.Get() != nullptr ? textNotifications->middleNotification.Get() : nullptr;
    // Without the text there is no callback to wait for, so the controls are settled at once. This
    // path returns before goSfx, so it is also silent.
    if (!showGONotification || middle == nullptr) {
        ShowGameplayUI();
        return;
    }
    // The middle place belongs to textNotifications and may still hold another text; it is cleared
    // first, and the label and callback are in place before Show.
    middle->Clear();
    middle->SetLabelKey(goText, 0);
    middle->SetCallback(Engine::Action<>::Bind<&GameplayUI::ShowGameplayUI>(this));
    middle->Show(GoDuration);
    goSfx.Play();
}

// Replays the local character's current health state through the regular handler instead of simply
// showing the controls. A character that died while the start text was up therefore gets the Dead
// treatment and no controls.
void GameplayUI::ShowGameplayUI() {
    for (NetworkCharacter* character : NetworkCharacter::Spawned) {
        if (character->IsControlledLocally()) {
            OnHealthStateChange(character, character->GetHealthState());
            return;
        }
    }
    // No spawned character is controlled locally, so there is nothing to steer or revive.
    SetShown(uiControllerElement.Get(), false);
    SetShown(uiReviveElement.Get(), false);
    ResetInputUI();
}

void GameplayUI::OnHealthStateChange(NetworkCharacter* character, Character::HealthState state) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // Health events arrive for all characters, while these controls belong to the local one
        // alone.
        if (character == nullptr || !character->IsControlledLocally()) {
            return;
        }
        switch (state) {
        case Character::HealthState::Dead:
            SetShown(uiControllerElement.Get(), false);
            SetShown(uiReviveElement.Get(), false);
            ResetInputUI();
            break;
        // The inputs are released so that movement held at the knockout does not carry on; the
        // controller element itself is left as it is.
        case Character::HealthState::Unconscious:
            ResetInputUI();
            SetShown(uiReviveElement.Get(), true);
            break;
        default:
            SetShown(uiControllerElement.Get(), true);
            break;
        }
    });
}

void GameplayUI::OnCharacterDestroyed(NetworkCharacter* character) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // A character removed while unconscious may send no further health change, so its revive
        // element is taken down here.
        if (character != nullptr && character->IsControlledLocally()) {
            SetShown(uiReviveElement.Get(), false);
        }
    });
}

void GameplayUI::OnPlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint,
                                           int /*scoreReward*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // The final checkpoint ends the race for the local player, so the controls go; earlier
        // checkpoints and other players' arrivals change nothing.
        if (player != nullptr && checkpoint != nullptr && IsLocal(*player) && checkpoint->isFinalCheckpoint) {
            SetShown(uiControllerElement.Get(), false);
        }
    });
}

void GameplayUI::OnChickenEnteredBase(PlayerData* player, ChickenObject* /*chicken*/,
                                      ChickenArenaBase* chickenBase) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // Counts only when the local player brings a chicken into a base of their own; passing
        // through someone else's base keeps the hold.
        if (player == nullptr || !IsLocal(*player) || chickenBase == nullptr ||
            !chickenBase->IsOwnedBy(player)) {
            return;
        }
        for (const auto& button : uiButtons) {
            // The button is found by its name, so renaming "lift" in the layout would silently end
            // the automatic drop. Other buttons stay pressed.
            if (button.Get() != nullptr && button->buttonName() == "lift") {
                button->Release();
            }
        }
    });
}

// Runs as the callback of the match-over text or directly from OnGameplayFinished. It does nothing
// when the manager or its result screen is absent.
void GameplayUI::ShowFinalResult() {
    GameUI* manager = Manager();
    if (manager != nullptr && manager->finalResultUI.Get() != nullptr) {
        manager->finalResultUI->ShowFinalResult();
    }
}

void GameplayUI::OnGameplayFinished() {
    SetShown(uiControllerElement.Get(), false);
    SetShown(uiReviveElement.Get(), false);
    ResetInputUI();
    ExtendedUINotification* middle =
        textNotifications.Get() != nullptr ? textNotifications->middleNotification.Get() : nullptr;
    // The text is used only if the HUD is visible. With a hidden HUD or no middle notification the
    // result screen opens immediately, so the end of the match never hangs on a text nobody sees.
    if (uiElement.Get() != nullptr && uiElement->IsVisible() && middle != nullptr) {
        middle->Clear();
        middle->SetLabelKey(matchOverText, 0);
        middle->SetCallback(Engine::Action<>::Bind<&GameplayUI::ShowFinalResult>(this));
        middle->Show(MatchOverDuration);
    } else {
        ShowFinalResult();
    }
    // Sits after both branches, so unlike the start sound it plays with or without the text.
    matchFinishedSfx.Play();
}

} // namespace Vorn::Gameplay::Hud
