/*
 * Carries a scene request from its announcement to its completion. LoadScene sets isLoading,
 * raises OnSceneLoading and gives the loading window an action that calls StartLoad; the engine's
 * sceneLoaded event later reaches OnSceneLoaded, which clears the flag and hides the window. That
 * last step needs a loader instance, since the subscription is made in OnAwake. The flags and the
 * event are static and do not depend on the life of one loader, so ResetStatics empties them at
 * shutdown.
 */
#include "ui/UISceneLoader.h"

#include "engine/core/Application.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UILoadingWindow.h"

namespace Vorn::UI {

namespace {
// Where the bar stands while the engine loads: the load reports no progress of its own.
constexpr float kLoadingProgress = 0.5f;
} // namespace

void UISceneLoader::HookStaticReset() {
    // A function-local static runs the lambda once, so the repeated calls from LoadScene and
    // OnAwake add a single handler.
    static const bool hooked = [] {
        Engine::Application::shuttingDown() += Engine::Action<>(&UISceneLoader::ResetStatics);
        return true;
    }();
    (void)hooked;
}

void UISceneLoader::ResetStatics() {
    OnSceneLoading.Clear();
    isLoading = false;
    isQuitting = false;
}

void UISceneLoader::LoadScene(const std::string& sceneName, Engine::Action<> callback) {
    if (sceneName.empty()) {
        return;
    }
    HookStaticReset();
    // Set before the event, so that listeners of OnSceneLoading already see IsLoading as true.
    isLoading = true;
    SharedUtility::Tools::SafeInvoke(OnSceneLoading, sceneName);
    if (!UILoadingWindow::HasInstanceCheck()) {
        return;
    }
    UILoadingWindow* window = UILoadingWindow::Inst();
    // Name and callback are captured by value, because the window runs this after LoadScene has
    // returned, when a reference to the caller's string could dangle.
    window->Show(Engine::Action<>([sceneName, callback] { StartLoad(sceneName, callback); }));
    window->SetProgress(kLoadingProgress, false);
}

void UISceneLoader::StartLoad(const std::string& sceneName, Engine::Action<> callback) {
    Engine::SceneManager::LoadScene(sceneName);
    if (!callback) {
        return;
    }
    // The callback's wait belongs to the loader; without one, to the window that ran this.
    if (UISceneLoader* loader = Inst()) {
        loader->StartCoroutine(RunNextFrame(std::move(callback)));
    } else if (UILoadingWindow* window = UILoadingWindow::Inst()) {
        window->StartCoroutine(RunNextFrame(std::move(callback)));
    }
}

// The callback is taken by value so that the coroutine owns it across the wait.
Engine::Routine UISceneLoader::RunNextFrame(Engine::Action<> callback) {
    co_await Engine::NextFrame{};
    SharedUtility::Tools::SafeInvoke(callback);
}

std::string UISceneLoader::GetSceneNameFromScenePath(std::string_view scenePath) {
    const std::size_t slash = scenePath.rfind('/');
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = scenePath.rfind('.');
    // A dot before the last slash belongs to a folder and is ignored: `v1.2/Main` has its dot at 2
    // and begin at 5, and gives `Main`. `Scenes/Main.unity` has begin 7 and dot 11, so four
    // characters are taken, again `Main`.
    if (dot == std::string_view::npos || dot < begin) {
        return std::string(scenePath.substr(begin));
    }
    return std::string(scenePath.substr(begin, dot - begin));
}

void UISceneLoader::OnAwake() {
    HookStaticReset();
    isQuitting = false;
    Engine::SceneManager::sceneLoaded() +=
        Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&UISceneLoader::OnSceneLoaded>(this);
    Engine::Application::quitting() += Engine::Action<>::Bind<&UISceneLoader::OnQuitting>(this);
}

void UISceneLoader::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The bindings repeat those of OnAwake; left in place, they would let the engine's events call
    // a destroyed loader.
    Engine::SceneManager::sceneLoaded() -=
        Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&UISceneLoader::OnSceneLoaded>(this);
    Engine::Application::quitting() -= Engine::Action<>::Bind<&UISceneLoader::OnQuitting>(this);
}

void UISceneLoader::OnSceneLoaded(Engine::Scene /*scene*/, Engine::LoadSceneMode /*mode*/) {
    isLoading = false;
    if (UILoadingWindow::HasInstanceCheck()) {
        UILoadingWindow* window = UILoadingWindow::Inst();
        window->ResetProgress();
        window->Hide();
    }
}

void UISceneLoader::OnQuitting() {
    isQuitting = true;
}

} // namespace Vorn::UI
