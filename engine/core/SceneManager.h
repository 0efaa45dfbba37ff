#pragma once
// Scenes: the build list, loading, the active scene and the persistent scene.
//
// A scene of the build list is made by its builder, which creates the scene's objects; the objects wake
// (Awake, OnEnable, in the engine's order) after the builder returns, as if loaded from a file. Loading
// (single mode) runs in this order: the sceneLoading notification; every object of the loaded scenes not
// marked to survive is destroyed with its hooks (hide-and-don't-save objects survive too); the new scene's
// objects are created and enabled; sceneLoaded; activeSceneChanged; the completion callback. Start follows
// at the next frame's start point. A load requested during a frame happens at the end of that frame; one
// requested outside a frame happens at once.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <string>
#include <string_view>

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class GameObject;

class SceneManager {
public:
    using Builder = Action<Scene>;

    /// Appends a scene to the build list; its build index is its position. A `check` that fails (it logs
    /// why) stops a load before anything of the current scene goes (scene files check their data first).
    static void AddToBuild(std::string name, Builder builder, Func<bool> check = {});
    static void ClearBuild();
    static int sceneCountInBuildSettings();
    static bool SceneExists(std::string_view name);
    static std::string GetBuildSceneName(int buildIndex);

    /// Requests a single-mode load; an unknown scene logs an error and loads nothing.
    static void LoadScene(std::string_view name, Action<> completed = {});
    static void LoadScene(int buildIndex, Action<> completed = {});

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    /// Loaded scenes, the persistent scene not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    /// The scene of objects that survive loads.
    static Scene PersistentScene();
    /// Moves a root object into a loaded scene (from the persistent scene back into the active one, so
    /// that the next load destroys it).
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    /// Raised with the scene name before a load begins.
    static Event<std::string>& sceneLoading();
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

} // namespace Engine
