/*
 * Decides what the speech bubble shows and for how long. Text and clips both end in Show, which
 * activates the matching child and sets speechHideTimestamp; Update hides the bubble once that
 * time has passed. A clip takes two steps: SayVideo remembers the id and asks the provider, and
 * SetVideoClip shows the clip when it is handed over. The typing coroutine works against the same
 * timestamp, so whichever code starts or stops it also moves the moment of hiding.
 */
#include "social/team/GroupChatMessageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/VideoPlayer.h"
#include "foundation/storage/GameSettings.h"
#include "menu/VideoClipProvider.h"
#include "social/friends/SocialText.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

// Copies the designer fields alone. The running coroutine, the bound hide action and a pending
// clip belong to one instance and stay with it.
GroupChatMessageUI& GroupChatMessageUI::operator=(const GroupChatMessageUI& other) {
    Engine::Behaviour::operator=(other);
    speechElement = other.speechElement;
    speechText = other.speechText;
    speechVideo = other.speechVideo;
    duration = other.duration;
    trimTextLength = other.trimTextLength;
    return *this;
}

const Engine::FieldTable& GroupChatMessageUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("speechElement", &GroupChatMessageUI::speechElement)
                                  .Field("speechText", &GroupChatMessageUI::speechText)
                                  .Field("speechVideo", &GroupChatMessageUI::speechVideo)
                                  .Field("duration", &GroupChatMessageUI::duration)
                                  .Field("trimTextLength", &GroupChatMessageUI::trimTextLength);
    return table;
}

// The action is kept in a member so that OnDestroy can remove the same one from speechElement.
void GroupChatMessageUI::Awake() {
    onHide_ = Engine::Action<>::Bind<&GroupChatMessageUI::OnSpeechHide>(this);
    if (speechElement) {
        speechElement->onHideEvents.Add(onHide_);
    }
}

void GroupChatMessageUI::OnDestroy() {
    if (speechElement) {
        speechElement->onHideEvents.Remove(onHide_);
    }
}

void GroupChatMessageUI::OnSpeechHide() {
    if (speechText) {
        speechText->gameObject()->SetActive(false);
    }
    if (speechVideo) {
        speechVideo->gameObject()->SetActive(false);
    }
}

void GroupChatMessageUI::Update() {
    // Tests for the Visiable state, so Hide is not called again on each frame after the element
    // has left it.
    if (speechElement && speechElement->State() == UI::ElementState::Visiable &&
        Engine::Time::time() >= speechHideTimestamp) {
        speechElement->Hide();
    }
}

void GroupChatMessageUI::OnDisable() {
    StopTyping();
    if (speechElement) {
        speechElement->Hide();
    }
}

void GroupChatMessageUI::OnChatMessage(const Networking::ChatMessage& msg) {
    if (msg.type == Networking::ChatMessageType::Video) {
        SayVideo(msg.id.value_or(std::string()));
        return;
    }
    // A peer's text, censored again and shown as written.
    std::string text = msg.textMessage.value_or(std::string());
    if (const auto& filter = GameSettings::BadWordFilter()) {
        text = filter->Censor(text);
    }
    if (speechText) {
        speechText->SetTextValue(SocialText::Peer(Trim(text, trimTextLength)));
    }
    Show(Networking::ChatMessageType::Text);
}

std::string GroupChatMessageUI::Trim(const std::string& text, int limit) {
    // Text holding both '<' and '>' counts as rich, since a cut could fall inside a tag or drop a
    // closing one. A negative limit turns trimming off.
    const bool rich = text.find('<') != std::string::npos && text.find('>') != std::string::npos;
    if (rich || limit < 0) {
        return text;
    }
    // Characters, not bytes: a cut never splits one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx, so only the first byte of a character
        // passes. A two-byte character C3 A9 counts once: C3 & C0 is C0, A9 & C0 is 80.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Checked before counting, so the cut lands on the first byte of character limit + 1.
            // With limit 40, a text of 40 characters stays whole and one of 41 becomes its first
            // 40 plus the dots.
            if (characters == static_cast<std::size_t>(limit)) {
                return text.substr(0, i) + "...";
            }
            ++characters;
        }
    }
    return text;
}

// Trims only; the censoring and SocialText::Peer steps for a peer's text are in OnChatMessage.
void GroupChatMessageUI::SayText(const std::string& text) {
    if (speechText) {
        speechText->SetTextValue(Trim(text, trimTextLength));
    }
    Show(Networking::ChatMessageType::Text);
}

