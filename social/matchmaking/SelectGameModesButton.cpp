/*
 * Shows the chosen modes as icons on the menu's mode button, which for a team member doubles as
 * the ready switch. Events from the mode selection, menu, team and room all lead to Refresh, which
 * redraws the face and tells the child listeners when the icons change. A click opens the fitting
 * selection screen for a solo player or leader, and flips the ready flag for a member. Init does
 * the setup once, from Start or from an earlier Refresh.
 */
#include "social/matchmaking/SelectGameModesButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/storage/LocalData.h"
#include "match/GameplayConst.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "online/LumioManager.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/PlayButton.h"

namespace Vorn::Game::Social {

namespace {

using Networking::LumioManager;
using Status = Lumio::Custom::TeamMemberStatusMessage;

// A member in a team whose leader's status is known: the button is the ready switch.
bool WaitingMember(const LumioManager& manager) {
    // A solo player counts as leader but is already ruled out by InTeam, which also guarantees the
    // Teams.Current used below.
    if (!PlayButton::InTeam() || PlayButton::IsLeader()) {
        return false;
    }
    const auto& teams = manager.Teams;
    const auto found = teams.Statuses.find(teams.Current->Leader());
    // The entry may exist without a value, so both are tested before the leader's status counts as
    // known.
    return found != teams.Statuses.end() && found->second.has_value();
}

} // namespace

// Copies the designer fields and the sprites; the subscriptions, tweens and shown icons stay those
// of the target.
SelectGameModesButton& SelectGameModesButton::operator=(const SelectGameModesButton& other) {
    Engine::Behaviour::operator=(other);
    selectedModesText = other.selectedModesText;
    playText = other.playText;
    buttonImage = other.buttonImage;
    buttonYellow = other.buttonYellow;
    buttonRed = other.buttonRed;
    eventsUI = other.eventsUI;
    roomScreen = other.roomScreen;
    eventsSwitch = other.eventsSwitch;
    arenaScreen = other.arenaScreen;
    return *this;
}

const Engine::FieldTable& SelectGameModesButton::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("selectedModesText", &SelectGameModesButton::selectedModesText)
                                  .Field("playText", &SelectGameModesButton::playText)
                                  .Field("buttonImage", &SelectGameModesButton::buttonImage)
                                  .Field("eventsUI", &SelectGameModesButton::eventsUI)
                                  .Field("roomScreen", &SelectGameModesButton::roomScreen)
                                  .Field("eventsSwitch", &SelectGameModesButton::eventsSwitch)
                                  .Field("arenaScreen", &SelectGameModesButton::arenaScreen);
    return table;
}

void SelectGameModesButton::Start() {
    Init();
}

