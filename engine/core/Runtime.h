#pragma once
// The engine's internal state and the life-cycle machinery behind GameObject, Component, scenes and the
// frame. Not for game code: use the public headers.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double fixedDeltaTime = static_cast<double>(0.02f); // the float the game sets and reads
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double realtime = 0.0;
    double levelLoadTime = 0.0;
    double fixedAccumulator = 0.0;
    std::int32_t frameCount = 0;
    bool inFixedStep = false;
};

struct SceneData {
    std::int32_t handle = 0;
    std::string name;
    std::int32_t buildIndex = -1;
    std::vector<GameObject*> roots;
};

struct SceneRequest {
    std::string name;
    Action<> completed;
};

class Runtime {
public:
    static Runtime& Get();

    // Objects and their life cycle (Runtime.cpp).
    GameObject* CreateObject(std::string name, Transform* parent, bool isTemplate);
    Component* AddComponent(GameObject& object, const ComponentType& type);
    void InsertBehaviour(Behaviour* behaviour);
    /// Awake if not yet, then OnEnable if enabled and active (queues Start).
    void Wake(Component& component);
    /// OnDisable if OnEnable was delivered; stops the routines it hosts.
    void Sleep(Component& component);
    /// Recomputes activeInHierarchy below `root` and runs the hooks of what changed.
    void RefreshActivation(GameObject& root);
    /// Wakes every active component below the roots (after a scene build or a copy).
    void WakeAll(std::vector<GameObject*> roots, bool engineOrder);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void Reparent(Transform& child, Transform* parent);
    void Detach(Transform& child);
    void SetSceneOfSubtree(GameObject& root, std::int32_t sceneHandle);
    void NotifyChildrenChanged(Transform* parent);
    void MarkPersistent(GameObject& root);
    void MoveToScene(GameObject& root, std::int32_t sceneHandle);
    void RequestDestroy(Object& object, float delay);
    void DestroyObjectNow(GameObject& root);
    /// Destroys several hierarchies as one: all are disabled, then all destroyed, then all gone.
    void DestroyObjectsNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void ProcessDeferred();
    // Copies (Instantiate.cpp).
    static void SetActiveSelfQuiet(GameObject& object, bool active) { object.activeSelf_ = active; }
    static void AssignCopy(const Component& source, Component& copy) {
        source.type_->copy(copy, source);
        copy.copiedFrom_ = source.GetInstanceID();
    }
    static std::int32_t CopiedFrom(const Component& copy) { return copy.copiedFrom_; }
    /// Marks an object gone and keeps its memory until the end of the frame.
    void Bury(std::unique_ptr<Object> object);

    template <class F>
    void ForEachLiveComponent(F&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i];
            if (c != nullptr && c->IsAlive()) {
                visit(c);
            }
        }
    }

    // Scenes (RuntimeScenes.cpp).
    SceneData* FindScene(std::int32_t handle);
    SceneData& ActiveScene();
    SceneData& NewScene(std::string name, std::int32_t buildIndex);
    std::vector<GameObject*>& RootsOf(GameObject& object);
    void RequestLoad(SceneRequest request);
    void ProcessSceneRequests();
    void PerformLoad(const SceneRequest& request);

    // The frame (RuntimeFrame.cpp).
    void Frame(double unscaledDelta);
    void RunPoint(LoopPoint point);
    void RunStarts();
    /// Calls `hook` on each started, enabled behaviour of `list` (`behaviours` or one of `hooked`).
    template <class Hook>
    void ForEachBehaviour(const std::vector<Behaviour*>& list, Hook&& hook);
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void Shutdown();
    void CollectGarbage();

    /// Calls a hook, logging an exception instead of letting it out.
    template <class F>
    static void Guarded(F&& hook) {
        Debug::Guarded(std::forward<F>(hook));
    }

    // State.
    std::vector<std::unique_ptr<GameObject>> objects; // creation order; null where destroyed
    std::size_t deadObjects = 0;
    std::vector<Component*> components; // creation order; null where destroyed
    std::size_t deadComponents = 0;
    std::vector<Behaviour*> behaviours; // frame order; null where destroyed
    /// Per FrameHook, the behaviours whose class has that hook (ComponentType::frameHooks), in frame
    /// order: `behaviours` less the ones the hook's walk would only call Behaviour's empty body on. Kept
    /// with `behaviours` by InsertBehaviour and Compact.
    std::vector<Behaviour*> hooked[FrameHookCount];
    std::size_t deadBehaviours = 0;
    std::vector<Behaviour*> addedBehaviours; // made while a frame phase walks `behaviours`
    int walkingBehaviours = 0;
    std::vector<Component*> pendingStarts;
    struct Deferred {
        Ref<Object> object;
        double due;
    };
    std::vector<Deferred> deferred;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::uint64_t nextSequence = 1;
    int dormant = 0; // >0 while a scene is built or a copy is made: no hooks yet

    std::vector<std::unique_ptr<SceneData>> scenes; // loaded scenes and the persistent one
    std::int32_t activeScene = 0;
    std::int32_t persistentScene = 0;
    std::int32_t nextSceneHandle = 1;
    struct BuildEntry {
        std::string name;
        SceneManager::Builder builder;
        Func<bool> check;
    };
    std::vector<BuildEntry> build;
    std::vector<SceneRequest> sceneRequests;
    bool inFrame = false;

    struct LoopCallback {
        Action<> callback;
        int order;
    };
    std::vector<LoopCallback> loopPoints[static_cast<int>(LoopPoint::EndOfFrame) + 1];
    Action<const Behaviour&, bool> behaviourProbe;

    TimeState clock;
    Func<std::int64_t> utcClock;
    RoutineRunner routines;

    std::vector<std::string> commandLine;
    bool batchMode = false;
    bool graphicsDevice = true;
    bool quitting = false;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::string systemLanguage = "Unknown";
    bool paused = false;
    bool focused = true;
    std::string dataPath;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    Event<> quittingEvent;
    Event<> shuttingDownEvent;

    Event<std::string> sceneLoadingEvent;
    Event<Scene, LoadSceneMode> sceneLoadedEvent;
    Event<Scene> sceneUnloadedEvent;
    Event<Scene, Scene> activeSceneChangedEvent;

private:
    Runtime();
    void Compact();
};

} // namespace Engine
