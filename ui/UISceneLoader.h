#pragma once
// Scene changes of the client: a request is announced (OnSceneLoading), the loading window shows at one
// half and the engine's load starts 0.2 s later; every completed load, whoever started it, hides the
// window again. Main thread.
//
// The static state is emptied at every engine reset.

#include "engine/core/ClassEvent.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/MonoSingleton.h"

#include <string>
#include <string_view>

namespace Vorn::UI {

class UISceneLoader : public SharedUtility::MonoSingleton<UISceneLoader> {
    ENGINE_TYPE("Vorn.UI.UISceneLoader")
public:
    /// Raised with the requested scene name before anything else of a request happens.
    static inline Engine::ClassEvent<std::string> OnSceneLoading;

    UISceneLoader() = default;

    /// A request was made and no scene load has completed since.
    static bool IsLoading() { return isLoading; }
    /// The application has begun to quit.
    static bool IsQuitting() { return isQuitting; }

    static void LoadScene(const std::string& sceneName) { LoadScene(sceneName, {}); }
    /// An empty name does nothing. Without a loading window in the loaded scenes the request is only
    /// announced. The callback runs the frame after the engine's load was started.
    static void LoadScene(const std::string& sceneName, Engine::Action<> callback);

    /// The part of a path between its last "/" and its last ".".
    static std::string GetSceneNameFromScenePath(std::string_view scenePath);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static void HookStaticReset();
    static void ResetStatics();
    static void StartLoad(const std::string& sceneName, Engine::Action<> callback);
    static Engine::Routine RunNextFrame(Engine::Action<> callback);
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnQuitting();

    static inline bool isLoading = false;
    static inline bool isQuitting = false;
};

} // namespace Vorn::UI
