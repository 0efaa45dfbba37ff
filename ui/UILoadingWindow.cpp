/*
 * Runs the loading window's canvas, screen, bar and text lines together. Show and Hide switch the
 * whole window, while SetProgress is called in between and can bring a hidden screen back. Each
 * part is looked up before use, so one that is not assigned is skipped and the rest still work.
 */
#include "ui/UILoadingWindow.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::UI {

namespace {
// Long enough for the window's show to be drawn before the load stalls the frame.
constexpr float kShowDelay = 0.2f;
// Progress from here on counts as done: it never brings the screen back.
constexpr float kNearlyDone = 0.99f;
} // namespace

// Copies the references alone; whether the window counts as visible stays its own.
UILoadingWindow& UILoadingWindow::operator=(const UILoadingWindow& other) {
    MonoSingleton::operator=(other);
    canvas = other.canvas;
    tipsText = other.tipsText;
    playerIdText = other.playerIdText;
    progressSlider = other.progressSlider;
    loadingScreen = other.loadingScreen;
    return *this;
}

const Engine::FieldTable& UILoadingWindow::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("canvas", &UILoadingWindow::canvas)
                                  .Field("tipsText", &UILoadingWindow::tipsText)
                                  .Field("playerIdText", &UILoadingWindow::playerIdText)
                                  .Field("progressSlider", &UILoadingWindow::progressSlider)
                                  .Field("loadingScreen", &UILoadingWindow::loadingScreen);
    return table;
}

void UILoadingWindow::Show() {
    if (Engine::UI::Canvas* target = canvas.Get()) {
        target->SetEnabled(true);
    }
    // IsVisible reports this flag, which follows Show and Hide, not the canvas or the screen.
    isVisible_ = true;
    if (UIAutonomeElement* screen = loadingScreen.Get()) {
        screen->Show();
    }
    SetProgress(0.0f, false);
}

void UILoadingWindow::Show(Engine::Action<> callback) {
    Show();
    if (callback) {
        StartCoroutine(RunLater(std::move(callback)));
    }
}

// The callback is taken by value so that the coroutine owns it during the wait; a reference could
// outlive the caller's object.
Engine::Routine UILoadingWindow::RunLater(Engine::Action<> callback) {
    co_await Engine::WaitForSeconds(kShowDelay);
    SharedUtility::Tools::SafeInvoke(callback);
}

void UILoadingWindow::SetProgress(float progress, bool tween) {
    if (UIExtendedSlider* bar = progressSlider.Get()) {
        if (tween) {
            bar->Tween(progress);
        } else {
            bar->SetValue(progress);
        }
    }
    UIAutonomeElement* screen = loadingScreen.Get();
    // A hidden screen is shown again at 0.5, but at 0.99 or 1 it stays hidden, so a last progress
    // report does not reopen it.
    if (progress < kNearlyDone && screen != nullptr && !screen->IsVisible()) {
        screen->Show();
    }
}

void UILoadingWindow::Hide() {
    if (Engine::UI::Canvas* target = canvas.Get()) {
        target->SetEnabled(false);
    }
    isVisible_ = false;
    if (UIAutonomeElement* screen = loadingScreen.Get()) {
        screen->Hide();
    }
    // Not SetProgress(0): that is below the threshold and could show the screen just hidden.
    ResetProgress();
    HideTips();
}

void UILoadingWindow::ShowTip(const std::string& tipKey) {
    if (LocalizedText* tip = tipsText.Get()) {
        tip->gameObject()->SetActive(true);
        tip->SetKey(tipKey);
    }
}

void UILoadingWindow::HideTips() {
    if (LocalizedText* tip = tipsText.Get()) {
        tip->SetKey(std::string());
        tip->gameObject()->SetActive(false);
    }
}

// An empty string still counts as a text and keeps the line active. Without a value the old text
// stays in place, but the line is inactive.
void UILoadingWindow::SetPlayerIDLabel(const std::optional<std::string>& text) {
    if (LocalizedText* line = playerIdText.Get()) {
        if (text) {
            line->SetTextValue(*text);
        }
        line->gameObject()->SetActive(text.has_value());
    }
}

void UILoadingWindow::ResetProgress() {
    if (UIExtendedSlider* bar = progressSlider.Get()) {
        bar->SetValue(0.0f);
    }
}

} // namespace Vorn::UI
