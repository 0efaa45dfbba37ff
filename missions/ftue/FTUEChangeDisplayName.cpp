/*
 * Runs the tutorial step that gets the player to enter a display name. OnBegin subscribes to
 * user-data changes, has the guide ask the question, and starts the delayed help; the bubble's
 * callback then opens the name dialog. Each data change makes the manager check the steps again,
 * and this one is finished once the stored name is not empty. The suggestion only fills the input
 * field, so the player still has to confirm it.
 */
#include "missions/ftue/FTUEChangeDisplayName.h"

#include "engine/math/Random.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueBubbles.h"
#include "missions/ftue/FtueData.h"
#include "online/LumioManager.h"
#include "social/signin/ChangeNameButton.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Gameplay::FTUE {

namespace {

// Main is preferred; Dark is looked at only when Main is missing or closed.
UI::UIPopup* OpenNameDialog() {
    if (UI::UIPopup* main = UI::UIPopup::Main(); main != nullptr && main->IsOpen()) {
        return main;
    }
    if (UI::UIPopup* dark = UI::UIPopup::Dark(); dark != nullptr && dark->IsOpen()) {
        return dark;
    }
    return nullptr;
}

/// The keyboard shows or the field holds something: leave it alone. The dialog focuses its own field as
/// it opens, so focus alone is no sign of the player editing; what they type shows as text.
bool InUse(const UI::UIPopUpInputFieldBase& field) {
    return Engine::UI::TouchScreenKeyboard::visible() || !field.Text().empty();
}

} // namespace

const UI::LocalizedKey& FTUEChangeDisplayName::whatIsYourName() {
    static const UI::LocalizedKey key("What is your name?");
    return key;
}

bool FTUEChangeDisplayName::IsFinished() const {
    const auto* data = FtueData::UserData();
    return data != nullptr && !data->displayName.empty();
}

std::string FTUEChangeDisplayName::SuggestedName() {
    return "player_" + std::to_string(Engine::Random::Range(1000, 9999));
}

void FTUEChangeDisplayName::OnUpdate() {
    if (FTUEListScenario* list = TutorialList()) {
        list->HideUI(*list, true);
    }
}

void FTUEChangeDisplayName::OnBegin() {
    // Drops a subscription left from an earlier begin, so that beginning again leaves just one.
    StopListening();
    if (Networking::LumioManager* lumio = Networking::LumioManager::Inst()) {
        onUserData_ = Engine::Action<>::Bind<&FTUEChangeDisplayName::OnUserDataUpdated>(this);
        lumio->User.Data.AddListener(onUserData_, Networking::ShouldRaise::False);
        listening_ = true;
    }
    if (ITutorialMonologBubble* bubble = PrepareBubble("bottom", manager.Get())) {
        const std::string question = UI::Localization::Translate(whatIsYourName().key);
        bubble->QueueText(question);
        // The question is captured by value because the callback can run after OnBegin has
        // returned.
        bubble->AddCallback(Engine::Action<>([question] {
            DespawnBubbles();
            Game::Social::ChangeNameButton::ChangeNameDialog(std::string(), question);
        }));
        bubble->Play();
    }
    OnUpdate();
    // Stops a help routine from an earlier begin, so the delay starts afresh and two routines
    // never compete for the field.
    StopAllCoroutines();
    StartCoroutine(HelpPlayer());
}

Engine::Routine FTUEChangeDisplayName::HelpPlayer() {
    co_await Engine::WaitForSeconds(HelpDelaySeconds);
    const auto* data = FtueData::UserData();
    if (IsFinished() || (data != nullptr && !data->displayName.empty())) {
        co_return;
    }
    while (true) {
        // Looked up again on each pass, since the dialog may have closed during the awaited frame;
        // with no open dialog the help ends for good.
        UI::UIPopup* dialog = OpenNameDialog();
        UI::UIPopUpInputFieldBase* field = dialog != nullptr ? dialog->inputField.Get() : nullptr;
        if (field == nullptr) {
            co_return;
        }
        // While the field is in use the routine waits frame by frame. If the player clears the
        // text and the keyboard is hidden, the name is offered then, once.
        if (!InUse(*field)) {
            field->SetText(SuggestedName());
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void FTUEChangeDisplayName::OnUserDataUpdated() {
    if (manager) {
        manager->Check();
    }
}

void FTUEChangeDisplayName::StopListening() {
    if (!listening_) {
        return;
    }
    // Cleared even when the manager is already gone, which lets OnFinish and OnDestroy both call
    // this.
    listening_ = false;
    if (Networking::LumioManager* lumio = Networking::LumioManager::Inst()) {
        lumio->User.Data.RemoveListener(onUserData_);
    }
}

void FTUEChangeDisplayName::OnFinish() {
    StopListening();
    ShowTutorialList();
}

void FTUEChangeDisplayName::OnDestroy() {
    StopListening();
    FTUECommonListScenario::OnDestroy();
}

} // namespace Vorn::Gameplay::FTUE
