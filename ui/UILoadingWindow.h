#pragma once
// The full-screen loading window: a canvas enabled only while shown, an animated screen inside it, an
// optional progress bar, a tip line and a player id line. Scene loads and screens that wait for the
// backend or a match server show it. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/MonoSingleton.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIExtendedSlider.h"
#include "ui/localization/LocalizedText.h"

#include <optional>
#include <string>

namespace Vorn::UI {

class UILoadingWindow : public SharedUtility::MonoSingleton<UILoadingWindow> {
    ENGINE_TYPE("Vorn.UI.UILoadingWindow")
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<LocalizedText> tipsText;
    Engine::Ref<LocalizedText> playerIdText;
    /// Optional.
    Engine::Ref<UIExtendedSlider> progressSlider;
    Engine::Ref<UIAutonomeElement> loadingScreen;

    UILoadingWindow() = default;
    UILoadingWindow& operator=(const UILoadingWindow& other);

    bool IsVisible() const { return isVisible_; }

    /// Enables the canvas, shows the screen and sets the progress to 0 at once.
    void Show();
    /// Show, then runs the callback 0.2 s of game time later on this window (none: no wait).
    void Show(Engine::Action<> callback);
    /// Tweens or sets the bar (when there is one); below 0.99 it also shows a hidden screen.
    void SetProgress(float progress, bool tween);
    /// Disables the canvas, hides the screen and the tip, and puts the bar back to 0.
    void Hide();
    /// Shows the tip line with a localisation key (it follows language changes).
    void ShowTip(const std::string& tipKey);
    void HideTips();
    /// A literal text on the player id line; the line is shown exactly when there is a text.
    void SetPlayerIDLabel(const std::optional<std::string>& text);
    /// The bar to 0 at once, when there is one.
    void ResetProgress();

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Routine RunLater(Engine::Action<> callback);

    bool isVisible_ = false;
};

} // namespace Vorn::UI
