/*
 * Keeps Spawned in step with the users present in the manager's voice channels. Awake binds the
 * actions and hides the template, Start subscribes to the participant events and then walks the
 * channels that already exist, and OnDestroy takes the subscriptions back. Arrivals go through
 * Spawn and departures through Destroy, and a change to the list ends in UpdateMuteButton. A click
 * on a row comes back through its OnClicked event and hides the panel.
 */
#include "social/voice/VoiceMuteUserPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceChatManager.h"

#include <algorithm>

namespace Vorn::Game::Social {

// Copies the designer references only. The rows, the listening_ flag and the bound actions stay
// the target's own, because the actions are bound to one particular panel.
VoiceMuteUserPanel& VoiceMuteUserPanel::operator=(const VoiceMuteUserPanel& other) {
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    muteButton = other.muteButton;
    template_ = other.template_;
    return *this;
}

const Engine::FieldTable& VoiceMuteUserPanel::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &VoiceMuteUserPanel::uiElement)
                                  .Field("muteButton", &VoiceMuteUserPanel::muteButton)
                                  .Field("template", &VoiceMuteUserPanel::template_);
    return table;
}

void VoiceMuteUserPanel::Awake() {
    // The actions are kept as members because OnDestroy has to hand the same ones to Remove.
    onOpen_ = Engine::Action<>::Bind<&VoiceMuteUserPanel::OpenPanel>(this);
    onShow_ = Engine::Action<>::Bind<&VoiceMuteUserPanel::OnShow>(this);
    onHide_ = Engine::Action<>::Bind<&VoiceMuteUserPanel::HidePanel>(this);
    onAdded_ =
        Engine::Action<VoiceChannel*,
                       Services::Voice::Participant*>::Bind<&VoiceMuteUserPanel::OnParticipantAdded>(this);
    onRemoved_ =
        Engine::Action<VoiceChannel*,
                       Services::Voice::Participant*>::Bind<&VoiceMuteUserPanel::OnParticipantRemoved>(this);
    if (muteButton) {
        muteButton->onClickEvent.Add(onOpen_);
    }
    // The template belongs to no user, so it is switched off here and only its copies are shown.
    if (template_) {
        template_->gameObject()->SetActive(false);
    }
    if (uiElement) {
        uiElement->onShowEvents.Add(onShow_);
    }
}

void VoiceMuteUserPanel::Start() {
    VoiceChatManager* manager = VoiceChatManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Subscribes before the walk below. A user met by both the event and the walk still gets one
    // row, since Spawn looks for an existing one first.
    VoiceChatEvents::OnParticipantAdded.Add(onAdded_);
    VoiceChatEvents::OnParticipantRemoved.Add(onRemoved_);
    listening_ = true;
    for (const auto& channel : manager->Channels) {
        if (channel && channel->Session() != nullptr) {
            for (Services::Voice::Participant* participant : channel->Session()->Participants()) {
                Spawn(GetUserId(participant));
            }
        }
    }
    UpdateMuteButton();
}

void VoiceMuteUserPanel::OnDestroy() {
    // The participant events are static and outlast the panel, so a handler left in them would
    // call into a destroyed object. The flag is false when Start found no manager and added
    // nothing.
    if (listening_) {
        VoiceChatEvents::OnParticipantAdded.Remove(onAdded_);
        VoiceChatEvents::OnParticipantRemoved.Remove(onRemoved_);
        listening_ = false;
    }
    if (muteButton) {
        muteButton->onClickEvent.Remove(onOpen_);
    }
    if (uiElement) {
        uiElement->onShowEvents.Remove(onShow_);
    }
    for (const auto& row : Spawned) {
        if (row) {
            row->OnClicked.Remove(onHide_);
        }
    }
}

void VoiceMuteUserPanel::OpenPanel() {
    if (uiElement) {
        uiElement->Show();
    }
}

void VoiceMuteUserPanel::HidePanel() {
    if (uiElement) {
        uiElement->Hide();
    }
}

void VoiceMuteUserPanel::UpdateMuteButton() {
    if (muteButton) {
        muteButton->gameObject()->SetActive(!Spawned.empty());
    }
}

void VoiceMuteUserPanel::Spawn(const std::string& userId) {
    if (userId.empty()) {
        return;
    }
    // A user in two channels is reported twice; the second call finds their row by id and
    // refreshes it instead of adding another.
    const auto found = std::find_if(Spawned.begin(), Spawned.end(),
                                    [&](const auto& row) { return row && row->UserId() == userId; });
    if (found != Spawned.end()) {
        (*found)->Refresh();
    } else if (template_) {
        // The copy goes under the template's own parent. Its id and click handler are set before
        // SetActive(true), so a copy of a hidden template first appears complete.
        Engine::GameObject* copy =
            Engine::Instantiate(template_->gameObject(), template_->transform()->parent(), false);
        auto* row = copy->GetComponent<VoiceMuteUserButton>();
        row->SetUserId(userId);
        row->OnClicked.Add(onHide_);
        copy->SetActive(true);
        Spawned.emplace_back(row);
    }
    UpdateMuteButton();
}

void VoiceMuteUserPanel::Destroy(const std::string& userId) {
    // Walks from the end because erase moves later rows down: removing index 1 of three puts the
    // old index 2 at 1, a row already looked at. Entries whose object is gone are dropped on the
    // way.
    for (auto index = Spawned.size(); index-- > 0;) {
        if (!Spawned[index] || Spawned[index]->UserId() == userId) {
            if (Spawned[index]) {
                Engine::Object::Destroy(Spawned[index]->gameObject());
            }
            Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    UpdateMuteButton();
}

void VoiceMuteUserPanel::OnShow() {
    for (const auto& row : Spawned) {
        if (row) {
            row->Refresh();
        }
    }
}

void VoiceMuteUserPanel::OnParticipantAdded(VoiceChannel*, Services::Voice::Participant* participant) {
    Spawn(GetUserId(participant));
}

// The user may still be in another registered channel: the row stays until they are in none.
void VoiceMuteUserPanel::OnParticipantRemoved(VoiceChannel* channel,
                                              Services::Voice::Participant* participant) {
    const std::string userId = GetUserId(participant);
    if (userId.empty()) {
        return;
    }
    // Looks for the same user id in the channels other than the one being left. Without a manager
    // there is nothing to search and the row goes at once.
    if (VoiceChatManager* manager = VoiceChatManager::Inst()) {
        for (const auto& other : manager->Channels) {
            if (!other || other.Get() == channel || other->Session() == nullptr) {
                continue;
            }
            for (Services::Voice::Participant* present : other->Session()->Participants()) {
                if (present != participant && GetUserId(present) == userId) {
                    return;
                }
            }
        }
    }
    Destroy(userId);
}

} // namespace Vorn::Game::Social
