/*
 * Plays a run of texts in one speech box and finishes once the box stops playing. Coroutine
 * switches off the listed objects, waits out the delay and the mode intro, gets the box from
 * TutorialMonologManager, then queues the localized texts followed by the ready-made TextValues.
 * Finish comes from TutorialTask and hands over to the next tasks.
 */
#include "missions/tutorial/TutorialTaskMonologText.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "ui/UIElementBase.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

// A delay of 0.01 or less skips the wait altogether.
constexpr float MinimumDelay = 0.01f;

// A missing link in the HUD counts as no intro, so the task doesn't wait for a screen that isn't
// there.
bool ModeIntroShown() {
    Hud::GameUI* ui = Hud::GameUI::HasInstanceCheck() ? Hud::GameUI::Inst() : nullptr;
    Hud::ModeIntroUI* intro = ui != nullptr ? ui->modeIntroUI.Get() : nullptr;
    UI::UIElementBase* element = intro != nullptr ? intro->Element() : nullptr;
    return element != nullptr && element->IsVisible();
}

} // namespace

TutorialTaskMonologText& TutorialTaskMonologText::operator=(const TutorialTaskMonologText& other) {
    TutorialTask::operator=(other);
    monologId = other.monologId;
    delay = other.delay;
    useNextButton = other.useNextButton;
    avatar = other.avatar;
    texts = other.texts;
    TextValues = other.TextValues;
    disableDuringMonolog = other.disableDuringMonolog;
    return *this;
}

const Engine::FieldTable& TutorialTaskMonologText::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&TutorialTask::DesignerFields())
            .Field("monologId", &TutorialTaskMonologText::monologId)
            .Field("delay", &TutorialTaskMonologText::delay)
            .Field("useNextButton", &TutorialTaskMonologText::useNextButton)
            .Field("avatar", &TutorialTaskMonologText::avatar)
            .Field("texts", &TutorialTaskMonologText::texts)
            .Field("TextValues", &TutorialTaskMonologText::TextValues)
            .Field("disableDuringMonolog", &TutorialTaskMonologText::disableDuringMonolog);
    return table;
}

// Passing false switches each listed object on, whatever its state was before the monolog.
void TutorialTaskMonologText::SetDisabled(bool disabled) {
    for (const auto& object : disableDuringMonolog) {
        if (object) {
            object->SetActive(!disabled);
        }
    }
}

Engine::Routine TutorialTaskMonologText::Coroutine() {
    SetDisabled(true);
    if (delay > MinimumDelay) {
        co_await Engine::WaitForSeconds(delay);
    }
    while (ModeIntroShown()) {
        co_await Engine::NextFrame{};
    }
    TutorialMonolog* box = TutorialMonologManager::Get(monologId);
    if (box == nullptr) {
        // Nothing could ever confirm it: the script goes on rather than stalling.
        Engine::Debug::LogError("No speech box \"" + monologId + "\" for " + gameObject()->name());
    } else {
        // Kept as a ref because the box can be destroyed while playing, for example by Despawn;
        // the wait below then ends.
        monolog_ = box;
        // Stopped and cleared first, since tasks with the same monologId share a box and texts may
        // be left in it.
        box->Stop()
            .Clear()
            .SetAvatar(avatar.empty() ? nullptr : Engine::Resources::LoadSprite(avatar))
            .UseNextButton(useNextButton);
        for (const UI::LocalizedKey& key : texts) {
            box->QueueText(key.ToString());
        }
        for (const std::string& text : TextValues) {
            box->QueueText(text);
        }
        box->Play();
        while (monolog_ && monolog_->IsPlaying()) {
            co_await Engine::NextFrame{};
        }
    }
    // Runs with or without a box. It comes before Finish, which begins the next tasks: done
    // afterwards, it could switch on objects that one of them had just switched off.
    SetDisabled(false);
    monolog_.Reset();
    Finish();
}

} // namespace Vorn::Gameplay::Tutorial