// Refresh calls this too, because PlayButton or an event may refresh the button before its own
// Start has run.
void SelectGameModesButton::Init() {
    if (inited_) {
        return;
    }
    // Set before anything else: the Refresh below calls Init again, and listeners added with
    // IfNonDefaultValue may be raised while they are being added. Both would otherwise repeat the
    // setup.
    inited_ = true;
    // Looked up once, with true to include inactive children; listeners added to the hierarchy
    // later are not told of changes.
    listeners_ = gameObject()->GetComponentsInChildren<ISelectedGameModesUpdatedListener>(true);
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&SelectGameModesButton::OnClicked>(this));
    }
    if (EventsUI* events = eventsUI.Get()) {
        events->OnUpdated.Add(Engine::Action<>::Bind<&SelectGameModesButton::Refresh>(this));
    }
    Menu::MenuManager::IsReady().AddListener(
        Engine::Action<const bool&>::Bind<&SelectGameModesButton::OnMenuReady>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Teams.OnCurrentLeaderChanged.Add(
            Engine::Action<const std::string&,
                           const std::string&>::Bind<&SelectGameModesButton::OnCurrentLeaderChanged>(this));
        manager->Teams.OnMemberStatusChanged.Add(
            Engine::Action<const std::string&,
                           const Status*>::Bind<&SelectGameModesButton::OnMemberStatusChanged>(this));
        manager->Rooms.Room.AddListener(Engine::Action<>::Bind<&SelectGameModesButton::Refresh>(this),
                                        Networking::ShouldRaise::IfNonDefaultValue);
        // Records that a manager existed at setup, so OnDestroy removes only what was added.
        subscribed_ = true;
    }
    Refresh();
    if (UI::LocalizedText* text = selectedModesText.Get()) {
        // A short pulse when the modes change: two yoyo loops grow the text to 1.3 and back, 0.12
        // seconds each way. Without automatic kill the same tween can be restarted for every
        // change.
        modesChangedTween_ = Engine::Tweens::Scale(text->transform(), 1.3f, 0.12f)
                                 .SetEase(Engine::Ease::InOutSine)
                                 .SetLoops(2, Engine::LoopType::Yoyo)
                                 .SetAutoKill(false)
                                 .SetAutoPlay(false);
    }
    // The endless pulse that asks a waiting member to get ready. The scale is relative: a button
    // at 1.0 swings between 1.0 and 1.08.
    yoyoAnimation_ = Engine::Tweens::Scale(transform(), 0.08f, 0.5f)
                         .SetRelative(true)
                         .SetEase(Engine::Ease::InOutSine)
                         .SetLoops(-1, Engine::LoopType::Yoyo)
                         .SetAutoKill(false)
                         .SetAutoPlay(false);
}

// The tweens are killed first because they animate transforms that go away with the button. The
// click binding needs no removal here, as it sits on a component of the same game object.
void SelectGameModesButton::OnDestroy() {
    modesChangedTween_.Kill();
    yoyoAnimation_.Kill();
    Menu::MenuManager::IsReady().RemoveListener(
        Engine::Action<const bool&>::Bind<&SelectGameModesButton::OnMenuReady>(this));
    if (EventsUI* events = eventsUI.Get()) {
        events->OnUpdated.Remove(Engine::Action<>::Bind<&SelectGameModesButton::Refresh>(this));
    }
    // The manager can be gone before this button, and its events with it.
    if (subscribed_ && LumioManager::HasInstance()) {
        LumioManager* manager = LumioManager::Inst();
        manager->Teams.OnCurrentLeaderChanged.Remove(
            Engine::Action<const std::string&,
                           const std::string&>::Bind<&SelectGameModesButton::OnCurrentLeaderChanged>(this));
        manager->Teams.OnMemberStatusChanged.Remove(
            Engine::Action<const std::string&,
                           const Status*>::Bind<&SelectGameModesButton::OnMemberStatusChanged>(this));
        manager->Rooms.Room.RemoveListener(Engine::Action<>::Bind<&SelectGameModesButton::Refresh>(this));
    }
}

// Picks the modes by precedence: the room's mode, then the leader's published modes for a team
// member, then the own selection.
std::set<std::string> SelectGameModesButton::GetSelectedGameModes() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr) {
        if (const auto& room = manager->Rooms.Room.Value) {
            // A room yields exactly one entry; if its mode is not set, that entry is an empty
            // string and not an empty set.
            return {room->mode.value_or(std::string())};
        }
        if (PlayButton::InTeam() && !PlayButton::IsLeader()) {
            const Status* leader = manager->Teams.GetMemberStatus(manager->Teams.Current->Leader());
            // A leader whose status is unknown or lists no modes does not blank the button: the
            // member's own selection is shown instead.
            if (leader != nullptr && leader->selectedModeIds && !leader->selectedModeIds->empty()) {
                return *leader->selectedModeIds;
            }
        }
    }
    return EventsUI::SelectedGameEvents;
}

