/*
 * Both start methods stop the running intro, show the elements, fill the texts and hand the
 * callback to one coroutine. That coroutine waits, hides the elements again and then invokes the
 * callback. The handle in routine_ is the only record that an intro is running, so it has to be
 * cleared whenever one stops or ends.
 */
#include "presentation/hud/ModeIntroUI.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/GameModeSettings.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay {
const Engine::EnumTable& DescribeEnum(GameplayMode);
}

namespace Vorn::Gameplay::Hud {
namespace {

// Looks the mode up in its enum table for the log message; a value the table lacks is written as
// its number.
std::string ModeText(GameplayMode mode) {
    for (const auto& [name, value] : DescribeEnum(mode).values) {
        if (value == static_cast<std::int64_t>(mode)) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(mode));
}

} // namespace

const Engine::FieldTable& ModeIntroUI::ModeElementPair::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("element", &ModeElementPair::element)
                                  .Field("mode", &ModeElementPair::mode);
    return table;
}

const Engine::FieldTable& ModeIntroUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("titleText", &ModeIntroUI::titleText)
                                  .Field("tagline", &ModeIntroUI::tagline)
                                  .Field("uiElement", &ModeIntroUI::uiElement)
                                  .Field("modeElements", &ModeIntroUI::modeElements);
    return table;
}

ModeIntroUI& ModeIntroUI::operator=(const ModeIntroUI& other) {
    UIModule::operator=(other);
    titleText = other.titleText;
    tagline = other.tagline;
    uiElement = other.uiElement;
    modeElements = other.modeElements;
    return *this;
}

void ModeIntroUI::Stop() {
    if (routine_) {
        StopCoroutine(routine_);
        routine_ = {};
    }
}

void ModeIntroUI::StartModeIntro(const GameModeSettings& settings, Engine::Action<> onComplete) {
    Stop();
    // A duration of 0.005, for example, shows nothing and calls onComplete before this method
    // returns.
    if (settings.modeIntroDuration < MinDuration) {
        SharedUtility::Tools::SafeInvoke(onComplete);
        return;
    }
    if (uiElement.Get() != nullptr) {
        uiElement->Show();
    }
    // The first pair for the mode wins, so later duplicates are ignored. A mode without a pair is
    // logged, but the intro still runs with its texts.
    bool found = false;
    for (const ModeElementPair& pair : modeElements) {
        if (pair.mode == settings.mode) {
            if (pair.element.Get() != nullptr) {
                pair.element->Show();
            }
            found = true;
            break;
        }
    }
    if (!found) {
        Engine::Debug::LogError("Elemenmt is not found for game mode " + ModeText(settings.mode));
    }
    if (titleText.Get() != nullptr) {
        titleText->SetKey(settings.modeName);
    }
    if (tagline.Get() != nullptr) {
        tagline->SetKey(settings.tagline);
    }
    routine_ = StartCoroutine(IntroRoutine(settings.modeIntroDuration, std::move(onComplete)));
}

// Unlike StartModeIntro this has no minimum duration, so onComplete comes from the coroutine even
// for a very short intro.
void ModeIntroUI::StartIntro(const std::string& titleTextValue, const std::string& taglineTextValue,
                             float duration, Engine::Action<> onComplete) {
    Stop();
    if (uiElement.Get() != nullptr) {
        uiElement->Show();
    }
    if (titleText.Get() != nullptr) {
        titleText->SetTextValue(titleTextValue);
    }
    if (tagline.Get() != nullptr) {
        tagline->SetTextValue(taglineTextValue);
    }
    routine_ = StartCoroutine(IntroRoutine(duration, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments could dangle after the wait.
Engine::Routine ModeIntroUI::IntroRoutine(float duration, Engine::Action<> onComplete) {
    co_await Engine::WaitForSeconds(duration);
    if (uiElement.Get() != nullptr) {
        uiElement->Hide();
    }
    // Hides every pair's element, since the routine isn't told which one was shown. This also
    // covers a picture left by an intro that was stopped.
    for (const ModeElementPair& pair : modeElements) {
        if (pair.element.Get() != nullptr) {
            pair.element->Hide();
        }
    }
    // Cleared before the callback, which may start another intro. Clearing it afterwards would
    // wipe the new intro's handle, and Stop could no longer reach it.
    routine_ = {};
    SharedUtility::Tools::SafeInvoke(onComplete);
}

} // namespace Vorn::Gameplay::Hud
