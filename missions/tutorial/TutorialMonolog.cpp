/*
 * Plays queued texts in a speech box with one coroutine steered by `state_`. Callers queue texts
 * and callbacks, then Play shows the box and starts Speech, which hands each text to Type and
 * waits for the player in between. OnNextClicked does not touch the coroutine: it only changes the
 * state, which the coroutine reads at its next check. Stop hides the box, drops the waiting texts
 * and ends the coroutine, and Speech calls it too when it is through.
 */
#include "missions/tutorial/TutorialMonolog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

// In UTF-8 the bytes after a character's first have 10 as their top bits: of the two bytes C3 A9,
// C3 gives C0 and is a start, A9 gives 80 and is a continuation.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

} // namespace

// Copies only the designer's fields. The button, queue, callbacks and running coroutine stay with
// each object, as the click handler is bound to one particular box.
TutorialMonolog& TutorialMonolog::operator=(const TutorialMonolog& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    avatar = other.avatar;
    monolog = other.monolog;
    enableOnFinish = other.enableOnFinish;
    onNextSFX = other.onNextSFX;
    Id = other.Id;
    typingCharactersPerSecond = other.typingCharactersPerSecond;
    return *this;
}

const Engine::FieldTable& TutorialMonolog::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &TutorialMonolog::uiElement)
            .Field("avatar", &TutorialMonolog::avatar)
            .Field("monolog", &TutorialMonolog::monolog)
            .Field("enableOnFinish", &TutorialMonolog::enableOnFinish)
            .Field("onNextSFX", &TutorialMonolog::onNextSFX)
            .Field("Id", &TutorialMonolog::Id)
            .Field("typingCharactersPerSecond", &TutorialMonolog::typingCharactersPerSecond);
    return table;
}

// Awake and UseNextButton both call this, so either may come first; the search is repeated only
// while nothing has been found.
void TutorialMonolog::FindNextButton() {
    if (!nextButton_) {
        nextButton_ = gameObject()->GetComponentInChildren<UI::UIButton>(true);
    }
}

void TutorialMonolog::Awake() {
    FindNextButton();
    if (UI::UIButton* button = nextButton_.Get(); button != nullptr && !bound_) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&TutorialMonolog::OnNextClicked>(this));
        bound_ = true;
    }
}

void TutorialMonolog::OnDestroy() {
    if (UI::UIButton* button = nextButton_.Get(); button != nullptr && bound_) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&TutorialMonolog::OnNextClicked>(this));
    }
    bound_ = false;
}

void TutorialMonolog::Play() {
    if (current_) {
        return;
    }
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
    // The empty handle marks the box as playing before Speech gets to run. If a Stop during
    // StartCoroutine has reset it, the new handle is not stored, so IsPlaying stays false.
    current_.emplace();
    Engine::Coroutine started = StartCoroutine(Speech());
    if (current_) {
        current_ = started;
    }
}

TutorialMonolog& TutorialMonolog::Stop() {
    state_ = MonologState::Idle;
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Hide();
    }
    queuedTexts_.clear();
    SetFinishMarkers(false);
    if (current_) {
        // The handle is copied because the reset destroys it, and the reset comes first so that
        // the box no longer counts as playing when the coroutine is stopped.
        const Engine::Coroutine running = *current_;
        current_.reset();
        StopCoroutine(running);
    }
    return *this;
}

// Must come before QueueText and AddCallback, whose entries it wipes. It neither hides the box nor
// ends a running speech; that is Stop's part.
TutorialMonolog& TutorialMonolog::Clear() {
    SetAvatar(nullptr);
    UseNextButton(true);
    ShowText(std::string());
    queuedTexts_.clear();
    callbacks_.clear();
    return *this;
}

TutorialMonolog& TutorialMonolog::SetAvatar(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = avatar.Get()) {
        // The test has to precede the move, which leaves `sprite` null. No sprite hides the
        // portrait.
        image->gameObject()->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
    return *this;
}

TutorialMonolog& TutorialMonolog::UseNextButton(bool show) {
    FindNextButton();
    UI::UIButton* button = nextButton_.Get();
    if (button == nullptr) {
        Engine::Debug::LogError("Next Button is Null");
        return *this;
    }
    button->gameObject()->SetActive(show);
    return *this;
}