void SelectGameModesButton::Refresh() {
    Init();
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    bool red = false;
    const char* key = "Play";
    if (WaitingMember(*manager)) {
        red = manager->Teams.MyStatus.ImReady;
        key = red ? PlayButton::CancelKey : PlayButton::ImReadyKey;
    }
    if (Engine::UI::Image* image = buttonImage.Get()) {
        image->SetSprite(red ? buttonRed : buttonYellow);
    }
    if (UI::LocalizedText* text = playText.Get()) {
        text->SetKey(std::string(key));
    }
    if (yoyoAnimation_.IsActive()) {
        // Pulses only while the member still has to confirm.
        if (WaitingMember(*manager) && !red) {
            yoyoAnimation_.Restart();
        } else {
            // Rewinding brings the button back to its starting scale; pausing alone would leave it
            // at whatever size the pulse had reached.
            yoyoAnimation_.Rewind();
            yoyoAnimation_.Pause();
        }
    }
    // A std::set is sorted, so the same modes give the same icon string whatever order they were
    // chosen in.
    const std::set<std::string> modes = GetSelectedGameModes();
    std::string icons;
    for (const std::string& mode : modes) {
        icons += Gameplay::GameplayConst::Modes::GetModeSpriteTag(mode);
    }
    // Most refreshes leave the modes as they are. Stopping here spares the listeners and keeps the
    // text from pulsing each time the ready flag or the room changes.
    if (icons == shownText_) {
        return;
    }
    shownText_ = icons;
    // The listeners get the mode ids, not the icon text.
    for (ISelectedGameModesUpdatedListener* listener : listeners_) {
        listener->OnSelectedGameModesUpdated(modes);
    }
    if (UI::LocalizedText* text = selectedModesText.Get()) {
        text->SetTextValue(icons);
    }
    if (modesChangedTween_.IsActive()) {
        modesChangedTween_.Restart();
    }
}

void SelectGameModesButton::OnClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Holds for solo players too. The screen is chosen in the order room, team, solo; the solo
    // case shows the switch and returns at once.
    if (PlayButton::IsLeader()) {
        UI::UIElement* screen = nullptr;
        if (manager->Rooms.Room.Value) {
            screen = roomScreen.Get();
        } else if (PlayButton::InTeam()) {
            screen = eventsUI ? eventsUI->GetComponent<UI::UIElement>() : nullptr;
        } else if (UI::UIElementSwitch* switcher = eventsSwitch.Get()) {
            switcher->Show();
            return;
        }
        if (screen != nullptr) {
            screen->Show();
        }
        return;
    }
    // Only a member gets here. The flipped flag is published right away, since the leader's start
    // depends on it.
    manager->Teams.MyStatus.SetReady(!manager->Teams.MyStatus.ImReady);
    manager->Teams.PublishMyStatus(false);
    UI::UIElement* arena = arenaScreen.Get();
    // The arena screen set on the button wins; the menu's own one is the fallback, and only if the
    // navigation exists.
    if (arena == nullptr && Menu::MenuNavigation::HasInstanceCheck()) {
        arena = Menu::MenuNavigation::Inst()->arenaUI.Get();
    }
    if (arena != nullptr) {
        arena->Show();
    }
    Refresh();
}

void SelectGameModesButton::OnMemberStatusChanged(const std::string& memberId, const Status*) {
    // Other members' changes do not affect this button. InTeam is tested first because it proves
    // that the manager and the team used after it exist.
    if (PlayButton::InTeam() && LumioManager::Inst()->Teams.Current->Leader() == memberId) {
        Refresh();
    }
}

void SelectGameModesButton::OnCurrentLeaderChanged(const std::string&, const std::string&) {
    if (LumioManager::HasInstance()) {
        Refresh();
    }
}

// Called with the current value and on later changes; only the change to ready calls for a redraw.
void SelectGameModesButton::OnMenuReady(const bool& ready) {
    if (ready) {
        Refresh();
    }
}

} // namespace Vorn::Game::Social