void GroupChatMessageUI::SayVideo(const std::string& id) {
    VideoClipProvider* provider = VideoClipProvider::Inst();
    SharedUtility::AssetReferenceVideoClip reference;
    if (provider == nullptr || !provider->TryGetReference(id, reference)) {
        Engine::Debug::LogError("Unable to get video clip reference " + id);
        return;
    }
    // Cleared first, so an id without properties does not inherit those of the previous clip.
    pendingProperties_ = {};
    provider->TryGetProperties(id, pendingProperties_);
    // Set before the request, because SetVideoClip drops a clip that arrives while no id is
    // pending.
    pendingVideo_ = id;
    provider->SetVideoClip(*this, id);
}

void GroupChatMessageUI::SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) {
    if (!clip || pendingVideo_.empty()) {
        return;
    }
    pendingVideo_.clear();
    Engine::VideoPlayer* player = speechVideo ? speechVideo->Player() : nullptr;
    if (player != nullptr) {
        player->SetIsLooping(pendingProperties_.loop);
        // A speed of zero or less leaves the player's current speed alone.
        if (pendingProperties_.speed > 0.0f) {
            player->SetPlaybackSpeed(pendingProperties_.speed);
        }
        player->SetClip(clip);
    }
    // The configured duration wins; otherwise the player's length is read, after SetClip above.
    // With neither a duration nor a player the result is 0 and the bubble is due to hide at once.
    const float clipDuration = pendingProperties_.duration > 0.0f
                                   ? pendingProperties_.duration
                                   : static_cast<float>(player != nullptr ? player->length() : 0.0);
    Show(Networking::ChatMessageType::Video);
    // Must follow Show, which has just set the timestamp from the general `duration`. A clip of 2
    // seconds shown at time 10 hides at 12, not at 13.5.
    speechHideTimestamp = Engine::Time::time() + clipDuration;
}

void GroupChatMessageUI::Show(Networking::ChatMessageType type) {
    if (speechText) {
        speechText->gameObject()->SetActive(type == Networking::ChatMessageType::Text);
    }
    if (speechVideo) {
        speechVideo->gameObject()->SetActive(type == Networking::ChatMessageType::Video);
    }
    // StopTyping may move the timestamp to the present, so the new deadline is written after it.
    StopTyping();
    speechHideTimestamp = Engine::Time::time() + duration;
    if (speechElement) {
        speechElement->Show();
    }
}

void GroupChatMessageUI::StartTyping(float maxDuration) {
    if ((speechElement && speechElement->IsVisible() && !IsTyping()) ||
        (transform()->parent() != nullptr && !transform()->parent()->gameObject()->activeInHierarchy())) {
        return;
    }
    if (speechElement) {
        speechElement->Show();
    }
    // Set before the coroutine starts, since the loop in Typing runs only while this time lies
    // ahead. A repeated call during typing extends the deadline and restarts the dots.
    speechHideTimestamp = Engine::Time::time() + maxDuration;
    if (IsTyping()) {
        StopCoroutine(typing_);
    }
    typing_ = StartCoroutine(Typing());
}

Engine::Routine GroupChatMessageUI::Typing() {
    if (speechText) {
        speechText->gameObject()->SetActive(true);
    }
    if (speechVideo) {
        speechVideo->gameObject()->SetActive(false);
    }
    if (speechElement) {
        speechElement->Show();
    }
    std::string dots = ".";
    while (Engine::Time::time() < speechHideTimestamp) {
        if (speechText) {
            speechText->SetTextValue("<size=40>" + UI::Localization::Translate("Typing") + dots + "</size>");
        }
        co_await Engine::WaitForSeconds(0.4f);
        // Runs through one, two and three dots, then back to one, a step every 0.4 seconds.
        dots = dots.size() > 2 ? "." : dots + ".";
    }
}

void GroupChatMessageUI::StopTyping() {
    if (IsTyping()) {
        // Makes the bubble due for hiding in the next Update, unless the caller sets a later time
        // as Show does. Without running typing nothing changes, so a message on display keeps its
        // full time.
        speechHideTimestamp = Engine::Time::time();
        StopCoroutine(typing_);
    }
}

} // namespace Vorn::Game::Menu
