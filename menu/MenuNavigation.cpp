/*
 * Drives what the player sees and can press around the home screen: loading window, input, music,
 * a processing overlay with a time limit, and the exit question on the back key. Input follows
 * MenuManager's ready flag, first read in OnAwake and then awaited by a coroutine. ShowProcessing
 * and ShowMainMenu work as a pair through one task ID: the first schedules the timeout, the second
 * cancels it. Update watches the home screen's visibility to time the back key.
 */
#include "menu/MenuNavigation.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/core/TaskMaster.h"
#include "menu/MenuManager.h"
#include "ui/TweenPlayer.h"
#include "ui/UILoadingWindow.h"
#include "ui/UIPopup.h"

namespace Vorn::Game::Menu {

using UI::ButtonStyle;
using UI::UIPopup;

namespace {

// The back key is ignored this long after the home screen appeared or went, in real seconds.
constexpr float BackKeyQuietSeconds = 0.5f;

void ShowLoadingWindow(bool shown) {
    if (UI::UILoadingWindow* window = UI::UILoadingWindow::Inst()) {
        if (shown) {
            window->Show();
        } else {
            window->Hide();
        }
    }
}

} // namespace

const UI::LocalizedKey& MenuNavigation::AreYouSureWannaExit() {
    static const UI::LocalizedKey key("Are you sure want to exit?");
    return key;
}

const Engine::FieldTable& MenuNavigation::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("raycaster", &MenuNavigation::raycaster)
                                  .Field("arenaUI", &MenuNavigation::arenaUI)
                                  .Field("processingUI", &MenuNavigation::processingUI)
                                  .Field("menuMusic", &MenuNavigation::menuMusic);
    return table;
}

void MenuNavigation::SetRaycaster(bool enabled) {
    if (Engine::UI::GraphicRaycaster* input = raycaster.Get()) {
        input->SetEnabled(enabled);
    }
}

void MenuNavigation::OnAwake() {
    // Keeps touches off the menu until its data is ready; StartRoutine enables them later.
    SetRaycaster(MenuManager::IsReady().Value);
}

void MenuNavigation::Start() {
    // An instance on its way out must not start the routine, which would switch the shared loading
    // window and the music.
    if (!IsBeingDestroyed()) {
        StartCoroutine(StartRoutine());
    }
}

Engine::Routine MenuNavigation::StartRoutine() {
    if (UI::UIElement* arena = arenaUI.Get()) {
        arena->Show();
    }
    if (MenuManager::IsReady().Value) {
        SetRaycaster(true);
        ShowLoadingWindow(false);
        menuMusic.Invoke();
        co_return;
    }
    ShowLoadingWindow(true);
    // Polls once per frame. The home screen is already shown beneath the loading window, but takes
    // no input until the loop ends.
    while (!MenuManager::IsReady().Value) {
        co_await Engine::NextFrame{};
    }
    SetRaycaster(true);
    ShowLoadingWindow(false);
    menuMusic.Play();
}

void MenuNavigation::ShowProcessing(float processingTimeOut, Engine::Action<> timeoutCallback) {
    if (UI::UIElement* overlay = processingUI.Get()) {
        overlay->Show();
    }
    // The task can outlive this object, so it holds a Ref and looks it up when it fires; if the
    // navigation has gone, nothing happens.
    Engine::Ref<MenuNavigation> self(this);
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, timeoutCallback] {
                                              if (MenuNavigation* navigation = self.Get()) {
                                                  navigation->OnProcessingTimeout(timeoutCallback);
                                              }
                                          }),
                                          processingTimeOut, ProcessingTaskID);
}

void MenuNavigation::OnProcessingTimeout(const Engine::Action<>& timeoutCallback) {
    const UI::UIElement* overlay = processingUI.Get();
    // A hidden overlay means the processing ended some other way, so a late timeout must not pull
    // the player back to the home screen.
    if (overlay == nullptr || !overlay->IsVisible()) {
        return;
    }
    ShowMainMenu();
    // A caller's callback replaces the default popup; the two are never both shown.
    if (timeoutCallback) {
        timeoutCallback();
        return;
    }
    if (UIPopup* popup = UIPopup::Main()) {
        popup->Clear().AddText("Time Out").AddButton("Ok", {}, ButtonStyle::Default, true).Open();
    }
}

void MenuNavigation::ShowMainMenu() {
    // Cancels the pending timeout, so returning home early does not bring up a "Time Out" message
    // later. The instance check comes first because there may be no task runner.
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Actions.Remove(ProcessingTaskID);
    }
    if (UI::UIElement* arena = arenaUI.Get()) {
        arena->Show();
    }
}

void MenuNavigation::Update() {
    const UI::UIElement* arena = arenaUI.Get();
    const bool visible = arena != nullptr && arena->IsVisible();
    // Runs before the key test, so a change is timed in the frame it is noticed, whether or not a
    // key is down.
    if (visible != arenaVisible_) {
        arenaVisible_ = visible;
        arenaChangedAt_ = Engine::Time::realtimeSinceStartup();
    }
    if (!visible || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    UIPopup* popup = UIPopup::Main();
    // The limit is inclusive: with the home screen shown at 10.0, a press at 10.5 is ignored and
    // one at 10.6 opens the question. An open popup also blocks it, since Clear below would wipe
    // that popup's content.
    if (Engine::Time::realtimeSinceStartup() - arenaChangedAt_ <= BackKeyQuietSeconds || popup == nullptr ||
        popup->IsOpen()) {
        return;
    }
    popup->Clear()
        .AddText(AreYouSureWannaExit())
        .AddButton("Cancel", {}, ButtonStyle::Red, true)
        .AddButton("Ok", Engine::Action<>([] { Engine::Application::Quit(); }), ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

void MenuNavigation::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Stops the tweens of the whole subtree, so that none goes on driving elements that are being
    // destroyed.
    for (UI::TweenPlayer* player : gameObject()->GetComponentsInChildren<UI::TweenPlayer>(true)) {
        player->Kill();
    }
}

} // namespace Vorn::Game::Menu