TutorialMonolog& TutorialMonolog::QueueText(std::string text) {
    queuedTexts_.push_back(std::move(text));
    return *this;
}

TutorialMonolog& TutorialMonolog::AddCallback(Engine::Action<> callback) {
    if (callback) {
        callbacks_.push_back(std::move(callback));
    }
    return *this;
}

// A press during typing completes the text and the next one moves on, so two texts take up to four
// presses. Presses while idle, skipping or finishing are ignored.
void TutorialMonolog::OnNextClicked() {
    switch (state_) {
    case MonologState::Typing:
        state_ = MonologState::Skipping;
        break;
    case MonologState::WaitingToFinish:
        state_ = MonologState::Finishing;
        break;
    case MonologState::WaitingForNext:
        // Leaving WaitingForNext is what releases the wait in Speech; Type sets Typing again when
        // the next text begins.
        state_ = MonologState::Typing;
        onNextSFX.Invoke();
        break;
    default:
        break;
    }
}

std::string TutorialMonolog::ShownText() const {
    const UI::LocalizedText* text = monolog.Get();
    return text != nullptr ? text->GetTextValue() : std::string();
}

void TutorialMonolog::ShowText(const std::string& text) {
    if (UI::LocalizedText* label = monolog.Get()) {
        label->SetTextValue(text);
    }
}

void TutorialMonolog::SetFinishMarkers(bool on) {
    for (const auto& marker : enableOnFinish) {
        if (Engine::UI::RectTransform* rect = marker.Get()) {
            rect->gameObject()->SetActive(on);
        }
    }
}

Engine::Routine TutorialMonolog::Speech() {
    // Typing waits until the box is fully shown. The reference is tested each frame, so a box
    // without an element, or one that loses it, does not wait forever.
    while (uiElement && uiElement->State() != UI::ElementState::Visiable) {
        co_await Engine::NextFrame{};
    }
    while (!queuedTexts_.empty()) {
        SetFinishMarkers(false);
        std::string text = std::move(queuedTexts_.front());
        queuedTexts_.pop_front();
        co_await Type(std::move(text));
        // Overwrites a Skipping left by Type, so a skip covers one text only.
        state_ = MonologState::WaitingForNext;
        SetFinishMarkers(true);
        // The last text does not wait here but below as WaitingToFinish, so a single press
        // confirms it.
        if (!queuedTexts_.empty()) {
            while (state_ == MonologState::WaitingForNext) {
                co_await Engine::NextFrame{};
            }
        }
    }
    state_ = MonologState::WaitingToFinish;
    while (state_ == MonologState::WaitingToFinish) {
        co_await Engine::NextFrame{};
    }
    // Taken first: a callback may queue the next monolog on this box.
    const std::vector<Engine::Action<>> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (const Engine::Action<>& callback : callbacks) {
        SharedUtility::Tools::SafeInvoke(callback);
    }
    Stop();
}

Engine::Routine TutorialMonolog::Type(std::string text) {
    sb_.clear();
    state_ = MonologState::Typing;
    // A text with markup would show its tags half typed: it appears whole.
    if (text.find('<') != std::string::npos) {
        ShowText(text);
        co_return;
    }
    // Characters are due on a real-time clock from the start of the text, so frame lengths do not add up.
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    // At the default 35 characters per second the pause is about 0.029 s. A speed of zero or less
    // makes every character due at once.
    const double pause = typingCharactersPerSecond > 0.0f ? 1.0 / typingCharactersPerSecond : 0.0;
    int typed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Checked once per character, so a skip takes effect after the current pause.
        if (state_ == MonologState::Skipping) {
            break;
        }
        sb_.push_back(text[i]);
        // The bytes of one character appear together.
        while (i + 1 < text.size() && IsContinuationByte(text[i + 1])) {
            sb_.push_back(text[++i]);
        }
        ShowText(sb_);
        // Counts characters, not bytes: at the default speed the 35th is due one second after the
        // start, however many bytes came before it.
        const double due = start + pause * ++typed;
        auto ready = [due] { return Engine::Time::realtimeSinceStartupAsDouble() >= due; };
        co_await Engine::WaitUntil(ready);
    }
    // An empty text leaves the last one on screen.
    if (!text.empty()) {
        // Completes a skipped text; after a full run it sets the same text again.
        ShowText(text);
    }
}

} // namespace Vorn::Gameplay::Tutorial
