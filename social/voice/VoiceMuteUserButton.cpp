/*
 * Shows one user's mute state on a button as icon, colour and name, and toggles it on a click.
 * SetUserId only stores the id and clears the name, so call Refresh afterwards, or enable the
 * object, to draw the new user. Mute changes made elsewhere show up at the next Refresh, since
 * nothing here listens for them.
 */
#include "social/voice/VoiceMuteUserButton.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "social/voice/VoiceChatManager.h"
#include "social/voice/VoiceMemberUI.h"
#include "social/voice/VoiceMute.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

// Takes over the shown user along with the designer's fields, but not onClick_, which is bound to
// its own object.
VoiceMuteUserButton& VoiceMuteUserButton::operator=(const VoiceMuteUserButton& other) {
    Engine::Behaviour::operator=(other);
    button = other.button;
    disableWhenDisplayNameIsEmpty = other.disableWhenDisplayNameIsEmpty;
    defaultColor = other.defaultColor;
    localPlayerColor = other.localPlayerColor;
    voiceIco = other.voiceIco;
    displayName = other.displayName;
    voiceActiveIco = other.voiceActiveIco;
    voiceMuteIco = other.voiceMuteIco;
    localVoiceActiveIco = other.localVoiceActiveIco;
    localVoiceMuteIco = other.localVoiceMuteIco;
    userId_ = other.userId_;
    return *this;
}

const Engine::FieldTable& VoiceMuteUserButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("button", &VoiceMuteUserButton::button)
            .Field("disableWhenDisplayNameIsEmpty", &VoiceMuteUserButton::disableWhenDisplayNameIsEmpty)
            .Field("defaultColor", &VoiceMuteUserButton::defaultColor)
            .Field("localPlayerColor", &VoiceMuteUserButton::localPlayerColor)
            .Field("voiceIco", &VoiceMuteUserButton::voiceIco)
            .Field("displayName", &VoiceMuteUserButton::displayName)
            .Field("voiceActiveIco", &VoiceMuteUserButton::voiceActiveIco)
            .Field("voiceMuteIco", &VoiceMuteUserButton::voiceMuteIco)
            .Field("localVoiceActiveIco", &VoiceMuteUserButton::localVoiceActiveIco)
            .Field("localVoiceMuteIco", &VoiceMuteUserButton::localVoiceMuteIco);
    return table;
}

void VoiceMuteUserButton::Awake() {
    onClick_ = Engine::Action<>::Bind<&VoiceMuteUserButton::OnClick>(this);
    if (button) {
        button->onClickEvent.Add(onClick_);
    }
    // Clears the designer's placeholder: Refresh looks a name up only when the label is empty, and
    // UpdateActivity counts leftover text as a name.
    if (userId_.empty() && displayName) {
        displayName->SetTextValue(std::string());
    }
}

void VoiceMuteUserButton::OnDestroy() {
    if (button) {
        button->onClickEvent.Remove(onClick_);
    }
}

void VoiceMuteUserButton::OnEnable() {
    Refresh();
}

void VoiceMuteUserButton::SetUserId(const std::string& userId) {
    if (userId_ == userId) {
        return;
    }
    userId_ = userId;
    // For a new id the label must be emptied, or Refresh would keep the previous user's name.
    if (displayName) {
        displayName->SetTextValue(std::string());
    }
}

void VoiceMuteUserButton::Refresh() {
    VoiceMute* mute = VoiceMemberUI::Mute();
    if (mute != nullptr && !userId_.empty()) {
        const bool muted = mute->GetMuted(userId_);
        const bool own = userId_ == LocalData::PlayerID();
        const Engine::Color color = own ? localPlayerColor : defaultColor;
        if (voiceIco) {
            voiceIco->SetSprite(own ? (muted ? localVoiceMuteIco : localVoiceActiveIco)
                                    : (muted ? voiceMuteIco : voiceActiveIco));
            voiceIco->SetColor(color);
        }
        if (displayName) {
            // A found name stays until the id changes; one not found leaves the label empty and is
            // looked up again next time.
            if (displayName->GetTextValue().empty()) {
                displayName->SetTextValue(GetDisplayName());
            }
            displayName->SetTextColor(color);
        }
    }
    UpdateActivity();
}

void VoiceMuteUserButton::UpdateActivity() {
    if (!displayName) {
        return;
    }
    // Only a set flag with an empty label hides the object. A later Refresh that finds a name
    // shows it again.
    gameObject()->SetActive(!disableWhenDisplayNameIsEmpty || !displayName->GetTextValue().empty());
}

// Tries the player's own profile, then team, room and friends, and takes the first name that isn't
// empty. The own profile is the exception: once loaded, its name is returned even if empty. Until
// then the player's id goes through the other sources as well.
std::string VoiceMuteUserButton::GetDisplayName() const {
    LumioManager* manager = LumioManager::Inst();
    if (userId_.empty() || manager == nullptr) {
        return std::string();
    }
    if (userId_ == LocalData::PlayerID() && manager->User.Data.Value) {
        return manager->User.Data.Value->displayName;
    }
    if (const auto* status = manager->Teams.GetMemberStatus(userId_);
        status && status->playerName && !status->playerName->empty()) {
        return *status->playerName;
    }
    if (const auto* status = manager->Rooms.GetMemberStatus(userId_);
        status && status->playerName && !status->playerName->empty()) {
        return *status->playerName;
    }
    if (const auto found = manager->Friends.Profiles.find(userId_);
        found != manager->Friends.Profiles.end() && !found->second.displayName.empty()) {
        return found->second.displayName;
    }
    return std::string();
}

void VoiceMuteUserButton::OnClick() {
    if (VoiceMute* mute = VoiceMemberUI::Mute(); mute != nullptr && !userId_.empty()) {
        // For the player's own id this ends in SetMutedSelf, which asks for the microphone
        // permission when unmuting.
        mute->SetMuted(userId_, !mute->GetMuted(userId_));
    }
    // Refresh comes first so that OnClicked handlers see the updated button; both run even if
    // nothing was toggled.
    Refresh();
    OnClicked.Invoke();
}

} // namespace Vorn::Game::Social
